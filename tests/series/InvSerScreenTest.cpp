// The drive series screen driven as a user does, on the offscreen platform, over the fixture
// catalogue: the supply options, the two-level series list, the boxes, OK, Back and the
// restore from the job state.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <vector>

#include "SeriesFixture.h"
#include "platform/MsgBox.h"
#include "platform/Twips.h"
#include "series/FrmInvSer.h"
#include "frame/ScreenRegistry.h"
#include "frame/ScreenFrame.h"

using namespace seriesfixture;

namespace {

// Stand-ins for the machine screen before and the motor series screen after this one.
template <int N>
class StubScreen : public WizardForm {
public:
    // N picks the form name: 0 gives the machine stub and any other value the motor series stub.
    // Being a template, it makes two distinct types, so plat::Load can be asked for either one.
    StubScreen() : WizardForm(N == 0 ? QStringLiteral("FrmStubMachine") : QStringLiteral("FrmMotorSer")) {}
};

// Lets the effects of an input event finish before a test looks at them. The second call is needed
// because processEvents on its own does not deliver the DeferredDelete events of deleteLater, so a
// closed form could linger into the next step.
void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The point (-1, -1) means "not given" and is replaced by a spot that hits the widget; any other
// point is taken in the widget's own coordinates. Ends with Settle, so the caller can check the
// result at once.
void Click(QWidget* w, QPoint at = QPoint(-1, -1))
{
    if (at == QPoint(-1, -1))
        // An option button takes the click on its circle and caption only.
        at = qobject_cast<QRadioButton*>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    Settle();
}

// Moves the mouse onto the row (from beside it, so that a move is seen even when the mouse
// was there before).
void Hover(QListWidget* list, int row)
{
    // visualItemRect answers in viewport coordinates, which is why the moves go to the viewport
    // and not to the list itself.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseMove(list->viewport(), at + QPoint(3, 0));
    QTest::mouseMove(list->viewport(), at);
    Settle();
}

QStringList Items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out.append(box->itemText(i));
    return out;
}

QStringList Items(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// Builds the expected list for comparison with Items. QStringList equality covers count, order and
// text, so a box with one extra entry or a changed order fails as well.
QStringList L(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* s : items)
        out.append(QString::fromUtf8(s));
    return out;
}

// Gives the tests a wizard with a screen on either side: the machine stub is the current form that
// Back returns to, and the motor series stub is what OK goes on to. The tests call NewJob
// themselves before Open.
class InvSerScreenTest : public FixtureTest {
protected:
    void SetUp() override
    {
        FixtureTest::SetUp();
        RegisterScreen(QStringLiteral("FrmStubMachine"),
                       [] { return static_cast<plat::Form*>(plat::Load<StubScreen<0>>()); });
        RegisterScreen(QStringLiteral("FrmMotorSer"), [] { return static_cast<plat::Form*>(plat::Load<StubScreen<1>>()); });
        CurFormName() = QStringLiteral("FrmStubMachine");
        Job().InputDoneFlags = DoneMachine;
    }
    // Unloads what a test left open, last listed form first, with UnloadByCode raised for the
    // duration. The forms are walked in a copy of the list, so unloading cannot upset the
    // iteration. Settle runs before the base TearDown, so deferred deletions happen while the
    // fixture data still stands.
    void TearDown() override
    {
        Job().UnloadByCode = true;
        const auto forms = plat::Forms();
        for (auto it = forms.rbegin(); it != forms.rend(); ++it)
            plat::Unload(*it);
        Job().UnloadByCode = false;
        Settle();
        CurFormName().clear();
        FixtureTest::TearDown();
    }

    // Load alone leaves the form hidden, so it is shown and its exposure awaited before mouse and
    // key events are sent. The wait uses EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    FrmInvSer* Open()
    {
        FrmInvSer* f = plat::Load<FrmInvSer>();
        f->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        Settle();
        return f;
    }

    // Picks the item with that text as a user does with the keyboard: focus, arrow keys.
    static void Choose(QComboBox* box, const QString& text)
    {
        // findText gives -1 for a missing text, so the assertion stops the helper before it hunts
        // for an item that is not there. An ASSERT leaves only this function; the calling test
        // goes on with its next line.
        const int target = box->findText(text);
        ASSERT_GE(target, 0) << text.toStdString();
        box->setFocus();
        Settle();
        // When the item is already current no key would be needed, and the box would report no
        // choice. Stepping off and back makes it one; item 0 has nothing above it, so there the
        // order is Down, then Up.
        if (box->currentIndex() == target) {
            // The same item again: up and back down.
            if (target > 0) {
                QTest::keyClick(box, Qt::Key_Up);
                QTest::keyClick(box, Qt::Key_Down);
            } else {
                QTest::keyClick(box, Qt::Key_Down);
                QTest::keyClick(box, Qt::Key_Up);
            }
        }
        // One key per step towards the target: from -1 (nothing selected) to item 1 takes Down
        // twice. The guard ends the loop after 50 keys if the box stops following, and the text
        // check below then fails the test instead of hanging it.
        for (int guard = 0; box->currentIndex() != target && guard < 50; ++guard)
            QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        Settle();
        ASSERT_EQ(box->currentText(), text);
    }

