#pragma once
// Looks at a shown window's controls as a user would: texts that do not fit their
// control in the font the control uses, controls reaching outside their parent or the
// window outside the screen, sibling controls covering each other, controls Tab never
// reaches, and content that shows only by scrolling.
#include <QList>
#include <QString>
#include <span>

class QWidget;

namespace tz::layout {

enum class Kind { Text, Outside, Overlap, Tab, Scroll };

struct Finding {
    Kind kind;
    QString window;
    QString control;
    QString other;    // the second control of an overlap, the parent of an outside control
    QString detail;   // sizes and reasons, for the log
};

// A finding made on purpose. Control names may use * (tile(*)); a null `other` matches any.
struct Allowance {
    Kind kind;
    const char* window;
    const char* control;
    const char* other;
    const char* reason;
};

QList<Finding> checkLayout(QWidget* window);
bool isAllowed(const Finding& finding, std::span<const Allowance> allowances);
QString describe(const Finding& finding);

}   // namespace tz::layout
