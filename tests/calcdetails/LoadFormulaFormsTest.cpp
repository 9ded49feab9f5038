// The tests that choose the motoring form (η divides) or the load-driven form (" x η") of the
// lift-up and pull-down torque formulas: at their equality edges, where each tested product is
// rounded to single precision, and at 30 degrees, where the formulas' own pi (3.14159) makes
// sin θ 0.4999996, not 0.5, so a counterweight of exactly half the mass decides the other way.
#include "PainterFixture.h"

#include <utility>
#include <vector>

using namespace painter_test;

namespace {

struct FormCase {
    const char* name;
    int16_t drive;
    int16_t machine;
    int16_t motion;
    float angle;
    std::vector<std::pair<int, float>> items; // the tested machine items
    float others;                             // every other machine item
    bool liftMotoring;
    bool lowerMotoring;
};

// 10 x sin(30 degrees) with pi = 3.14159, rounded to single precision, and 10 x (sin - 0.5 cos).
constexpr float HalfOf10At30 = 4.999996185302734f;
constexpr float DownOf10At30 = 0.6698678135871887f;
constexpr float Above15 = 15.000000953674316f; // the next single above 15

// Servo ball screw: W item 5, μ 4, Wc 11. Rack-and-pinion and chain: W 6, μ 5, Wc 10. Conveyor:
// W 1, μ 0, Wc 8. Inverter carrier car: W0 0 + W 1, μ 4, Wc 7. Lift: W0 0, W1 1, W2 2, Wc 3,
// μ 6. Ball screw: W 5 + W0 9, μ 4, Wc 10. Conveyor: W 1, μ 0, Wc 6.
const FormCase Cases[] = {
    {"servo vertical, W(μ + 1) = Wc: motoring TL1", 2, 7, 2, 0, {{5, 10}, {4, 0.5f}, {11, 15}}, 0, true, true},
    {"servo vertical, W(μ + 1) just below Wc: load-driven TL1", 2, 7, 2, 0, {{5, 10}, {4, 0.5f}, {11, Above15}}, 0, false,
     true},
    {"servo vertical, W(1 - μ) = Wc: load-driven TL2", 2, 8, 2, 0, {{6, 10}, {5, 0.5f}, {10, 5}}, 0, true, false},
    {"servo vertical, μ above 1, no counterweight: motoring TL2", 2, 10, 2, 0, {{6, 10}, {5, 1.5f}, {10, 0}}, 0, true,
     true},
    {"servo inclined at 0 degrees: Wμ against Wc", 2, 9, 3, 0, {{1, 10}, {0, 0.5f}, {8, 5}}, 0, true, true},
    {"servo inclined at 30 degrees, Wc = W / 2", 2, 7, 3, 30, {{5, 10}, {4, 0}, {11, 5}}, 0, false, true},
    {"servo inclined at 30 degrees, Wc = the rounded product", 2, 8, 3, 30, {{6, 10}, {5, 0}, {10, HalfOf10At30}}, 0,
     true, false},
    {"servo inclined at 30 degrees with friction", 2, 9, 3, 30, {{1, 10}, {0, 0.5f}, {8, DownOf10At30}}, 0, true, false},
    {"servo: a large force takes no part", 2, 7, 2, 0, {{5, 10}, {4, 0.5f}, {11, Above15}}, 1e6f, false, true},

    {"carrier car at 30 degrees, Wc = (W + W0) / 2", 1, 0, 3, 30, {{0, 4}, {1, 6}, {4, 0}, {7, 5}}, 0, false, true},
    {"carrier car at 30 degrees, P1 = P2 = Wc", 1, 0, 3, 30, {{0, 4}, {1, 6}, {4, 0}, {7, HalfOf10At30}}, 0, true,
     false},
    {"carrier car at 0 degrees", 1, 0, 3, 0, {{0, 4}, {1, 6}, {4, 0.5f}, {7, 5}}, 0, true, true},
    {"lift vertical, W1 + W0 = Wc: motoring TL1", 1, 1, 2, 0, {{0, 4}, {1, 6}, {2, 1}, {3, 10}}, 0, true, true},
    {"lift continuous, W2 + W0 = Wc: load-driven TL2", 1, 1, 0, 0, {{0, 4}, {1, 1}, {2, 6}, {3, 10}}, 0, false, false},
    {"lift inclined: pull-down with W2", 1, 1, 3, 30, {{0, 4}, {1, 1}, {2, 6}, {3, HalfOf10At30}, {6, 0}}, 0, false,
     false},
    {"ball screw inclined: a large force takes no part", 1, 7, 3, 30, {{5, 6}, {9, 4}, {4, 0}, {10, 5}}, 1e6f, false,
     true},
    {"conveyor inclined at 30 degrees", 1, 9, 3, 30, {{1, 10}, {0, 0}, {6, HalfOf10At30}}, 0, true, false},
};

// Whether the formula row after the case heading is drawn in the motoring form.
bool Motoring(const QStringList& rows, const QString& heading)
{
    const qsizetype at = rows.indexOf(heading);
    EXPECT_GE(at, 0) << heading.toStdString();
    if (at < 0 || at + 1 >= rows.size())
        return false;
    return !rows[at + 1].contains(QStringLiteral("x η"));
}

} // namespace

class LoadFormulaForms : public PainterTest {};

TEST_F(LoadFormulaForms, EqualityEdgesAndThirtyDegrees)
{
    for (const FormCase& c : Cases) {
        SCOPED_TRACE(c.name);
        SetJob(c.drive, c.machine, c.motion);
        Job().Input.InclineAngle = c.angle;
        Job().Input.MachineData.fill(c.others);
        for (const auto& [k, v] : c.items)
            Job().Input.MachineData[k] = v;
        const QStringList rows = DrawTorque();
        EXPECT_EQ(Motoring(rows, "(1) At lift-up ( TL1 )"), c.liftMotoring);
        EXPECT_EQ(Motoring(rows, "(2) At pull-down ( TL2 ) "), c.lowerMotoring);
    }
}
