// The motor series screen driven as a user would, on an offscreen window, over the fixture
// catalogue (MotorFilterFixture.h): the boxes narrow, OK and Back store the choice, a screen
// loaded again restores it, and no sequence of choices leaves a box on an entry that is gone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <limits>
#include <random>

#include "MotorFilterFixture.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Twips.h"
#include "series/FrmMotorSer.h"
#include "job/CapacitySource.h"
#include "series/MotorSeriesRegistry.h"
#include "series/SeriesRegistry.h"
#include "frame/ScreenRegistry.h"
#include "frame/ScreenFrame.h"

using namespace motorfixture;

namespace {

// Stand-ins for the neighbouring screens.
const char* const NeighbourNames[] = {"FrmInvSer", "FrmMovePtrn", "FrmResult"};

template <int N>
class Neighbour : public plat::Form {
public:
    Neighbour() { setObjectName(QString::fromLatin1(NeighbourNames[N])); }
};

template <int N>
void RegisterNeighbour()
{
    // Only a factory is registered; the form is made when the screen is first asked for, which
    // lets a test check that a neighbour was never loaded. The cast gives the lambda the return
    // type plat::Form*.
    RegisterScreen(QString::fromLatin1(NeighbourNames[N]),
                   [] { return static_cast<plat::Form*>(plat::Load<Neighbour<N>>()); });
}

QStringList Entries(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

class MotorSerScreen : public MotorFixtureTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first: it resets the program state, which would wipe the job
        // values set below.
        MotorFixtureTest::SetUp();
        RegisterMotorSeriesScreen();
        RegisterNeighbour<0>();
        RegisterNeighbour<1>();
        RegisterNeighbour<2>();
        JobInputRec& in = Job().Input;
        in.MachineType = MachineCarrierCar;
        in.DriveKind = 1;
        // 2 is the 200 V supply, which leaves only the first supply button to choose; a test for
        // 400 V puts 3 here. A capacity of -1 is the drive's "Automatic".
        in.SupplyVoltage = 2;
        in.DriveSeries = QStringLiteral("Inv");
        in.DriveCapacity = -1;
        in.SeriesIndex = 0;
        CurFormName().clear();
    }
    void TearDown() override
    {
        // The forms are closed before the base class resets the program state they work on.
        CloseAll();
        // The real drive series screen again for the tests that follow.
        RegisterSeriesScreens();
        MotorFixtureTest::TearDown();
    }
    static void CloseAll()
    {
        // The flag marks the unloading as the program's own and not the user's, and has to be off
        // again before a test goes on, since it is part of the program-wide job state.
        Job().UnloadByCode = true;
        for (plat::Form* f : plat::Forms())
            plat::Unload(f);
        Job().UnloadByCode = false;
        // A deletion put off with deleteLater waits for an event loop, and these tests don't
        // return to one, so it is carried out here; otherwise such objects would live on into the
        // next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows the screen and makes its window active, since a Qt widget has the focus only in the
    // active window and the tests of typing depend on hasFocus. On a wrong or null form it records
    // a failure and returns null, so callers check the pointer before they use it.
    FrmMotorSer* Open()
    {
        auto* f = dynamic_cast<FrmMotorSer*>(LoadScreen(QStringLiteral("FrmMotorSer")));
        EXPECT_NE(f, nullptr);
        if (f) {
            f->Show();
            QApplication::setActiveWindow(f);
        }
        return f;
    }
    // Unloaded and loaded again, as after a job file was opened (the step stays done).
    FrmMotorSer* Reopen(FrmMotorSer* f)
    {
        // The old pointer is dead after this; tests carry on with the returned one. The job and
        // its done flags are left alone, so the new screen restores the stored choice.
        Job().UnloadByCode = true;
        plat::Unload(f);
        Job().UnloadByCode = false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Open();
    }
    // A choice from the drop-down list, as the user makes it.
    static void Pick(QComboBox* box, const QString& text)
    {
        // The text is looked up first so that a choice the user couldn't make fails with the box's
        // real entries in the message. The ASSERT leaves only this function, not the test that
        // called it.
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString() << " not in " << Entries(box).join(QLatin1Char('|')).toStdString();
        // setCurrentIndex alone doesn't emit activated, which Qt keeps for the user's own choice.
        // The signal is therefore sent by hand, and after the index has changed, so that a handler
        // sees the new entry.
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    static void Pick(QComboBox* box, const char* text) { Pick(box, QString::fromUtf8(text)); }
    // Clicks into the box, which selects its whole text (in a box that has the focus already
    // the click only places the caret, so there the keys select the text), types and presses
    // Enter.
    static void Type(QLineEdit* box, const char* text)
    {
        const bool had = box->hasFocus();
        QTest::mouseClick(box, Qt::LeftButton);
        if (had) {
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        }
        QTest::keyClicks(box, QString::fromLatin1(text));
        QTest::keyClick(box, Qt::Key_Return);
    }
    static void PolesUp(FrmMotorSer* f) { QTest::keyClick(f->UpDown1, Qt::Key_Up); }
    static void PolesDown(FrmMotorSer* f) { QTest::keyClick(f->UpDown1, Qt::Key_Down); }

    // Every box stands on an entry it holds, and the program-wide values follow the boxes.
    static void ExpectConsistent(FrmMotorSer* f, const std::string& where)
    {
        const int cap = f->CmbCap->currentIndex();
        const int series = f->CmbMotorSer->currentIndex();
        // The capacity box always has an entry, "Automatic" at the least, whereas the series box
        // may stand at -1 when no series is chosen, and then OK has to be disabled.
        ASSERT_GE(cap, 0) << where;
        ASSERT_LT(cap, f->CmbCap->count()) << where;
        ASSERT_LT(series, f->CmbMotorSer->count()) << where;
        ASSERT_GE(series, -1) << where;
        EXPECT_EQ(f->CmdOk->isEnabled(), series >= 0) << where;
        EXPECT_EQ(f->TxtPole->text(), QString::number(f->ShownPoles())) << where;
        // The controls show the logic's state.
        EXPECT_EQ(Entries(f->CmbCap), f->Logic.CmbCap.Items) << where;
        EXPECT_EQ(cap, f->Logic.CmbCap.Index) << where;
        EXPECT_EQ(Entries(f->CmbMotorSer), f->Logic.CmbMotorSer.Items) << where;
        EXPECT_EQ(series, f->Logic.CmbMotorSer.Index) << where;
        if (Job().Input.DriveKind == 2 || f->Logic.OthersMode)
            return;
        EXPECT_EQ(Series().MotorSeriesSel, series) << where;
        // MotorCapSel is -1 exactly while the box stands on its first entry, "Automatic". With a
        // catalogue motor for an inverter the box also holds at least one capacity, as a pole
        // count without motors is refused.
        EXPECT_EQ(Series().MotorCapSel == -1, cap == 0) << where;
        EXPECT_GE(f->CmbCap->count(), 2) << where;
    }

    // Takes the place of the message boxes and keeps what they showed. The list grows until it is
    // cleared, so a test that counts messages calls Clear before the next one.
    plat::ScriptedAnswerer answers_;
};

TEST_F(MotorSerScreen, NewInverterJobAndTheBoxesNarrowEachOther)
{
    FrmMotorSer* f = Open();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Korvane Dravix - Motor series - FILE1"));
    EXPECT_EQ(f->TxtPole->text(), QStringLiteral("4"));
    EXPECT_EQ(f->CmbCap->currentText(), QStringLiteral("Automatic"));
    EXPECT_EQ(f->CmbMotorSer->currentIndex(), -1);
    EXPECT_FALSE(f->CmdOk->isEnabled());
    EXPECT_TRUE(f->OptSouPow[0]->isChecked());
    EXPECT_FALSE(f->OptSouPow[1]->isEnabled());
    EXPECT_FALSE(f->FraOther->isVisible());
    EXPECT_EQ(Entries(f->CmbMotorSer), L({"Mx", "My", "Others"}));
    EXPECT_EQ(Entries(f->CmbCap), L({"Automatic", "0.4", "0.75", "1.5", "2.2", "3.7"}));
    EXPECT_EQ(f->CmbCap->itemData(0).toInt(), -1);
    EXPECT_EQ(f->CmbCap->itemData(1).toInt(), 0);

    // At 200 V only Mx has a 3.7 motor, so My leaves the box. A capacity alone is not enough for
    // OK, which stays disabled until a series is picked.
    Pick(f->CmbCap, "3.7");
    EXPECT_EQ(Series().MotorCapSel, 0);
    EXPECT_EQ(Entries(f->CmbMotorSer), L({"Mx", "Others"}));
    EXPECT_FALSE(f->CmdOk->isEnabled());
    Pick(f->CmbCap, "Automatic");
    Pick(f->CmbMotorSer, "My");
    EXPECT_TRUE(f->CmdOk->isEnabled());
    EXPECT_EQ(Series().MotorSeriesSel, 1);
    // Only My's capacities, while the series box still lists every series.
    EXPECT_EQ(Entries(f->CmbCap), L({"Automatic", "0.75", "1.5"}));
    EXPECT_EQ(Entries(f->CmbMotorSer), L({"Mx", "My", "Others"}));
    Pick(f->CmbCap, "1.5");
    ExpectConsistent(f, "My 1.5");

    QTest::mouseClick(f->CmdOk, Qt::LeftButton);
    const JobInputRec& in = Job().Input;
    EXPECT_EQ(in.MotorSeries.Text(), QStringLiteral("My"));
    // The series name is stored at a fixed length of 60 bytes and filled up with spaces: "My"
    // takes bytes 0 and 1, byte 2 is the first space. Text() gives the name without them.
    EXPECT_EQ(in.MotorSeries.Bytes().size(), 60);
    EXPECT_EQ(in.MotorSeries.Bytes().at(2), ' ');
    EXPECT_EQ(in.MotorSupply, 0);
    EXPECT_EQ(in.MotorPoles, 4);
    EXPECT_EQ(in.MotorCapacity, 1.5f);
    EXPECT_TRUE(Job().InputDoneFlags & DoneMotorSeries);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->Loaded()); // hidden: the selection reads its capacity box
    EXPECT_TRUE(LoadedForm(QStringLiteral("FrmMovePtrn"))->isVisible());

    // Loaded anew, it comes back as it was left.
    f = Reopen(f);
    EXPECT_EQ(f->CmbMotorSer->currentText(), QStringLiteral("My"));
    EXPECT_EQ(f->CmbCap->currentText(), QStringLiteral("1.5"));
    EXPECT_TRUE(f->CmdOk->isEnabled());
    ExpectConsistent(f, "restored");
}

TEST_F(MotorSerScreen, PoleCountsThatTheCatalogueRefuses)
{
    FrmMotorSer* f = Open();
    ASSERT_TRUE(f);
    PolesUp(f); // 6 poles: Mx has 1.5 and 2.2
    EXPECT_EQ(f->ShownPoles(), 6);
    EXPECT_EQ(Entries(f->CmbCap), L({"Automatic", "1.5", "2.2"}));
    EXPECT_EQ(Entries(f->CmbMotorSer), L({"Mx", "Others"}));
    PolesUp(f); // no 8-pole motor: back to 6
    EXPECT_EQ(f->ShownPoles(), 6);
    EXPECT_EQ(f->Logic.PrevPoles, 6);
    EXPECT_EQ(Entries(f->CmbCap), L({"Automatic", "1.5", "2.2"}));
    PolesDown(f);
    PolesDown(f); // 2 poles: "-" and "reports" hide 0.4 and 0.75
    EXPECT_EQ(f->ShownPoles(), 2);
    EXPECT_EQ(Entries(f->CmbCap), L({"Automatic", "1.5", "2.2", "3.7"}));
    PolesUp(f);

    // With My chosen, neither 6 nor 8 poles exist: the count stays at 4 and so does My.
    Pick(f->CmbMotorSer, "My");
    PolesUp(f);
    EXPECT_EQ(f->ShownPoles(), 4);
    EXPECT_EQ(f->CmbMotorSer->currentText(), QStringLiteral("My"));
    ExpectConsistent(f, "My at 4");
    // A refused step down returns to the count it came from.
    Pick(f->CmbMotorSer, "Mx");
    Pick(f->CmbCap, "3.7");
    // Mx has 3.7 with 2 and 4 poles only, so the step up to 6 is refused and the step down to 2
    // keeps both choices.
    PolesUp(f);
    EXPECT_EQ(f->ShownPoles(), 4);
    PolesDown(f);
    EXPECT_EQ(f->ShownPoles(), 2);
    EXPECT_EQ(f->CmbCap->currentText(), QStringLiteral("3.7"));
    ExpectConsistent(f, "Mx 3.7 at 2");

    QTest::mouseClick(f->CmdOk, Qt::LeftButton);
    EXPECT_EQ(Job().Input.MotorPoles, 2);
    f = Reopen(f);
    EXPECT_EQ(f->ShownPoles(), 2);
    EXPECT_EQ(f->CmbMotorSer->currentText(), QStringLiteral("Mx"));
    EXPECT_EQ(f->CmbCap->currentText(), QStringLiteral("3.7"));
}

TEST_F(MotorSerScreen, OthersMotorInSiUnits)
{
    FrmMotorSer* f = Open();
    ASSERT_TRUE(f);
    Pick(f->CmbMotorSer, "Others");
    EXPECT_TRUE(f->Logic.OthersMode);
    EXPECT_TRUE(f->FraOther->isVisible());
    EXPECT_FALSE(f->CmbCap->isEnabled());
    // The capacity box is of no use to a motor outside the catalogue: it is disabled and
    // CmbCapDummy shows. OK is enabled before anything is entered and checks the inputs when it is
    // clicked.
    EXPECT_TRUE(f->CmbCapDummy->isVisible());
    EXPECT_TRUE(f->CmdOk->isEnabled());
    EXPECT_EQ(f->LblTrai[0]->text(), QStringLiteral("Moment of inertia :"));
    EXPECT_EQ(f->LblUnit[0]->text(), QStringLiteral("kg·m²"));
    EXPECT_EQ(f->LblUnit[1]->text(), QStringLiteral("N·m"));
    EXPECT_EQ(f->TxtTrai[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(Entries(f->CmbOtherCap), L({"0.4", "0.75", "2.2"}));

    // OK without both inputs and a capacity stores nothing.
    QTest::mouseClick(f->CmdOk, Qt::LeftButton);
    ASSERT_EQ(answers_.Shown().size(), 1u);
    EXPECT_EQ(answers_.Shown()[0].text, QStringLiteral("\rPlease input a necessary item"));
    EXPECT_EQ(answers_.Shown()[0].title, QStringLiteral("Input error"));
    EXPECT_EQ(answers_.Shown()[0].icon, plat::MsgIcon::Information);
    EXPECT_FALSE(Job().InputDoneFlags & DoneMotorSeries);

    Type(f->TxtTrai[0], "0.12346");
    EXPECT_EQ(f->LblInputMsg->text(), QStringLiteral("Input range of moment of inertia : 1E-05 - 99.99999"));
    EXPECT_TRUE(f->FrmInput1->isVisible()); // Enter keeps the hint
    EXPECT_EQ(f->TxtTrai[0]->text(), QStringLiteral("0.12346"));
    // Bit 0 is set once the inertia is accepted, bit 1 once the torque is. The background follows
    // the bits: the torque box keeps the colour of a box still to be filled in.
    EXPECT_EQ(f->Logic.OtherEnteredMask, 1);
    EXPECT_EQ(f->TxtTrai[0]->palette().color(QPalette::Base), plat::VbColor(0x80000005));
    EXPECT_EQ(f->TxtTrai[1]->palette().color(QPalette::Base), plat::VbColor(0x0080FFFF));

    // Out of range: the message, and the focus stays in the box.
    answers_.Clear();
    // 10000 is just above the upper limit 9999.99. The refused box then holds the focus, and OK
    // and Exit both stop at its check: OK stores nothing and Exit brings the message again.
    Type(f->TxtTrai[1], "10000");
    EXPECT_EQ(f->LblInputMsg->text(), QStringLiteral("Input range of rated torque : 0.01 - 9999.99"));
    ASSERT_EQ(answers_.Shown().size(), 1u);
    EXPECT_EQ(answers_.Shown()[0].title, QStringLiteral("Input error"));
    QTest::mouseClick(f->CmdOk, Qt::LeftButton); // refused by the box's check
    EXPECT_TRUE(f->TxtTrai[1]->hasFocus());
    EXPECT_FALSE(Job().InputDoneFlags & DoneMotorSeries);
    // Exit checks the box first, like any button of this screen: the refusal comes again and
    // the exit question does not.
    answers_.Clear();
    QTest::mouseClick(f->CmdEnd, Qt::LeftButton);
    ASSERT_EQ(answers_.Shown().size(), 1u);
    EXPECT_EQ(answers_.Shown()[0].title, QStringLiteral("Input error"));
    EXPECT_TRUE(f->TxtTrai[1]->hasFocus());
    EXPECT_TRUE(f->Loaded());
    EXPECT_TRUE(f->FrmInput1->isVisible());
    answers_.Clear();
    // Torque is rounded to two decimals, 3.456 to 3.46, and the rounded value is what OK stores
    // further down. The mask becomes 1 + 2 = 3.
    Type(f->TxtTrai[1], "3.456");
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("3.46"));
    EXPECT_EQ(f->Logic.OtherEnteredMask, 3);
    QTest::mouseClick(f->CmdOk, Qt::LeftButton); // still no capacity
    ASSERT_EQ(answers_.Shown().size(), 1u);
    EXPECT_EQ(answers_.Shown()[0].text, QStringLiteral("\rPlease input a necessary item"));
    EXPECT_FALSE(f->FrmInput1->isVisible()); // the box was left with a valid value
    Pick(f->CmbOtherCap, "0.75");
    // 0 means that a capacity is chosen, not which: 0.75 stands at position 1 of the box. Before a
    // choice the value is -1.
    EXPECT_EQ(f->Logic.OtherCapChosen, 0);
    QTest::mouseClick(f->CmdOk, Qt::LeftButton);

    const JobInputRec& in = Job().Input;
    EXPECT_EQ(in.MotorSeries.Text(), QStringLiteral("Others"));
    EXPECT_EQ(in.MotorCapacity, 0.75f);
    EXPECT_EQ(in.OtherMotorData[0], 0.12346f);
    EXPECT_EQ(in.OtherMotorData[1], 3.46f);
    EXPECT_EQ(in.OtherMotorInMask, 3);
    EXPECT_EQ(in.MotorPoles, 4);
    EXPECT_FALSE(f->isVisible());

    f = Reopen(f);
    EXPECT_TRUE(f->Logic.OthersMode);
    EXPECT_TRUE(f->FraOther->isVisible());
    EXPECT_EQ(f->CmbMotorSer->currentText(), QStringLiteral("Others"));
    EXPECT_EQ(f->TxtTrai[0]->text(), QStringLiteral("0.12346"));
    EXPECT_EQ(f->TxtTrai[1]->text(), QStringLiteral("3.46"));
    EXPECT_EQ(f->CmbOtherCap->currentText(), QStringLiteral("0.75"));
    EXPECT_EQ(f->Logic.OtherEnteredMask, 3);
    EXPECT_EQ(f->TxtTrai[1]->palette().color(QPalette::Base), plat::VbColor(0x80000005));
    EXPECT_FALSE(f->CmbCap->isEnabled());
}

TEST_F(MotorSerScreen, OthersMotorInMksUnitsAndBackWithoutCapacity)
{
    Job().Input.SiUnits = false;
    FrmMotorSer* f = Open();
    ASSERT_TRUE(f);
    // In MKS units the untouched box shows 0.0001, the lower end of its range, and not 0 as in SI.
    // It still counts as not entered until a value is typed.
    EXPECT_EQ(f->TxtTrai[0]->text(), QStringLiteral("0.0001"));
    Pick(f->CmbMotorSer, "Others");
    EXPECT_EQ(f->LblTrai[0]->text(), QStringLiteral("Motor inertia :"));
    EXPECT_EQ(f->LblUnit[0]->text(), QStringLiteral("kgf·m²"));
    EXPECT_EQ(f->LblUnit[1]->text(), QStringLiteral("kgf·m"));
    Type(f->TxtTrai[0], "0.00004"); // below the MKS minimum once rounded to four decimals
    ASSERT_EQ(answers_.Shown().size(), 1u);
    EXPECT_EQ(f->LblInputMsg->text(), QStringLiteral("Input range of motor inertia : 0.0001 - 99.9999"));
    EXPECT_EQ(f->Logic.OtherEnteredMask, 0);
    Type(f->TxtTrai[0], "0.25");
    Type(f->TxtTrai[1], "1.5");
    EXPECT_EQ(f->Logic.OtherEnteredMask, 3);

    // Back stores the values as typed, in the units shown, and no capacity as -1.
    QTest::mouseClick(f->CmdCancel, Qt::LeftButton);
    const JobInputRec& in = Job().Input;
    EXPECT_EQ(in.MotorSeries.Text(), QStringLiteral("Others"));
    EXPECT_EQ(in.OtherMotorData[0], 0.25f);
    EXPECT_EQ(in.OtherMotorData[1], 1.5f);
    // Back has no check for complete input, unlike OK: the choice is stored with -1 in place of a
    // capacity and the step counts as done. The form is unloaded, where OK only hides it, so Open
    // and not Reopen follows.
    EXPECT_EQ(in.MotorCapacity, -1.0f);
    EXPECT_TRUE(Job().InputDoneFlags & DoneMotorSeries);
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmMotorSer")), nullptr);
    EXPECT_TRUE(LoadedForm(QStringLiteral("FrmInvSer"))->isVisible());

    f = Open();
    EXPECT_TRUE(f->Logic.OthersMode);
    EXPECT_EQ(f->TxtTrai[0]->text(), QStringLiteral("0.25"));
    EXPECT_EQ(f->Logic.OtherCapChosen, -1);
    EXPECT_EQ(f->CmbOtherCap->currentIndex(), -1);
}

TEST_F(MotorSerScreen, OthersKeepsItsOwnPoleCount)
{
    FrmMotorSer* f = Open();
    ASSERT_TRUE(f);
    Pick(f->CmbMotorSer, "Mx");
    PolesUp(f);
    EXPECT_EQ(f->ShownPoles(), 6);
    Pick(f->CmbMotorSer, "Others");
    EXPECT_EQ(f->ShownPoles(), 4); // 4 at first with "Others"
    PolesUp(f);
    PolesUp(f);
    EXPECT_EQ(f->ShownPoles(), 8); // no catalogue check for a motor of one's own
    // The two modes keep separate counts: Mx returns to its 6 and "Others" later to its 8, so
    // neither may write over the other's. Under the catalogue's check 8 poles would have been
    // refused for Mx.
    Pick(f->CmbMotorSer, "Mx");
    EXPECT_EQ(f->ShownPoles(), 6);
    EXPECT_FALSE(f->FraOther->isVisible());
    EXPECT_TRUE(f->CmbCap->isEnabled());
    ExpectConsistent(f, "Mx again");
    Pick(f->CmbMotorSer, "Others");
    EXPECT_EQ(f->ShownPoles(), 8);
}

TEST_F(MotorSerScreen, FourHundredVoltDriveAndFanGoesToTheResult)
{
    // 3 selects the 400 V supply, which only My's 5.5 motor serves on this drive. The "Others"
    // list turns to the second flag, so 0.4 drops out while 1.5 and 3.7 come in.
    Job().Input.SupplyVoltage = 3;
    Job().Input.MachineType = MachineFan;
    FrmMotorSer* f = Open();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->OptSouPow[0]->isEnabled());
    EXPECT_TRUE(f->OptSouPow[1]->isChecked());
    EXPECT_EQ(Entries(f->CmbMotorSer), L({"My", "Others"}));
    EXPECT_EQ(Entries(f->CmbCap), L({"Automatic", "5.5"}));
    Pick(f->CmbMotorSer, "Others");
    EXPECT_EQ(Entries(f->CmbOtherCap), L({"0.75", "1.5", "2.2", "3.7"}));
    Pick(f->CmbMotorSer, "My");
    QTest::mouseClick(f->CmdOk, Qt::LeftButton);
    EXPECT_EQ(Job().Input.MotorSupply, 1);
    EXPECT_EQ(Job().Input.MotorCapacity, -1.0f);
    EXPECT_TRUE(LoadedForm(QStringLiteral("FrmResult"))->isVisible());
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmMovePtrn")), nullptr);
}

TEST_F(MotorSerScreen, DriveCapacityGivesTheLadder)
{
    Job().Input.DriveCapacity = 5.5f;
    FrmMotorSer* f = Open();
    ASSERT_TRUE(f);
    // 5.5 is the third slot, with 2.2 and 3.7 below it and 11 above. At 200 V Mx has the two lower
    // ones; 5.5 is a 400 V motor, and 11 is on "Other".
    EXPECT_EQ(Series().MotorCapCand, (std::array<float, 4>{2.2f, 3.7f, 5.5f, 11.0f}));
    EXPECT_EQ(Entries(f->CmbMotorSer), L({"Mx", "Others"}));
    EXPECT_EQ(Entries(f->CmbCap), L({"Automatic", "2.2", "3.7"}));
    Pick(f->CmbMotorSer, "Others");
    EXPECT_EQ(Entries(f->CmbOtherCap), L({"2.2"}));
}

TEST_F(MotorSerScreen, StaleStoredChoiceOpensWithNothingChosen)
{
    // The step counts as done, but each stored value fails against the catalogue or the drive. The
    // screen has to fall back value by value: no series, "Automatic", 4 poles and the 200 V
    // button.
    JobInputRec& in = Job().Input;
    in.MotorSeries = QStringLiteral("Gone");
    in.MotorCapacity = 30;
    in.MotorPoles = 7; // not a pole count
    in.MotorSupply = 1; // not what a 200 V drive allows
    Job().InputDoneFlags = DoneAll;
    FrmMotorSer* f = Open();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->CmbMotorSer->currentIndex(), -1);
    EXPECT_EQ(f->CmbCap->currentText(), QStringLiteral("Automatic"));
    EXPECT_EQ(f->ShownPoles(), 4);
    EXPECT_TRUE(f->OptSouPow[0]->isChecked());
    ExpectConsistent(f, "stale");
}

