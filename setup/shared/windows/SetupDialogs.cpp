/*
 * Provides two dialog implementations. QtSetupDialogs shows real message boxes and folder pickers,
 * and ScriptedSetupDialogs records each message and folder title and replays queued answers.
 * makeApplication creates the matching application object, a QApplication only when windows are
 * needed.
 */
#include "SetupDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace kx {

bool QtSetupDialogs::show(QWidget* owner, const SetupMessage& m)
{
    QMessageBox box(owner);
    box.setWindowTitle(m.title.isEmpty() ? QApplication::applicationDisplayName() : m.title);
    QString text = m.text;
    // Messages may carry CRLF line breaks; the box gets plain LF instead.
    box.setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    using Icon = SetupMessage::Icon;
    box.setIcon(m.icon == Icon::Information ? QMessageBox::Information
                : m.icon == Icon::Question  ? QMessageBox::Question
                : m.icon == Icon::Warning   ? QMessageBox::Warning
                : m.icon == Icon::Error     ? QMessageBox::Critical
                                            : QMessageBox::NoIcon);
    if (m.buttons == SetupMessage::Buttons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        // An OK box only informs, so it always returns true.
        return true;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(m.defaultNo ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtSetupDialogs::chooseFolder(QWidget* owner, const QString& title, const QString& start)
{
    const QString folder = QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
    // An empty result means the picker was cancelled.
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

bool ScriptedSetupDialogs::show(QWidget*, const SetupMessage& m)
{
    shown.push_back(m);
    if (m.buttons == SetupMessage::Buttons::Ok) return true;
    // With no scripted answer left, a question takes its default button.
    if (answers.empty()) return !m.defaultNo;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> ScriptedSetupDialogs::chooseFolder(QWidget*, const QString& title, const QString&)
{
    folderTitles << title;
    if (folders.empty()) return std::nullopt;
    const bool chosen = folders.front().has_value();
    const QString folder = folders.front().value_or(QString());
    folders.pop_front();
    // A queued empty optional stands for a cancelled picker, as does an exhausted queue.
    if (!chosen) return std::nullopt;
    return folder;
}

std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv, bool gui)
{
    if (gui) return std::make_unique<QApplication>(argc, argv);
    return std::make_unique<QCoreApplication>(argc, argv);
}

}   // namespace kx
