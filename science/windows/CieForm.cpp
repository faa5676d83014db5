/*
 * Shows one of four colour-science pictures, chosen from the Mode menu, on a black drawing
 * surface. load parses the colour-matching table; drawMode renders the chosen picture into a small
 * image at one pixel per 15 scale units, stretches it over the whole surface and ticks only the
 * chosen menu item.
 */
#include "science/windows/CieForm.h"

#include <QAction>
#include <QMenuBar>

#include "common/Controls.h"
#include "common/DrawingSurface.h"
#include "common/MenuBar.h"
#include "common/Units.h"
#include "science/windows/CiePicture.h"

namespace tz {
namespace cie = science::cie;

CieForm::CieForm()
{
    setWindowTitle(QStringLiteral("Chromaticity"));
    setDialogFrame();
    setFixedTwipSize(4590, 3615);

    QMenuBar* bar = addMenuBar(this);
    addMenuItem(addMenu(bar, QStringLiteral("mnuFile"), QStringLiteral("&File")), QStringLiteral("mnuExit"),
                QStringLiteral("&Exit"), [this] { goBack(); });
    QMenu* mode = addMenu(bar, QStringLiteral("mnuMode"), QStringLiteral("Mode"));
    const char* const kModes[4] = {"Chromaticity diagram", "Chromaticity diagram (Gamut only)",
                                   "Color matching functions", "Colors of hot objects"};
    for (int k = 0; k < 4; ++k) {
        modes_[k] = addMenuItem(mode, arrayName(QStringLiteral("mnuChroma"), k), QString::fromLatin1(kModes[k]),
                                [this, k] { drawMode(k); });
        modes_[k]->setCheckable(true);
    }
    QWidget* body = addBodyBelow(this, bar);
    canvas_ = new DrawingSurface(body, QStringLiteral("picCanvas"), Qt::black);
    canvas_->setGeometry(body->rect());
}

void CieForm::load()
{
    cmf_ = cie::getArray(QString::fromLatin1(cie::kColourMatchingText));
    canvas_->clear();
}

void CieForm::drawMode(int mode)
{
    canvas_->clear();
    // Only the two diagram modes change gamutOnly_; modes 2 and 3 keep whatever the last diagram
    // set.
    if (mode == 0 || mode == 1) gamutOnly_ = mode == 1;
    // Computed pixel by pixel at the design's size, then shown at the window's zoom.
    const double width = canvas_->scaleWidth(), height = canvas_->scaleHeight();
    // e.g. a scale width of 4500 gives a 300-pixel-wide image, which picture then stretches back
    // to the full width.
    QImage picture(qRound(width / 15), qRound(height / 15), QImage::Format_RGB32);
    picture.fill(Qt::black);
    drawCieMode(picture, mode, cmf_, primaries_);
    canvas_->picture(0, 0, width, height, picture);
    // Marks are set by hand so exactly the drawn mode shows as checked.
    for (int k = 0; k < 4; ++k) modes_[k]->setChecked(k == mode);
    canvas_->update();
}

TZ_REGISTER_FORM("cie", CieForm, "sci", true)

}   // namespace tz
