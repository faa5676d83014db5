/*
 * Shows the certificate for a perfect run: a fixed-size dialog with a coloured group box of
 * centred labels, a painted rosette, and an "<< Exit" link label below the box. The constructor
 * lays everything out, and load fills in the player's name and today's date each time the window
 * opens. The exit label works by click, or by Enter or Space while it has the focus, and unloads
 * the window. unload then returns to the main page with Lock::Both.
 */
#include "quiz/windows/CertificateForm.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "common/Clock.h"
#include "common/Controls.h"
#include "common/DateText.h"
#include "common/Forms.h"
#include "common/Pointers.h"
#include "common/Session.h"
#include "common/Units.h"
#include "quiz/QuizRules.h"
#include "quiz/windows/QuizLock.h"
#include "quiz/windows/ResultForm.h"

namespace tz {
using namespace quiz;

namespace {

// The decorative picture: a gold rosette with two ribbons.
class Rosette : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Drawn in a 100-unit square centred on the widget and scaled to its shorter side: a 200 by
    // 120 widget gives a scale of 1.2.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double s = std::min(width(), height()) / 100.0;
        p.translate(width() / 2.0, height() / 2.0);
        p.scale(s, s);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 40));
        // Both ribbons are one polygon mirrored by the sign of side, drawn first so the star
        // covers their tops.
        for (int side : {-1, 1}) {
            const QPointF ribbon[] = {
                {side * 6.0, 10}, {side * 22.0, 48}, {side * 14.0, 44}, {side * 8.0, 50}, {side * -4.0, 12}};
            p.drawPolygon(ribbon, 5);
        }
        QPainterPath star;
        // Thirty-two points, one every pi/16, alternate between radius 38 and 30 to form a
        // sixteen-pointed star, shifted up by 6 like the disc and the text.
        for (int i = 0; i < 32; ++i) {
            const double r = i % 2 ? 30 : 38, a = i * M_PI / 16;
            const QPointF pt(r * std::cos(a), r * std::sin(a) - 6);
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.setBrush(QColor(230, 180, 40));
        p.setPen(QPen(QColor(150, 110, 20), 1));
        p.drawPath(star);
        p.setBrush(QColor(250, 215, 90));
        p.drawEllipse(QPointF(0, -6), 22, 22);
        p.setPen(QColor(120, 80, 10));
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(16);
        f.setBold(true);
        p.setFont(f);
        // The text box spans -22 to 22 across and -28 to 16 down, so it centres on the disc at (0,
        // -6).
        p.drawText(QRectF(-22, -28, 44, 44), Qt::AlignCenter, QStringLiteral("30"));
    }
};

}   // namespace

CertificateForm::CertificateForm()
{
    setWindowTitle(QStringLiteral("Certificate of Merit"));
    setDialogFrame();
    setFixedTwipSize(11400, 9000);

    auto* frame = new QGroupBox(QStringLiteral("Certificate of Merit"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipRect(240, 120, 10920, 8160));
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, vbColor(0x00C0FFC0));
    frame->setPalette(palette);

    // Every label goes into the frame, centred and wrapping, with its own font and colour.
    const auto label = [frame](const char* name, const QString& text, const QRect& r, const FontSpec& font,
                               const QColor& colour) {
        QLabel* l = addLabel(frame, QString::fromLatin1(name), text, r);
        l->setFont(makeFont(font));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        setTextColor(l, colour);
        return l;
    };
    const QString organiser = QString::fromLatin1(kOrganiser);
    label("Label1", QStringLiteral("Certificate of Merit"), QRect(240, 360, 10440, 900), {"Times New Roman", 36, true},
          Qt::blue);
    label("Label11", QStringLiteral("awarded to"), QRect(240, 1320, 10440, 420),
          {"Times New Roman", 14.25, false, false, true}, Qt::black);
    // The name label starts empty and is filled in load; wrapping is turned off so adjustSize
    // gives one line whose width can be centred.
    name_ = label("Label12", QString(), QRect(240, 1800, 10440, 780), {"URW Chancery L", 30, true, true, true},
                  vbColor(0x00800000));
    name_->setWordWrap(false);
    label("Label2",
          QStringLiteral("You are awarded this certificate for your outstanding performance in the Zezuvavuv Arudod "
                         "Eded 2009 conducted by ") +
              organiser,
          QRect(600, 2700, 9720, 1080), {"Times New Roman", 14.25}, Qt::black);
    label("Label3", QStringLiteral("Score : 30 out of 30."), QRect(600, 3960, 4800, 540), {"Arial", 18, true, true},
          Qt::red);
    label("Label4", QStringLiteral("Percentage : 100%"), QRect(5520, 3960, 4800, 540), {"Arial", 18, true, true},
          Qt::red);
    label("Label5", QStringLiteral("Dated"), QRect(600, 4800, 1200, 420), {"Arial", 12, true}, Qt::black);
    date_ = label("Label6", QString(), QRect(1800, 4800, 2400, 420), {"Arial", 12, true}, Qt::black);

    // The rosette sits at the frame's lower left, beside the organiser's two labels on the right.
    auto* picture = new Rosette(frame);
    picture->setObjectName(QStringLiteral("Image2"));
    picture->setGeometry(twipRect(600, 5400, 2400, 2400));
    label("Label9", organiser, QRect(5400, 6120, 5040, 420), {"Times New Roman", 14.25, true}, Qt::black);
    label("Label7", QStringLiteral("Sd/- ") + organiser, QRect(5400, 6840, 5040, 420),
          {"Times New Roman", 12, false, false, true}, Qt::black);

    ClickLabel* exit =
        addClickLabel(this, QStringLiteral("Label8"), QStringLiteral("<< Exit"), QRect(240, 8400, 1800, 420));
    exit->setFont(makeFont({"Arial", 12, true, true}));
    setTextColor(exit, Qt::blue);
    exit->setCursor(tz::handPointer());
    // Strong focus lets the label hold the focus that previewKey checks for before acting on Enter
    // or Space.
    exit->setFocusPolicy(Qt::StrongFocus);
    exit_ = exit;
    // Key presses go through previewKey first, which is how Enter and Space reach the exit label.
    setKeyPreview(true);
    // Clicking unloads this window by its form name, and unload then returns to the main page.
    connect(exit, &ClickLabel::clicked, this, [this] { Forms::unload(formName()); });
}

void CertificateForm::load()
{
    // The name as the player left it on the result window, which is still open.
    const auto* result = qobject_cast<ResultForm*>(Forms::find(QStringLiteral("QuizR30")));
    // Without the result window, the session's user name stands in.
    name_->setText(result ? result->playerName() : sessionUserName());
    name_->adjustSize();
    // The label is centred again after each fill, because its width follows the name; its vertical
    // position is kept.
    name_->move((name_->parentWidget()->width() - name_->width()) / 2, name_->y());
    date_->setText(formatDate(today(), QStringLiteral("dd-mm-yyyy")));
}

// The link label takes Enter and Space like a button when it has the focus.
bool CertificateForm::previewKey(QKeyEvent* event)
{
    const int key = event->key();
    // Any other key, or focus anywhere but the exit label, falls through to normal handling.
    if (focusWidget() != exit_ || (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)) return false;
    // The cast holds because exit_ is only ever the ClickLabel made in the constructor.
    static_cast<ClickLabel*>(exit_)->click();
    return true;
}

// "<< Exit" and the close box alike.
void CertificateForm::unload() { returnToMainPage(Lock::Both); }

// Registered under the window name CertificateQuiz20.
TZ_REGISTER_FORM("CertificateQuiz20", CertificateForm, "Login", true)

}   // namespace tz
