// Walking the wizard as a user does, with the real screens over the sample catalogue of the
// program folder: the main window, the machine screen, the drive series and motor series
// screens. Every step is a click, a key or typing.
#pragma once

#include "ResultTestSupport.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

#include "frame/PictureOption.h"
#include "platform/OptionButton.h"
#include "platform/Controls.h"
#include "machine/MachineScreen.h"
#include "pattern/FrmDrvPtrn.h"
#include "pattern/FrmMovePtrn.h"
#include "series/FrmInvSer.h"
#include "series/FrmMotorSer.h"
#include "shell/MainFrm.h"

namespace resulttest {

// A click where a user clicks: an option button on its circle, anything else in its middle.
inline void Press(QWidget* w)
{
    const QPoint at = qobject_cast<QRadioButton*>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    Settle();
}

// Makes the window the active one, as the user's eye and mouse find it.
inline void Activate(QWidget* w)
{
    ASSERT_TRUE(w->isVisible());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// The shown screen of that name, made active.
template <class T>
T* Shown(QLatin1String name)
{
    auto* f = dynamic_cast<T*>(LoadedForm(name));
    EXPECT_NE(f, nullptr) << name.data();
    if (!f)
        return nullptr;
    EXPECT_TRUE(f->isVisible()) << name.data();
    if (f->isVisible())
        Activate(f);
    return f;
}

// Clicks into the box, deletes its text from the end, types the new one and leaves with Tab.
inline void TypeAndTab(QLineEdit* box, const QString& text)
{
    Press(box);
    ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    QTest::keyClick(box, Qt::Key_End);
    for (auto n = box->text().size(); n > 0; --n)
        QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    Settle();
    EXPECT_FALSE(box->hasFocus()) << box->objectName().toStdString() << " refused " << text.toStdString();
}

// Picks the entry with that text with the keyboard: the focus on the box, arrow keys.
inline void ChooseByKeys(QComboBox* box, const QString& text)
{
    const int target = box->findText(text);
    ASSERT_GE(target, 0) << text.toStdString();
    box->setFocus();
    Settle();
    for (int guard = 0; box->currentIndex() != target && guard < 50; ++guard)
        QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    Settle();
    ASSERT_EQ(box->currentText(), text);
}

inline QPoint RowCenter(QListWidget* list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

// Opens the series list, and clicks the series or, on a two-level list, moves onto the series
// and clicks its entry.
inline void PickSeries(FrmInvSer* f, const QString& series, const QString& entry)
{
    Press(f->CmbInvSer);
    ASSERT_TRUE(f->List1->isVisible());
    const auto found = f->List1->findItems(series, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << series.toStdString();
    const QPoint at = RowCenter(f->List1, f->List1->row(found.first()));
    if (entry.isEmpty()) {
        QTest::mouseClick(f->List1->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        Settle();
        return;
    }
    QTest::mouseMove(f->List1->viewport(), at + QPoint(3, 0));
    QTest::mouseMove(f->List1->viewport(), at);
    Settle();
    ASSERT_TRUE(f->List2->isVisible());
    const auto e = f->List2->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(e.size(), 1) << entry.toStdString();
    QTest::mouseClick(f->List2->viewport(), Qt::LeftButton, Qt::NoModifier, RowCenter(f->List2, f->List2->row(e.first())));
    Settle();
}

// What the user chooses on the screens up to the operation pattern.
struct WalkJob {
    int16_t machine = 0;
    int16_t drive = 1;
    // Item index and typed text of the machine screen; the gear ratio as its denominator.
    std::vector<std::pair<int, QString>> items;
    QString gearDenominator;
    int voltage = -1;   // OptVolt index (inverter)
    int frequency = -1; // OptFreq index (inverter)
    QString series, entry, capacity = QStringLiteral("Automatic"), method;
    QString motorSeries, motorCapacity = QStringLiteral("Automatic");
    int poles = 0; // inverter: the pole count set with the arrows (0 = as offered)
    // The operation pattern: 0 continuous running, 1 horizontal, 2 vertical, 3 inclined;
    // continuous running at the speed typed, in r/min when contRpm (else Hz).
    int pattern = 1;
    QString contSpeed;
    bool contRpm = false;
    // The speed profile in r/min (or, when false, in the screen's first unit): the texts of
    // cells 0-15, typed into every cell the series offers.
    bool rpm = true;
    std::array<QString, 16> cells;
};

// The golden jobs of the selection on the sample catalogue, as the screens enter them: the
// speed profile screen takes a single speed step with its deceleration in the step's own
// cell (the selection's jobs give the same motion as a second step of equal speed), and the
// carrier car on the inverter has no reverse half; the result is the same.
inline WalkJob CarrierCarWalk()
{
    WalkJob w;
    w.machine = MachineCarrierCar;
    w.items = {{0, "20"}, {1, "80"}, {2, "200"}, {4, "0.1"}, {5, "0.8"}};
    w.gearDenominator = "10";
    w.voltage = 1; // 3-phase 200 V
    w.frequency = 0; // 50 Hz
    w.series = "Heron";
    w.entry = "Plus";
    w.method = "V/f control";
    w.motorSeries = "Torvin";
    w.cells = {"0.5", "1", "0.5", "0", "0", "2", "1500", "0"};
    return w;
}

inline WalkJob BallScrewWalk()
{
    WalkJob w;
    w.machine = MachineBallScrew;
    w.drive = 2;
    w.items = {{0, "10"}, {1, "500"}, {2, "20"}, {4, "0.1"}, {5, "100"}, {8, "0.9"}, {10, "0"}};
    w.gearDenominator = "1";
    w.series = "Tern";
    w.motorSeries = "TNL";
    w.cells = {"0.1", "0.5", "0.1", "0", "0", "1", "3000", "0", "0.1", "0.5", "0.1", "0", "0", "1", "3000", "0"};
    return w;
}

// Servo system: once the selection-condition dialog is up, its OK is pressed (after `act`).
inline void AcceptConditionsWhenShown(const std::function<void(DlgSelCondition*)>& act = {})
{
    WhenModal([act] {
        auto* dialog = dynamic_cast<DlgSelCondition*>(LoadedForm(ScreenName::DlgSelCondition));
        ASSERT_NE(dialog, nullptr);
        Activate(dialog);
        if (act)
            act(dialog);
        Press(dialog->CmdOk);
    });
}

// From the shown main window to the screen after the motor series screen.
inline void WalkToPattern(MainFrm* main, const WalkJob& job)
{
    Activate(main);
    plat::OptionButton* drive = job.drive == 2 ? main->Optsrv : main->Optinv;
    if (!main->OptImg[job.machine]->isEnabled())
        Press(drive);
    Press(main->OptImg[job.machine]);
    if (!drive->isChecked())
        Press(drive);
    Press(main->CmdOk);
    auto* machine = Shown<MachineScreen>(QLatin1String(MachineTableFor(job.machine).screen));
    ASSERT_NE(machine, nullptr);
    for (const auto& [k, text] : job.items) {
        TypeAndTab(machine->TxtTrai[k], text);
        ASSERT_FALSE(::testing::Test::HasFailure()) << "item " << k;
    }
    if (!job.gearDenominator.isEmpty())
        TypeAndTab(machine->TxtGDTrai[1], job.gearDenominator);
    Press(machine->CmdOk);

    auto* series = Shown<FrmInvSer>(ScreenName::FrmInvSer);
    ASSERT_NE(series, nullptr);
    if (job.voltage >= 0)
        Press(series->OptVolt[job.voltage]);
    if (job.frequency >= 0)
        Press(series->OptFreq[job.frequency]);
    PickSeries(series, job.series, job.entry);
    ASSERT_FALSE(::testing::Test::HasFailure());
    ChooseByKeys(series->CmbCap, job.capacity);
    if (!job.method.isEmpty())
        ChooseByKeys(series->CmbCtr, job.method);
    ASSERT_TRUE(series->CmdOK->isEnabled());
    Press(series->CmdOK);

    auto* motor = Shown<FrmMotorSer>(ScreenName::FrmMotorSer);
    ASSERT_NE(motor, nullptr);
    ChooseByKeys(motor->CmbMotorSer, job.motorSeries);
    ChooseByKeys(motor->CmbCap, job.motorCapacity);
    if (job.poles > 0) {
        motor->UpDown1->setFocus();
        for (int guard = 0; motor->ShownPoles() != job.poles && guard < 8; ++guard)
            QTest::keyClick(motor->UpDown1, motor->ShownPoles() < job.poles ? Qt::Key_Up : Qt::Key_Down);
        Settle();
        ASSERT_EQ(motor->ShownPoles(), job.poles);
    }
    ASSERT_TRUE(motor->CmdOk->isEnabled());
    Press(motor->CmdOk);
}

// On the shown operation pattern screen: the pattern, OK; with a profile, the speed profile
// screen's unit and cells, OK. The result (or the selection-condition dialog) comes next.
inline void WalkPattern(const WalkJob& job)
{
    auto* pattern = Shown<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    ASSERT_NE(pattern, nullptr);
    const bool servo = Job().Input.DriveKind == 2;
    if (job.pattern == 0) {
        Press(pattern->OptPtrn[0]);
        if (!servo) {
            Press(pattern->OptUnit[job.contRpm ? 1 : 0]);
            TypeAndTab(pattern->TxtTrai[1], job.contSpeed);
        }
        if (servo)
            AcceptConditionsWhenShown();
        Press(pattern->CmdOk);
        return;
    }
    Press(pattern->OptPtrn[1]);
    Press(pattern->OptMovePtrn[job.pattern]);
    Press(pattern->CmdOk);
    auto* profile = Shown<FrmDrvPtrn>(ScreenName::FrmDrvPtrn);
    ASSERT_NE(profile, nullptr);
    Press(profile->OptUnit[job.rpm ? 1 : 0]);
    // The speeds first, so that each time is checked against the speeds it joins.
    for (int i : {6, 7, 14, 15, 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13}) {
        QLineEdit* cell = profile->TxtTrai[size_t(i)];
        if (cell->isEnabled() && !job.cells[size_t(i)].isEmpty())
            TypeAndTab(cell, job.cells[size_t(i)]);
    }
    if (servo)
        AcceptConditionsWhenShown();
    Press(profile->CmdOk);
}

} // namespace resulttest
