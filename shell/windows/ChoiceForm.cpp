/*
 * Builds a menu window from a nav::ChoiceWindow spec: a heading strip on top and the spec's
 * buttons stacked below to share the rest of the height. Each button is enabled only when its
 * action is available, and pressing it stores the button's system in the session, performs the
 * action and then closes, hides or keeps the window. Every window listed by nav::choiceWindows is
 * registered during static initialisation with a factory that builds a ChoiceForm over it.
 */
#include "shell/windows/ChoiceForm.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "common/Controls.h"
#include "common/Pointers.h"
#include "common/Units.h"

namespace tz {
namespace {
constexpr int kHeadingHeight = 735;

// The design font where it fits; a stand-in family may be wider, so shrink it to fit.
QFont fittingFont(FontSpec spec, const QString& text, int width)
{
    QFont font = makeFont(spec);
    // Shrinks in 0.75-point steps while the text is too wide and the size is above 8; from 18 the
    // smallest reached is 7.5, which is kept even if still too wide.
    while (spec.points > 8 && QFontMetrics(font).horizontalAdvance(text) > width) {
        spec.points -= 0.75;
        font = makeFont(spec);
    }
    return font;
}
}   // namespace

ChoiceForm::ChoiceForm(const nav::ChoiceWindow& spec) : spec_(spec)
{
    setWindowTitle(QString::fromLatin1(spec.caption));
    setDialogFrame();
    setFixedTwipSize(spec.width, spec.height);

    QLabel* heading = addLabel(this, QStringLiteral("Label1"), QString::fromLatin1(spec.heading),
                               QRect(0, 0, spec.width, kHeadingHeight));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(makeFont({"Franklin Gothic Medium", 18, true, true}));
    setTextColor(heading, vbColor(0x00800000));
    setFillColor(heading, vbColor(0x00C0C0FF));

    const int count = static_cast<int>(spec.buttons.size());
    // Equal shares of what the heading leaves: height 4000 with 4 buttons gives (4000 − 735) / 4 =
    // 816 each, leaving 1 twip unused at the bottom.
    const int buttonHeight = (spec.height - kHeadingHeight) / count;
    for (int i = 0; i < count; ++i) {
        const nav::ChoiceButton& b = spec.buttons[i];
        QPushButton* button = addButton(this, QString::fromLatin1(b.name), QString::fromLatin1(b.caption),
                                        QRect(0, kHeadingHeight + i * buttonHeight, spec.width, buttonHeight));
        button->setFont(
            fittingFont({"Franklin Gothic Medium", spec.buttonPoints, true}, button->text(), button->width() - 8));
        button->setCursor(tz::handPointer());
        button->setEnabled(nav::available(b.action, QString::fromLatin1(b.target)));
        connect(button, &QPushButton::clicked, this, [this, &b] { press(b); });
        if (i == 0) setDefaultButton(button);
        // The button back to the main page answers Escape.
        if (b.action == nav::Action::MainPage) setCancelButton(button);
        if (!button->isEnabled()) button->setToolTip(QStringLiteral("Not available in this version yet."));
    }
}

void ChoiceForm::press(const nav::ChoiceButton& b)
{
    // The name is taken before the action runs and used after it to close or hide this window.
    const QString self = formName();
    // Unchosen leaves the session's chosen system as it was.
    if (b.system != Session::System::Unchosen) session().chosenSystem = b.system;
    nav::perform(this, b.action, QString::fromLatin1(b.target));
    if (b.after == nav::After::Closes)
        Forms::unload(self);
    else if (b.after == nav::After::Hides)
        Forms::hide(self);
}

namespace {
// Runs once at static initialisation, before any window is asked for.
const bool registered = [] {
    for (const nav::ChoiceWindow& w : nav::choiceWindows())
        Forms::add(
            QString::fromLatin1(w.name), [&w] { return static_cast<Form*>(new ChoiceForm(w)); },
            NavRow{w.name == QLatin1String("FormWeb") ? QString() : QStringLiteral("Login"), false});
    return true;
}();
}   // namespace

}   // namespace tz