// "Others" values that aren't finite in an opened job show as empty boxes that count as not
// entered, whatever the stored mask says, in either unit system: OK asks for them and stores
// nothing; typed, they are stored.
TEST_F(MotorSerScreen, OthersValuesThatAreNotFiniteOpenAsBoxesStillToBeEntered)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        int box;
        float value;
        bool si;
    } cases[] = {{0, nan, true}, {1, inf, true}, {0, -inf, false}, {1, nan, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "box " << c.box << " value " << c.value << " SI " << c.si);
        // The screen of the round before is still loaded, hidden after its OK, and would otherwise
        // be found instead of one that reads the new job values.
        CloseAll();
        answers_.Clear();
        JobInputRec& in = Job().Input;
        in.SiUnits = c.si;
        in.MotorSeries = QStringLiteral("Others");
        in.MotorCapacity = 0.75f;
        in.MotorPoles = 4;
        in.OtherMotorData = {0.25f, 1.5f};
        in.OtherMotorData[size_t(c.box)] = c.value;
        in.OtherMotorInMask = 3; // both entered, as the file says
        Job().InputDoneFlags = DoneAll;
        FrmMotorSer* f = Open();
        ASSERT_TRUE(f);
        ASSERT_TRUE(f->Logic.OthersMode);
        EXPECT_EQ(f->TxtTrai[c.box]->text(), QString());
        EXPECT_EQ(f->TxtTrai[1 - c.box]->text(), c.box == 0 ? QStringLiteral("1.5") : QStringLiteral("0.25"));
        // Only the bit of the other box may survive: for box 0 that is 1 << 1 = 2, for box 1 it is
        // 1 << 0 = 1, although the job says 3.
        EXPECT_EQ(f->Logic.OtherEnteredMask, 1 << (1 - c.box));
        EXPECT_EQ(f->TxtTrai[c.box]->palette().color(QPalette::Base), plat::VbColor(0x0080FFFF));
        EXPECT_EQ(f->CmbOtherCap->currentText(), QStringLiteral("0.75"));

        QTest::mouseClick(f->CmdOk, Qt::LeftButton);
        ASSERT_EQ(answers_.Shown().size(), 1u);
        EXPECT_EQ(answers_.Shown()[0].text, QStringLiteral("\rPlease input a necessary item"));
        EXPECT_TRUE(f->isVisible());
        // The refused OK must leave the job as it was. A NaN is not equal to itself, so isfinite
        // does the check instead of a comparison.
        EXPECT_FALSE(std::isfinite(Job().Input.OtherMotorData[size_t(c.box)]));

        answers_.Clear();
        Type(f->TxtTrai[c.box], "0.5");
        QTest::mouseClick(f->CmdOk, Qt::LeftButton);
        EXPECT_TRUE(answers_.Shown().empty());
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(Job().Input.OtherMotorData[size_t(c.box)], 0.5f);
        EXPECT_EQ(Job().Input.OtherMotorInMask, 3);
    }
}

