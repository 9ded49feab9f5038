// The sections both drives share: the pulley inertias, the acceleration and deceleration
// torques by the formula that decided them, the shortest acceleration time, and the operation
// pattern chart with the job's speeds, times, segment torques and moved distances.
#include <array>
#include <cmath>
#include <limits>

#include "calcdetails/CalcPictures.h"
#include "calcdetails/CalcSections.h"
#include "calcdetails/FormulaLine.h"
#include "calcdetails/SectionDrawing.h"
#include "common/NumberText.h"
#include "job/Constructions.h"
#include "job/JobState.h"

using namespace calcdraw;

void DrawPulleyInertia(int16_t& fontSize)
{
    const JobResultRec& r = Job().Result;
    const int16_t size = fontSize;
    Put(QStringLiteral("<Load inertia of pulley>"), size, 800, CurY());
    const QString tail = QStringLiteral(" x  10");
    // The inertia is scaled by 10000 in double precision and narrowed afterwards, which matches
    // the printed power of -4: a stored 0.00125 is shown as 12.5 x 10^-4.
    DrawIndexedText(QStringLiteral("J1 = ") + Sci(float(10000.0 * r.PulleyJ1)) + tail, QStringLiteral("-4"), size,
                    Target(), 900, CurY() + Gap());
    // Starts 300 to the right of where J1 ended, on the same line. It reads the position J1 left
    // behind, so nothing may be drawn between the two.
    DrawIndexedText(QStringLiteral("J2 = ") + Sci(float(10000.0 * r.PulleyJ2)) + tail, QStringLiteral("-4"), size,
                    Target(), CurX() + 300, CurY());
    // The index size stays set: the driver's next feeds are measured at it.
}

namespace {

const QString Eta = QStringLiteral("\u03B7");
const QString TwoPi = QStringLiteral("2\u03C0");

// The value line of TA or TD against the maximum torque.
void DrawTorqueAgainstMax(float torque, int16_t size)
{
    // Placed two gaps below the current position to clear the fraction, so it has to be called
    // directly after the formula is drawn.
    const JobResultRec& r = Job().Result;
    Put(QStringLiteral("   = ") + Sci(torque) + QStringLiteral("  ") + NmUnit + QStringLiteral(" < ") + Sci(r.MaxTorque) +
             QStringLiteral("  ") + NmUnit + QStringLiteral("  (=TM (Maximum torque) )"),
         size, 900, CurY() + 2 * Gap());
}

// The codes share one numbering with DecelFormula: 0, 3 and 4 belong here, 1, 2 and 5 there, and
// any other code gives no pieces. The forms differ in where η acts. With η = 0.8 and TL = 2, code
// 3 counts the load torque as 2.5, while codes 0 and 4 leave it at 2.
FormulaPieces AccelFormula(int16_t code)
{
        const QString n1 = QStringLiteral(" x ") + TwoPi + QStringLiteral(" x N1");
    const QString den = QStringLiteral("60 x t1");
    switch (code) {
    case 0:
        return {Frac(QStringLiteral("TA = TL + "), QStringLiteral("( JM + JL/") + Eta + QStringLiteral(" )") + n1, den)};
    case 3:
        return {Frac(QStringLiteral("TA = "), QStringLiteral("TL"), Eta),
                Frac(QStringLiteral(" + "), QStringLiteral("( JM + JL/") + Eta + QStringLiteral(" )") + n1, den)};
    case 4:
        return {Frac(QStringLiteral("TA = TL + "), QStringLiteral("( JM + JL x ") + Eta + QStringLiteral(" )") + n1, den)};
    default:
        return {};
    }
}

// The inertia term is subtracted because slowing down releases its energy, and only the drop from
// N1 to N2 counts: 1500 to 300 r/min enters as 1200. Code 1 takes η squared on the load torque, so
// TL = 2 with η = 0.8 counts as 1.28.
FormulaPieces DecelFormula(int16_t code)
{
        const QString dn = QStringLiteral(" x ") + TwoPi + QStringLiteral(" x ( N1 - N2 ) ");
    const QString den = QStringLiteral("60 x t3");
    switch (code) {
    case 1:
        return {Idx(QStringLiteral("TD = TL x ") + Eta, QStringLiteral("2")),
                Frac(QStringLiteral(" - "), QStringLiteral("( JM + JL x ") + Eta + QStringLiteral(" )") + dn, den)};
    case 2:
        return {Frac(QStringLiteral("TD = TL - "), QStringLiteral("( JM + JL/") + Eta + QStringLiteral(" )") + dn, den)};
    case 5:
        return {Frac(QStringLiteral("TD = TL - "), QStringLiteral("( JM - JL x ") + Eta + QStringLiteral(" )") + dn, den)};
    default:
        return {};
    }
}

} // namespace

