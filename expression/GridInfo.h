#pragma once
// The "Grid Info" boxes: minimum, maximum, spacing and number of lines for x (boxes 0
// to 3) and y (boxes 4 to 7), with the key filter and the rules that keep spacing and
// line count in step.
#include <QString>
#include <array>

namespace expr {

class GridInfo {
public:
    enum Field { Minimum, Maximum, Spacing, Lines };
    static constexpr int kBoxes = 8;
    static int box(int axis, Field field) { return axis * 4 + field; }

    // Whether a typed character may go into a box holding `text`.
    static bool acceptsKey(const QString& text, QChar key);

    const QString& text(int index) const { return texts_[index]; }
    // A box's text changed (typed or set); applies the update rules to the others.
    void setText(int index, const QString& text);

private:
    void update(int index);
    void setSpacingFromLines(int axis);
    float value(int axis, Field field) const;
    float range(int axis) const;

    std::array<QString, kBoxes> texts_;
    bool updating_ = false;
};

}   // namespace expr
