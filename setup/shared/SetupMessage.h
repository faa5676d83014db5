#pragma once
// A message box of the setup as the rules describe it; the window or the console shows it.
#include <QString>

namespace kx {

struct SetupMessage {
    enum class Icon { None, Information, Question, Warning, Error };
    enum class Buttons { Ok, YesNo };
    QString text;
    QString title;   // empty: the application's title
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    bool defaultNo = false;

    static SetupMessage error(QString text, QString title = QStringLiteral("Setup"))
    {
        return {std::move(text), std::move(title), Icon::Error, Buttons::Ok, false};
    }
    static SetupMessage question(QString text, QString title = QStringLiteral("Setup"), Icon icon = Icon::Question)
    {
        return {std::move(text), std::move(title), icon, Buttons::YesNo, false};
    }
};

}   // namespace kx
