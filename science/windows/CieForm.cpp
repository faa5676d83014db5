#include "science/windows/CieForm.h"

#include <QAction>
#include <QMenuBar>
#include <QPainter>

#include "common/Controls.h"
#include "common/Units.h"
#include "science/windows/Canvas.h"
#include "science/windows/MenuBar.h"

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
    canvas_ = new Canvas(body, QStringLiteral("picCanvas"), Qt::black);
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
    QImage& image = canvas_->image();
    auto plot = [&image](const std::vector<cie::ColouredPixel>& pixels) {
        for (const cie::ColouredPixel& p : pixels)
            if (image.valid(p.x, p.y)) image.setPixel(p.x, p.y, 0xFF000000 | p.rgb);
    };
    QPainter painter(&image);
    switch (mode) {
    case 0:
        gamutOnly_ = false;
        plot(cie::diagramPixels(primaries_, cmf_));
        break;
    case 1:
        gamutOnly_ = true;
        plot(cie::gamutPixels(primaries_, cmf_));
        break;
    case 2: {
        const QColor colours[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
        for (int c = 0; c < 3; ++c) {
            QPolygon line;
            for (const cie::Pixel& p : cie::matchingCurve(cmf_, c)) line << QPoint(p.x, p.y);
            painter.setPen(colours[c]);
            painter.drawPolyline(line);
        }
        break;
    }
    case 3: {
        const int w = image.width();
        const std::vector<uint32_t> columns = cie::hotObjectColumns(primaries_, cmf_, w);
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            painter.setPen(QColor::fromRgb(columns[c]));
            painter.drawLine(c, 0, c, image.height());
        }
        break;
    }
    default:
        break;
    }
    for (int k = 0; k < 4; ++k) modes_[k]->setChecked(k == mode);
    canvas_->update();
}

TZ_REGISTER_FORM("cie", CieForm, "sci", true)

} // namespace tz
