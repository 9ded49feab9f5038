/*
 * Draws the rows that recur in the load sections and works out which form a torque formula takes.
 * The row helpers keep no position of their own: they read the target's current position, so where
 * a row lands depends on the calls made before it. Gd2Line and MksTorqueLine neither feed nor draw
 * in SI units, which moves up whatever follows. Inertia, torque and percentage values arrive
 * already computed; only GD² and kgf·m are derived here, while the two form tests work from the
 * job input.
 */
#include "calcdetails/LoadFormulaKit.h"

#include <cmath>

#include "calcdetails/CalcPage.h"
#include "common/FormulaDrawing.h"
#include "common/NumberText.h"
#include "job/JobState.h"
#include "platform/Surface.h"
#include "sizing/ServoLoadShared.h"
#include "sizing/SizingConstants.h"

namespace loadf {

plat::Surface& Target() { return CalcTarget(); }
double Gap() { return CalcPage().LineGap; }

// first is a copy, so appending to it leaves the caller's pieces unchanged.
FormulaPieces operator+(FormulaPieces first, const FormulaPieces& more)
{
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

void DrawLine(const FormulaPieces& pieces, int16_t size, int gaps)
{
    plat::Surface& t = Target();
    DrawFormulaPieces(t, size, 900, t.CurrentY + gaps * Gap(), pieces);
}

void Feed(int lines) { FeedFormulaLine(lines, Target()); }

void NewLineText(const QString& text, int16_t size, int gaps)
{
    plat::Surface& t = Target();
    DrawFormulaText(text, size, t, 900, t.CurrentY + gaps * Gap());
}

void ContinueText(const QString& text, int16_t size)
{
    plat::Surface& t = Target();
    DrawFormulaText(text, size, t, t.CurrentX, t.CurrentY);
}

// Both x and y come from where the last drawing ended, so the call has to follow the formula
// directly, before any Feed.
void SpeedLegend(const QString& tail, int16_t size)
{
    plat::Surface& t = Target();
    DrawIndexedText(QStringLiteral("V :πD/10"), QStringLiteral("3"), size, t, t.CurrentX + 700, t.CurrentY);
    ContinueText(tail, size);
}

FormulaPieces RadiusTail() { return {Frac(" x ( ", "D", "2"), PerMille(" x ", "1"), Txt(" ) x (1/R)")}; }

void TableMassNote(int16_t size)
{
    Feed(2);
    NewLineText(QStringLiteral("Note. Wg = W1 + W2"), size, 0);
    NewLineText(QStringLiteral("(Table )"), size);
    DrawLine({Frac("W1 = πρ x ( ", "D", "2"), PerMille(" x ", "1"), Idx(" ) ", "2"), PerMille(" x ", "L")}, size);
    NewLineText(QStringLiteral("(Work palette)"), size, 2);
    NewLineText(QStringLiteral("W2 = n x W"), size);
}

void CaseHeading(const QString& heading, int16_t size)
{
    plat::Surface& t = Target();
    DrawFormulaText(heading, size, t, 800, t.CurrentY + Gap());
}

QString LiftCaseHeading(int caseIndex)
{
    switch (caseIndex) {
    case 0: return QStringLiteral("(1) At lift-up ( TL1 )");
    case 1: return QStringLiteral("(2) At pull-down ( TL2 ) ");
    default: return QStringLiteral("(3) At stop ( TL3 ) ");
    }
}

void InertiaValueLine(const QString& prefix, float jl, int16_t size)
{
    NewLineText(prefix + FormatSciNumber(jl) + QString::fromUtf8("[kg·m²]"), size);
}

void Gd2Line(const QString& tail, float jl, int16_t size)
{
    if (Job().Input.SiUnits)
        return;
    Feed(1);
    plat::Surface& t = Target();
    DrawIndexedText(QStringLiteral("GD"), QStringLiteral("2"), size, t, 900, t.CurrentY + Gap());
    // A load inertia near the top of the single range has no GD² in single precision: that is a
    // drawing error, which ends the page's drawing and is reported there.
    const float gd2 = 4.0f * jl;
    // Only an overflow made by the factor 4 is turned away: 1e38 x 4 passes the single limit of
    // about 3.4e38. A jl that is already infinite or NaN goes on to be formatted.
    if (std::isfinite(jl) && !std::isfinite(gd2))
        throw CalcDrawError(QString::fromUtf8("The load inertia is too large to be shown as GD²."));
    ContinueText(tail + FormatSciNumber(gd2) + QString::fromUtf8(" [kgf·m²]"), size);
}

void TorqueValueLine(const QString& prefix, float v, int16_t size)
{
    NewLineText(prefix + FormatSciNumber(v) + QString::fromUtf8(" [N·m]"), size);
}

void KgfTorqueLine(const QString& label, const QString& symbol, float v, int16_t size)
{
    DrawLine({Frac(label, symbol, QStringLiteral("9.81"))}, size);
    const float kgf = static_cast<float>(static_cast<double>(v) / RoundedGravity);
    ContinueText(QStringLiteral(" = ") + FormatSciNumber(kgf) + QString::fromUtf8(" [kgf·m]"), size);
}

void MksTorqueLine(const QString& label, const QString& symbol, float v, int16_t size)
{
    if (Job().Input.SiUnits)
        return;
    Feed(1);
    KgfTorqueLine(label, symbol, v, size);
}

// The first two characters are dropped unchecked, so symbol must start with "TL"; "TL" alone
// leaves nothing after them.
QString KgfLabel(const QString& symbol) { return QStringLiteral("Tl") + symbol.mid(2) + QStringLiteral(" = "); }

void TorqueValueBlock(const QString& symbol, float v, int16_t size)
{
    Feed(1);
    TorqueValueLine(QStringLiteral("   = "), v, size);
    MksTorqueLine(KgfLabel(symbol), symbol, v, size);
}

void RatedTorqueLine(const QString& tail, int16_t size)
{
    Feed(2);
    DrawLine({Frac(QString(), QStringLiteral("TL"), QStringLiteral("TR"))}, size, 0);
    // The stored value is printed unscaled before the percent sign, so ResultValue[4] has to hold
    // the percentage, not the bare ratio TL/TR.
    ContinueText(QStringLiteral(" x 100 = ") + FormatSciNumber(Job().Result.ResultValue[4]) + tail, size);
}

float Item(const JobInputRec& in, int k)
{
    if (k < 0 || k >= static_cast<int>(in.MachineData.size()))
        return 0.0f;
    return in.MachineData[k];
}

TorqueForms ServoForms(const JobInputRec& in, int itemW, int itemMu, int itemWc)
{
    const ServoLiftTerms terms = ServoLiftTermsOf(ServoMotionOf(in), in, Item(in, itemMu), Item(in, itemW), Item(in, itemWc));
    // DownMultipliesEta marks the load-driven form, the opposite of LowerMotoring, hence the
    // negation; UpDividesEta already has the sense of LiftMotoring.
    return {terms.UpDividesEta, !terms.DownMultipliesEta};
}

TorqueForms InverterInclinedForms(const JobInputRec& in, double mass1, double mass2, float mu, float wc)
{
    const float theta = static_cast<float>(static_cast<double>(in.InclineAngle) * SizingPi / 180.0);
    const double s = std::sin(static_cast<double>(theta));
    const double c = std::cos(static_cast<double>(theta));
    const double m = mu;
    const float p1 = static_cast<float>((s + m * c) * mass1);
    const float p2 = static_cast<float>((s - m * c) * mass2);
    // Equality counts as motoring for the lift and as load-driven for the pull-down. With 30°, μ =
    // 0.1, both masses 100 and Wc = 45, p1 is about 58.7 and p2 about 41.3, so η divides in both;
    // with Wc = 0, p2 is no longer below it and TL2 takes the x η form.
    return {p1 >= wc, p2 < wc};
}

} // namespace loadf
