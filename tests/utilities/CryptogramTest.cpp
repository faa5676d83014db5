/*
 * Tests the wheel cipher: the 85-character set and its two fixed orderings, single-step shifts,
 * password codes, and Encrypt_PRO and Decrypt_PRO. The fast cipher is checked against a slow
 * reference that turns the wheels one step at a time, and against a closed formula for each
 * character's position. Further cases cover dropped breaks and tabs, optional space removal,
 * characters outside the set, characters beyond 16 bits, and line wrapping. Pieces fed through the
 * streaming CipherWalk and LineWrapper must give the whole-text results, and markers may frame the
 * cipher text. Random cases use seeded generators, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>

#include "utilities/Cryptogram.h"

using namespace tz::cryptogram;

namespace {

// Sorts by UTF-16 code, so comparing a sorted wheel with characterSet() also requires the set to
// be stored in code order.
QString sorted(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}

// The wheels as the procedure describes them, turned one step at a time: position
// times code single turns for the password, then one turn after every character.
QString stepByStep(const QString& text, const QString& password, bool encrypt)
{
    QString plain = plainWheel(), cipher = cipherWheel();
    // toUcs4 makes a surrogate pair one password character with its full code point, so the (i +
    // 1) weighting counts whole characters.
    const QList<uint> codes = password.toUcs4();
    for (int i = 0; i < codes.size(); ++i)
        for (uint t = 0; t < (i + 1) * passwordCode(codes[i]); ++t) {
            plain = LeftShift(plain);
            cipher = RightShift(cipher);
        }
    // from and to are references bound to plain and cipher, so each lookup sees the wheels as
    // already turned by every earlier character.
    const QString& from = encrypt ? plain : cipher;
    const QString& to = encrypt ? cipher : plain;
    QString out;
    // Iterates UTF-16 units. randomText only yields characters within 16 bits, so this matches
    // per-character turning for the texts it is given.
    for (QChar c : text) {
        const qsizetype p = from.indexOf(c);
        // A character missing from the wheel is copied unchanged, but the wheels still turn after
        // it.
        out += p >= 0 ? to.at(p) : c;
        plain = LeftShift(plain);
        cipher = RightShift(cipher);
    }
    return out;
}

// Drops the CRLF that wrapping inserts. Callers strip breaks from their texts first, so only
// wrapping breaks are removed.
QString unwrapped(QString s) { return s.remove(QStringLiteral("\r\n")); }

// bounded(8) == 0 picks from extra about one time in eight; otherwise a character comes from the
// set.
QString randomText(QRandomGenerator& rng, int length)
{
    // Mostly the set, with some outside characters and breaks mixed in.
    const QString extra = QStringLiteral("+:;<>[]{|}\u00e9\u20ac\u4e2d\r\n\t");
    const QString set = characterSet();
    QString s;
    for (int i = 0; i < length; ++i)
        s += rng.bounded(8) == 0 ? extra.at(rng.bounded(int(extra.size()))) : set.at(rng.bounded(int(set.size())));
    return s;
}

}   // namespace

TEST(Cryptogram, TheWheelsArePermutationsOfTheSetAndStayFixed)
{
    const QString set = characterSet();
    // 85 is the modulus used in every turn computation below.
    EXPECT_EQ(set.size(), 85);
    for (QChar c : QStringLiteral("+:;<>[]{|}")) EXPECT_FALSE(set.contains(c)) << c.toLatin1();
    EXPECT_EQ(sorted(plainWheel()), set);
    EXPECT_EQ(sorted(cipherWheel()), set);
    EXPECT_NE(plainWheel(), cipherWheel());
    // A changed order would make earlier messages unreadable: these must never change.
    EXPECT_EQ(Encrypt_PRO(QStringLiteral("Meet me at the old mill at 9 o'clock, bring the map!"),
                          QStringLiteral("Tulip2009"), false)
                  .toStdString(),
              "L%4PrkGAlfZAk=g4`R4(FoT#Y\\xhup.5sw ,H~n'\r\n&#ne.J*D?b*d\r\n");
}

TEST(Cryptogram, ShiftsTurnByOne)
{
    const struct {
        const char* wheel;
        const char* left;
        const char* right;
    } cases[] = {{"", "", ""}, {"a", "a", "a"}, {"abc", "bca", "cab"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LeftShift(QString::fromLatin1(c.wheel)), QLatin1String(c.left)) << c.wheel;
        EXPECT_EQ(RightShift(QString::fromLatin1(c.wheel)), QLatin1String(c.right)) << c.wheel;
    }
}

TEST(Cryptogram, PasswordCodesAndTurn)
{
    const struct {
        char32_t c;
        uint code;
    } cases[] = {{U'A', 65},        {U' ', 32},        {U'\u00e9', 0xE9},  {U'\u20ac', 0x80},       {U'\u017d', 0x8E},
                 {U'\u0178', 0x9F}, {U'\u0081', 0x81}, {U'\u03a9', 0x3A9}, {U'\U0001F600', 0x1F600}};
    // Most characters give their code point, but U+20AC, U+017D and U+0178 must give the
    // single-byte codes 0x80, 0x8E and 0x9F, while U+0081 keeps 0x81.
    for (const auto& c : cases) EXPECT_EQ(passwordCode(c.c), c.code) << uint(c.c);
    EXPECT_EQ(passwordTurn(QString()), 0);
    // A worked example: 1 x 97 + 2 x 98 = 293, and 293 mod 85 = 38, the turn the closed-form test
    // below relies on.
    EXPECT_EQ(passwordTurn(QStringLiteral("ab")), (1 * 97 + 2 * 98) % 85);
    // A character beyond 16 bits is one position, not two.
    EXPECT_EQ(passwordTurn(QString::fromUcs4(U"\U0001F600a")), (0x1F600 + 2 * 97) % 85);
    // Turning by the sum modulo 85 is turning step by step, also for a long password.
    for (const QString& password :
         {QStringLiteral("secret"), QStringLiteral("\u20ac\u00e9\u03a9"), QString(300, 'z')}) {
        // ScrambleWheels turns both wheels in place. Eighty-five shifts of an 85-character wheel
        // restore it, so reducing each term modulo 85 in the slow loop must give the same wheels
        // as one reduced total.
        QString plain = plainWheel(), cipher = cipherWheel();
        ScrambleWheels(plain, cipher, password);
        QString slowPlain = plainWheel(), slowCipher = cipherWheel();
        const QList<uint> codes = password.toUcs4();
        for (int i = 0; i < codes.size(); ++i)
            for (uint t = 0; t < (i + 1) * passwordCode(codes[i]) % 85; ++t) {
                slowPlain = LeftShift(slowPlain);
                slowCipher = RightShift(slowCipher);
            }
        EXPECT_EQ(plain, slowPlain);
        EXPECT_EQ(cipher, slowCipher);
    }
}

// Breaks are removed from text and password first, because Encrypt_PRO drops them, while
// stepByStep would turn the wheels for them.
TEST(Cryptogram, TheFastWalkMatchesTurningTheWheels)
{
    QRandomGenerator rng(7);
    for (int round = 0; round < 40; ++round) {
        const QString text = randomText(rng, rng.bounded(1, 200)).remove('\r').remove('\n').remove('\t');
        const QString password = randomText(rng, rng.bounded(0, 12)).remove('\r').remove('\n').remove('\t');
        // Encrypt_PRO wraps its output, so the wrapping breaks are removed before comparing with
        // the unwrapped reference.
        const QString cipher = unwrapped(Encrypt_PRO(text, password, false));
        ASSERT_EQ(cipher, stepByStep(text, password, true)) << text.toStdString();
        // Decryption is checked on the unwrapped cipher, walking from cipher wheel to plain wheel
        // with the same turns.
        ASSERT_EQ(Decrypt_PRO(cipher, password), stepByStep(cipher, password, false));
    }
}

// Every call in the table runs when the array is built, and the loop then only compares the
// results.
TEST(Cryptogram, EdgeCases)
{
    const QString pw = QStringLiteral("key");
    const struct {
        const char* what;
        QString got;
        QString want;
    } cases[] = {
        {"empty text encrypts to nothing", Encrypt_PRO("", pw, false), ""},
        {"empty text decrypts to nothing", Decrypt_PRO("", pw), ""},
        {"only breaks encrypt to nothing", Encrypt_PRO("\r\n\t\r\n", pw, false), ""},
        {"line breaks and tabs are dropped", Encrypt_PRO("He\r\nll\to", pw, false), Encrypt_PRO("Hello", pw, false)},
        {"remove spaces", Encrypt_PRO("a b  c d", pw, true), Encrypt_PRO("abcd", pw, true)},
        {"spaces kept without the flag", Decrypt_PRO(Encrypt_PRO("a b", pw, false), pw), "a b"},
        {"breaks are gone after a round trip", Decrypt_PRO(Encrypt_PRO("one\r\ntwo\nthree", pw, false), pw),
         "onetwothree"},
        {"an outside character passes", Encrypt_PRO("+", pw, false).left(1), "+"},
        {"an outside character still turns the wheels", Encrypt_PRO("+a", pw, false).mid(1, 1),
         Encrypt_PRO("xa", pw, false).mid(1, 1)},
        {"an accented letter passes both ways", Decrypt_PRO(QStringLiteral("\u00e9"), pw), QStringLiteral("\u00e9")},
        {"a character beyond 16 bits turns once", Encrypt_PRO(QString::fromUcs4(U"\U0001F600a"), pw, false).mid(2, 1),
         Encrypt_PRO("xa", pw, false).mid(1, 1)},
        {"40 characters are one line", Encrypt_PRO(QString(40, 'a'), pw, false).mid(40), "\r\n"},
        {"wrapping at 40 and 41", WrapLines(QString(41, 'x'), 40), QString(40, 'x') + "\r\nx\r\n"},
        {"a width below 1 cannot cut", WrapLines("abc", 0), "abc"},
        {"a character beyond 16 bits is never cut", WrapLines(QString(39, 'x') + QString::fromUcs4(U"\U0001F600y"), 40),
         QString(39, 'x') + QString::fromUcs4(U"\U0001F600") + "\r\ny\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;

    // 41 characters wrap into 40 + CRLF + 1 + CRLF, which is 45 units, with a break after the
    // fortieth character and at the end.
    const QString fortyOne = Encrypt_PRO(QString(41, 'a'), pw, false);
    EXPECT_EQ(fortyOne.size(), 45);
    EXPECT_EQ(fortyOne.mid(40, 2), "\r\n");
    EXPECT_TRUE(fortyOne.endsWith("\r\n"));
    // Upper and lower case are distinct characters of the set, so they encrypt differently.
    EXPECT_NE(Encrypt_PRO("a", pw, false), Encrypt_PRO("A", pw, false));
    // Without a password the wheels stay put, but a run of one letter still varies.
    const QString run = unwrapped(Encrypt_PRO("aaaa", "", false));
    EXPECT_EQ(QSet<QChar>(run.begin(), run.end()).size(), 4);
}

TEST(Cryptogram, EveryCharacterFollowsTheClosedFormOfTheTurningWheels)
{
    // Password "ab" turns the wheels by S = (1 x 97 + 2 x 98) mod 85 = 38. The k-th
    // character, at index a of the plain wheel, becomes the cipher wheel's character at
    // (a - 2 (S + k)) mod 85; decryption goes the other way.
    const QString plain = plainWheel(), cipher = cipherWheel();
    const QString text = QStringLiteral("aaaa Zz9~ aaaa");
    const QString got = unwrapped(Encrypt_PRO(text, QStringLiteral("ab"), false));
    // The 14-character text fits on one line, so unwrapping leaves exactly one output character
    // per input character.
    ASSERT_EQ(got.size(), text.size());
    for (int k = 0; k < text.size(); ++k) {
        const qsizetype a = plain.indexOf(text.at(k));
        // Adding 85 after % keeps the index non-negative, because C++ % keeps the dividend's sign.
        // For k = 0 and a = 10: (10 - 76) % 85 = -66, and -66 + 85 = 19.
        EXPECT_EQ(got.at(k), cipher.at(((a - 2 * (38 + k)) % 85 + 85) % 85)) << k;
        EXPECT_EQ(plain.at(((cipher.indexOf(got.at(k)) + 2 * (38 + k)) % 85 + 85) % 85), text.at(k)) << k;
    }
}

TEST(Cryptogram, AWalkInPiecesGivesTheWholeTextsResult)
{
    // Cut anywhere, a surrogate pair or a line break included, for texts too large to hold.
    QRandomGenerator rng(4);
    for (int round = 0; round < 200; ++round) {
        const QString text = randomText(rng, rng.bounded(0, 300)) + QString::fromUcs4(U"\U0001F600") +
                             randomText(rng, rng.bounded(0, 100));
        const QString password = randomText(rng, rng.bounded(0, 10));
        const bool removeSpaces = rng.bounded(2) == 1;
        // The decrypting walk takes no space flag. It is fed the wrapped pieces as they come, so
        // it must skip the CRLF that LineWrapper inserts.
        CipherWalk encrypt(CipherWalk::Direction::Encrypt, password, removeSpaces);
        CipherWalk decrypt(CipherWalk::Direction::Decrypt, password);
        LineWrapper lines(kLineWidth);
        QString cipher, plain;
        for (qsizetype at = 0; at < text.size();) {
            const qsizetype length = rng.bounded(1, 50);
            // Pieces are 1 to 49 units long, taken at any offset, so a piece can end inside a
            // surrogate pair or between the CR and LF of a break.
            const QString piece = lines.feed(encrypt.feed(QStringView(text).mid(at, length)));
            cipher += piece;
            plain += decrypt.feed(piece);
            at += length;
        }
        // finish flushes the last partial line with its closing break. Without it, the result
        // would lack the final CRLF that Encrypt_PRO ends with.
        cipher += lines.finish();
        ASSERT_EQ(cipher, Encrypt_PRO(text, password, removeSpaces)) << round;
        ASSERT_EQ(plain, Decrypt_PRO(cipher, password)) << round;
    }
}

// Decrypt_PRO finds the first start and end markers in any letter case and decrypts only what lies
// between them. A missing start marker means from the beginning, and a missing end marker means to
// the end. The last check shows that another password does not recover the text.
TEST(Cryptogram, MarkersFrameTheCipherText)
{
    const QString pw = QStringLiteral("p@ss");
    const QString plain = QStringLiteral("Dinner is at eight, do not be late.");
    const QString cipher = Encrypt_PRO(plain, pw, false);
    const QString start = QLatin1String(kStartMarker), end = QLatin1String(kEndMarker);
    const struct {
        const char* what;
        QString source;
    } framed[] = {
        {"bare", cipher},
        {"both markers with greeting and signature", "Hi Bob,\r\n" + start + "\r\n" + cipher + end + "\r\nAlice"},
        {"small letters", "hello " + start.toLower() + "\r\n" + cipher + end.toLower() + " bye"},
        {"only the start marker", "greeting " + start + cipher},
        {"only the end marker", cipher + end + "\r\nsignature"},
        {"first occurrences count", start + cipher + end + start + "junk" + end},
    };
    for (const auto& f : framed) EXPECT_EQ(Decrypt_PRO(f.source, pw), plain) << f.what;
    EXPECT_NE(Decrypt_PRO(cipher, "other"), plain);
}

// The expected text is the input without CR, LF and tab, and also without spaces when the flag is
// set. Every other character, including those outside the set, must come back unchanged.
TEST(Cryptogram, RoundTripsOverRandomTextsAndPasswords)
{
    QRandomGenerator rng(2009);
    for (int round = 0; round < 300; ++round) {
        const QString text = randomText(rng, rng.bounded(0, 400));
        const QString password = randomText(rng, rng.bounded(0, 20));
        const bool removeSpaces = rng.bounded(2) == 1;
        QString expected = text;
        expected.remove('\r').remove('\n').remove('\t');
        if (removeSpaces) expected.remove(' ');
        ASSERT_EQ(Decrypt_PRO(Encrypt_PRO(text, password, removeSpaces), password), expected) << round;
    }
}
