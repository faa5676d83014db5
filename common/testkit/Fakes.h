#pragma once
// Scripted stand-ins for the outside world: dialogs answered from queues and
// recorded, a settable clock, queued random values, a shell that only records.
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

#include "common/Clock.h"
#include "common/Dialogs.h"
#include "common/Random.h"
#include "common/Shell.h"
#include "common/System.h"

namespace tz::testkit {

class ScriptedDialogs final : public DialogProvider {
public:
    // Shown boxes in order; tests take them from the front.
    std::deque<MessageRequest> messages;
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> inputs;
    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<QString>> files;
    QStringList inputPrompts;
    // Boxes still to come that wait: the next such box calls `waiter` while it is
    // open, and takes its answer when the waiter gives one.
    int waits = 0;
    std::function<std::optional<Answer>()> waiter;

    // Unanswered boxes take their default button; unanswered input boxes their
    // initial text; choosers are cancelled.
    Answer message(const MessageRequest& request) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial) override;
    std::optional<QColor> color(const QColor& initial) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<QString> folder(const QString& title, const QString& start) override;
};

class FakeClock final : public ClockSource {
public:
    QDateTime current{QDate(2009, 1, 1), QTime(10, 15, 30)};
    QDateTime now() const override { return current; }
};

class ScriptedRandom final : public RandomSource {
public:
    std::deque<float> values;
    void seed(uint32_t value) override { state_ = value; }
    // Queued values first, then a fixed sequence.
    float next() override;

private:
    uint32_t state_ = 1;
};

class RecordingShell final : public ShellService {
public:
    QStringList opened;
    QStringList started;
    QString missing;   // what missingHandler answers for every target
    bool open(const QString& target) override
    {
        opened << target;
        return true;
    }
    QString missingHandler(const QString&) override { return missing; }
    int start(const QString& program, const QStringList& arguments, bool) override
    {
        started << (QStringList{program} + arguments).join(QLatin1Char(' '));
        return 0;
    }
};

class FakeSystemFacts final : public SystemFacts {
public:
    std::optional<QString> login = QStringLiteral("Tester");
    QString computer = QStringLiteral("TESTPC");
    std::optional<QString> loginName() const override { return login; }
    QString computerName() const override { return computer; }
};

}   // namespace tz::testkit
