// A job file whose stored results, customer and person records, report page, pattern and
// profile values hold values that aren't finite, opened with File > Open and walked as a user
// walks it: OK on every screen (typing where a screen asks for a box it shows empty), the
// result, the calculation details, the details of result, the customer data and the report
// page, each printed where it prints; then saved and opened again. Nothing shows "nan" or
// "inf", the stored values that are finite show, and the result is the one of the same job
// without the odd values.
#include "WalkSupport.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontDatabase>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>

#include <cmath>
#include <limits>

#include "calcdetails/CalcDetailsScreens.h"
#include "frame/InputColors.h"
#include "job/JobImage.h"
#include "machine/MachineRegistry.h"
#include "pattern/PatternScreens.h"
#include "report/CustomerFile.h"
#include "report/FrmFData.h"
#include "report/FrmPrint.h"
#include "report/MultiLineBox.h"
#include "report/ReportScreens.h"
#include "series/SeriesRegistry.h"
#include "support/PdfText.h"

using namespace resulttest;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// A float field of the job state, named for the failure message.
struct OddField {
    const char* name;
    float& (*at)(JobState&);
};
#define ODD(expr) OddField{#expr, [](JobState& j) -> float& { return j.expr; }}

// Every Single of the result record and the input values outside the machine data that the
// screens restore or the pages read: the pattern and profile cells, the selection factors,
// the capacities, the own motor, the pulleys, densities and gears.
const OddField OddFields[] = {
    ODD(Result.ResultValue[0]), ODD(Result.ResultValue[1]), ODD(Result.ResultValue[2]), ODD(Result.ResultValue[3]),
    ODD(Result.ResultValue[4]), ODD(Result.ResultValue[5]), ODD(Result.ResultValue[6]), ODD(Result.ResultValue[7]),
    ODD(Result.MaxMotorSpeed), ODD(Result.LoadInertia1), ODD(Result.LoadInertia2), ODD(Result.LiftTorque),
    ODD(Result.LowerTorque), ODD(Result.HoldTorque), ODD(Result.SegTorque[0]), ODD(Result.SegTorque[1]),
    ODD(Result.SegTorque[2]), ODD(Result.SegTorque[3]), ODD(Result.SegTorque[4]), ODD(Result.SegTorque[5]),
    ODD(Result.SegTorque[6]), ODD(Result.SegTorque[7]), ODD(Result.SegTorque[8]), ODD(Result.SegTorque[9]),
    ODD(Result.SegTorque[10]), ODD(Result.SegTorque[11]), ODD(Result.AccelTorque), ODD(Result.DecelTorque),
    ODD(Result.MotorKw), ODD(Result.MaxTorque), ODD(Result.RatedTorque), ODD(Result.MotorInertia),
    ODD(Result.BuiltInResW), ODD(Result.ExtResW), ODD(Result.EffTorque), ODD(Result.RegenEm1),
    ODD(Result.RegenEm2), ODD(Result.RegenEm3), ODD(Result.RegenEm4), ODD(Result.RegenEm5), ODD(Result.SpeedN1),
    ODD(Result.SpeedN2), ODD(Result.SpeedN3), ODD(Result.SpeedN4), ODD(Result.EffCurrentRatio),
    ODD(Result.BrakeTorque), ODD(Result.BrakeTime), ODD(Result.BrakeDuty), ODD(Result.MoveDistFwd),
    ODD(Result.MoveDistRev), ODD(Result.DriveKw), ODD(Result.PulleyJ1), ODD(Result.PulleyJ2),
    ODD(Result.ReservedValue1), ODD(Result.ReservedValue2), ODD(Result.MinAccelTime), ODD(Result.SpeedV1),
    ODD(Result.SpeedV2), ODD(Result.SpeedV3), ODD(Result.SpeedV4),
    ODD(Report.CommentFontSize),
    ODD(Input.DrvPtrnVal[0]), ODD(Input.DrvPtrnVal[1]), ODD(Input.DrvPtrnVal[2]), ODD(Input.DrvPtrnVal[3]),
    ODD(Input.DrvPtrnVal[4]), ODD(Input.DrvPtrnVal[5]), ODD(Input.DrvPtrnVal[6]), ODD(Input.DrvPtrnVal[7]),
    ODD(Input.DrvPtrnVal[8]), ODD(Input.DrvPtrnVal[9]), ODD(Input.DrvPtrnVal[10]), ODD(Input.DrvPtrnVal[11]),
    ODD(Input.DrvPtrnVal[12]), ODD(Input.DrvPtrnVal[13]), ODD(Input.DrvPtrnVal[14]), ODD(Input.DrvPtrnVal[15]),
    ODD(Input.SelFactor[0]), ODD(Input.SelFactor[1]), ODD(Input.SelFactor[2]), ODD(Input.ContSpeed),
    ODD(Input.InclineAngle), ODD(Input.OtherMotorData[0]), ODD(Input.OtherMotorData[1]), ODD(Input.DriveCapacity),
    ODD(Input.MotorCapacity), ODD(Input.Density[0]), ODD(Input.Density[1]), ODD(Input.GearData[0]),
    ODD(Input.GearData[1]), ODD(Input.GearData[2]), ODD(Input.PulleyData[0]), ODD(Input.PulleyData[5]),
    ODD(Input.PulleyData[10]), ODD(Input.PulleyData[20]), ODD(Input.PulleyDensityOther[0]),
    ODD(Input.PulleyMaterial[1]), ODD(Input.PulleyDensity[2]), ODD(Input.ReservedData[0]),
    ODD(Input.ReservedData[5]),
};
#undef ODD