void DrawAccelDecelTorque(int16_t& fontSize)
{
    const JobState& job = Job();
    const int16_t size = fontSize;
    Put(QStringLiteral("a ) Acceleration torque"), size, 800, CurY() + Gap());
    FeedLines(2);
    // Kept so that the legend on the right can start level with the acceleration formula after the
    // left column is finished.
    const double yA = CurY();
    DrawFormulaLine({900, 0, AccelFormula(job.Result.AccelFormula)}, size);
    DrawTorqueAgainstMax(job.Result.AccelTorque, size);

    FeedLines(job.Input.MachineType == MachineLift ? 2 : 3);
    Put(QStringLiteral("b ) Decelerating torque"), size, 800, CurY());
    FeedLines(2);
    DrawFormulaLine({900, 0, DecelFormula(job.Result.DecelFormula)}, size);
    DrawTorqueAgainstMax(job.Result.DecelTorque, size);

    // Goes back up to the kept height, and the next three lines follow from there one gap apart.
    Put(QStringLiteral("JM  :Motor inertia ") + InertiaUnit, size, 6900, yA);
    Put(QStringLiteral("JL  :Load inertia ") + InertiaUnit, size, 6900, CurY() + Gap());
    Put(QStringLiteral("TL  :Load torque ") + NmUnit, size, 6900, CurY() + Gap());
    Put(QStringLiteral("* The unit of N at the speed is [r/min]. "), size, 6900, CurY() + Gap());
    // Counted from the last legend line, not from the TD value. The feed must therefore be long
    // enough to pass the left column too, and a changed number of legend lines shifts whatever
    // comes next.
    FeedLines(6);
}

void DrawShortestAccelTime(int16_t& fontSize)
{
    const int16_t size = fontSize;
    Put(QStringLiteral("* Reference data : The shortest acceleration time"), size, 700, CurY() + 2 * Gap());
    // The denominator is the torque left for accelerating once the load torque is met. The text is
    // for reading only; the time below comes from the stored result.
    DrawFraction(QStringLiteral("tA = "), QStringLiteral("(JM + JL) x ") + TwoPi + QStringLiteral(" x N1"),
                 QStringLiteral("60 x (TM - TL)"), size, Target(), 900, CurY() + 2 * Gap());
    Put(QStringLiteral("   = ") + Sci(Job().Result.MinAccelTime) + QStringLiteral(" [s]"), size, 900, CurY() + 2 * Gap());
}

void RpmToHz(const float& speed, float& result)
{
    // Frequency is speed times poles over 120: 1500 r/min with 4 poles gives 12.5 x 4 = 50 Hz. The
    // poles are read from the current job, so the same speed can give another result for another
    // motor.
    result = float(double(speed) / 120.0 * double(Job().Input.MotorPoles));
}

namespace {

// A 16-bit position of the chart; a place beyond that range ends the drawing.
int16_t ChartPosition(double y)
{
    const double whole = std::nearbyint(y);
    // Written as a negated range test so that NaN, which fails every comparison, is rejected as
    // well. 32767 still passes and 32768 throws, before the cast could go out of range.
    if (!(whole >= std::numeric_limits<int16_t>::min() && whole <= std::numeric_limits<int16_t>::max()))
        throw CalcDrawError(QStringLiteral("The page is too long for the operation pattern chart."));
    return int16_t(whole);
}

// A left and a right legend entry on one line.
void DrawLegendPair(const QString& left, double leftX, const QString& right, double rightX, int16_t size)
{
    // The left entry moves one gap down and the right one reuses that height, so the order of the
    // two calls keeps them on one line.
    Put(left, size, leftX, CurY() + Gap());
    Put(right, size, rightX, CurY());
}

} // namespace

