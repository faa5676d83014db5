#pragma once
// The options every program of the suite answers alike, read before any window system
// is asked for: --help and --version print and end with 0, a mistake ends with one line
// on the error stream and 2, as command-line programs on Linux do.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tz::cli {

struct Option {
    QString name;        // "--dir"
    QString valueName;   // "PATH" when the option takes a value; empty for a switch
    QString description;
};

// Set by name; what is left out keeps its default.
struct Program {
    QString command = {};    // the name it is started by: "setup"
    QString summary = {};    // what it does, one line
    QString operands = {};   // the usage after the options: "EXPRESSION [VALUE]..."
    QList<Option> options = {};
    int maxOperands = 0;           // -1: any number
    bool toolkitOptions = false;   // Qt's own window options (-platform NAME, -style NAME, ...) pass
    bool dashOperands = false;     // "-x" is an operand (an expression, a negative number)
};

struct Parsed {
    std::optional<int> exitCode;   // set: end the program with it (help, version, a mistake)
    QStringList operands;
    QHash<QString, QString> values;   // the program's options given, by name; empty for a switch
    bool has(const QString& option) const { return values.contains(option); }
    QString value(const QString& option) const { return values.value(option); }
};

// ARGS without the program's own name; what is printed is appended to OUT or ERR.
Parsed parse(const Program& program, const QStringList& args, QString& out, QString& err);
// The same on main's arguments, printed on the standard streams.
Parsed parse(const Program& program, int argc, char** argv);

QString helpText(const Program& program);
QString versionText(const Program& program);

}   // namespace tz::cli
