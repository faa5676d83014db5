// tz-app-icons FOLDER NAME: the suite's icon as an icon theme holds it, drawn by the same
// code as the windows' icon: FOLDER/scalable/apps/NAME.svg and FOLDER/SxS/apps/NAME.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "common/AppIcon.h"
#include "common/CommandLine.h"

namespace {

// Renders the icon at side by side pixels on a transparent background and saves it as
// FOLDER/48x48/apps/NAME.png when side is 48. It returns false if the folder or the file cannot be
// written.
bool writePng(const QDir& root, const QString& name, int side)
{
    const QString folder = QStringLiteral("%1x%1/apps").arg(side);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    tz::paintAppIcon(p, QRectF(0, 0, side, side));
    // The painter is ended before the save so the image holds every stroke.
    p.end();
    return root.mkpath(folder) && image.save(root.filePath(folder + u'/' + name + QStringLiteral(".png")));
}

// Draws the icon once into a 64 by 64 SVG under scalable/apps. The result is false if the folder,
// the painter start or the painter end fails.
bool writeSvg(const QDir& root, const QString& name)
{
    if (!root.mkpath(QStringLiteral("scalable/apps"))) return false;
    QSvgGenerator svg;
    svg.setFileName(root.filePath(QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg")));
    svg.setSize(QSize(64, 64));
    svg.setViewBox(QRect(0, 0, 64, 64));
    svg.setTitle(QStringLiteral(TZ_PRODUCT_NAME));
    QPainter p;
    if (!p.begin(&svg)) return false;
    tz::paintAppIcon(p, QRectF(0, 0, 64, 64));
    return p.end();
}

}   // namespace

int main(int argc, char** argv)
{
    const tz::cli::Parsed args = tz::cli::parse(
        {.command = QStringLiteral("tz-app-icons"),
         .summary = QStringLiteral("Writes the suite's icon into FOLDER as an icon theme holds it, named NAME."),
         .operands = QStringLiteral("FOLDER NAME"),
         .maxOperands = 2},
        argc, argv);
    // When the parser has already produced an exit code, it is returned without writing anything.
    if (args.exitCode) return *args.exitCode;
    if (args.operands.size() != 2) {
        std::fprintf(stderr, "usage: tz-app-icons FOLDER NAME\n");
        return 2;
    }
    // The offscreen platform is chosen only when the caller has not set one, so the tool can run
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir root(args.operands[0]);
    bool ok = writeSvg(root, args.operands[1]);
    // The sizes are written before && so every size is still tried after an earlier failure.
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256, 512}) ok = writePng(root, args.operands[1], side) && ok;
    if (!ok) std::fprintf(stderr, "tz-app-icons: cannot write the icons into %s\n", qPrintable(root.path()));
    return ok ? 0 : 1;
}
