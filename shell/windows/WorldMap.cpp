/*
 * Builds fixed-size dialog windows that show a world picture stretched over the whole window, with
 * a back button. worldPicture loads the picture from the path in TZ_EARTH_PICTURE, or from a fixed
 * system path when that variable is unset or empty. If loading fails, the window shows a message
 * in place of the picture. The tectonic variant draws plate boundaries onto its own copy of the
 * image before display. The two subclasses differ only in caption, size and that flag.
 */
#include "shell/windows/WorldMap.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "common/Controls.h"
#include "common/Units.h"
#include "shell/windows/PlateBoundaries.h"

namespace tz {

QImage worldPicture()
{
    const QString override = qEnvironmentVariable("TZ_EARTH_PICTURE");
    const QString path = override.isEmpty() ? QStringLiteral("/usr/share/xplanet/images/earth.jpg") : override;
    // A missing or unreadable file gives a null image, which the constructor checks for.
    return QImage(path);
}

WorldMap::WorldMap(const QString& caption, int width, int height, bool plates)
{
    setWindowTitle(caption);
    setDialogFrame();
    setFixedTwipSize(width, height);

    QLabel* picture = addLabel(this, QStringLiteral("Image1"), QString(), QRect(0, 0, width, height));
    QImage map = worldPicture();
    if (map.isNull()) {
        picture->setText(QStringLiteral("The world picture is not installed."));
        picture->setAlignment(Qt::AlignCenter);
    } else {
        if (plates) drawPlateBoundaries(map);
        // Scaled from the whole picture to whatever size the window is zoomed to.
        picture->setPixmap(QPixmap::fromImage(map));
        picture->setScaledContents(true);
    }
    QPushButton* back =
        addButton(this, QStringLiteral("Command1"), QStringLiteral("<< Back"), QRect(120, height - 480, 1215, 375));
    back->setFont(makeFont({"MS Sans Serif", 8.25, true}));
    connect(back, &QPushButton::clicked, this, &Form::goBack);
    setCancelButton(back);
}

PhysicalMap::PhysicalMap() : WorldMap(QStringLiteral("World Map - Physical"), 11850, 10290, false) {}

TectonicPlatesMap::TectonicPlatesMap() : WorldMap(QStringLiteral("World's Major Tectonic Plates"), 10770, 7545, true) {}

TZ_REGISTER_FORM("Form12", PhysicalMap, "Login", false)
TZ_REGISTER_FORM("Form13", TectonicPlatesMap, "Login", false)

}   // namespace tz
