#pragma once
// The three mechanics demonstrations: two balls colliding with deceleration after
// impact, two blocks in a track, and the dot product of two vectors.
#include <QString>
#include <optional>

#include "common/Message.h"

namespace science::mech {

// A decimal number typed with either "," or "." as the decimal separator ("2,5" and
// "2.5" are 2.5), blanks around it allowed; nothing for anything else or non-finite.
std::optional<double> readDecimal(const QString& text);

struct MomentumInput {
    double m1 = 0, v1 = 0, m2 = 0, v2 = 0, deceleration = 0, elasticity = 0;
};
// Reads the six boxes; a message when a value is missing, not finite, too large or a
// mass is not above zero. Balls that never meet are a run like any other.
struct MomentumRead {
    MomentumInput input;
    std::optional<tz::Message> error;
};
MomentumRead readMomentum(const QString texts[6]);

class MomentumRun {
public:
    void start(const MomentumInput& input);
    // One 10 ms step. False once both balls are stopped; balls that never meet, or that
    // speed up after the impact, run on (out of the picture) until the next start.
    bool step();

    double x1 = 50, x2 = 750;
    double r1 = 16, r2 = 16;
    double v1 = 0, v2 = 0;   // before impact as given, after it the speeds at impact
    double s1 = 0, s2 = 0;   // decelerated speeds after impact
    double t = 0;
    bool impact = false;
    bool stopped1 = false, stopped2 = false;

private:
    MomentumInput in_;
};

// Elastic collision of two blocks in a track; all lengths in twips.
int blockSide(int size);
int block1Left(int size);
constexpr int kBlock2Left = 6250;
constexpr double kMaxSpeed = 1000;

struct ElasticRun {
    double left1 = 0, left2 = 0;
    int side1 = 0, side2 = 0;
    double v1 = 0, v2 = 0;
    double trackLeft = 0, trackRight = 0;
    double mass1() const { return double(side1) * side1; }
    double mass2() const { return double(side2) * side2; }

    struct Pass {
        bool collided = false;
        int beeps = 0;
    };
    Pass step();
};

struct Vector {
    float x = 0, y = 0;
};
float VectorLength(Vector v);
Vector Normalize(Vector v);
float DotProduct(Vector a, Vector b);
QString dotProductText(float d);

}   // namespace science::mech