    static QPoint RowCenter(QListWidget* list, int row)
    {
        return list->visualItemRect(list->item(row)).center();
    }

    // Opens the series list, hovers the series and clicks the entry (or the series itself
    // when entry is empty).
    static void PickSeries(FrmInvSer* f, const QString& series, const QString& entry = QString())
    {
        // Which branch is right depends on the series: one without entries must keep List2 hidden
        // and is chosen by the click itself, while one with entries must open List2 on hovering.
        // Passing no entry for a series that has entries therefore fails the expectation.
        Click(f->CmbInvSer);
        ASSERT_TRUE(f->List1->isVisible());
        const auto found = f->List1->findItems(series, Qt::MatchExactly);
        // Exactly one match is required, so a missing or doubled series is reported by name before
        // its row is used.
        ASSERT_EQ(found.size(), 1) << series.toStdString();
        const int row = f->List1->row(found.first());
        Hover(f->List1, row);
        if (entry.isEmpty()) {
            EXPECT_FALSE(f->List2->isVisible());
            Click(f->List1->viewport(), RowCenter(f->List1, row));
            return;
        }
        ASSERT_TRUE(f->List2->isVisible());
        const auto e = f->List2->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(e.size(), 1) << entry.toStdString();
        Click(f->List2->viewport(), RowCenter(f->List2, f->List2->row(e.first())));
    }
};

} // namespace

// The second argument of NewJob selects the layout: 1 gives the inverter screen here, 2 the servo
// screen in the later tests. The series box holds no items at all, whereas the method box is
// filled but has no selection; OK stays disabled.
TEST_F(InvSerScreenTest, NewInverterJobDefaults)
{
    NewJob(MachineTable, 1);
    FrmInvSer* f = Open();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Korvane Dravix - Inverter series - FILE1"));
    EXPECT_TRUE(f->OptVolt[1]->isChecked());
    EXPECT_TRUE(f->OptSou[1]->isChecked());
    EXPECT_TRUE(f->OptFreq[0]->isChecked());
    EXPECT_FALSE(f->CmdOK->isEnabled());
    EXPECT_EQ(f->CmbCap->currentText(), QStringLiteral("Automatic"));
    EXPECT_EQ(f->CmbBraRes->currentText(), QStringLiteral("Automatic"));
    EXPECT_EQ(f->CmbInvSer->count(), 0);
    EXPECT_EQ(Items(f->CmbCtr), L({"V/f", "Vector"}));
    EXPECT_EQ(f->CmbCtr->currentIndex(), -1);
    EXPECT_TRUE(f->FrmHz->isVisible());
    EXPECT_TRUE(f->FrmCtr->isVisible());
}

