/*
 * Answers dialog calls from queues the test fills, recording message boxes and input prompts.
 * Random values come from a queue first, then from a linear congruential sequence. Empty queues
 * fall back: message boxes to their default button, input boxes to their initial text, and
 * choosers to nothing.
 */
#include "common/testkit/Fakes.h"

namespace tz::testkit {
namespace {
template <class T>
std::optional<T> takeFront(std::deque<std::optional<T>>& queue)
{
    std::optional<T> v;
    if (queue.empty()) return v;
    v.swap(queue.front());
    queue.pop_front();
    return v;
}

Answer defaultAnswer(const MessageRequest& r)
{
    // Each row lists the answers for one buttons value, indexed by its number. A default button
    // outside the row falls back to the row's first answer.
    static const QList<QList<Answer>> byButtons = {
        {Answer::OK},
        {Answer::OK, Answer::Cancel},
        {Answer::Yes, Answer::No},
        {Answer::Yes, Answer::No, Answer::Cancel},
        {Answer::Retry, Answer::Cancel},
        {Answer::Abort, Answer::Retry, Answer::Ignore},
    };
    const QList<Answer>& answers = byButtons.at(static_cast<int>(r.buttons));
    return answers.value(r.defaultButton, answers.first());
}
}   // namespace

Answer ScriptedDialogs::message(const MessageRequest& request)
{
    messages.push_back(request);
    // A waiting box comes before any queued answer, and a waiter that gives nothing leaves the
    // default.
    if (waits > 0 && waiter) {
        --waits;
        if (const std::optional<Answer> a = waiter()) return *a;
        return defaultAnswer(request);
    }
    if (answers.empty()) return defaultAnswer(request);
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::input(const QString& prompt, const QString&, const QString& initial)
{
    inputPrompts << prompt;
    if (inputs.empty()) return initial;
    return takeFront(inputs);
}

std::optional<QColor> ScriptedDialogs::color(const QColor&) { return takeFront(colors); }
std::optional<QString> ScriptedDialogs::openFile(const FileRequest&) { return takeFront(files); }
std::optional<QString> ScriptedDialogs::saveFile(const FileRequest&) { return takeFront(files); }
std::optional<QString> ScriptedDialogs::folder(const QString&, const QString&) { return takeFront(files); }

float ScriptedRandom::next()
{
    if (!values.empty()) {
        const float v = values.front();
        values.pop_front();
        return v;
    }
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^24 give a value in [0, 1).
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

}   // namespace tz::testkit
