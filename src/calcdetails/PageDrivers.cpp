// The two page drivers: the header, the listing and the result block, then the numbered
// sections that the job gets by its construction, its kind of motion, the failure code of the
// selection and the kind of regenerative or braking check; on the printer also the page
// breaks with their cancel checks.
#include <cmath>
#include <exception>
#include <initializer_list>

#include "calcdetails/CalcPictures.h"
#include "calcdetails/CalcSections.h"
#include "calcdetails/SectionDrawing.h"
#include "job/Constructions.h"
#include "job/JobState.h"

using namespace calcdraw;

namespace {

constexpr int16_t BodySize = 9;
constexpr int HeadingX = 700;

QString& LastError()
{
    static QString error;
    return error;
}

bool CodeIn(int16_t code, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (code == c)
            return true;
    return false;
}

bool CodeFromTo(int16_t code, int from, int to) { return code >= from && code <= to; }

// A section heading at the body size + 2.
void Heading(const QString& text, double y, int16_t size) { Put(text, int16_t(size + 2), HeadingX, y); }

// The printer's cancel check and new page: CurrentY 300 and the logo on the new page. False
// when the print was cancelled, which ends the drawing. Nothing on the screen.
bool PageBreak()
{
    CalcPageState& page = CalcPage();
    if (!page.OnPrinter)
        return true;
    if (!page.PrinterPageBreak || !page.PrinterPageBreak())
        return false;
    Target().CurrentY = 300;
    PaintAtOwnSize(Target(), LogoPicture(), 0, 0);
    return true;
}

// The line gap, measured after the header at its 11 points.
void SetLineGap()
{
    CalcPage().LineGap = int16_t(std::nearbyint(0.9 * Target().TextHeight(QStringLiteral("A"))));
}

// A section drawn by a painter of the load formulas (none set: nothing drawn).
void Paint(SectionPainter painter, int16_t& size)
{
    if (painter)
        painter(size);
}

// The job's values that choose a table entry, checked before anything is drawn.
void CheckJob()
{
    const JobInputRec& in = Job().Input;
    if (in.MachineType < 0 || in.MachineType >= int(Job().MachineName.size()))
        throw CalcDrawError(QStringLiteral("The job's construction is out of range."));
}

enum class Stop { No, Yes, Cancelled };

// The servo page's sections after the result block.
Stop ServoSections(int16_t& size)
{
    const JobState& job = Job();
    const int16_t err = job.Result.SelErr;
    const int16_t type = job.Input.MachineType;
    CalcPageState& page = CalcPage();

    Heading(QStringLiteral("I ) Load inertia"), CurY() + Gap(), size);
    FeedLines(1);
    Paint(page.LoadInertiaPainter, size);
    if (type != MachineManualCalc) {
        FeedLines(2);
        DrawPulleyInertia(size);
        FeedLines(1);
    }
    if (err == 1)
        return Stop::Yes;
    FeedLines(2);

    Heading(QStringLiteral("II ) Load torque"), CurY() + Gap(), size);
    FeedLines(1);
    Paint(page.LoadTorquePainter, size);
    FeedLines(2);
    if (err == 1 || err == 2)
        return Stop::Yes;
    // Under continuous running a failure from code 3 on ends the page here: no sheet is
    // started that would carry nothing but the logo.
    const bool continuous = job.Input.MovePtrnKind == 0;
    if (continuous && CodeFromTo(err, 1, 5))
        return Stop::Yes;
    if (!PageBreak())
        return Stop::Cancelled;

    if (continuous) {
        Heading(QStringLiteral("III ) Effective torque"), CurY() + 4 * Gap(), size);
        DrawServoEffectiveTorque(size);
        return Stop::Yes;
    }

    Heading(QStringLiteral("III ) Acceleration and deceleration torque"), CurY() + 2 * Gap(), size);
    DrawAccelDecelTorque(size);
    DrawShortestAccelTime(size);
    FeedLines(1);
    DrawPatternChart(size);
    if (CodeFromTo(err, 1, 4))
        return Stop::Yes;

    Heading(QStringLiteral("IV ) Effective torque"), CurY() + 3 * Gap(), size);
    DrawServoEffectiveTorque(size);
    if (CodeFromTo(err, 1, 5))
        return Stop::Yes;
    if (!PageBreak())
        return Stop::Cancelled;

    int16_t kind = job.Result.RegenKind;
    if (CodeFromTo(kind, 1, 3))
        DrawServoRegenEnergy(size, kind);
    else
        DrawServoRegenPower(size);
    return Stop::Yes;
}

// The inverter page's "feed 1 unless lift".
void FeedUnlessLift()
{
    if (Job().Input.MachineType != MachineLift)
        FeedLines(1);
}

// The codes with which a motor and an inverter were selected.
bool InverterSelected(int16_t err) { return CodeIn(err, {0, 5, 6, 7, 8, 9, 13}); }

Stop InverterSections(int16_t& size)
{
    const JobState& job = Job();
    const int16_t err = job.Result.SelErr;
    const int16_t type = job.Input.MachineType;
    CalcPageState& page = CalcPage();

    if (type == MachineFan || type == MachinePump) {
        FeedUnlessLift();
        Heading(QStringLiteral("I ) Required power"), CurY(), size);
        FeedLines(1);
        DrawInverterRequiredPower(size);
        return Stop::Yes;
    }

    FeedUnlessLift();
    Heading(QStringLiteral("I ) Load inertia"), CurY(), size);
    FeedLines(1);
    Paint(page.LoadInertiaPainter, size);
    if (type != MachineManualCalc) {
        FeedLines(2);
        DrawPulleyInertia(size);
        FeedLines(2);
    }
    FeedLines(2);

    FeedUnlessLift();
    Heading(QStringLiteral("II ) Load torque"), CurY(), size);
    FeedLines(1);
    Paint(page.LoadTorquePainter, size);
    FeedLines(2);

    FeedUnlessLift();
    Heading(QStringLiteral("III ) Required power"), CurY(), size);
    FeedLines(1);
    DrawInverterRequiredPower(size);
    if (!(InverterSelected(err) && job.Input.MovePtrnKind != 0))
        return Stop::Yes;
    if (!PageBreak())
        return Stop::Cancelled;

    FeedUnlessLift();
    Heading(QStringLiteral("IV ) Acceleration and deceleration torque"), CurY() + 2 * Gap(), size);
    DrawAccelDecelTorque(size);
    DrawShortestAccelTime(size);
    FeedLines(2);

    DrawPatternChart(size);
    if (CodeFromTo(err, 1, 5) || err == 13)
        return Stop::Yes;

    Heading(QStringLiteral("V ) Effective current"), CurY() + 3 * Gap(), size);
    DrawInverterEffectiveCurrent(size);
    if (CodeFromTo(err, 1, 6) || job.Result.BrakeKind == 0)
        return Stop::Yes;
    if (!PageBreak())
        return Stop::Cancelled;

    DrawInverterBraking(size);
    return Stop::Yes;
}

// Header, line gap, listing and result block, then the drive's sections; any drawing error
// ends the page where it arose.
PageEnd DrawPage(bool inverter)
{
    LastError().clear();
    try {
        CheckJob();
        const JobState& job = Job();
        const int16_t err = job.Result.SelErr;
        DrawPageHeader();
        int16_t size = BodySize;
        SetLineGap();
        if (job.Input.MachineType != MachineManualCalc) {
            DrawInputListing(size);
            FeedLines(2);
        }
        // "Selection not possible" (inverter 14, servo 7) ends the page after the result block.
        Stop stop = Stop::No;
        if (inverter) {
            if (InverterSelected(err))
                DrawResultBlock(size);
            if (err != 14)
                stop = InverterSections(size);
        } else {
            DrawResultBlock(size);
            if (err != 7)
                stop = ServoSections(size);
        }
        return stop == Stop::Cancelled ? PageEnd::Cancelled : PageEnd::Finished;
    } catch (const CalcDrawError& e) {
        LastError() = e.Reason();
    } catch (const std::exception& e) {
        LastError() = QString::fromLocal8Bit(e.what());
    } catch (...) {
        LastError() = QStringLiteral("Unknown drawing error.");
    }
    if (LastError().isEmpty())
        LastError() = QStringLiteral("Unknown drawing error.");
    return PageEnd::Failed;
}

} // namespace