// Texts that a value that isn't finite turns into when it is written out.
bool LooksNonFinite(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("(?<![A-Za-z])(nan|inf|infinity)(?![A-Za-z])|-1\\.#"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

// Every text a user reads on the form: its caption, labels, boxes, buttons, lists.
QStringList ShownTexts(QWidget* form)
{
    QStringList out{form->windowTitle()};
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            out << l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            out << e->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            out << b->text();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            out << p->toPlainText();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
        else if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                out << list->item(i)->text();
    }
    return out;
}

void ExpectNoOddText(QWidget* form)
{
    ASSERT_NE(form, nullptr);
    for (const QString& t : ShownTexts(form))
        EXPECT_FALSE(LooksNonFinite(t)) << form->objectName().toStdString() << ": " << t.toStdString();
}

void PickFileMenuEntry(WizardForm* f, QAction* entry)
{
    QMenuBar* bar = f->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(f->File->menuAction()).center());
    Settle();
    ASSERT_TRUE(f->File->isVisible());
    QTest::mouseClick(f->File, Qt::LeftButton, Qt::NoModifier, f->File->actionGeometry(entry).center());
    Settle();
}

// The visible form of that name.
plat::Form* ShownForm(QLatin1String name)
{
    plat::Form* f = LoadedForm(name);
    EXPECT_NE(f, nullptr) << name.data();
    if (f && f->isVisible()) {
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f)) << name.data();
    }
    EXPECT_TRUE(f && f->isVisible()) << name.data();
    return f && f->isVisible() ? f : nullptr;
}

const char* const SelFactorTexts[3] = {"10", "0.9", "0.9"};

