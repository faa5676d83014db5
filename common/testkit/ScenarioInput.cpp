// Steps that are the user's hands: the mouse, the keyboard, the clipboard, and values
// set as code would set them.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include "common/DesignZoom.h"
#include "common/testkit/ScenarioSteps.h"

namespace tz::testkit {
namespace {

void click(ScenarioContext&, const QStringList& w)
{
    if (!clickControl(resolve(wordText(w, 1))))
        fail(QStringLiteral("%1 cannot be clicked (hidden or not clickable)").arg(w.at(1)));
}

// Where a mouse event at `at` of the control lands: list and tree boxes take the mouse
// in their viewport, as the window system would deliver it.
template <typename Point>
std::pair<QWidget*, Point> mouseTarget(QWidget* control, Point at)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
        return {area->viewport(), area->viewport()->mapFrom(control, at)};
    return {control, at};
}

// A script's points are design pixels; a zoomed window shows them at its zoom.
QPointF shownPoint(const QStringList& w, int index, const QWidget* control)
{
    return QPointF(parseInt(wordText(w, index)), parseInt(wordText(w, index + 1))) * zoomOf(control);
}

QPoint pointOrMiddle(const QStringList& w, int index, const QWidget* control)
{
    if (w.size() <= index) return control->rect().center();
    return shownPoint(w, index, control).toPoint();
}

// Made here rather than by QTest, which places the pointer in whole pixels: a zoomed
// point falls between them. The held buttons are QTest's, shared with its clicks.
void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPointF at)
{
    Qt::MouseButtons& held = QTestPrivate::qtestMouseButtons;
    if (type == QEvent::MouseButtonPress) held |= button;
    if (type == QEvent::MouseButtonRelease) held &= ~Qt::MouseButtons(button);
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, at, target->mapToGlobal(at), changed, held, {});
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(target, &event);
}

// dblclick TARGET [X Y]: press, release, double click, release, as a real double click.
void doubleClick(ScenarioContext&, const QStringList& w)
{
    QWidget* control = resolveWidget(wordText(w, 1));
    const auto [target, at] = mouseTarget(control, pointOrMiddle(w, 2, control));
    const QPointer<QWidget> alive(target);
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    if (alive) QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    if (alive) QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    if (alive) QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

// mouse TARGET press|release|move|click X Y [left|right]
void mouse(ScenarioContext&, const QStringList& w)
{
    QWidget* control = resolveWidget(wordText(w, 1));
    const QString action = wordText(w, 2);
    const auto [target, at] = mouseTarget(control, shownPoint(w, 3, control));
    const Qt::MouseButton button = w.value(5) == QLatin1String("right") ? Qt::RightButton : Qt::LeftButton;
    const QPointer<QWidget> alive(target);
    if (action == QLatin1String("press") || action == QLatin1String("click"))
        sendMouse(target, QEvent::MouseButtonPress, button, at);
    if (!alive) return;
    if (action == QLatin1String("release") || action == QLatin1String("click"))
        sendMouse(target, QEvent::MouseButtonRelease, button, at);
    else if (action == QLatin1String("move"))
        sendMouse(target, QEvent::MouseMove, button, at);
    else if (action != QLatin1String("press"))
        fail(QStringLiteral("unknown mouse action %1").arg(action));
}

// Printable ASCII as its own key; line breaks and tabs as their keys; anything else
// (accents, CJK, symbols) as a key event that carries the text alone.
void typeCharacter(QWidget* target, const QString& ch)
{
    const char16_t c = ch.at(0).unicode();
    if (c == u'\n' || c == u'\r')
        QTest::keyClick(target, Qt::Key_Return);
    else if (c == u'\t')
        QTest::keyClick(target, Qt::Key_Tab);
    else if (ch.size() == 1 && c >= 0x20 && c < 0x7F)
        QTest::keyClick(target, static_cast<char>(c));
    else {
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, ch, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, ch, Qt::NoModifier);
    }
}

