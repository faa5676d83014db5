#pragma once
// The plotter's colours: five swatches, the four schemes and mixing modes, and the
// scale of 2 to 200 levels built from them.
#include <QRgb>
#include <QString>
#include <array>
#include <vector>

namespace expr {

enum class Mixing { TwoLinear, ThreeLinear, ThreeAutomatic, ThreeManual };
enum class Scheme { Rainbow, Fiery, Earth, Marine };

inline constexpr int kMinLevels = 2;
inline constexpr int kMaxLevels = 200;
inline constexpr int kDefaultLevels = 100;

class ColourSwatches {
public:
    // Swatch i is pic1(i); 3 and 4 only matter for the manual mix.
    std::array<QRgb, 5> colour{};
    Mixing mixing = Mixing::ThreeAutomatic;

    void applyScheme(Scheme scheme);
    // Also sets swatches 3 and 4 for the manual mix.
    void setMixing(Mixing m);
    bool visible(int swatch) const;
    void reverse();
};

// Level colours 1 to `levels` (index 0 is level 1), from the swatches in use.
std::vector<QRgb> buildScale(const ColourSwatches& swatches, int levels);

// The level count a text gives: its whole value when within 2 to 200, else 100.
int levelsFromText(const QString& text);

}   // namespace expr