class OddValuesWalkTest : public ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        SetCustomerFileDir(temp.path());
        RegisterMachineScreens();
        RegisterSeriesScreens();
        RegisterPatternScreens();
        RegisterCalcDetailsScreens();
        RegisterReportScreens();
    }
    void TearDown() override
    {
        ResultTest::TearDown();
        SetCustomerFileDir(QString());
        RegisterStandInScreens();
        for (QLatin1String name : {ScreenName::FrmInvSer, ScreenName::FrmMotorSer, ScreenName::FrmPulley})
            RegisterScreen(name, [] { return static_cast<plat::Form*>(nullptr); });
    }

    std::vector<QString> ResultTexts() const
    {
        std::vector<QString> out;
        for (const QLineEdit* box : Result()->TxtResult)
            out.push_back(box->isVisibleTo(Result()) ? box->text() : QString());
        return out;
    }

    void ExpectNoOddMessages()
    {
        for (const plat::MsgRecord& m : answers.Shown())
            EXPECT_FALSE(LooksNonFinite(m.text)) << m.text.toStdString();
    }

    // The job walked to its result; then its records as a file, with every odd field set to
    // NaN, +infinity or -infinity in turn, a customer, a person and report rows.
    QString WriteOddJobFile(const WalkJob& walk)
    {
        auto* main = plat::Load<MainFrm>();
        main->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
        main->Si->trigger();
        WalkToPattern(main, walk);
        if (!HasFailure())
            WalkPattern(walk);
        Settle();
        EXPECT_NE(Result(), nullptr);
        if (HasFailure() || !Result())
            return QString();
        EXPECT_TRUE(answers.Shown().empty());
        golden = ResultTexts();

        JobState odd = Job();
        odd.Input.JobFileVersion = JobFileStamp;
        const float values[3] = {NaN, Inf, -Inf};
        int n = 0;
        for (const OddField& f : OddFields)
            f.at(odd) = values[n++ % 3];
        odd.Person.SelectionDay = std::numeric_limits<double>::quiet_NaN();
        const char* customer[7] = {"Borvik Machines", "Plant 2", "Assembly", "", "Ito", "03-1111", "03-2222"};
        for (int i = 0; i < 7; ++i)
            odd.Customer.CustomerData[i].Assign(QString::fromLatin1(customer[i]));
        const char* person[7] = {"Korvane", "Drive sales", "", "", "Sato", "06-3333", "06-4444"};
        for (int i = 0; i < 7; ++i)
            odd.Person.PersonData[i].Assign(QString::fromLatin1(person[i]));
        odd.Person.PersonData[7].Assign(QStringLiteral("SEL-0042"));
        odd.Person.AllInput = true;
        odd.Report.PrintOtherItem[1].Assign(QStringLiteral("Brake"));
        odd.Report.PrintOtherType[1].Assign(QStringLiteral("BK-7"));
        odd.Report.PrintComment.Assign(QStringLiteral("Keep this."));
        odd.Report.CommentFontName.Assign(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        const QString path = temp.filePath(QStringLiteral("odd.kvr"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(JobFileImage(odd));
        return path;
    }

    // File > Open on the shown wizard screen, then OK on every screen to the result; where a
    // screen shows a box empty or a profile cell other than the job's, the job's value is typed.
    void OpenAndWalkToResult(WizardForm* from, const QString& path, const WalkJob& walk)
    {
        answers.Clear();
        dialogs.Queue(plat::DialogAnswer::FilePath(path));
        PickFileMenuEntry(from, from->OldFile);
        ASSERT_TRUE(answers.Shown().empty()) << answers.Shown()[0].text.toStdString();
        ASSERT_EQ(Job().InputDoneFlags, DoneAll);
        auto* machine = Shown<MachineScreen>(QLatin1String(MachineTableFor(walk.machine).screen));
        ASSERT_NE(machine, nullptr);
        ExpectNoOddText(machine);
        // OK that goes on unloads the screen.
        const QPointer<MachineScreen> stays(machine);
        Press(machine->CmdOk);
        if (stays && stays->isVisible()) {
            // The gear ratio shows empty and OK asks for it.
            ExpectNoOddMessages();
            answers.Clear();
            ASSERT_NE(machine->TxtGDTrai[1], nullptr);
            if (machine->TxtGDTrai[0]->text().isEmpty())
                TypeAndTab(machine->TxtGDTrai[0], QStringLiteral("1"));
            TypeAndTab(machine->TxtGDTrai[1], walk.gearDenominator);
            Press(machine->CmdOk);
        }
        auto* series = Shown<FrmInvSer>(ScreenName::FrmInvSer);
        ASSERT_NE(series, nullptr);
        ExpectNoOddText(series);
        Press(series->CmdOK);
        auto* motor = Shown<FrmMotorSer>(ScreenName::FrmMotorSer);
        ASSERT_NE(motor, nullptr);
        ExpectNoOddText(motor);
        Press(motor->CmdOk);
        auto* pattern = Shown<FrmMovePtrn>(ScreenName::FrmMovePtrn);
        ASSERT_NE(pattern, nullptr);
        ExpectNoOddText(pattern);
        const QPointer<FrmMovePtrn> patternStays(pattern);
        Press(pattern->CmdOk);
        if (patternStays && patternStays->isVisible()) {
            // The angle box shows the stored angle empty and OK asks for it: typed, and the
            // pattern clicked again (a click into the angle box picks the inclined pattern).
            ExpectNoOddMessages();
            answers.Clear();
            EXPECT_TRUE(pattern->TxtTrai[0]->text().isEmpty());
            TypeAndTab(pattern->TxtTrai[0], QStringLiteral("0"));
            Press(pattern->OptMovePtrn[size_t(walk.pattern)]);
            Press(pattern->CmdOk);
        }
        auto* profile = Shown<FrmDrvPtrn>(ScreenName::FrmDrvPtrn);
        ASSERT_NE(profile, nullptr);
        ExpectNoOddText(profile);
        Press(profile->OptUnit[1]);
        for (int i : {6, 7, 14, 15, 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13}) {
            QLineEdit* cell = profile->TxtTrai[size_t(i)];
            const QString& text = walk.cells[size_t(i)];
            if (cell->isEnabled() && !text.isEmpty() && (cell->text() != text || BackColorOf(cell) == RequiredColor))
                TypeAndTab(cell, text);
        }
        ASSERT_FALSE(HasFailure());
        if (Job().Input.DriveKind == DriveServo)
            AcceptConditionsWhenShown([this](DlgSelCondition* d) {
                ExpectNoOddText(d);
                for (int i = 0; i < 3; ++i)
                    if (d->TxtTrai[i]->isEnabled() && d->TxtTrai[i]->text().isEmpty())
                        TypeAndTab(d->TxtTrai[i], QString::fromLatin1(SelFactorTexts[i]));
            });
        Press(profile->CmdOk);
        Settle();
        ExpectNoOddMessages();
        ASSERT_NE(Result(), nullptr);
        ASSERT_TRUE(Result()->isVisible());
        ExpectNoOddText(Result());
        EXPECT_EQ(ResultTexts(), golden) << Result()->LblErr->text().toStdString();
    }

    // A page of the result (opened by `open`, or shown already): its texts, then Print into a PDF and its text; then Back.
    void VisitPrintedPage(QPushButton* open, QLatin1String name, bool backAfterPrint)
    {
        SCOPED_TRACE(name.data());
        if (open)
            Press(open);
        plat::Form* page = ShownForm(name);
        ASSERT_NE(page, nullptr);
        ExpectNoOddText(page);
        const QString pdf = temp.filePath(QString(name) + QStringLiteral(".pdf"));
        dialogs.Queue(plat::DialogAnswer::Pdf(pdf));
        Press(Button(page, QLatin1String("CmdPrint")));
        const QString text = PdfText(pdf);
        EXPECT_FALSE(text.trimmed().isEmpty());
        EXPECT_FALSE(LooksNonFinite(text)) << text.toStdString();
        printed[QString(name)] = text;
        if (backAfterPrint)
            Press(Button(page, QLatin1String("CmdCancel")));
        ASSERT_NE(Result(), nullptr);
        EXPECT_TRUE(Result()->isVisible());
    }

    // The result's pages: calculation details, details of result, customer data and the
    // report page, each printed.
    void VisitEveryPage()
    {
        VisitPrintedPage(Result()->CmdCalcDtail, ScreenName::FrmDtCalc, true);
        VisitPrintedPage(Result()->CmdDtail, ScreenName::FrmDtResult, true);
        // Both show the drive the selection took.
        const QString drive = golden[0].left(golden[0].indexOf(QLatin1Char(' ')));
        EXPECT_TRUE(printed[QStringLiteral("FrmDtCalc")].contains(drive)) << drive.toStdString();
        EXPECT_TRUE(printed[QStringLiteral("FrmDtResult")].contains(drive)) << drive.toStdString();

        Press(Result()->CmdPrint);
        auto* customer = dynamic_cast<FrmFData*>(ShownForm(ScreenName::FrmFData));
        ASSERT_NE(customer, nullptr);
        ExpectNoOddText(customer);
        EXPECT_EQ(customer->TxtCtmr[0]->text(), QStringLiteral("Borvik Machines"));
        EXPECT_EQ(customer->TxtCslr[7]->text(), QStringLiteral("SEL-0042"));
        EXPECT_EQ(customer->DTPkr->Value(), QDate::currentDate()); // the stored day is no day
        EXPECT_TRUE(customer->CmdOk->isEnabled());
        Press(customer->CmdOk);
        auto* report = dynamic_cast<FrmPrint*>(ShownForm(ScreenName::FrmPrint));
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->TxtOtherItem[1]->text(), QStringLiteral("Brake"));
        EXPECT_EQ(report->TxtComment->Text(), QStringLiteral("Keep this."));
        EXPECT_TRUE(std::isfinite(report->TxtComment->font().pointSizeF()));
        EXPECT_GT(report->TxtComment->font().pointSizeF(), 0);
        VisitPrintedPage(nullptr, ScreenName::FrmPrint, false);
        for (const char* shown : {"Borvik Machines", "Korvane", "SEL-0042", "Brake", "BK-7", "Keep this."})
            EXPECT_TRUE(printed[QStringLiteral("FrmPrint")].contains(QLatin1String(shown))) << shown;
        ExpectNoOddMessages();
    }

    // Save from the result (the customer data screen's Save) and open the saved file again.
    void SaveAndOpenAgain(const WalkJob& walk)
    {
        Press(Result()->CmdSave);
        auto* customer = dynamic_cast<FrmFData*>(ShownForm(ScreenName::FrmFData));
        ASSERT_NE(customer, nullptr);
        const QString again = temp.filePath(QStringLiteral("odd again.kvr"));
        dialogs.Queue(plat::DialogAnswer::FilePath(again));
        Press(customer->CmdOk);
        ASSERT_TRUE(QFile::exists(again));
        EXPECT_TRUE(answers.Shown().empty());
        ASSERT_NE(Result(), nullptr);
        OpenAndWalkToResult(Result(), again, walk);
    }

    std::vector<QString> golden;
    std::map<QString, QString> printed;
};

TEST_F(OddValuesWalkTest, InverterJobWithValuesThatAreNotFiniteWalksToEveryPage)
{
    const WalkJob walk = CarrierCarWalk();
    const QString path = WriteOddJobFile(walk);
    ASSERT_FALSE(path.isEmpty());
    OpenAndWalkToResult(Result(), path, walk);
    ASSERT_FALSE(HasFailure());
    VisitEveryPage();
    ASSERT_FALSE(HasFailure());
    SaveAndOpenAgain(walk);
}

TEST_F(OddValuesWalkTest, ServoJobWithValuesThatAreNotFiniteWalksToEveryPage)
{
    const WalkJob walk = BallScrewWalk();
    const QString path = WriteOddJobFile(walk);
    ASSERT_FALSE(path.isEmpty());
    OpenAndWalkToResult(Result(), path, walk);
    ASSERT_FALSE(HasFailure());
    VisitEveryPage();
    ASSERT_FALSE(HasFailure());
    SaveAndOpenAgain(walk);
}

} // namespace