// Follows one job from the supply options to the stored record. The supply decides which
// capacities are offered, and OK is enabled once both a series and a control method are chosen.
TEST_F(InvSerScreenTest, ChoicesNarrowTheBoxesAndOkStoresThem)
{
    NewJob(MachineTable, 1);
    // Raised beforehand so that the test can see it fall: changing the supply must mark the motor
    // series step, which comes after this one, as not done.
    Job().InputDoneFlags |= DoneMotorSeries;
    FrmInvSer* f = Open();
    Click(f->OptVolt[0]);
    // 100 V: single phase is chosen and fixed; nothing for the table at 100 V.
    EXPECT_TRUE(f->OptSou[0]->isChecked());
    EXPECT_FALSE(f->OptSou[1]->isEnabled());
    EXPECT_EQ(Items(f->CmbCap), L({"Automatic"}));
    EXPECT_FALSE(Job().InputDoneFlags & DoneMotorSeries);
    Click(f->OptVolt[2]);
    EXPECT_TRUE(f->OptSou[1]->isChecked());
    EXPECT_FALSE(f->OptSou[0]->isEnabled());
    EXPECT_EQ(Items(f->CmbCap), L({"Automatic", "0.75", "3.7"}));

    PickSeries(f, QStringLiteral("Beta"), QStringLiteral("One"));
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_FALSE(f->List2->isVisible());
    EXPECT_EQ(f->CmbInvSer->currentText(), QStringLiteral("Beta"));
    EXPECT_FALSE(f->CmdOK->isEnabled()); // no control method yet
    Choose(f->CmbCap, QStringLiteral("3.7"));
    // The row leaves out the leading "Automatic": "3.7" is item 2 of the box and so capacity row
    // 1.
    EXPECT_EQ(Series().SelCapRow, 1);
    Choose(f->CmbCtr, QStringLiteral("Vector"));
    EXPECT_TRUE(f->CmdOK->isEnabled());
    Click(f->OptFreq[1]);

    Click(f->CmdOK);
    const JobInputRec& in = Job().Input;
    // Voltage and phases are stored as option index plus one, the frequency as the bare index.
    // OptVolt[2] gives 3, OptSou[1] gives 2, and OptFreq[1] gives 1.
    EXPECT_EQ(in.SupplyVoltage, 3);
    EXPECT_EQ(in.SupplyPhases, 2);
    EXPECT_EQ(in.SupplyFreq, 1);
    EXPECT_EQ(in.SeriesIndex, 1);
    EXPECT_EQ(in.DriveSeries.Text(), QStringLiteral("Beta"));
    // The series name is a fixed field of 40 bytes filled with spaces; Text() hands it back
    // without the padding, so the two checks cover both views.
    EXPECT_EQ(in.DriveSeries.Bytes(), QByteArray("Beta").leftJustified(40, ' '));
    EXPECT_EQ(in.DriveSeriesOption.Text(), QStringLiteral("One"));
    EXPECT_EQ(in.DriveCapacity, 3.7f);
    EXPECT_EQ(in.CtrlMethod.Text(), QStringLiteral("Vector"));
    EXPECT_EQ(in.ResistorChoice.Text(), QStringLiteral("Automatic"));
    EXPECT_TRUE(Job().NeedRecalc);
    EXPECT_TRUE(Job().InputDoneFlags & DoneDriveSeries);
    // Hidden, not unloaded: the selection reads its boxes.
    EXPECT_TRUE(f->Loaded());
    EXPECT_FALSE(f->isVisible());
    ASSERT_NE(LoadedForm(QStringLiteral("FrmMotorSer")), nullptr);
    EXPECT_TRUE(LoadedForm(QStringLiteral("FrmMotorSer"))->isVisible());
    // The logic object belongs to the hidden form, which is why OK must leave that form loaded.
    EXPECT_EQ(DriveSeriesBoxes(), &f->Logic);
}

// Back stores the choices just as OK does, but unloads the screen, so the second Open has to
// rebuild everything from the job. A series without entries and one with entries are both taken
// through this round trip.
TEST_F(InvSerScreenTest, BackStoresAndReopeningRestores)
{
    NewJob(MachineTable, 1);
    FrmInvSer* f = Open();
    Click(f->OptSou[0]); // single phase at 200 V: group 2
    EXPECT_EQ(Series().SupplyGroup, 2);
    PickSeries(f, QStringLiteral("Alpha"));
    EXPECT_EQ(f->CmbInvSer->currentText(), QStringLiteral("Alpha"));
    Choose(f->CmbCap, QStringLiteral("0.4"));
    Choose(f->CmbCtr, QStringLiteral("V/f"));
    Click(f->CmdCancel);
    Settle();
    EXPECT_FALSE(plat::IsLoaded<FrmInvSer>());
    EXPECT_TRUE(LoadedForm(QStringLiteral("FrmStubMachine"))->isVisible());
    EXPECT_TRUE(Job().InputDoneFlags & DoneDriveSeries);
    EXPECT_EQ(Job().Input.SupplyPhases, 1);
    EXPECT_EQ(Job().Input.DriveSeries.Text(), QStringLiteral("Alpha"));
    EXPECT_EQ(Job().Input.DriveSeriesOption.Text(), QString());
    EXPECT_EQ(Job().Input.SeriesIndex, 0);

    f = Open();
    EXPECT_TRUE(f->OptSou[0]->isChecked());
    EXPECT_TRUE(f->OptVolt[1]->isChecked());
    EXPECT_EQ(Series().SupplyGroup, 2);
    EXPECT_EQ(f->CmbInvSer->currentText(), QStringLiteral("Alpha"));
    EXPECT_EQ(f->CmbCap->currentText(), QStringLiteral("0.4"));
    EXPECT_EQ(f->CmbCtr->currentText(), QStringLiteral("V/f"));
    EXPECT_TRUE(f->CmdOK->isEnabled());
    // Entry numbers count from one and 0 means no entry, so Alpha restores 0 here while "Two", the
    // second entry of Beta, restores 2 further down. SelCapRow counts from zero, hence 0 for
    // "0.4".
    EXPECT_EQ(Series().SelEntryNo, 0);
    EXPECT_EQ(Series().SelCapRow, 0);

    // An entry is restored through the entry list.
    Click(f->OptSou[1]);
    Choose(f->CmbCap, QStringLiteral("Automatic"));
    PickSeries(f, QStringLiteral("Beta"), QStringLiteral("Two"));
    Click(f->CmdCancel);
    Settle();
    EXPECT_EQ(Job().Input.DriveSeriesOption.Text(), QStringLiteral("Two"));
    f = Open();
    EXPECT_EQ(Series().SelEntryNo, 2);
    EXPECT_EQ(f->CmbInvSer->currentText(), QStringLiteral("Beta"));
    // The method was not chosen again after the reopening; it came from the job and has to survive
    // the change of supply and series.
    EXPECT_EQ(f->CmbCtr->currentText(), QStringLiteral("V/f"));
}

