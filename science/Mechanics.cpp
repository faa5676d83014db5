/*
 * Checks the momentum window's six boxes in readMomentum, then runs two animations and a vector
 * demo. MomentumRun::start divides by the masses, which readMomentum requires to be above 0; each
 * step call then advances one frame until it returns false. ElasticRun moves two blocks between
 * the track ends. The vector helpers feed dotProductText.
 */
#include "science/Mechanics.h"

#include <cmath>

#include "common/NumberText.h"

namespace science::mech {
namespace {

// Beyond this, positions and radii stop meaning anything on a screen.
constexpr double kLargest = 1e6;

tz::Message momentumMessage(const char* text)
{
    return {QString::fromLatin1(text), QStringLiteral("Conservation of Momentum"), tz::Icon::Exclamation,
            tz::Buttons::OK};
}

}   // namespace

// One separator of either kind is allowed: "1,5" reads as 1.5, while "1,000.5" is rejected.
std::optional<double> readDecimal(const QString& text)
{
    QString t = text.trimmed();
    if (t.count(QLatin1Char(',')) + t.count(QLatin1Char('.')) > 1) return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return tz::strictNumber(t);
}

// Stops at the first bad box, leaving later fields unread. The mass check runs only once all six
// boxes hold numbers.
MomentumRead readMomentum(const QString texts[6])
{
    MomentumRead r;
    double* const fields[6] = {&r.input.m1, &r.input.v1,           &r.input.m2,
                               &r.input.v2, &r.input.deceleration, &r.input.elasticity};
    for (int i = 0; i < 6; ++i) {
        const std::optional<double> v = readDecimal(texts[i]);
        if (!v || std::abs(*v) > kLargest) {
            r.error = momentumMessage("Please enter numbers between -1000000 and 1000000 in every box.");
            return r;
        }
        *fields[i] = *v;
    }
    if (r.input.m1 <= 0 || r.input.m2 <= 0) r.error = momentumMessage("The masses must be greater than 0.");
    return r;
}

// The lighter ball gets radius 16 and the heavier one 16 times the mass ratio, floored: masses 3
// and 2 give radii 24 and 16.
void MomentumRun::start(const MomentumInput& input)
{
    in_ = input;
    x1 = 50;
    x2 = 750;
    if (input.m1 >= input.m2) {
        r2 = 16;
        r1 = std::floor(16 * input.m1 / input.m2);
    } else {
        r1 = 16;
        r2 = std::floor(16 * input.m2 / input.m1);
    }
    v1 = input.v1;
    v2 = input.v2;
    s1 = s2 = 0;
    t = 0;
    impact = false;
    stopped1 = stopped2 = false;
}

// Before impact, both balls move by their velocities. Once the circles overlap, the
// one-dimensional collision velocities, scaled by elasticity, replace them. After that, t grows
// 0.01 per call; ball 1 moves at v1 + deceleration t and ball 2 at v2 - deceleration t, each
// stopping within 0.05 of zero. With v1 -3 and deceleration 1, ball 1 stops near t = 3. With
// deceleration 0 and a speed above 0.05, step never returns false.
bool MomentumRun::step()
{
    if (!impact) {
        const double before1 = v1;
        const double before2 = v2;
        x1 += v1;
        x2 += v2;
        if (x2 - r2 < x1 + r1) {
            const double m1 = in_.m1, m2 = in_.m2, e = in_.elasticity;
            impact = true;
            t = 0;
            v1 = e * ((m1 - m2) * before1 + 2 * m2 * before2) / (m1 + m2);
            v2 = e * ((m2 - m1) * before2 + 2 * m1 * before1) / (m1 + m2);
        }
    } else {
        t += 0.01;
        if (!stopped1) {
            s1 = v1 + in_.deceleration * t;
            if (std::abs(s1) <= 0.05) {
                s1 = 0;
                stopped1 = true;
            } else {
                x1 += s1;
            }
        }
        if (!stopped2) {
            s2 = v2 - in_.deceleration * t;
            if (std::abs(s2) <= 0.05) {
                s2 = 0;
                stopped2 = true;
            } else {
                x2 += s2;
            }
        }
    }
    return !(stopped1 && stopped2);
}

// Block 1's right edge is 940 - 70 size + 615 + 70 size = 1555 for every size.
int blockSide(int size) { return size * 70 + 615; }
int block1Left(int size) { return 940 - size * 70; }

// The collision uses the velocities from before this call. Each contact or wall hit adds a beep,
// and positions move only after all reversals.
ElasticRun::Pass ElasticRun::step()
{
    Pass pass;
    if (left1 + side1 >= left2) {
        const double m1 = mass1(), m2 = mass2();
        const double a = v1, b = v2;
        v1 = a * (m1 - m2) / (m1 + m2) + b * 2 * m2 / (m1 + m2);
        v2 = b * (m2 - m1) / (m1 + m2) + a * 2 * m1 / (m1 + m2);
        pass.collided = true;
        ++pass.beeps;
    }
    if (left1 <= trackLeft) {
        v1 = -v1;
        ++pass.beeps;
    }
    if (trackRight <= left2 + side2) {
        v2 = -v2;
        ++pass.beeps;
    }
    left1 += v1;
    left2 += v2;
    return pass;
}

float VectorLength(Vector v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A zero vector comes back unchanged, avoiding division by zero.
Vector Normalize(Vector v)
{
    const float length = VectorLength(v);
    if (length == 0) return v;
    return {v.x / length, v.y / length};
}

float DotProduct(Vector a, Vector b) { return a.x * b.x + a.y * b.y; }

// Zero, from perpendicular or zero vectors, shows the usage hint.
QString dotProductText(float d)
{
    if (d > 0) return QStringLiteral("The two vectors are within + or - 90 degrees of each other.");
    if (d < 0) return QStringLiteral("The two vectors are NOT within + or - 90 degrees of each other.");
    return QStringLiteral("Move the mouse whilst pressing either the Left or Right mouse buttons.");
}

}   // namespace science::mech
