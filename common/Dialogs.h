#pragma once
// Message, input and chooser dialogs. Windows call these free functions; the provider
// behind them is Qt's dialogs in the program and a scripted recorder in tests.
#include "common/Message.h"

#include <QColor>
#include <QString>
#include <memory>
#include <optional>

class QMessageBox;
class QWidget;

namespace tz {

struct MessageRequest {
    QString text;
    QString title;   // never empty: an untitled box shows the application's title
    Icon icon = Icon::None;
    Buttons buttons = Buttons::OK;
    int defaultButton = 0;   // index into the buttons, left to right
};

struct FileRequest {
    QString title;
    QString folder;
    QString filter;   // Qt filter text, "Pictures (*.bmp *.jpg);;All files (*)"
};

class DialogProvider {
public:
    virtual ~DialogProvider() = default;
    virtual Answer message(const MessageRequest& request) = 0;
    // Nothing on Cancel.
    virtual std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial) = 0;
    virtual std::optional<QColor> color(const QColor& initial) = 0;
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest& request) = 0;
    virtual std::optional<QString> folder(const QString& title, const QString& start) = 0;
};

// The application's title, shown by boxes given no title of their own.
QString applicationTitle();

Answer msgBox(const QString& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None, const QString& title = {},
              int defaultButton = 0);
Answer msgBox(const Message& message);
// The typed text, or an empty text on Cancel, as input boxes have always answered.
QString inputBox(const QString& prompt, const QString& title = {}, const QString& initial = {});
std::optional<QString> inputBoxOrCancel(const QString& prompt, const QString& title = {}, const QString& initial = {});
std::optional<QColor> chooseColor(const QColor& initial);
std::optional<QString> chooseOpenFile(const FileRequest& request);
std::optional<QString> chooseSaveFile(const FileRequest& request);
std::optional<QString> chooseFolder(const QString& title, const QString& start);

// The message box Qt's dialogs show for a request: the icon and buttons it names, and at
// least as wide as its title needs in a title bar.
std::unique_ptr<QMessageBox> makeMessageBox(const MessageRequest& request, QWidget* parent);

// Tests install their own provider; passing nullptr restores Qt's dialogs.
void setDialogProvider(DialogProvider* provider);

QString iconName(Icon icon);            // "information", "question", ...
QString buttonsName(Buttons buttons);   // "OK", "YesNo", ...

}   // namespace tz
