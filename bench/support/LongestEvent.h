#pragma once
// For window benchmarks: an application that times every outermost event dispatch, so
// that the longest one tells how long the interface thread was held at a time, and
// loops that let events run for a while or until something is done.
#include <QApplication>
#include <QElapsedTimer>
#include <QString>

namespace bench {

class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        if (depth_++ > 0) {
            const bool r = QApplication::notify(receiver, event);
            --depth_;
            return r;
        }
        QElapsedTimer t;
        t.start();
        const bool r = QApplication::notify(receiver, event);
        --depth_;
        const double ms = t.nsecsElapsed() / 1e6;
        if (measuring && ms > longestMs) {
            longestMs = ms;
            const QString name = receiver->objectName();
            longestWhat = QStringLiteral("%1 to %2")
                              .arg(int(event->type()))
                              .arg(name.isEmpty() ? QString::fromLatin1(receiver->metaObject()->className()) : name);
        }
        return r;
    }
    void startMeasuring()
    {
        longestMs = 0;
        measuring = true;
    }
    bool measuring = false;
    double longestMs = 0;
    QString longestWhat;   // event type and receiver of the longest

private:
    int depth_ = 0;
};

inline TimingApplication* timingApp() { return static_cast<TimingApplication*>(qApp); }

inline void runFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

template <class Done>
bool runUntil(Done done, int limitMs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs) QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

}   // namespace bench