// Back with no series chosen must leave a stored SeriesIndex alone; 7 is a marker that could not
// come from a fresh choice in this test. An "Automatic" capacity is stored as -1.
TEST_F(InvSerScreenTest, BackWithoutEntryKeepsSeriesIndex)
{
    NewJob(MachineTable, 1);
    Job().Input.SeriesIndex = 7;
    FrmInvSer* f = Open();
    Click(f->CmdCancel);
    EXPECT_EQ(Job().Input.SeriesIndex, 7);
    EXPECT_EQ(Job().Input.DriveSeriesOption.Text(), QString());
    EXPECT_EQ(Job().Input.DriveCapacity, -1.0f);
}

// Restoring is all or nothing. One value that no longer fits drops the whole stored set, including
// those that would be valid by themselves: 400 V was stored, yet the screen opens at 200 V.
TEST_F(InvSerScreenTest, SeriesNoLongerListedComesBackAsDefaults)
{
    NewJob(MachineTable, 1);
    Job().InputDoneFlags |= DoneDriveSeries;
    Job().Input.SupplyVoltage = 3;
    Job().Input.SupplyPhases = 2;
    Job().Input.DriveSeries = QStringLiteral("Gamma"); // serves the fan only
    Job().Input.DriveCapacity = 3.7f;
    Job().Input.CtrlMethod = QStringLiteral("Vector");
    FrmInvSer* f = Open();
    EXPECT_TRUE(f->OptVolt[1]->isChecked());
    EXPECT_EQ(Series().SupplyGroup, 0);
    EXPECT_EQ(f->CmbInvSer->count(), 0);
    EXPECT_EQ(f->CmbCap->currentText(), QStringLiteral("Automatic"));
    EXPECT_EQ(f->CmbCtr->currentIndex(), -1);
    EXPECT_FALSE(f->CmdOK->isEnabled());
    // The stored method went with the series: nothing narrows the series list any more.
    EXPECT_EQ(f->Logic.CtrlMethodSel, -1);
    // List1 is filled without having been opened, so its rows show directly whether a leftover
    // method still filters the series.
    EXPECT_EQ(Items(f->List1), L({"Alpha", "Beta"}));
    // Stored values outside the options take the same way.
    Job().UnloadByCode = true;
    plat::Unload(f);
    Job().UnloadByCode = false;
    Settle();
    // Phases run from 1 to 2, so 9 matches no option. Alpha itself would fit the table, yet the
    // series box stays empty because the set is rejected as a whole.
    Job().Input.SupplyPhases = 9;
    Job().Input.DriveSeries = QStringLiteral("Alpha");
    f = Open();
    EXPECT_TRUE(f->OptVolt[1]->isChecked());
    EXPECT_EQ(f->CmbInvSer->count(), 0);
}