void type(ScenarioContext&, const QStringList& w)
{
    QWidget* target = resolveWidget(wordText(w, 1));
    target->setFocus(Qt::OtherFocusReason);
    const QString text = wordText(w, 2);
    for (int i = 0; i < text.size(); ++i) {
        const int width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        typeCharacter(target, text.mid(i, width));
        i += width - 1;
    }
}

// Through the clipboard and the paste key, so key filters see only the paste key.
void paste(ScenarioContext&, const QStringList& w)
{
    auto* box = qobject_cast<QLineEdit*>(resolve(wordText(w, 1)));
    if (!box) fail(QStringLiteral("%1 is not a text box").arg(w.at(1)));
    const QString text = wordText(w, 2);
    QApplication::clipboard()->setText(text);
    box->setFocus(Qt::OtherFocusReason);
    const QString before = box->text();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    if (box->text() == before && !text.isEmpty() && QApplication::clipboard()->text() != text)
        box->insert(text);   // a platform without a clipboard
}

void set(ScenarioContext&, const QStringList& w)
{
    QObject* c = resolve(wordText(w, 1));
    const QString value = wordText(w, 2);
    if (auto* bar = qobject_cast<QAbstractSlider*>(c)) {
        bar->setValue(parseInt(value));
    } else if (auto* combo = qobject_cast<QComboBox*>(c); combo && !combo->isEditable()) {
        const int index = combo->findText(value, Qt::MatchExactly);
        if (index < 0) fail(QStringLiteral("%1 has no item %2").arg(w.at(1), quoted(value)));
        combo->setCurrentIndex(index);
    } else if (auto* editable = qobject_cast<QComboBox*>(c)) {
        editable->setEditText(value);
    } else if (!c->setProperty("text", value)) {
        fail(QStringLiteral("%1 has no text to set").arg(w.at(1)));
    }
}

QKeySequence parseKey(const QString& word)
{
    const QKeySequence seq = QKeySequence::fromString(word, QKeySequence::PortableText);
    if (seq.isEmpty() || seq[0].key() == Qt::Key_unknown) fail(QStringLiteral("unknown key %1").arg(word));
    return seq;
}

QList<QAbstractButton*> buttonsDown(const QWidget* window)
{
    QList<QAbstractButton*> down;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isDown()) down << b;
    return down;
}

// An access key presses its button and clicks it a moment later, in real time.
void waitForAccessKeyClicks(const QWidget* window, const QList<QAbstractButton*>& downBefore)
{
    for (QAbstractButton* b : buttonsDown(window)) {
        if (downBefore.contains(b)) continue;
        const QPointer<QAbstractButton> button(b);
        const QString name = b->objectName();
        if (!QTest::qWaitFor([&button] { return !button || !button->isDown(); }, 5000))
            fail(QStringLiteral("the access key pressed %1 but its click never came").arg(name));
    }
}

// key TARGET KEYS, KEYS in Qt's portable form: "Enter", "Ctrl+C", "Shift+F1", "A".
void key(ScenarioContext&, const QStringList& w)
{
    QWidget* target = resolveWidget(wordText(w, 1));
    const QKeyCombination combo = parseKey(wordText(w, 2))[0];
    Qt::Key k = combo.key();
    if (k == Qt::Key_Enter) k = Qt::Key_Return;
    if (target->isWindow()) {
        if (QWidget* focused = target->focusWidget()) target = focused;
    }
    const QPointer<QWidget> window(target->window());
    const QList<QAbstractButton*> downBefore = buttonsDown(window);
    QTest::keyClick(target, k, combo.keyboardModifiers());
    if (window) waitForAccessKeyClicks(window, downBefore);
}

void focus(ScenarioContext&, const QStringList& w) { resolveWidget(wordText(w, 1))->setFocus(Qt::OtherFocusReason); }

}   // namespace

void addInputSteps(StepTable& table)
{
    table.insert({
        {QStringLiteral("click"), &click},
        {QStringLiteral("dblclick"), &doubleClick},
        {QStringLiteral("mouse"), &mouse},
        {QStringLiteral("type"), &type},
        {QStringLiteral("paste"), &paste},
        {QStringLiteral("set"), &set},
        {QStringLiteral("key"), &key},
        {QStringLiteral("focus"), &focus},
    });
}

}   // namespace tz::testkit
