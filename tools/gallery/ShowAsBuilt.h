#pragma once
// What the gallery and the layout check share: the screen they draw on and the way a
// window is opened to be looked at.
#include <QSize>
#include <QString>

class QTemporaryFile;

namespace tz {
class Form;
}

// The offscreen platform's default screen is 800 x 800; maximised windows would be
// drawn at a size no desktop has. Call before the application object exists: unless
// another platform was asked for, the screen becomes 1920 x 1080 pixels at 96 dots per
// inch, or the size TZ_SCREEN names ("1366x768"); QT_SCALE_FACTOR scales it as a
// high-density desktop would. Returns the size in pixels.
QSize useDesktopScreen(QTemporaryFile& config);

// Loads the window and shows it as the program would, with its load step only (the
// splash's progress loop and other activation work do not run) and a window that draws
// piece by piece finished. Needs a tz::testkit::TestSession. Null when the window
// did not stay open.
tz::Form* showAsBuilt(const QString& name);