TEST_F(MotorSerScreen, NoChoiceSequenceLeavesABoxOnAMissingEntry)
{
    for (float d : {-1.0f, 3.7f}) {
        Job().Input.DriveCapacity = d;
        FrmMotorSer* f = Open();
        ASSERT_TRUE(f);
        // The fixed seed makes each run take the same choices, so the step number in a failure
        // message leads back to the same state.
        std::mt19937 random(7);
        for (int step = 0; step < 250; ++step) {
            const int action = static_cast<int>(random() % 4);
            std::string what = "d " + std::to_string(d) + " step " + std::to_string(step) + " action " +
                               std::to_string(action);
            // An action that isn't possible, such as a capacity while "Others" has the box
            // disabled, does nothing, and the state is checked all the same.
            if (action == 0 && f->CmbMotorSer->count() > 0) {
                Pick(f->CmbMotorSer, f->CmbMotorSer->itemText(static_cast<int>(random() % f->CmbMotorSer->count())));
            } else if (action == 1 && f->CmbCap->isEnabled()) {
                Pick(f->CmbCap, f->CmbCap->itemText(static_cast<int>(random() % f->CmbCap->count())));
            } else if (action == 2) {
                PolesUp(f);
            } else if (action == 3) {
                PolesDown(f);
            }
            what += " poles " + std::to_string(f->ShownPoles()) + " series " +
                    f->CmbMotorSer->currentText().toStdString() + " cap " + f->CmbCap->currentText().toStdString();
            ExpectConsistent(f, what);
            // The ASSERTs in Pick and ExpectConsistent leave only those helpers, so the test stops
            // itself here at the first bad step instead of repeating the failure for the rest.
            if (::testing::Test::HasFailure())
                return;
        }
        CloseAll();
        Job().InputDoneFlags = 0;
    }
}

