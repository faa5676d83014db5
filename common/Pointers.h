#pragma once
// The program's own mouse pointers, drawn in code so that they stay crisp at any scale.
#include <QCursor>

namespace tz {

// A white pointing hand with a black outline, its hot spot at the tip of the raised
// finger: the pointer over buttons, links and pictures that can be clicked.
QCursor handPointer();

// Where the finger tip is, in logical pixels of the pointer's picture.
constexpr QPoint kHandHotSpot(11, 0);

}   // namespace tz