void DrawPageHeader()
{
    const JobInputRec& in = Job().Input;
    plat::Surface& t = Target();
    double y = 200;
    if (CalcPage().OnPrinter) {
        PaintAtOwnSize(t, LogoPicture(), 0, 0);
        t.SetFontUnderline(true);
        t.SetFontBold(true);
        t.SetFontItalic(true);
        Put(QStringLiteral("Result of Dravix"), 16, 4000, 300);
        t.SetFontUnderline(false);
        t.SetFontBold(false);
        t.SetFontItalic(false);
        y = 1000;
    }

    QString suffix;
    if (in.DriveKind == DriveInverter) {
        if (in.MovePtrnKind == 3)
            suffix = QStringLiteral("( Inclination )");
    } else {
        static const char* const Motion[] = {"( Continuous )", "( Horizontal )", "( Vertical )", "( Inclination )"};
        if (in.MovePtrnKind >= 0 && in.MovePtrnKind <= 3)
            suffix = QString::fromLatin1(Motion[in.MovePtrnKind]);
    }
    if (in.MachineType < 0 || in.MachineType >= int(Job().MachineName.size()))
        throw CalcDrawError(QStringLiteral("The job's construction is out of range."));
    const QString title = Job().MachineName[size_t(in.MachineType)] + suffix;
    Put(title, 11, 700, y);
    FeedLines(1);
    t.SetForeColor(Qt::black);
    t.Line(700, t.CurrentY, 700 + t.TextWidth(title), t.CurrentY);
}

PageEnd DrawServoPage() { return DrawPage(false); }
PageEnd DrawInverterPage() { return DrawPage(true); }
PageEnd DrawCalcPage() { return Job().Input.DriveKind == DriveInverter ? DrawInverterPage() : DrawServoPage(); }
QString CalcPageError() { return LastError(); }
