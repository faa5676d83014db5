/*
 * Parses a program's arguments against its Program description and builds the help and version
 * texts. Reader walks the list once, sorting each argument into operands, the built-in help and
 * version, declared options, or Qt's window options, and it stops at the first exit code. Mistakes
 * are added to the error text and give code 2. The argc/argv overload skips argv[0], decodes the
 * arguments from the local encoding, and writes the collected texts to stdout and stderr.
 */
#include "common/CommandLine.h"

#include <cstdio>

namespace tz::cli {
namespace {

// The window options QGuiApplication and QApplication take off the command line
// themselves (with one dash or two); the first group takes a value.
const QStringList kToolkitValueOptions = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "qwindowicon",
                                          "qwindowtitle",
                                          "session",
                                          "display",
                                          "style",
                                          "stylesheet",
                                          "name",
                                          "title"};
// Qt switches that take no value; they are skipped without consuming the next argument.
const QStringList kToolkitSwitches = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// "-style" and "--style" name the same option; "=VALUE" is not part of the name.
QString toolkitName(const QString& arg)
{
    // "--style=fusion" and "-style" both give "style". Without '=', indexOf returns -1, and
    // left(-1) keeps the whole name.
    QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    return name.left(name.indexOf(QLatin1Char('=')));
}

class Reader {
public:
    Reader(const Program& p, const QStringList& args, QString& err) : p_(p), args_(args), err_(err) {}

    Parsed read(QString& out)
    {
        Parsed r;
        bool optionsEnd = false;
        // The loop ends as soon as exitCode is set. i_ is a member so that option can step past a
        // value argument.
        for (i_ = 0; i_ < args_.size() && !r.exitCode; ++i_) {
            const QString& arg = args_[i_];
            // After "--", or for anything not shaped like an option, the argument is an operand,
            // so "-" alone is an operand.
            if (optionsEnd || !isOption(arg))
                operand(r, arg);
            else if (arg == QLatin1String("--"))
                optionsEnd = true;
            else if (is(arg, "--help", "-h"))
                r.exitCode = print(out, helpText(p_));
            else if (is(arg, "--version", "-V"))
                r.exitCode = print(out, versionText(p_));
            else
                option(r, arg);
        }
        return r;
    }

private:
    // The short form is an operand where operands may start with a dash.
    bool is(const QString& arg, const char* name, const char* shortName) const
    {
        // With dashOperands, "-h" and "-V" are operands, and only the long forms ask for help or
        // version.
        return arg == QLatin1String(name) || (arg == QLatin1String(shortName) && !p_.dashOperands);
    }
    static int print(QString& out, const QString& text)
    {
        out += text;
        return 0;
    }

    bool isOption(const QString& arg) const
    {
        if (arg.size() < 2 || !arg.startsWith(QLatin1Char('-'))) return false;
        // With dashOperands, only arguments starting with "--" are options, so "-5" stays an
        // operand.
        return !p_.dashOperands || arg.startsWith(QLatin1String("--"));
    }

    void operand(Parsed& r, const QString& arg)
    {
        // A maxOperands of -1 allows any number of operands, while the default 0 refuses the first
        // one.
        if (p_.maxOperands >= 0 && r.operands.size() >= p_.maxOperands)
            r.exitCode = mistake(QStringLiteral("unexpected argument '%1'").arg(arg));
        else
            r.operands << arg;
    }

    void option(Parsed& r, const QString& arg)
    {
        // "--dir=/tmp" splits into the name "--dir" and the value "/tmp". With no '=', eq is -1
        // and the whole argument is the name.
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        const QString name = arg.left(eq);
        for (const Option& o : p_.options) {
            if (o.name != name) continue;
            // A switch given "=value" is refused, and a switch alone stores an empty value. A
            // value option takes the text after '=' or else the next argument, advancing i_ past
            // it, so "--dir /tmp" reads as one option.
            if (o.valueName.isEmpty() && eq >= 0)
                r.exitCode = mistake(QStringLiteral("option '%1' takes no value").arg(name));
            else if (o.valueName.isEmpty())
                r.values.insert(name, QString());
            else if (eq >= 0)
                r.values.insert(name, arg.mid(eq + 1));
            else if (i_ + 1 < args_.size())
                r.values.insert(name, args_[++i_]);
            else
                r.exitCode = mistake(QStringLiteral("option '%1' needs a value (%1=%2)").arg(name, o.valueName));
            // Only the first declared option with this name is used.
            return;
        }
        // Declared options are tried first, so a program option sharing a name with a Qt option
        // takes precedence.
        if (p_.toolkitOptions && kToolkitSwitches.contains(toolkitName(arg))) return;
        if (p_.toolkitOptions && kToolkitValueOptions.contains(toolkitName(arg))) {
            // In "-style fusion" the next argument is skipped as the value; "-style=fusion"
            // carries its own value.
            if (eq < 0) ++i_;   // its value is the next argument
            return;
        }
        r.exitCode = mistake(QStringLiteral("unknown option '%1'").arg(name));
    }

    int mistake(const QString& what)
    {
        // Produces one line per mistake, for example: setup: unknown option '--x'; see 'setup
        // --help'.
        err_ += p_.command + QStringLiteral(": ") + what + QStringLiteral("; see '") + p_.command +
                QStringLiteral(" --help'\n");
        return 2;
    }

    const Program& p_;
    const QStringList& args_;
    QString& err_;
    qsizetype i_ = 0;
};

void write(std::FILE* stream, const QString& text)
{
    // Nothing is written for empty text, and fflush sends the text out at once.
    if (text.isEmpty()) return;
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}   // namespace

Parsed parse(const Program& program, const QStringList& args, QString& out, QString& err)
{
    return Reader(program, args, err).read(out);
}

Parsed parse(const Program& program, int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QString out, err;
    Parsed parsed = parse(program, args, out, err);
    write(stdout, out);
    write(stderr, err);
    return parsed;
}

QString helpText(const Program& program)
{
    QList<Option> rows = program.options;
    rows << Option{QStringLiteral("-h, --help"), {}, QStringLiteral("show this help and exit")}
         << Option{QStringLiteral("-V, --version"), {}, QStringLiteral("show the version and exit")};
    if (program.dashOperands) {
        // With dashOperands the short forms are not recognised, so those rows show only --help and
        // --version.
        rows[rows.size() - 2].name = QStringLiteral("--help");
        rows.back().name = QStringLiteral("--version");
    }
    const auto left = [](const Option& o) { return o.valueName.isEmpty() ? o.name : o.name + u'=' + o.valueName; };
    qsizetype width = 0;
    // Finds the width of the longest left column; each row is padded two past it so the
    // descriptions line up.
    for (const Option& o : rows) width = std::max(width, left(o).size());

    QString text = QStringLiteral("Usage: ") + program.command + QStringLiteral(" [OPTION]...");
    if (!program.operands.isEmpty()) text += u' ' + program.operands;
    text += u'\n' + program.summary + QStringLiteral("\n\nOptions:\n");
    for (const Option& o : rows)
        text += QStringLiteral("  ") + left(o).leftJustified(width + 2) + o.description + u'\n';
    if (program.toolkitOptions)
        text +=
            QStringLiteral("\nQt's window options (-platform NAME, -style NAME, -reverse, ...) are taken as well.\n");
    return text;
}

QString versionText(const Program& program)
{
    // TZ_PRODUCT_NAME and TZ_PRODUCT_VERSION are joined to the literals around them, so both must
    // be string literals.
    return program.command + QStringLiteral(" (" TZ_PRODUCT_NAME ") " TZ_PRODUCT_VERSION "\n");
}

}   // namespace tz::cli
