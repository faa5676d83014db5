#pragma once
// What the scenario steps share: the session they act in, the state that lives from
// one step to the next, the way a step fails, and the helpers that name controls.
// Each Scenario*.cpp adds its group of steps to the runner's table.
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

#include "common/Dialogs.h"
#include "common/testkit/TestSession.h"

class QWidget;

namespace tz {
class Form;
}

namespace tz::testkit {

struct StepError {
    QString message;
};

[[noreturn]] void fail(const QString& message);

struct ScenarioContext {
    explicit ScenarioContext(const QString& dataFolder) : session(dataFolder) {}

    TestSession session;
    std::map<QString, QString> remembered;
    int beepsChecked = 0;
    // Message boxes that wait (answer wait): the depth of the box open now, the depth an
    // expect-message accepted, and the answer it gave.
    int waitDepth = 0;
    int acceptedAt = 0;
    std::optional<Answer> accepted;
};

using Step = void (*)(ScenarioContext&, const QStringList& words);
using StepTable = std::map<QString, Step>;

void addWindowSteps(StepTable& table);
void addInputSteps(StepTable& table);
void addScriptSteps(StepTable& table);
void addCheckSteps(StepTable& table);
void addMessageSteps(StepTable& table);
void addDataFileSteps(StepTable& table);

// "text" with \ " CR LF escaped, for failure lines.
QString quoted(const QString& s);
bool parseBool(const QString& word);
int parseInt(const QString& word);
Answer parseAnswer(const QString& word);
// Word `index` of the step, or a failure naming the step that needs it.
QString wordText(const QStringList& words, int index);
// The regular expression of a pattern word, or a failure naming what is wrong with it.
QRegularExpression parsePattern(const QString& word, QRegularExpression::PatternOptions options = {});

// "Window.Control" or "Window": the object, or a failure saying which part is missing.
QObject* resolve(const QString& target);
QWidget* resolveWidget(const QString& target);
// The loaded window of that name, or a failure.
Form* resolveForm(const QString& name);

}   // namespace tz::testkit
