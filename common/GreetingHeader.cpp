/*
 * Builds the greeting labels on the form and fills them from the session in load(). The header is
 * a QObject child of the form, and its labels and timer are created on the form, so all of them go
 * with it. With an empty time name only the greeting and name labels exist; the timer's tick then
 * never exists, and otherwise it rewrites the time label.
 */
#include "common/GreetingHeader.h"

#include <QFontMetrics>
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
    nameFont_ = makeFont({"Arial", 18, true});
    user_->setFont(nameFont_);
    user_->setAlignment(Qt::AlignCenter);
    setTextColor(user_, Qt::blue);
    setFillColor(user_, QColor(255, 192, 192));
    // An empty time name selects the name-only variant; the time, caption, date and timer pointers
    // stay null, which load() tests.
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
    showName(name);
    // With no session user both the greeting and the name are hidden.
    hi_->setVisible(!name.isEmpty());
    user_->setVisible(!name.isEmpty());
    if (!time_) return;
    showTime();
    date_->setText(QStringLiteral("Today's Date : ") + formatDate(today(), QStringLiteral("dd-mm-yyyy")));
}

// A long name first shrinks, then ends in an ellipsis with the whole name as the tooltip:
// never a name silently cut at the band's edges.
void GreetingHeader::showName(const QString& name)
{
    // The font and tooltip are reset each call, so a shrink or tooltip left by an earlier long
    // name does not stick to a shorter one.
    user_->setFont(nameFont_);
    user_->setText(name);
    user_->setToolTip(QString());
    shrinkToFit(user_);
    // Room is the contents width less the margin on both sides: contents 200 pixels with margin 2
    // leaves 196.
    const int room = user_->contentsRect().width() - 2 * user_->margin();
    const QFontMetrics metrics(user_->font());
    if (metrics.horizontalAdvance(name) <= room) return;
    user_->setText(metrics.elidedText(name, Qt::ElideRight, room));
    user_->setToolTip(name);
}

void GreetingHeader::showTime() { time_->setText(longTime(timeOfDay())); }

}   // namespace tz
