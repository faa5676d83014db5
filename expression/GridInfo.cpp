/*
 * Keeps the eight box texts and the rules tying each axis's spacing to its line count: a new
 * minimum or maximum recomputes the spacing, a new spacing recomputes the line count, and a new
 * line count is rounded and recomputes the spacing. Texts written by these rules go in while
 * updating_ is set, so they never start another update.
 */
#include "GridInfo.h"

#include "PlotNumber.h"
#include "common/NumberText.h"

namespace expr {

namespace {

bool hasExponent(const QString& text) { return text.contains(u'E', Qt::CaseInsensitive); }

}   // namespace

bool GridInfo::acceptsKey(const QString& text, QChar key)
{
    // Filters keys without regard to the caret: one decimal point, a minus only while the text has
    // none or its first minus follows an E, one exponent after some text, digits, the comma, and
    // backspace, tab and return.
    switch (key.unicode()) {
    case u'.': return !text.contains(u'.');
    case u'-': {
        const qsizetype minus = text.indexOf(u'-');
        return minus < 0 || (minus > 0 && text[minus - 1].toUpper() == u'E');
    }
    case u'E':
    case u'e': return !text.isEmpty() && !hasExponent(text);
    case 8:
    case 9:
    case 13:
    case u',': return true;
    default: return key >= u'0' && key <= u'9';
    }
}

void GridInfo::setText(int index, const QString& text)
{
    texts_[index] = text;
    if (updating_) return;
    updating_ = true;
    update(index);
    updating_ = false;
}

float GridInfo::value(int axis, Field field) const { return float(tz::leadingNumber(texts_[box(axis, field)])); }

float GridInfo::range(int axis) const { return value(axis, Maximum) - value(axis, Minimum); }

void GridInfo::setSpacingFromLines(int axis)
{
    // Spacing is the range over one fewer than the lines: -5 to 5 with 101 lines gives 0.1.
    setText(box(axis, Spacing), plotNumber(range(axis) / (value(axis, Lines) - 1)));
}

void GridInfo::update(int index)
{
    const QString upper = texts_[index].toUpper();
    // An empty text or one ending in E or a minus is still being typed, so the other boxes wait.
    if (upper.isEmpty() || upper.endsWith(u'E') || upper.endsWith(u'-')) return;
    const int axis = index / 4;
    switch (Field(index % 4)) {
    case Minimum:
    case Maximum:
        if (value(axis, Maximum) > value(axis, Minimum) && value(axis, Lines) >= 2)
            setSpacingFromLines(axis);
        else
            setText(box(axis, Spacing), QString());
        break;
    case Spacing: {
        const float spacing = value(axis, Spacing);
        // Lines are the range over the spacing, rounded half to even, plus one: 10 over 0.5 gives
        // 21; a non-positive spacing or a count at INT32_MAX clears the box.
        const auto lines = spacing > 0 ? tz::roundHalfEven(range(axis) / spacing) : std::nullopt;
        setText(box(axis, Lines), lines && *lines < INT32_MAX ? QString::number(*lines + 1) : QString());
        break;
    }
    case Lines: {
        const auto lines = tz::roundHalfEven(value(axis, Lines));
        // The Lines box gets its own rounded value back, stored without a new update.
        setText(index, lines ? QString::number(*lines) : QString());
        if (lines && *lines >= 2) setSpacingFromLines(axis);
        break;
    }
    }
}

}   // namespace expr
