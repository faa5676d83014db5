// Steps that check message boxes, oldest first, and accept a box that waits.
#include "common/testkit/ScenarioSteps.h"

namespace tz::testkit {
namespace {

QString fieldOf(const MessageRequest& m, const QString& field)
{
    if (field == QLatin1String("title")) return m.title;
    if (field == QLatin1String("text")) return m.text;
    if (field == QLatin1String("icon")) return iconName(m.icon);
    if (field == QLatin1String("buttons")) return buttonsName(m.buttons);
    fail(QStringLiteral("unknown message field %1").arg(field));
}

// One field against its wanted value, or against a pattern after "matches"; returns the
// number of words it took.
int checkField(const MessageRequest& m, const QStringList& w, int i)
{
    const QString field = w.at(i);
    const QString got = fieldOf(m, field);
    const QString want = wordText(w, i + 1);
    if (want == QLatin1String("matches") && i + 2 < w.size()) {
        if (!parsePattern(w.at(i + 2)).match(got).hasMatch())
            fail(QStringLiteral("expected message %1 to match %2, found %3")
                     .arg(field, quoted(w.at(i + 2)), quoted(got)));
        return 3;
    }
    if (got != want) fail(QStringLiteral("expected message %1 %2, found %3").arg(field, quoted(want), quoted(got)));
    return 2;
}

// expect-message [title T] [text T | text matches RE] [icon I] [buttons B] [answer A]; the
// answer is for a box that waits (see answer wait).
void expectMessage(ScenarioContext& s, const QStringList& w)
{
    std::deque<MessageRequest>& messages = s.session.dialogs.messages;
    if (messages.empty()) fail(QStringLiteral("expected a message box, none was shown"));
    const MessageRequest m = messages.front();
    messages.pop_front();
    if (s.waitDepth > 0 && messages.empty()) {
        s.acceptedAt = s.waitDepth;
        s.accepted.reset();
    }
    for (int i = 1; i < w.size();) {
        if (w.at(i) != QLatin1String("answer")) {
            i += checkField(m, w, i);
            continue;
        }
        if (s.acceptedAt == 0) fail(QStringLiteral("answer is only for a box that waits"));
        s.accepted = parseAnswer(wordText(w, i + 1));
        i += 2;
    }
}

void expectNoMessage(ScenarioContext& s, const QStringList&)
{
    const std::deque<MessageRequest>& messages = s.session.dialogs.messages;
    if (!messages.empty()) fail(QStringLiteral("expected no message box, found %1").arg(quoted(messages.front().text)));
}

}   // namespace

void addMessageSteps(StepTable& table)
{
    table.insert({
        {QStringLiteral("expect-message"), &expectMessage},
        {QStringLiteral("expect-no-message"), &expectNoMessage},
    });
}

}   // namespace tz::testkit
