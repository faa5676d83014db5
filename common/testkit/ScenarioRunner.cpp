#include "common/testkit/ScenarioRunner.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <map>

#include "common/Form.h"
#include "common/Forms.h"
#include "common/Settings.h"
#include "common/Timer.h"
#include "common/testkit/TestSession.h"

namespace tz::testkit {
namespace {

struct StepError {
    QString message;
};

[[noreturn]] void fail(const QString& message) { throw StepError{message}; }

QString quoted(const QString& s)
{
    QString out = s;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    out.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

bool parseBool(const QString& word)
{
    if (word == QLatin1String("true")) return true;
    if (word == QLatin1String("false")) return false;
    fail(QStringLiteral("expected true or false, found %1").arg(word));
}

// "Form.control" or "Form"; the control part may hold dots in parentheses.
std::pair<QString, QString> splitTarget(const QString& target)
{
    const int dot = target.indexOf(QLatin1Char('.'));
    if (dot < 0) return {target, QString()};
    return {target.left(dot), target.mid(dot + 1)};
}

QObject* resolve(const QString& target)
{
    const auto [form, name] = splitTarget(target);
    if (!Forms::isLoaded(form)) fail(QStringLiteral("window %1 is not open").arg(form));
    QObject* c = TestSession::control(form, name);
    if (!c) fail(QStringLiteral("window %1 has no control %2").arg(form, name));
    return c;
}

QWidget* resolveWidget(const QString& target)
{
    auto* w = qobject_cast<QWidget*>(resolve(target));
    if (!w) fail(QStringLiteral("%1 is not a control that takes keys").arg(target));
    return w;
}

Answer parseAnswer(const QString& word)
{
    static const std::map<QString, Answer> answers = {
        {QStringLiteral("OK"), Answer::OK},         {QStringLiteral("Cancel"), Answer::Cancel},
        {QStringLiteral("Yes"), Answer::Yes},       {QStringLiteral("No"), Answer::No},
        {QStringLiteral("Retry"), Answer::Retry},   {QStringLiteral("Abort"), Answer::Abort},
        {QStringLiteral("Ignore"), Answer::Ignore},
    };
    const auto it = answers.find(word);
    if (it == answers.end()) fail(QStringLiteral("unknown answer %1").arg(word));
    return it->second;
}

QKeySequence parseKey(const QString& word)
{
    const QKeySequence seq = QKeySequence::fromString(word, QKeySequence::PortableText);
    if (seq.isEmpty() || seq[0].key() == Qt::Key_unknown) fail(QStringLiteral("unknown key %1").arg(word));
    return seq;
}

QString wordText(const QStringList& words, int index)
{
    if (index >= words.size()) fail(QStringLiteral("'%1' needs more words").arg(words.value(0)));
    return words.at(index);
}

QString windowState(const QString& form)
{
    if (!Forms::isLoaded(form)) return QStringLiteral("closed");
    return Forms::isVisible(form) ? QStringLiteral("open") : QStringLiteral("hidden");
}

class Runner {
public:
    explicit Runner(QStringList lines) : lines_(std::move(lines))
    {
        session.dialogs.waiter = [this] { return waitInBox(); };
    }

    // Runs every line; the line number of a failure is that of its step.
    void runAll()
    {
        while (next_ < lines_.size()) runLine();
        line_ = lines_.size();
        finish();
    }

    int steps() const { return steps_; }
    int line() const { return line_; }

private:
    void runLine()
    {
        line_ = ++next_;
        QString error;
        QStringList w = splitScenarioLine(lines_.at(line_ - 1), &error);
        if (!error.isEmpty()) fail(error);
        if (w.isEmpty()) return;
        for (int i = 1; i < w.size(); ++i) w[i].replace(QLatin1String("$DATA"), session.dataFolder());
        const auto it = table().find(w.at(0));
        if (it == table().end()) fail(QStringLiteral("unknown step '%1'").arg(w.at(0)));
        it->second(*this, w);
        ++steps_;
        TestSession::settle();
        if (pending_) {
            const StepError e = *pending_;
            pending_.reset();
            line_ = failedLine_;
            throw e;
        }
    }

    // A box shown after `answer wait`: the following lines run while it is open, until
    // an expect-message accepts it. A failure in there is kept and raised once the
    // window's own code has returned, never thrown through it.
    std::optional<Answer> waitInBox()
    {
        const int depth = ++waitDepth_;
        std::optional<Answer> answer;
        try {
            while (next_ < lines_.size() && acceptedAt_ != depth) runLine();
            if (acceptedAt_ != depth)
                fail(QStringLiteral("a waiting message box was never accepted by expect-message"));
            answer = accepted_;
        } catch (const StepError& e) {
            if (!pending_) {
                pending_ = e;
                failedLine_ = line_;
            }
            next_ = lines_.size();
        }
        acceptedAt_ = 0;
        --waitDepth_;
        return answer;
    }

    void finish()
    {
        if (!session.dialogs.messages.empty()) {
            const MessageRequest& m = session.dialogs.messages.front();
            fail(QStringLiteral("a message box was shown and never expected: title %1 text %2")
                     .arg(quoted(m.title), quoted(m.text)));
        }
    }

    QStringList lines_;
    int next_ = 0;
    int line_ = 0;
    int steps_ = 0;
    int waitDepth_ = 0;
    int acceptedAt_ = 0;
    std::optional<Answer> accepted_;
    std::optional<StepError> pending_;
    int failedLine_ = 0;
    std::map<QString, QString> remembered_;

    using Step = std::function<void(Runner&, const QStringList&)>;
    TestSession session;

    static const std::map<QString, Step>& table()
    {
        static const std::map<QString, Step> table = {
            {QStringLiteral("open"), &Runner::open},
            {QStringLiteral("click"), &Runner::click},
            {QStringLiteral("dblclick"), &Runner::doubleClick},
            {QStringLiteral("mouse"), &Runner::mouse},
            {QStringLiteral("type"), &Runner::type},
            {QStringLiteral("paste"), &Runner::paste},
            {QStringLiteral("set"), &Runner::set},
            {QStringLiteral("key"), &Runner::key},
            {QStringLiteral("focus"), &Runner::focus},
            {QStringLiteral("close"), &Runner::close},
            {QStringLiteral("clock"), &Runner::clock},
            {QStringLiteral("advance"), &Runner::advance},
            {QStringLiteral("tick"), &Runner::tick},
            {QStringLiteral("random"), &Runner::random},
            {QStringLiteral("answer"), &Runner::answer},
            {QStringLiteral("input"), &Runner::input},
            {QStringLiteral("color"), &Runner::color},
            {QStringLiteral("file"), &Runner::file},
            {QStringLiteral("login"), &Runner::login},
            {QStringLiteral("datafile"), &Runner::dataFile},
            {QStringLiteral("setting"), &Runner::setting},
            {QStringLiteral("remember"), &Runner::remember},
            {QStringLiteral("restart"), &Runner::restart},
            {QStringLiteral("expect"), &Runner::expect},
            {QStringLiteral("expect-message"), &Runner::expectMessage},
            {QStringLiteral("expect-no-message"), &Runner::expectNoMessage},
            {QStringLiteral("expect-window"), &Runner::expectWindow},
            {QStringLiteral("expect-shell"), &Runner::expectShell},
            {QStringLiteral("expect-ended"), &Runner::expectEnded},
            {QStringLiteral("expect-datafile"), &Runner::expectDataFile},
            {QStringLiteral("expect-datafile-line"), &Runner::expectDataFileLine},
            {QStringLiteral("expect-datafile-match"), &Runner::expectDataFileMatch},
        };
        return table;
    }

    void open(const QStringList& w)
    {
        const QString form = wordText(w, 1);
        if (!Forms::isRegistered(form)) fail(QStringLiteral("no window named %1").arg(form));
        Forms::show(form);
    }

    void click(const QStringList& w)
    {
        if (!clickControl(resolve(wordText(w, 1))))
            fail(QStringLiteral("%1 cannot be clicked (hidden or not clickable)").arg(w.at(1)));
    }

    void doubleClick(const QStringList& w)
    {
        QWidget* target = resolveWidget(wordText(w, 1));
        QTest::mouseDClick(target, Qt::LeftButton);
    }

    // mouse TARGET press|release|move|click X Y [left|right]
    void mouse(const QStringList& w)
    {
        QWidget* target = resolveWidget(wordText(w, 1));
        const QString action = wordText(w, 2);
        const QPoint at(wordText(w, 3).toInt(), wordText(w, 4).toInt());
        const Qt::MouseButton button = w.value(5) == QLatin1String("right") ? Qt::RightButton : Qt::LeftButton;
        if (action == QLatin1String("press"))
            QTest::mousePress(target, button, {}, at);
        else if (action == QLatin1String("release"))
            QTest::mouseRelease(target, button, {}, at);
        else if (action == QLatin1String("move"))
            QTest::mouseMove(target, at);
        else if (action == QLatin1String("click"))
            QTest::mouseClick(target, button, {}, at);
        else
            fail(QStringLiteral("unknown mouse action %1").arg(action));
    }

    void type(const QStringList& w)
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

    // Printable ASCII as its own key; line breaks and tabs as their keys; anything else
    // (accents, CJK, symbols) as a key event that carries the text alone.
    static void typeCharacter(QWidget* target, const QString& ch)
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

    // Through the clipboard and the paste key, so key filters see only the paste key.
    void paste(const QStringList& w)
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

    void set(const QStringList& w)
    {
        QObject* c = resolve(wordText(w, 1));
        const QString value = wordText(w, 2);
        if (auto* bar = qobject_cast<QAbstractSlider*>(c)) {
            bool ok = false;
            const int v = value.toInt(&ok);
            if (!ok) fail(QStringLiteral("%1 is a scroll bar; its value is a whole number").arg(w.at(1)));
            bar->setValue(v);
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

    // key TARGET KEYS, KEYS in Qt's portable form: "Enter", "Ctrl+C", "Shift+F1", "A".
    void key(const QStringList& w)
    {
        QWidget* target = resolveWidget(wordText(w, 1));
        const QKeyCombination combo = parseKey(wordText(w, 2))[0];
        Qt::Key k = combo.key();
        if (k == Qt::Key_Enter) k = Qt::Key_Return;
        if (target->isWindow()) {
            if (QWidget* focused = target->focusWidget()) target = focused;
        }
        QTest::keyClick(target, k, combo.keyboardModifiers());
    }

    void focus(const QStringList& w) { resolveWidget(wordText(w, 1))->setFocus(Qt::OtherFocusReason); }

    // The title-bar close box.
    void close(const QStringList& w)
    {
        const QString form = wordText(w, 1);
        Form* f = Forms::find(form);
        if (!f) fail(QStringLiteral("window %1 is not open").arg(form));
        f->close();
    }

    void clock(const QStringList& w)
    {
        const QDateTime t = QDateTime::fromString(wordText(w, 1), Qt::ISODate);
        if (!t.isValid()) fail(QStringLiteral("clock needs a time such as 2009-01-01T22:15:30"));
        session.clock.current = t;
    }

    void advance(const QStringList& w)
    {
        session.clock.current = session.clock.current.addMSecs(static_cast<qint64>(wordText(w, 1).toDouble() * 1000));
    }

    void tick(const QStringList& w)
    {
        auto* timer = qobject_cast<Timer*>(resolve(wordText(w, 1)));
        if (!timer) fail(QStringLiteral("%1 is not a timer").arg(w.at(1)));
        const int times = w.size() > 2 ? w.at(2).toInt() : 1;
        for (int i = 0; i < times; ++i) {
            timer->fire();
            TestSession::settle();
        }
    }

    void random(const QStringList& w)
    {
        for (int i = 1; i < w.size(); ++i) session.random.values.push_back(w.at(i).toFloat());
    }

    void answer(const QStringList& w)
    {
        for (int i = 1; i < w.size(); ++i) {
            if (w.at(i) == QLatin1String("wait"))
                ++session.dialogs.waits;
            else
                session.dialogs.answers.push_back(parseAnswer(w.at(i)));
        }
    }

    void input(const QStringList& w)
    {
        const QString v = wordText(w, 1);
        if (w.size() == 2 && v == QLatin1String("cancel"))
            session.dialogs.inputs.push_back(std::nullopt);
        else
            session.dialogs.inputs.push_back(v);
    }

    void color(const QStringList& w)
    {
        const QString v = wordText(w, 1);
        if (v == QLatin1String("cancel"))
            session.dialogs.colors.push_back(std::nullopt);
        else
            session.dialogs.colors.push_back(QColor(v));
    }

    void file(const QStringList& w)
    {
        QString v = wordText(w, 1);
        if (v == QLatin1String("cancel"))
            session.dialogs.files.push_back(std::nullopt);
        else
            session.dialogs.files.push_back(v.replace(QLatin1String("$DATA"), session.dataFolder()));
    }

    void login(const QStringList& w)
    {
        const QString v = wordText(w, 1);
        if (v == QLatin1String("none"))
            session.system.login.reset();
        else
            session.system.login = v;
    }

    // datafile NAME "content": creates a file in the data folder.
    void dataFile(const QStringList& w)
    {
        QFile f(session.dataFolder() + QLatin1Char('/') + wordText(w, 1));
        if (!f.open(QIODevice::WriteOnly)) fail(QStringLiteral("cannot write %1").arg(f.fileName()));
        f.write(w.value(2).toUtf8());
    }

    // expect TARGET text|visible|enabled|checked VALUE
    void expect(const QStringList& w)
    {
        QObject* c = resolve(wordText(w, 1));
        const QString what = wordText(w, 2);
        const QString want = wordText(w, 3);
        QString got;
        if (what == QLatin1String("text") || what == QLatin1String("tooltip")) {
            got = what == QLatin1String("text") ? controlText(c) : c->property("toolTip").toString();
            if (got != want)
                fail(QStringLiteral("expected %1 %2 %3, found %4").arg(w.at(1), what, quoted(want), quoted(got)));
            return;
        }
        if (what == QLatin1String("text-of") || what == QLatin1String("differs-from")) {
            const auto it = remembered_.find(want);
            if (it == remembered_.end()) fail(QStringLiteral("nothing remembered as %1").arg(want));
            got = controlText(c);
            const bool same = got == it->second;
            if (same != (what == QLatin1String("text-of")))
                fail(QStringLiteral("expected %1 %2 %3 (%4), found %5")
                         .arg(w.at(1), what, want, quoted(it->second), quoted(got)));
            return;
        }
        auto* widget = qobject_cast<QWidget*>(c);
        bool actual = false;
        if (what == QLatin1String("visible"))
            actual = widget ? widget->isVisible() : c->property("visible").toBool();
        else if (what == QLatin1String("enabled"))
            actual = widget ? widget->isEnabled() : c->property("enabled").toBool();
        else if (what == QLatin1String("checked")) {
            const QVariant checkable = c->property("checkable");
            if (!checkable.isValid() || !checkable.toBool())
                fail(QStringLiteral("%1 has no checked state").arg(w.at(1)));
            actual = c->property("checked").toBool();
        } else
            fail(QStringLiteral("unknown property %1").arg(what));
        if (actual != parseBool(want))
            fail(QStringLiteral("expected %1 %2 %3, found %4").arg(w.at(1), what, want, actual ? "true" : "false"));
    }

    // expect-message [title T] [text T] [icon I] [buttons B] [answer A]; the answer is
    // for a box that waits (see answer wait).
    void expectMessage(const QStringList& w)
    {
        if (session.dialogs.messages.empty()) fail(QStringLiteral("expected a message box, none was shown"));
        const MessageRequest m = session.dialogs.messages.front();
        session.dialogs.messages.pop_front();
        if (waitDepth_ > 0 && session.dialogs.messages.empty()) {
            acceptedAt_ = waitDepth_;
            accepted_.reset();
        }
        for (int i = 1; i + 1 < w.size(); i += 2) {
            const QString field = w.at(i), want = w.at(i + 1);
            QString got;
            if (field == QLatin1String("answer")) {
                if (acceptedAt_ == 0) fail(QStringLiteral("answer is only for a box that waits"));
                accepted_ = parseAnswer(want);
                continue;
            }
            if (field == QLatin1String("title"))
                got = m.title;
            else if (field == QLatin1String("text"))
                got = m.text;
            else if (field == QLatin1String("icon"))
                got = iconName(m.icon);
            else if (field == QLatin1String("buttons"))
                got = buttonsName(m.buttons);
            else
                fail(QStringLiteral("unknown message field %1").arg(field));
            if (got != want)
                fail(QStringLiteral("expected message %1 %2, found %3").arg(field, quoted(want), quoted(got)));
        }
        if (w.size() % 2 == 0) fail(QStringLiteral("expect-message takes field and value pairs"));
    }

    void expectNoMessage(const QStringList&)
    {
        if (!session.dialogs.messages.empty())
            fail(
                QStringLiteral("expected no message box, found %1").arg(quoted(session.dialogs.messages.front().text)));
    }

    void expectWindow(const QStringList& w)
    {
        const QString form = wordText(w, 1), want = wordText(w, 2);
        const QString got = windowState(form);
        if (got != want) fail(QStringLiteral("expected window %1 %2, found %3").arg(form, want, got));
    }

    void expectShell(const QStringList& w)
    {
        const QString want = wordText(w, 1);
        if (session.shell.opened.isEmpty())
            fail(QStringLiteral("expected the shell to open %1, nothing was opened").arg(quoted(want)));
        const QString got = session.shell.opened.takeFirst();
        if (got != want) fail(QStringLiteral("expected the shell to open %1, found %2").arg(quoted(want), quoted(got)));
    }

    void expectEnded(const QStringList&)
    {
        if (session.endCount == 0) fail(QStringLiteral("expected the program to end"));
        if (!Forms::loadedNames().isEmpty())
            fail(QStringLiteral("program ended but windows are open: %1").arg(Forms::loadedNames().join(", ")));
    }

    // Data files are in the single-byte code page; its first 256 code points are Latin-1.
    QString dataFileText(const QString& name)
    {
        QFile f(session.dataFolder() + QLatin1Char('/') + name);
        if (!f.open(QIODevice::ReadOnly)) fail(QStringLiteral("data file %1 does not exist").arg(name));
        return QString::fromLatin1(f.readAll());
    }

    // expect-datafile NAME "content"
    void expectDataFile(const QStringList& w)
    {
        const QString got = dataFileText(wordText(w, 1));
        if (got != wordText(w, 2))
            fail(QStringLiteral("expected data file %1 to hold %2, found %3")
                     .arg(w.at(1), quoted(w.at(2)), quoted(got)));
    }

    // expect-datafile-line NAME N "text": line N (from 1), CR LF or LF ending the lines.
    void expectDataFileLine(const QStringList& w)
    {
        const QStringList lines = dataFileText(wordText(w, 1)).split(QRegularExpression(QStringLiteral("\\r?\\n")));
        const int n = wordText(w, 2).toInt();
        const QString want = wordText(w, 3);
        if (n < 1 || n > lines.size()) fail(QStringLiteral("data file %1 has no line %2").arg(w.at(1), w.at(2)));
        if (lines.at(n - 1) != want)
            fail(QStringLiteral("expected line %1 of %2 to be %3, found %4")
                     .arg(w.at(2), w.at(1), quoted(want), quoted(lines.at(n - 1))));
    }

    // expect-datafile-match NAME "regex": somewhere in the file (^ and $ match at lines).
    void expectDataFileMatch(const QStringList& w)
    {
        const QRegularExpression re(wordText(w, 2), QRegularExpression::MultilineOption);
        if (!re.isValid()) fail(QStringLiteral("bad pattern %1: %2").arg(quoted(w.at(2)), re.errorString()));
        QString got = dataFileText(wordText(w, 1));
        got.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        if (!re.match(got).hasMatch())
            fail(QStringLiteral("data file %1 does not match %2; it holds %3")
                     .arg(w.at(1), quoted(w.at(2)), quoted(got)));
    }

    // setting [APP] SECTION KEY "value": presets the settings store (APP defaults to the
    // application's title).
    void setting(const QStringList& w)
    {
        if (w.size() == 5)
            saveSetting(w.at(1), w.at(2), w.at(3), w.at(4));
        else if (w.size() == 4)
            saveSetting(applicationTitle(), w.at(1), w.at(2), w.at(3));
        else
            fail(QStringLiteral("setting takes [APP] SECTION KEY VALUE"));
    }

    // remember NAME Window.Control: its text, for text-of and differs-from.
    void remember(const QStringList& w) { remembered_[wordText(w, 1)] = controlText(resolve(wordText(w, 2))); }

    // The program ends and starts again: windows, their state and the session go; the
    // data folder, the settings, the clock and the scripted queues stay.
    void restart(const QStringList&)
    {
        Forms::reset();
        TestSession::settle();
    }
};

QChar unescape(QChar c)
{
    switch (c.unicode()) {
    case 'n': return QLatin1Char('\n');
    case 'r': return QLatin1Char('\r');
    case 't': return QLatin1Char('\t');
    default: return c;
    }
}

}   // namespace

QStringList splitScenarioLine(const QString& line, QString* error)
{
    QStringList words;
    QString current;
    bool inWord = false, inQuotes = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('\\') && i + 1 < line.size())
                current += unescape(line.at(++i));
            else if (c == QLatin1Char('"'))
                inQuotes = false;
            else
                current += c;
            continue;
        }
        if (c == QLatin1Char('#')) break;
        if (c.isSpace()) {
            if (inWord) words << current;
            current.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == QLatin1Char('"'))
            inQuotes = true;
        else
            current += c;
    }
    if (inQuotes && error) *error = QStringLiteral("unterminated quoted text");
    if (inWord) words << current;
    return words;
}

ScenarioResult runScenario(const QString& text, const QString& sourceName)
{
    ScenarioResult result;
    Runner runner(text.split(QLatin1Char('\n')));
    try {
        runner.runAll();
    } catch (const StepError& e) {
        result.passed = false;
        result.failure = QStringLiteral("%1:%2: %3").arg(sourceName).arg(runner.line()).arg(e.message);
    }
    result.steps = runner.steps();
    return result;
}

ScenarioResult runScenarioFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {false, QStringLiteral("%1: cannot read the scenario").arg(path), 0};
    return runScenario(QString::fromUtf8(f.readAll()), path);
}

}   // namespace tz::testkit
