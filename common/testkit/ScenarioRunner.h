#pragma once
// Runs scenario files (steps against the real windows) inside a TestSession.
// The format is described in tests/scenarios/README.md.
#include <QString>
#include <QStringList>

namespace tz::testkit {

struct ScenarioResult {
    bool passed = true;
    QString failure;   // "file:line: what was expected and what was found"
    int steps = 0;
};

// Splits one scenario line into words; "quoted text" is one word with \" \\ \n \r \t
// escapes. A # outside quotes starts a comment.
QStringList splitScenarioLine(const QString& line, QString* error);

// The data folder is `dataFolder` when given (created when missing, kept afterwards),
// else a fresh temporary folder removed at the end.
ScenarioResult runScenario(const QString& text, const QString& sourceName, const QString& dataFolder = {});
ScenarioResult runScenarioFile(const QString& path, const QString& dataFolder = {});

}   // namespace tz::testkit