// The same screen for an amplifier: the inherited set-up fills in an inverter job first, and the
// values that differ are then replaced, so the order of the two can't be turned round.
class ServoMotorSerScreen : public MotorSerScreen {
protected:
    void SetUp() override
    {
        MotorSerScreen::SetUp();
        JobInputRec& in = Job().Input;
        in.MachineType = MachineTable;
        in.DriveKind = 2;
        in.DriveSeries = QStringLiteral("Amp");
        in.DriveCapacity = 0.4f;
    }
};

TEST_F(ServoMotorSerScreen, SeriesAndCapacitiesAroundTheAmplifier)
{
    FrmMotorSer* f = Open();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->FrmPole->isVisible());
    EXPECT_FALSE(f->FrmPow->isVisible());
    EXPECT_FALSE(f->FraOther->isVisible());
    EXPECT_EQ(f->CmbMotorSer->width(), plat::ToPixelsX(5750));
    EXPECT_EQ(Series().MotorSrvRecFirst, 1);
    EXPECT_EQ(Series().MotorSrvRecLast, 9);
    EXPECT_EQ(Entries(f->CmbMotorSer), L({"SA", "SB"}));
    EXPECT_EQ(Entries(f->CmbCap), L({"Automatic", "0.2", "0.4", "0.75"}));
    EXPECT_FALSE(f->CmdOk->isEnabled());

    // SA's 0.75 motor refuses the smaller amplifier, which leaves SB. Once SB is picked the
    // capacity box has SB's own motors, and the chosen 0.75 survives because it is one of them.
    Pick(f->CmbCap, "0.75");
    EXPECT_EQ(Entries(f->CmbMotorSer), L({"SB"}));
    Pick(f->CmbMotorSer, "SB");
    EXPECT_TRUE(f->CmdOk->isEnabled());
    EXPECT_EQ(Entries(f->CmbCap), L({"Automatic", "0.4", "0.75"}));
    EXPECT_EQ(f->CmbCap->currentText(), QStringLiteral("0.75"));
    // "Automatic" lifts the capacity's hold on the series box: SA returns, and SB must stay chosen
    // although its position moves from 0 to 1.
    Pick(f->CmbCap, "Automatic");
    EXPECT_EQ(Entries(f->CmbMotorSer), L({"SA", "SB"}));
    EXPECT_EQ(f->CmbMotorSer->currentText(), QStringLiteral("SB"));
    Pick(f->CmbCap, "0.75");
    ExpectConsistent(f, "SB 0.75");

    QTest::mouseClick(f->CmdOk, Qt::LeftButton);
    const JobInputRec& in = Job().Input;
    EXPECT_EQ(in.MotorSeries.Text(), QStringLiteral("SB"));
    EXPECT_EQ(in.MotorCapacity, 0.75f);
    EXPECT_EQ(in.MotorPoles, -1);
    EXPECT_TRUE(LoadedForm(QStringLiteral("FrmMovePtrn"))->isVisible());

    f = Reopen(f);
    EXPECT_EQ(f->CmbMotorSer->currentText(), QStringLiteral("SB"));
    EXPECT_EQ(f->CmbCap->currentText(), QStringLiteral("0.75"));
    EXPECT_EQ(Entries(f->CmbCap), L({"Automatic", "0.4", "0.75"}));
    EXPECT_TRUE(f->CmdOk->isEnabled());

    Pick(f->CmbCap, "Automatic");
    QTest::mouseClick(f->CmdCancel, Qt::LeftButton);
    EXPECT_EQ(in.MotorCapacity, -1.0f);
    EXPECT_EQ(Series().MotorCapSel, -1);
    EXPECT_TRUE(LoadedForm(QStringLiteral("FrmInvSer"))->isVisible());
}

