/*
 * Feeds argument lists to tz::cli::parse for two program descriptions and checks the exit code,
 * error text, output, operands and option values. kWindowed has one flag and one valued option,
 * takes at most one operand and accepts Qt's window options. kCalculator sets maxOperands to -1
 * and lets operands begin with a dash. An empty exit means the run goes on; 2 marks a usage
 * mistake reported on err, and 0 a help or version request written to out.
 */
#include <gtest/gtest.h>

#include "common/CommandLine.h"

using namespace tz::cli;

namespace {

// --silent has an empty value name and takes no value, while --dir takes one named PATH, which
// help and errors print as --dir=PATH.
const Program kWindowed{.command = "prog",
                        .summary = "Does things.",
                        .operands = "[FOLDER]",
                        .options = {{"--silent", {}, "ask nothing"}, {"--dir", "PATH", "go there"}},
                        .maxOperands = 1,
                        .toolkitOptions = true};
const Program kCalculator{
    .command = "calc", .summary = "Sums.", .operands = "EXPRESSION...", .maxOperands = -1, .dashOperands = true};

// exit stays empty when the program should go on; operands and values are compared only in that
// case.
struct Case {
    const Program* program;
    QStringList args;
    std::optional<int> exit;
    QString err;
    QStringList operands;
    QHash<QString, QString> values;
};

}   // namespace

TEST(CommandLine, OptionsOperandsAndMistakes)
{
    // A flag is stored with an empty string, and a value given after '=' keeps its blank.
    const Case cases[] = {
        {&kWindowed, {}, std::nullopt, "", {}, {}},
        {&kWindowed, {"--silent", "--dir=/opt/x y"}, std::nullopt, "", {}, {{"--silent", ""}, {"--dir", "/opt/x y"}}},
        {&kWindowed, {"--dir", "/srv", "here"}, std::nullopt, "", {"here"}, {{"--dir", "/srv"}}},
        {&kWindowed, {"--", "--silent"}, std::nullopt, "", {"--silent"}, {}},
        // Qt's own window options pass, with their values, in either spelling.
        {&kWindowed, {"-platform", "offscreen", "--style=Fusion", "-reverse"}, std::nullopt, "", {}, {}},
        {&kWindowed, {"--bogus"}, 2, "prog: unknown option '--bogus'; see 'prog --help'\n", {}, {}},
        {&kWindowed, {"-x"}, 2, "prog: unknown option '-x'; see 'prog --help'\n", {}, {}},
        {&kWindowed, {"--dir"}, 2, "prog: option '--dir' needs a value (--dir=PATH); see 'prog --help'\n", {}, {}},
        {&kWindowed, {"--silent=yes"}, 2, "prog: option '--silent' takes no value; see 'prog --help'\n", {}, {}},
        {&kWindowed, {"a", "b"}, 2, "prog: unexpected argument 'b'; see 'prog --help'\n", {"a"}, {}},
        // The first word that ends the run decides.
        {&kWindowed, {"--bogus", "--help"}, 2, "prog: unknown option '--bogus'; see 'prog --help'\n", {}, {}},
        {&kWindowed, {"--help", "--bogus"}, 0, "", {}, {}},
        // Where operands may start with a dash, only long options are options.
        {&kCalculator, {"-x+1", "-3", "-h"}, std::nullopt, "", {"-x+1", "-3", "-h"}, {}},
        {&kCalculator, {"-platform", "x"}, std::nullopt, "", {"-platform", "x"}, {}},
        {&kCalculator, {"--platform"}, 2, "calc: unknown option '--platform'; see 'calc --help'\n", {}, {}},
        {&kCalculator, {"--", "--x"}, std::nullopt, "", {"--x"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QString out, err;
        const Parsed p = parse(*c.program, c.args, out, err);
        EXPECT_EQ(p.exitCode, c.exit);
        EXPECT_EQ(err, c.err);
        // out must be filled exactly when exit is 0; an empty optional also differs from 0, so a
        // run that goes on must print nothing, as must a mistake with exit 2.
        EXPECT_EQ(out.isEmpty(), c.exit != 0);
        // An optional that holds any value tests true, so both 0 and 2 skip the operand and value
        // checks.
        if (c.exit) continue;
        EXPECT_EQ(p.operands, c.operands);
        EXPECT_EQ(p.values, c.values);
    }
}

TEST(CommandLine, HelpAndVersionGoToTheOutputAndEndWithZero)
{
    struct Help {
        const Program* program;
        QString arg;
        QStringList lines;   // lines the text holds
    } cases[] = {
        {&kWindowed,
         "-h",
         {"Usage: prog [OPTION]... [FOLDER]", "Does things.", "  --silent       ask nothing",
          "  --dir=PATH     go there", "  -h, --help     show this help and exit",
          "  -V, --version  show the version and exit",
          "Qt's window options (-platform NAME, -style NAME, -reverse, ...) are taken as well."}},
        {&kCalculator, "--help", {"Usage: calc [OPTION]... EXPRESSION...", "  --help     show this help and exit"}},
    };
    for (const Help& c : cases) {
        QString out, err;
        EXPECT_EQ(parse(*c.program, {c.arg}, out, err).exitCode, 0);
        EXPECT_TRUE(err.isEmpty());
        // Each expected line is matched whole and anywhere in the text, so extra lines or another
        // order do not fail the test.
        const QStringList lines = out.split('\n');
        for (const QString& line : c.lines)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << out.toStdString();
    }
    for (const char* arg : {"-V", "--version"}) {
        QString out, err;
        EXPECT_EQ(parse(kWindowed, {arg}, out, err).exitCode, 0);
        // The version must be exactly one line, starting with the command name and an opening
        // parenthesis.
        EXPECT_TRUE(out.startsWith("prog (") && out.endsWith('\n') && out.count('\n') == 1) << out.toStdString();
    }
}