void DrawPatternChart(int16_t& fontSize)
{
    const JobState& job = Job();
    const JobInputRec& in = job.Input;
    const JobResultRec& r = job.Result;
    const int16_t size = fontSize;
    const bool inverter = in.DriveKind == DriveInverter;

    // A cell holding -1 is shown as 0; all other values pass unchanged.
    std::array<float, 16> cell{};
    for (size_t i = 0; i < cell.size(); ++i)
        cell[i] = in.DrvPtrnVal[i] == -1 ? 0.0f : in.DrvPtrnVal[i];
    // Taken before anything is drawn, so a page that is already too long stops here. The end
    // position is measured from it as well.
    const int16_t y0 = ChartPosition(CurY());

    // The four speeds (cells 6, 7, 14, 15) with the value in the other unit in parentheses.
    const std::array<float, 4> n = {r.SpeedN1, r.SpeedN2, r.SpeedN3, r.SpeedN4};
    const std::array<float, 4> v = {r.SpeedV1, r.SpeedV2, r.SpeedV3, r.SpeedV4};
    // The 16 cells form two halves of eight: six times followed by two speeds. N1 and N2 end the
    // first half, N3 and N4 the second.
    const std::array<size_t, 4> speedCell = {6, 7, 14, 15};
    std::array<QString, 4> speed;
    for (size_t i = 0; i < 4; ++i) {
        const float c = cell[speedCell[i]];
        QString first;
        // With unit 0 the cell already holds the leading unit, and the stored r/min goes in the
        // parentheses. Otherwise the cell is r/min: the inverter converts it and the servo takes
        // its stored speed. An inverter cell of 1500 with 4 poles leads with 50 and has 1500 in
        // the parentheses.
        if (in.SpeedUnit == 0) {
            first = NumText(c);
        } else if (inverter) {
            float hz = 0;
            RpmToHz(c, hz);
            first = Sci(hz);
        } else {
            first = Sci(v[i]);
        }
        const QString second = inverter && in.SpeedUnit != 0 ? NumText(c) : Sci(n[i]);
        speed[i] = first + QStringLiteral("(") + second + QStringLiteral(")");
    }

    PaintAtOwnSize(Target(), PatternChartPicture(CalcPage().OnPrinter), 500, y0 + Gap());

    if (inverter) {
        Put(QStringLiteral("Speed [Hz](r/min)"), size, 7550, CurY() + 2 * Gap());
        DrawLegendPair(QStringLiteral("N1 : ") + speed[0], 7550, QStringLiteral("N3 : ") + speed[2], 9550, int16_t(size - 1));
        DrawLegendPair(QStringLiteral("N2 : ") + speed[1], 7550, QStringLiteral("N4 : ") + speed[3], 9550, int16_t(size - 1));
    } else {
        Put(QStringLiteral("Speed [mm/s](r/min)"), size, 6950, CurY() + 2 * Gap());
        DrawLegendPair(QStringLiteral("V1(N1): ") + speed[0], 6950, QStringLiteral("V3(N3): ") + speed[2], 9150,
                       int16_t(size - 1));
        DrawLegendPair(QStringLiteral("V2(N2): ") + speed[1], 6950, QStringLiteral("V4(N4): ") + speed[3], 9150,
                       int16_t(size - 1));
    }

    Put(QStringLiteral("Time[s]"), size, 7550, CurY() + 2 * Gap());
    // The right column adds 8 to the index to step over the speeds in cells 6 and 7: for i = 2 the
    // line shows t3 from cell 2 and t9 from cell 10.
    for (int i = 0; i < 6; ++i)
        DrawLegendPair(QStringLiteral("t%1 : ").arg(i + 1) + NumText(cell[size_t(i)]), 7550,
                       QStringLiteral("t%1 : ").arg(i + 7) + NumText(cell[size_t(i + 8)]), 9550, size);

    Put(QStringLiteral("Torque") + NmUnit, size, 7550, CurY() + 2 * Gap());
    // The segment torques have no gap between the halves, so the offset is 6 here: T9 comes from
    // index 8.
    for (int i = 0; i < 6; ++i)
        DrawLegendPair(QStringLiteral("T%1 : ").arg(i + 1) + Sci(r.SegTorque[size_t(i)]), 7550,
                       QStringLiteral("T%1 : ").arg(i + 7) + Sci(r.SegTorque[size_t(i + 6)]), 9550, size);

    FeedLines(2);
    // Climbs 18 gaps back from below the legend to the height of the chart. The distance depends
    // on the number of legend lines above, so adding or removing one moves these texts.
    Put(QStringLiteral("Moved distance :") + Sci(r.MoveDistFwd) + QStringLiteral("[mm]"), size, 1500, CurY() - 18 * Gap());
    Put(QStringLiteral("Moved distance :") + Sci(r.MoveDistRev) + QStringLiteral("[mm]"), size, 4500, CurY());
    FeedLines(9);

    QString axis = QStringLiteral("Speed [mm/s]");
    if (inverter)
        axis = in.SpeedUnit != 0 ? QStringLiteral("Speed [r/min]") : QStringLiteral("Speed [Hz]");
    Put(axis, size, 1000, CurY() - 11 * Gap());
    if (CalcPage().OnPrinter)
        FeedLines(1);
    // Each step is measured from the label before it, since drawing moves the current position.
    // The labels therefore stand about 2.2, 5.5, 7.3 and 10.6 gaps below the axis title.
    const std::array<double, 4> step = {2.2, 3.3, 1.8, 3.3};
    // The order runs down the page, so the label of speed 4 comes above that of speed 3.
    const std::array<const char*, 4> mark = {"1", "2", "4", "3"};
    const QString letter = inverter ? QStringLiteral("N") : QStringLiteral("V");
    for (size_t i = 0; i < 4; ++i)
        Put(letter + QString::fromLatin1(mark[i]), size, 1000, std::nearbyint(CurY() + step[i] * Gap()));

    Put(QStringLiteral("Torque") + NmUnit, size, 700, CurY() + 2 * Gap());
    Put(QStringLiteral("* The above-mentioned torque data chart is different from an actual data chart,"), size, 800,
         CurY() + 8 * Gap());
    Put(QStringLiteral("and confirm the numeric of the right record, please. "), size, 800, CurY() + Gap());

    // Sets the end from the chart's top, whatever the texts did to the position. With a gap of
    // 200, a top at 1000 ends at 6700, and a top beyond 27067 throws here, after the chart is
    // drawn.
    Target().CurrentY = ChartPosition(y0 + 5300.0 + 2.0 * Gap());
}