TEST_F(ServoMotorSerScreen, SelectionReadsTheCapacityBoxOfAHiddenScreen)
{
    // As after a job file was opened: the step is done and the screen is not loaded.
    JobInputRec& in = Job().Input;
    in.MotorSeries = QStringLiteral("SA");
    in.MotorCapacity = -1;
    Job().InputDoneFlags = DoneAll;
    // Asking for the entries loads the screen if it isn't there, without showing it. The stored SA
    // is restored on the way, so the list holds SA's capacities and not those of all series.
    EXPECT_EQ(MotorCapacityEntries(), L({"Automatic", "0.2", "0.4"}));
    auto* f = dynamic_cast<FrmMotorSer*>(LoadedForm(QStringLiteral("FrmMotorSer")));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->CmbMotorSer->currentText(), QStringLiteral("SA"));
    EXPECT_EQ(Entries(f->CmbCap), L({"Automatic", "0.2", "0.4"}));
    EXPECT_EQ(Series().MotorSrvRecFirst, 1);
    EXPECT_EQ(Series().MotorSrvRecLast, 9);
}

TEST_F(ServoMotorSerScreen, NoChoiceSequenceLeavesABoxOnAMissingEntry)
{
    for (float d : {0.4f, -1.0f}) {
        Job().Input.DriveCapacity = d;
        FrmMotorSer* f = Open();
        ASSERT_TRUE(f);
        std::mt19937 random(11);
        for (int step = 0; step < 150; ++step) {
            const bool series = random() % 2 == 0;
            QComboBox* box = series ? f->CmbMotorSer : f->CmbCap;
            // An empty box is skipped, as random() % 0 is undefined.
            if (box->count() > 0)
                Pick(box, box->itemText(static_cast<int>(random() % box->count())));
            const std::string what = "d " + std::to_string(d) + " step " + std::to_string(step);
            ExpectConsistent(f, what);
            // A chosen series offers the chosen capacity: choosing the series again keeps it.
            if (f->CmbMotorSer->currentIndex() >= 0 && f->CmbCap->currentIndex() > 0) {
                const QString cap = f->CmbCap->currentText();
                // Choosing the series again rebuilds the capacity box, which must find the same
                // capacity in its new list. Position 0 is left out above because "Automatic" is in
                // every list.
                Pick(f->CmbMotorSer, f->CmbMotorSer->currentText());
                EXPECT_EQ(f->CmbCap->currentText(), cap) << what;
            }
            if (::testing::Test::HasFailure())
                return;
        }
        CloseAll();
    }
}

} // namespace
