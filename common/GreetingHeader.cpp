#include "common/GreetingHeader.h"

#include <QLabel>

#include "common/Clock.h"
#include "common/Controls.h"
#include "common/DateText.h"
#include "common/Form.h"
#include "common/Session.h"
#include "common/Timer.h"
#include "common/Units.h"

namespace tz {

GreetingHeader::GreetingHeader(Form* form, const GreetingLayout& layout) : QObject(form)
{
    hi_ = addLabel(form, layout.hi.name, QStringLiteral("Hi!"), layout.hi.place);
    hi_->setFont(makeFont({"Arial", 15.75}));
    user_ = addLabel(form, layout.user.name, QString(), layout.user.place);
    user_->setFont(makeFont({"Arial", 18, true}));
    user_->setAlignment(Qt::AlignCenter);
    setTextColor(user_, Qt::blue);
    setFillColor(user_, QColor(255, 192, 192));
    if (layout.time.name.isEmpty()) return;
    timeCaption_ = addLabel(form, layout.timeCaption.name, QStringLiteral("Time :"), layout.timeCaption.place);
    time_ = addLabel(form, layout.time.name, QString(), layout.time.place);
    date_ = addLabel(form, layout.date.name, QString(), layout.date.place);
    date_->setAlignment(Qt::AlignCenter);
    timer_ = new Timer(form, layout.timerName, 1);
    timer_->setSecondAligned(true);
    connect(timer_, &Timer::tick, this, &GreetingHeader::showTime);
}

void GreetingHeader::load()
{
    const QString name = sessionUserName();
    user_->setText(name);
    hi_->setVisible(!name.isEmpty());
    user_->setVisible(!name.isEmpty());
    if (!time_) return;
    showTime();
    date_->setText(QStringLiteral("Today's Date : ") + formatDate(today(), QStringLiteral("dd-mm-yyyy")));
}

void GreetingHeader::showTime() { time_->setText(longTime(timeOfDay())); }

}   // namespace tz
