/*
 * Tests the ProEnc window, which encrypts and decrypts text through its source and result boxes.
 * The expected cipher comes straight from tz::cryptogram::Encrypt_PRO called with the same
 * password and option. Other tests check which boxes select all on Ctrl+A, and that a megabyte of
 * random input with a very long password still makes it through both commands. The helpers find
 * controls by name on the open form, and textOf and selectionOf read either a line edit or a
 * plain-text box.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/testkit/TestSession.h"
#include "utilities/Cryptogram.h"

using tz::testkit::TestSession;

namespace {

QPlainTextEdit* box(const char* name) { return TestSession::get<QPlainTextEdit>("ProEnc", name); }
void press(const char* name) { TestSession::get<QPushButton>("ProEnc", name)->click(); }

// Any widget that is not a QLineEdit is cast unchecked to QPlainTextEdit, so callers must pass
// only these two kinds.
QString textOf(QWidget* w)
{
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

QString selectionOf(QWidget* w)
{
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->selectedText();
    // A QTextCursor selection returns line breaks as U+2029, which is why the case texts here are
    // single lines.
    return static_cast<QPlainTextEdit*>(w)->textCursor().selectedText();
}

}   // namespace

TEST(CryptogramForm, EncryptsAndDecryptsThroughTheBoxes)
{
    TestSession session;
    session.open("ProEnc");
    TestSession::get<QLineEdit>("ProEnc", "txtPassword")->setText("Tulip2009");
    TestSession::get<QCheckBox>("ProEnc", "chkExtra")->setChecked(true);
    const QString message = "Meet me at the old mill\nat nine";
    box("txtSource")->setPlainText(message);
    press("cmdEncrypt");
    const QString cipher = box("txtResult")->toPlainText();
    // The box shows each CR LF ended line as a line of its own.
    QString shown = tz::cryptogram::Encrypt_PRO(message, "Tulip2009", true);
    EXPECT_EQ(cipher, shown.replace("\r\n", "\n"));

    // Only the text between kStartMarker and kEndMarker is decrypted, so the "Hi," before it and
    // the "Bye" after it are ignored.
    box("txtSource")
        ->setPlainText(QString("Hi,\n") + tz::cryptogram::kStartMarker + "\n" + cipher + tz::cryptogram::kEndMarker +
                       "\nBye");
    press("cmdDecrypt");
    // As the expected text shows, spaces and the line break do not survive the round trip.
    EXPECT_EQ(box("txtResult")->toPlainText(), "Meetmeattheoldmillatnine");

    // Reset empties both boxes but keeps the password and the extra option.
    press("cmdReset");
    EXPECT_TRUE(box("txtSource")->toPlainText().isEmpty());
    EXPECT_TRUE(box("txtResult")->toPlainText().isEmpty());
    EXPECT_EQ(TestSession::get<QLineEdit>("ProEnc", "txtPassword")->text(), "Tulip2009");
    EXPECT_TRUE(TestSession::get<QCheckBox>("ProEnc", "chkExtra")->isChecked());
    EXPECT_TRUE(session.dialogs.messages.empty());
}

TEST(CryptogramForm, CtrlASelectsAllOnlyInTheMessageBoxesAndOnlyAlone)
{
    TestSession session;
    session.open("ProEnc");
    // Each case names a box, the modifiers held with A, and whether the whole text should end up
    // selected.
    const struct {
        const char* box;
        Qt::KeyboardModifiers modifiers;
        bool selectsAll;
    } cases[] = {
        {"txtSource", Qt::ControlModifier, true},
        {"txtResult", Qt::ControlModifier, true},
        {"txtSource", Qt::ControlModifier | Qt::ShiftModifier, false},
        {"txtResult", Qt::ControlModifier | Qt::AltModifier, false},
        {"txtPassword", Qt::ControlModifier, false},
    };
    for (const auto& c : cases) {
        QWidget* w = TestSession::get<QWidget>("ProEnc", c.box);
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            line->setText("secret words");
            // Each box starts with no selection: the line edit is deselected and the plain-text
            // cursor moves to the end.
            line->deselect();
        } else {
            static_cast<QPlainTextEdit*>(w)->setPlainText("secret words");
            static_cast<QPlainTextEdit*>(w)->moveCursor(QTextCursor::End);
        }
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, c.modifiers);
        EXPECT_EQ(selectionOf(w) == "secret words", c.selectsAll) << c.box << " " << int(c.modifiers);
        EXPECT_EQ(textOf(w), "secret words") << c.box;   // nothing typed either
    }
}

TEST(CryptogramForm, AMegabyteOfAnyCharactersDoesNotStall)
{
    TestSession session;
    session.open("ProEnc");
    // Any bytes, read as the clipboard would hand them over.
    QByteArray bytes(1 << 20, '\0');
    quint32 seed = 12345;
    // A fixed seed gives the same bytes on every run. Each step keeps the top nine bits of the
    // 32-bit state, and the cast to char keeps the low eight of those.
    for (char& b : bytes) b = char((seed = seed * 1103515245u + 12345u) >> 23);
    // fromUtf8 replaces invalid sequences, so junk.size() may differ from the byte count.
    const QString junk = QString::fromUtf8(bytes);
    box("txtSource")->setPlainText(junk);
    TestSession::settle();
    // The password is 10,000 copies of one non-ASCII character.
    TestSession::get<QLineEdit>("ProEnc", "txtPassword")->setText(QString(10000, QChar(0x20AC)));
    press("cmdEncrypt");
    TestSession::settle();
    const qsizetype lines = box("txtResult")->blockCount();
    press("cmdDecrypt");
    TestSession::settle();
    // For about 1,000,000 characters, 1,000,000 / 40 − 10,000 means more than 15,000 result lines
    // are required.
    EXPECT_GT(lines, junk.size() / 40 - 10000);   // lines of 40, less the breaks dropped
    EXPECT_GT(box("txtResult")->toPlainText().size(), junk.size() - 40000);
}
