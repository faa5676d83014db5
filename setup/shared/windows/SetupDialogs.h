#pragma once
// The setup's message boxes and folder browser. The real ones are Qt dialogs; the
// scripted ones record what was shown and answer from a queue, for tests and pictures.
#include "ConsoleMessages.h"
#include "SetupMessage.h"

#include <QStringList>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QCoreApplication;
class QWidget;

namespace kx {

class SetupDialogs {
public:
    virtual ~SetupDialogs() = default;
    // True for Yes (or OK).
    virtual bool show(QWidget* owner, const SetupMessage& message) = 0;
    virtual std::optional<QString> chooseFolder(QWidget* owner, const QString& title, const QString& start) = 0;
};

class QtSetupDialogs : public SetupDialogs {
public:
    bool show(QWidget* owner, const SetupMessage& message) override;
    std::optional<QString> chooseFolder(QWidget* owner, const QString& title, const QString& start) override;
};

class ScriptedSetupDialogs : public SetupDialogs {
public:
    bool show(QWidget* owner, const SetupMessage& message) override;
    std::optional<QString> chooseFolder(QWidget* owner, const QString& title, const QString& start) override;

    std::vector<SetupMessage> shown;
    std::deque<bool> answers;                     // unanswered questions take their default button
    std::deque<std::optional<QString>> folders;   // unanswered: cancelled
    QStringList folderTitles;
};

// The application object: with widgets when there is a display, else Qt Core alone.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv, bool gui);

}   // namespace kx