// OK is the default button (Enter) until the series list is used; once the list has closed,
// Enter no longer presses OK and Esc presses Back.
TEST_F(InvSerScreenTest, DefaultAndCancelButtons)
{
    NewJob(MachineFan, 1);
    Job().InputDoneFlags |= DoneDriveSeries;
    Job().Input.SupplyVoltage = 2;
    Job().Input.SupplyPhases = 2;
    Job().Input.DriveSeries = QStringLiteral("Gamma");
    FrmInvSer* f = Open();
    // For the fan job the series is enough to enable OK; no control method is set here, unlike
    // with Beta on the table.
    ASSERT_TRUE(f->CmdOK->isEnabled());
    f->CmbCap->setFocus();
    Settle();
    // Before the series list has been used, Esc does nothing. It is tried first, since the Enter
    // that follows leaves the screen.
    QTest::keyClick(f->CmbCap, Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(f->isVisible());
    QTest::keyClick(f->CmbCap, Qt::Key_Return);
    Settle();
    ASSERT_NE(LoadedForm(QStringLiteral("FrmMotorSer")), nullptr);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(Job().NeedRecalc);

    // Undoes the step forward by hand. OK had only hidden the screen, so the same form object can
    // be shown again.
    LoadedForm(QStringLiteral("FrmMotorSer"))->Hide();
    f->Show();
    Settle();
    PickSeries(f, QStringLiteral("Gamma"));
    ASSERT_TRUE(f->CmdOK->isEnabled());
    EXPECT_FALSE(f->CmdOK->isDefault());
    // Cleared because the earlier OK had set it; if it were raised again, Enter would have pressed
    // OK after all.
    Job().NeedRecalc = false;
    QTest::keyClick(f->CmbCap, Qt::Key_Return);
    Settle();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(Job().NeedRecalc);
    QTest::keyClick(f->CmbCap, Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(plat::IsLoaded<FrmInvSer>());
    EXPECT_TRUE(LoadedForm(QStringLiteral("FrmStubMachine"))->isVisible());
}

// While the series list is open, a click outside it closes it and does nothing else.
TEST_F(InvSerScreenTest, ClickOutsideTheOpenListIsNotPassedOn)
{
    NewJob(MachineFan, 1);
    FrmInvSer* f = Open();
    PickSeries(f, QStringLiteral("Gamma"));
    ASSERT_TRUE(f->CmdOK->isEnabled());
    QWidget* motor = nullptr;
    // Each target would do something visible if the click reached it: move on, change the supply
    // or open a box. The frame is clicked near its lower left corner, and the series box has to
    // close its own list.
    for (QWidget* target : std::initializer_list<QWidget*>{f->CmdOK, f->CmbCap, f->OptVolt[0], f->Frm1, f->CmbInvSer}) {
        // Opens the list for most targets. For the series box itself a harmless frequency click
        // comes first, and the opening is left to the branch below.
        Click(f->CmbInvSer == target ? static_cast<QWidget*>(f->OptFreq[1]) : f->CmbInvSer); // (re)open
        if (target == f->CmbInvSer) {
            Click(f->CmbInvSer); // the open list: a second click closes it
            ASSERT_TRUE(f->List1->isVisible());
        }
        ASSERT_TRUE(f->List1->isVisible());
        Click(target, target == f->Frm1 ? QPoint(5, f->Frm1->height() - 5) : QPoint(-1, -1));
        EXPECT_FALSE(f->List1->isVisible());
        EXPECT_FALSE(f->List2->isVisible());
        EXPECT_TRUE(f->isVisible()) << target->objectName().toStdString();
        EXPECT_FALSE(f->OptVolt[0]->isChecked());
        EXPECT_EQ(Series().SupplyGroup, 0);
        motor = LoadedForm(QStringLiteral("FrmMotorSer"));
        EXPECT_EQ(motor, nullptr);
        // The next click is served normally.
        const int other = f->OptFreq[0]->isChecked() ? 1 : 0;
        Click(f->OptFreq[other]);
        EXPECT_TRUE(f->OptFreq[other]->isChecked());
        EXPECT_EQ(f->Logic.FreqSel, other);
    }
    // The counterpart to the loop: the same click on 100 V, swallowed before, now counts and leads
    // to group 3.
    Click(f->OptVolt[0]);
    EXPECT_TRUE(f->OptVolt[0]->isChecked());
    EXPECT_EQ(Series().SupplyGroup, 3);
}

// Exit causes validation like any other button: with the list open, its click only closes the
// list; the next click asks the exit question.
TEST_F(InvSerScreenTest, ExitWithTheListOpenOnlyClosesIt)
{
    NewJob(MachineFan, 1);
    FrmInvSer* f = Open();
    plat::ScriptedAnswerer answers;
    Click(f->CmbInvSer);
    ASSERT_TRUE(f->List1->isVisible());
    Click(f->CmdEnd);
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_TRUE(answers.Shown().empty());
    // The answer is queued after the first click, so the empty record above proves that no
    // question was asked then. No keeps the screen open.
    answers.Queue(plat::MsgResult::No);
    Click(f->CmdEnd);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "OK to exit ?");
    EXPECT_TRUE(f->isVisible());
}

// Ctrl+V steps the voltage and wraps from the last option to the first, Ctrl+P switches the phases
// and Ctrl+C the frequency. The keys go to the form while a box has the focus, so they must work
// without an option button being focused.
TEST_F(InvSerScreenTest, KeysSwitchTheSupplyOptions)
{
    NewJob(MachineTable, 1);
    FrmInvSer* f = Open();
    Click(f->OptVolt[2]);
    f->CmbCtr->setFocus();
    // 400 V -> 100 V (enabled) -> 200 V.
    QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(f->OptVolt[0]->isChecked());
    EXPECT_EQ(Series().SupplyGroup, 3);
    QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(f->OptVolt[1]->isChecked());
    EXPECT_EQ(Series().SupplyGroup, 2); // single phase stays
    QTest::keyClick(f, Qt::Key_P, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(f->OptSou[1]->isChecked());
    // The groups seen in this test follow from voltage and phases: 100 V single phase is 3, 200 V
    // single phase is 2, and 200 V with 3 phases is 0.
    EXPECT_EQ(Series().SupplyGroup, 0);
    QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(f->OptFreq[1]->isChecked());
}

// The servo layout shows no frequency, method or other voltage choices, so a series alone enables
// OK. Capacity and resistor depend on each other, and both must survive unloading and reloading.
TEST_F(InvSerScreenTest, ServoLayoutAndBoxes)
{
    NewJob(MachineTable, 2);
    FrmInvSer* f = Open();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Korvane Dravix - Servo system series - FILE1"));
    EXPECT_EQ(f->LblSer->text(), QStringLiteral("Servo system series"));
    EXPECT_EQ(f->FrmInvSe->title(), QStringLiteral("Amplifier series"));
    EXPECT_FALSE(f->FrmHz->isVisible());
    EXPECT_FALSE(f->FrmCtr->isVisible());
    EXPECT_FALSE(f->OptVolt[0]->isVisible());
    EXPECT_FALSE(f->OptVolt[2]->isVisible());
    EXPECT_FALSE(f->OptSou[0]->isVisible());
    EXPECT_TRUE(f->OptVolt[1]->isVisible());
    EXPECT_EQ(f->OptVolt[1]->text(), QStringLiteral("200V voltage"));
    EXPECT_FALSE(f->CmbCap->isEnabled());
    EXPECT_FALSE(f->CmbBraRes->isEnabled());

    PickSeries(f, QStringLiteral("S0"));
    EXPECT_TRUE(f->CmdOK->isEnabled());
    EXPECT_EQ(Items(f->CmbCap), L({"Automatic", "0.2", "0.4", "0.75"}));
    EXPECT_EQ(Items(f->CmbBraRes), L({"Automatic", "R1", "R2"}));
    // R2 takes 0.75 out of the capacities, while choosing 0.4 afterwards leaves both resistors on
    // offer and R2 selected. Narrowing one box must not lose the choice in the other.
    Choose(f->CmbBraRes, QStringLiteral("R2"));
    EXPECT_EQ(Items(f->CmbCap), L({"Automatic", "0.2", "0.4"}));
    Choose(f->CmbCap, QStringLiteral("0.4"));
    EXPECT_EQ(Items(f->CmbBraRes), L({"Automatic", "R1", "R2"}));
    EXPECT_EQ(f->CmbBraRes->currentText(), QStringLiteral("R2"));
    EXPECT_FALSE(f->CmbCapDummy->isVisible());
    EXPECT_FALSE(f->CmbBraResDummy->isVisible());
    Click(f->CmdOK);
    // The servo job stores the same codes as the inverter, 2 for 200 V and 2 for 3-phase, although
    // the user had no alternatives to pick from.
    EXPECT_EQ(Job().Input.SupplyVoltage, 2);
    EXPECT_EQ(Job().Input.SupplyPhases, 2);
    EXPECT_EQ(Job().Input.DriveSeries.Text(), QStringLiteral("S0"));
    EXPECT_EQ(Job().Input.DriveCapacity, 0.4f);
    EXPECT_EQ(Job().Input.ResistorChoice.Text(), QStringLiteral("R2"));

    // Unloaded and read again by the selection: loaded hidden, the choices restored.
    Job().UnloadByCode = true;
    plat::Unload(f);
    Job().UnloadByCode = false;
    Settle();
    // Registered by name so that the screen can be loaded on demand when DriveSeriesBoxes asks for
    // it. The old pointer f belongs to the unloaded form and has to be fetched again before use.
    RegisterScreen(QStringLiteral("FrmInvSer"), [] { return static_cast<plat::Form*>(plat::Load<FrmInvSer>()); });
    DriveSeriesLogic* boxes = DriveSeriesBoxes();
    ASSERT_NE(boxes, nullptr);
    f = plat::Load<FrmInvSer>();
    EXPECT_FALSE(f->isVisible());
    // The restored capacities are already narrowed by R2, so the resistor took effect during the
    // restore and was not merely displayed.
    EXPECT_EQ(boxes->CmbCap.Items, L({"Automatic", "0.2", "0.4"}));
    EXPECT_EQ(boxes->CmbCap.Text(), QStringLiteral("0.4"));
    EXPECT_EQ(boxes->CmbBraRes.Text(), QStringLiteral("R2"));
    EXPECT_EQ(boxes->AmpSeriesId, QStringLiteral("S0"));
    EXPECT_EQ(Series().SrvRecFirst, 1);
    EXPECT_EQ(Series().SrvRecLast, 5);
}

TEST_F(InvSerScreenTest, EntryListShowsTheHoveredSeriesEntries)
{
    NewJob(MachineTable, 2);
    FrmInvSer* f = Open();
    Click(f->CmbInvSer);
    ASSERT_TRUE(f->List1->isVisible());
    EXPECT_EQ(Items(f->List1), L({"S0", "S1", "S2", "S3", "S4"}));
    // Sizes are given in twips and converted: five rows of 270 make 1350 for the series list, two
    // rows of 295 make 590 for the entry list.
    EXPECT_EQ(f->List1->height(), plat::ToPixelsY(5 * 270));
    Hover(f->List1, 1);
    ASSERT_TRUE(f->List2->isVisible());
    EXPECT_EQ(Items(f->List2), L({"Pulse", "Net"}));
    EXPECT_EQ(f->List2->height(), plat::ToPixelsY(2 * 295));
    // The entry list moves with the hovered row: row 1 puts it at 1 * 255 + 1450 = 1705 twips, one
    // step of 255 below row 0.
    EXPECT_EQ(f->List2->y(), plat::ToPixelsY(1 * 255 + 1450));
    // A click on a series with entries chooses nothing.
    Click(f->List1->viewport(), RowCenter(f->List1, 1));
    EXPECT_TRUE(f->List1->isVisible());
    EXPECT_EQ(f->CmbInvSer->count(), 0);
    Hover(f->List1, 0);
    EXPECT_FALSE(f->List2->isVisible());
    Hover(f->List1, 1);
    Click(f->List2->viewport(), RowCenter(f->List2, 1));
    EXPECT_EQ(f->CmbInvSer->currentText(), QStringLiteral("S1"));
    // Net is row 1 of the entry list and thus entry 2. The amplifier id joins series and entry,
    // which gives "S1(Net)", whereas a series without entries uses its bare name.
    EXPECT_EQ(Series().SelEntryNo, 2);
    EXPECT_EQ(f->Logic.AmpSeriesId, QStringLiteral("S1(Net)"));
    EXPECT_EQ(Items(f->CmbCap), L({"Automatic", "1.5"}));
    // Reopened: the chosen entry is checked.
    Click(f->CmbInvSer);
    Hover(f->List1, 1);
    ASSERT_EQ(f->List2->count(), 2);
    EXPECT_EQ(f->List2->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(f->List2->item(0)->checkState(), Qt::Unchecked);
    QTest::keyClick(f->List1, Qt::Key_Escape);
    EXPECT_FALSE(f->List1->isVisible());
}

namespace {

// Returns the indices of all checked buttons instead of the first one, so that two choices at once
// ({0, 1}) or none at all ({}) fail a comparison with a single index.
template <size_t N>
std::vector<int> ChosenOf(const std::array<QRadioButton*, N>& options)
{
    std::vector<int> out;
    for (size_t i = 0; i < N; ++i)
        if (options[i]->isChecked())
            out.push_back(int(i));
    return out;
}

// The option buttons of the screen that the keys put the focus on, in order.
struct FocusLog {
    // Writes V, P or F plus the option index for every option button that gains the focus and
    // ignores other widgets. The guard is the context object of the connection, so the handler is
    // cut off when the log goes out of scope. The form must outlive the log.
    explicit FocusLog(FrmInvSer* f)
    {
        QObject::connect(qApp, &QApplication::focusChanged, &guard, [this, f](QWidget*, QWidget* now) {
            for (size_t i = 0; i < 3; ++i)
                if (now == f->OptVolt[i])
                    seen.push_back("V" + std::to_string(i));
            for (size_t i = 0; i < 2; ++i) {
                if (now == f->OptSou[i])
                    seen.push_back("P" + std::to_string(i));
                if (now == f->OptFreq[i])
                    seen.push_back("F" + std::to_string(i));
            }
        });
    }
    QObject guard;
    std::vector<std::string> seen;
};

} // namespace

// Takes the options through clicks, keys, a choice forced by another frame and a restore, and
// checks after these steps that one button per frame is checked. Going from 100 V to 200 V keeps
// single phase, which is also what the reopened job must show.
TEST_F(InvSerScreenTest, EachSupplyFrameShowsOneChoiceWhateverChoseIt)
{
    using V = std::vector<int>;
    NewJob(MachineTable, 1);
    FrmInvSer* f = Open();
    EXPECT_EQ(ChosenOf(f->OptVolt), V{1});
    EXPECT_EQ(ChosenOf(f->OptSou), V{1});
    EXPECT_EQ(ChosenOf(f->OptFreq), V{0});
    Click(f->OptVolt[2]);
    EXPECT_EQ(ChosenOf(f->OptVolt), V{2});
    EXPECT_EQ(ChosenOf(f->OptSou), V{1});
    Click(f->OptVolt[0]); // fixes single phase
    EXPECT_EQ(ChosenOf(f->OptVolt), V{0});
    EXPECT_EQ(ChosenOf(f->OptSou), V{0});
    QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(ChosenOf(f->OptFreq), V{1});
    QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(ChosenOf(f->OptVolt), V{1});
    EXPECT_EQ(ChosenOf(f->OptSou), V{0});
    // A reopened single-phase 200 V job at 60 Hz.
    Click(f->CmdCancel);
    Settle();
    ASSERT_EQ(Job().Input.SupplyPhases, 1);
    f = Open();
    EXPECT_EQ(ChosenOf(f->OptVolt), V{1});
    EXPECT_EQ(ChosenOf(f->OptSou), V{0});
    EXPECT_EQ(ChosenOf(f->OptFreq), V{1});
}

TEST_F(InvSerScreenTest, TabStopsAtTheChosenOptionOfEachFrameOnly)
{
    NewJob(MachineTable, 1);
    FrmInvSer* f = Open();
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "Shift+Tab" : "Tab");
        FocusLog log(f);
        f->CmdCancel->setFocus();
        // The key goes to whichever widget has the focus at that moment, since each press moves it
        // on.
        for (int n = 0; n < 20; ++n)
            QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
        Settle();
        // Each frame once per round, at its choice; the job stays at 3-phase 200 V.
        for (const std::string& s : log.seen)
            EXPECT_TRUE(s == "V1" || s == "P1" || s == "F0") << s;
        // Without this the loop above would pass on an empty log, for example if Tab never reached
        // an option button.
        EXPECT_FALSE(log.seen.empty());
        EXPECT_EQ(Series().SupplyGroup, 0);
        EXPECT_TRUE(f->OptSou[1]->isChecked());
    }
    // The job values confirm that tabbing in both directions changed nothing: 2 and 2 are still
    // 200 V and 3-phase.
    Click(f->CmdCancel);
    Settle();
    EXPECT_EQ(Job().Input.SupplyPhases, 2);
    EXPECT_EQ(Job().Input.SupplyVoltage, 2);
}

// Arrow keys move the focus and choose in one go, and the choice has the same consequences as a
// click. The groups run 0, 1, 3, 2 for the voltage steps, then 0 and back to 2 for the phases.
TEST_F(InvSerScreenTest, ArrowKeysMoveWithinAFrameAndChoose)
{
    NewJob(MachineTable, 1);
    FrmInvSer* f = Open();
    // The option is already chosen; the click is there to put the focus on it, where the arrow
    // keys start.
    Click(f->OptVolt[1]);
    ASSERT_TRUE(f->OptVolt[1]->hasFocus());
    // 200 V, Down: 400 V (its Click fixes 3-phase); Down round the end: 100 V (single
    // phase); Right: 200 V, still single phase.
    QTest::keyClick(f->OptVolt[1], Qt::Key_Down);
    Settle();
    EXPECT_TRUE(f->OptVolt[2]->hasFocus());
    EXPECT_EQ(ChosenOf(f->OptVolt), std::vector<int>{2});
    EXPECT_EQ(Series().SupplyGroup, 1);
    EXPECT_FALSE(f->OptSou[0]->isEnabled());
    QTest::keyClick(f->OptVolt[2], Qt::Key_Down);
    Settle();
    EXPECT_TRUE(f->OptVolt[0]->hasFocus());
    EXPECT_EQ(Series().SupplyGroup, 3);
    EXPECT_EQ(ChosenOf(f->OptSou), std::vector<int>{0});
    QTest::keyClick(f->OptVolt[0], Qt::Key_Right);
    Settle();
    EXPECT_EQ(ChosenOf(f->OptVolt), std::vector<int>{1});
    EXPECT_EQ(Series().SupplyGroup, 2);
    // Tab reaches the phase frame at its choice; the arrows change the phases there.
    QTest::keyClick(f->OptVolt[1], Qt::Key_Tab);
    Settle();
    ASSERT_TRUE(f->OptSou[0]->hasFocus());
    EXPECT_EQ(Series().SupplyGroup, 2);
    QTest::keyClick(f->OptSou[0], Qt::Key_Down);
    Settle();
    EXPECT_TRUE(f->OptSou[1]->hasFocus());
    EXPECT_EQ(ChosenOf(f->OptSou), std::vector<int>{1});
    EXPECT_EQ(Series().SupplyGroup, 0);
    QTest::keyClick(f->OptSou[1], Qt::Key_Up);
    Settle();
    EXPECT_EQ(ChosenOf(f->OptSou), std::vector<int>{0});
    EXPECT_EQ(Series().SupplyGroup, 2);
    // And the frequency.
    QTest::keyClick(f->OptSou[0], Qt::Key_Tab);
    Settle();
    ASSERT_TRUE(f->OptFreq[0]->hasFocus());
    QTest::keyClick(f->OptFreq[0], Qt::Key_Down);
    Settle();
    EXPECT_EQ(ChosenOf(f->OptFreq), std::vector<int>{1});
    Click(f->CmdCancel);
    Settle();
    // The arrow choices reach the job like clicked ones: frequency option 1 is stored as 1, and
    // phase option 0 as 1.
    EXPECT_EQ(Job().Input.SupplyFreq, 1);
    EXPECT_EQ(Job().Input.SupplyPhases, 1);
}
