// Opening a machine-specification screen as the main window's OK does, and driving it as a
// user would: clicks, typed keys, Enter and Tab on a shown window, message boxes answered by
// a scripted answerer. A stand-in drive series screen takes the OK hand-over.
#pragma once

#include <gtest/gtest.h>

#include "ProgramState.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "common/InputAcceptance.h"
#include "common/NumberText.h"
#include "job/JobState.h"
#include "machine/MachineRegistry.h"
#include "machine/MachineScreen.h"
#include "machine/MachineSpecScreens.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "frame/ScreenRegistry.h"
#include "frame/ScreenFrame.h"
#include "sizing/CatalogInputItems.h"

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace machinetest {

// The drive series screen's stand-in, with the two frames the fan and pump screens disable.
class FakeInvSer : public plat::Form {
public:
    FakeInvSer()
    {
        setObjectName(QStringLiteral("FrmInvSer"));
        FrmCtr = new QGroupBox(Client());
        FrmCtr->setObjectName(QStringLiteral("FrmCtr"));
        FrmBraRes = new QGroupBox(Client());
        FrmBraRes->setObjectName(QStringLiteral("FrmBraRes"));
    }
    QGroupBox* FrmCtr;
    QGroupBox* FrmBraRes;
};

inline void RegisterOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterMachineScreens();
}

class MachineScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterOnce();
        ResetProgramState();
        answers_ = std::make_unique<plat::ScriptedAnswerer>();
        UseFakeInvSer(true);
    }
    void TearDown() override
    {
        Job().UnloadByCode = true;
        for (plat::Form* f : plat::Forms())
            plat::Unload(f);
        Job().UnloadByCode = false;
        QApplication::processEvents();
        // Unloaded screens are deleted later; here, not at the end of the program.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        answers_.reset();
        ResetProgramState();
    }

    static void UseFakeInvSer(bool on)
    {
        if (on)
            RegisterScreen(QStringLiteral("FrmInvSer"), [] { return static_cast<plat::Form*>(plat::Load<FakeInvSer>()); });
        else
            RegisterScreen(QStringLiteral("FrmInvSer"), [] { return static_cast<plat::Form*>(nullptr); });
    }

    // The main window's OK for a construction and drive: counts and preset option, the
    // screen loaded, made CurForm and shown. A new job unless the caller set InputDoneFlags.
    MachineScreen* Open(int machineType, int drive)
    {
        JobState& job = Job();
        const MachineTableRow& row = MachineTableFor(machineType);
        const int d = drive == 2 ? 1 : 0;
        job.Input.MachineType = static_cast<int16_t>(machineType);
        job.Input.DriveKind = static_cast<int16_t>(drive);
        job.Input.ItemCount = static_cast<int16_t>(row.itemCount[d]);
        job.Input.MaterialCount = static_cast<int16_t>(row.materialCount[d]);
        job.CurOption = static_cast<int16_t>(row.curOption);
        return Show(machineType);
    }
    // Loads and shows the construction's screen with the job state as it stands.
    MachineScreen* Show(int machineType)
    {
        auto* s = qobject_cast<MachineScreen*>(LoadScreen(MachineScreenName(machineType)));
        EXPECT_NE(s, nullptr);
        if (!s)
            return nullptr;
        Job().CurForm = s;
        s->Show();
        s->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(s));
        return s;
    }
    static MachineScreen* Loaded(int machineType)
    {
        return qobject_cast<MachineScreen*>(LoadedForm(MachineScreenName(machineType)));
    }

    // Clicks into the box, which selects its whole text, and types over it (an empty text
    // is typed as Backspace). In a box that has the focus already the click only places the
    // caret, so there the text is selected with the keys first.
    static void TypeInto(QLineEdit* box, const QString& text)
    {
        const bool had = box->hasFocus();
        QTest::mouseClick(box, Qt::LeftButton);
        if (had)
            SelectWithKeys(box);
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    static void SelectWithKeys(QLineEdit* box)
    {
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    }
    // Types the value and presses Enter (the box keeps the focus).
    static void Enter(QLineEdit* box, const QString& text)
    {
        TypeInto(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Enters every required item of the screen with its shown text, and the denominator.
    static void EnterRequired(MachineScreen* s)
    {
        for (int k = 0; k < MaxMachineItems; ++k) {
            QLineEdit* box = s->TxtTrai[k];
            if (box && box->isVisible() && (Job().RequiredMask & (1 << k)))
                Enter(box, box->text());
        }
        if (s->TxtGDTrai[1] && s->TxtGDTrai[1]->isVisible())
            Enter(s->TxtGDTrai[1], s->TxtGDTrai[1]->text());
    }
    static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static void ClickOption(QRadioButton* option)
    {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    // Chooses entry `index` of a drop-down list as the user does (the list's activation).
    static void Choose(QComboBox* list, int index)
    {
        Click(list);
        list->hidePopup();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    InputItemRec Catalogue(int machineType, int drive, int k) const
    {
        InputItemRec rec;
        EXPECT_TRUE(ReadInputItem(static_cast<int16_t>(drive), static_cast<int16_t>(machineType), static_cast<int16_t>(k), &rec));
        return rec;
    }

    const std::vector<plat::MsgRecord>& Shown() const { return answers_->Shown(); }
    void Answer(plat::MsgResult r) { answers_->Queue(r); }
    void ClearMessages() { answers_->Clear(); }

    std::unique_ptr<plat::ScriptedAnswerer> answers_;
};

inline QString RangeMessage(const QString& min, const QString& max)
{
    return QStringLiteral("\rThe input value is outside the range. \r\rInput range : ") + min + QStringLiteral(" - ") + max;
}

} // namespace machinetest
