// Plain stand-ins for the operation pattern, speed profile and result screens, the
// selection-condition dialog and the pages after the result (calculation details, details of
// the result, customer data), registered
// under their names until the real screens register themselves: the shared frame, a title,
// and the hand-overs between the screens (OK where the screen has one, Back, Exit), so that
// the wizard runs from the main window to the result.
#include "frame/StandInScreens.h"

#include <QLabel>
#include <QPushButton>

#include "job/JobState.h"
#include "platform/Pointer.h"
#include "platform/Twips.h"
#include "frame/ScreenRegistry.h"
#include "frame/ScreenFrame.h"
#include "frame/ScreenNames.h"

namespace {

class StandInScreen : public WizardForm {
public:
    StandInScreen(const QString& name, const QString& title, bool withOk) : WizardForm(name), title_(title)
    {
        LblTitle = new QLabel(title, Frm1);
        LblTitle->setObjectName(QStringLiteral("LblTitle"));
        QFont font = LblTitle->font();
        font.setPointSize(14);
        font.setBold(true);
        LblTitle->setFont(font);
        plat::Place(LblTitle, 480, 480, 8000, 480);

        if (withOk) {
            CmdOk = MakeButton(QStringLiteral("CmdOk"), QStringLiteral("OK"), 4320);
            CmdOk->setDefault(true);
            connect(CmdOk, &QPushButton::clicked, this, [this] { CmdOk_Click(); });
        }
        CmdCancel = MakeButton(QStringLiteral("CmdCancel"), QStringLiteral("Back"), 5760);
        CmdEnd = MakeButton(QStringLiteral("CmdEnd"), QStringLiteral("Exit"), 7200);
        connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
        UseExitButton(CmdEnd);
        SetContentSize(8895, 5300);
        resize(plat::ToPixelsX(9375), plat::ToPixelsY(5600));
    }

    QLabel* LblTitle;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel;
    QPushButton* CmdEnd;

protected:
    void OnLoad() override
    {
        setWindowTitle(QStringLiteral("Korvane Dravix - ") + title_ + QStringLiteral(" - ") + Job().JobTitle);
        LoadRecentMenu(this);
    }

    virtual void CmdOk_Click() {}
    virtual void CmdCancel_Click() = 0;

    // Unloads this screen without the exit question.
    void UnloadSelf()
    {
        UnloadWithoutQuestion(this);
    }

private:
    QPushButton* MakeButton(const QString& name, const QString& text, int left)
    {
        auto* button = new QPushButton(text, Frm1);
        button->setObjectName(name);
        button->setAutoDefault(true);
        plat::Place(button, left, 4080, 1215, 495);
        return button;
    }

    QString title_;
};

// The operation pattern screen: with an operation pattern the speed profile comes next, under
// continuous running the result.
class StandInMovePtrn : public StandInScreen {
public:
    StandInMovePtrn() : StandInScreen(QString(ScreenName::FrmMovePtrn), QStringLiteral("Operation pattern"), true) {}

protected:
    void CmdOk_Click() override
    {
        JobState& job = Job();
        job.InputDoneFlags |= DoneOperationPattern;
        if (job.Input.MovePtrnKind >= 1 && job.Input.MovePtrnKind <= 3) {
            if (ShowScreen(QString(ScreenName::FrmDrvPtrn)))
                Hide();
            return;
        }
        if (ShowScreen(QString(ScreenName::FrmResult)))
            UnloadWithoutQuestion({ScreenName::FrmMovePtrn, ScreenName::FrmMotorSer, ScreenName::FrmInvSer});
    }

    void CmdCancel_Click() override
    {
        // The motor series screen was hidden by its OK and comes back with its choices.
        if (!ShowScreen(QString(ScreenName::FrmMotorSer)))
            return;
        Job().InputDoneFlags |= DoneOperationPattern;
        UnloadSelf();
    }
};

// The speed profile screen: OK leads to the result, which takes the place of the steps before.
class StandInDrvPtrn : public StandInScreen {
public:
    StandInDrvPtrn() : StandInScreen(QString(ScreenName::FrmDrvPtrn), QStringLiteral("Speed profile"), true) {}

protected:
    void CmdOk_Click() override
    {
        Job().InputDoneFlags |= DoneSpeedProfile;
        if (ShowScreen(QString(ScreenName::FrmResult)))
            UnloadWithoutQuestion({ScreenName::FrmMovePtrn, ScreenName::FrmDrvPtrn, ScreenName::FrmMotorSer, ScreenName::FrmInvSer});
    }

    void CmdCancel_Click() override
    {
        plat::Form* pattern = LoadScreen(QString(ScreenName::FrmMovePtrn));
        if (!pattern)
            return;
        pattern->Show();
        Job().InputDoneFlags |= DoneSpeedProfile;
        UnloadSelf();
    }
};

// The result screen: no OK; Back returns to the screen before it.
class StandInResult : public StandInScreen {
public:
    StandInResult() : StandInScreen(QString(ScreenName::FrmResult), QStringLiteral("Selection result"), false) {}

protected:
    void CmdCancel_Click() override
    {
        const JobInputRec& input = Job().Input;
        plat::Form* previous = nullptr;
        {
            plat::HourglassScope hourglass;
            if (input.MachineType == MachineFan || input.MachineType == MachinePump)
                previous = ShowScreen(QString(ScreenName::FrmMotorSer));
            else if (input.MovePtrnKind != 0)
                previous = ShowScreen(QString(ScreenName::FrmDrvPtrn));
            else
                previous = ShowScreen(QString(ScreenName::FrmMovePtrn));
        }
        // Without a screen to return to, the result stays up.
        if (previous)
            UnloadSelf();
    }
};

// A page after the result screen (calculation details, details of the result, customer data):
// Back shows the result screen again as it was, without a new load.
class StandInPage : public StandInScreen {
public:
    StandInPage(QLatin1String name, const char* title) : StandInScreen(name, QString::fromLatin1(title), false)
    {
    }

protected:
    void CmdCancel_Click() override
    {
        if (plat::Form* result = LoadedForm(ScreenName::FrmResult)) {
            ApplyWindowState(result);
            result->Show();
        }
        UnloadSelf();
    }
};

class StandInDtCalc : public StandInPage {
public:
    StandInDtCalc() : StandInPage(ScreenName::FrmDtCalc, "Calculation details") {}
};
class StandInDtResult : public StandInPage {
public:
    StandInDtResult() : StandInPage(ScreenName::FrmDtResult, "Details of result") {}
};
class StandInFData : public StandInPage {
public:
    StandInFData() : StandInPage(ScreenName::FrmFData, "Customer data") {}
};

// The selection-condition dialog of the servo system, shown modally: OK goes on to the result
// in place of the screens before it; Cancel (or closing it) returns to the screen that opened it.
class StandInSelCondition : public plat::Form {
public:
    StandInSelCondition()
    {
        setObjectName(QString(ScreenName::DlgSelCondition));
        setWindowTitle(QStringLiteral("Selection condition"));
        auto* ok = new QPushButton(QStringLiteral("OK"), Client());
        ok->setObjectName(QStringLiteral("CmdOk"));
        plat::Place(ok, 480, 480, 1215, 495);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), Client());
        cancel->setObjectName(QStringLiteral("CmdCancel"));
        plat::Place(cancel, 1920, 480, 1215, 495);
        connect(ok, &QPushButton::clicked, this, [this] { CmdOk_Click(); });
        connect(cancel, &QPushButton::clicked, this, [] { UnloadWithoutQuestion({ScreenName::DlgSelCondition}); });
        resize(plat::ToPixelsX(3600), plat::ToPixelsY(1500));
    }

private:
    void CmdOk_Click()
    {
        plat::Form* result = LoadScreen(QString(ScreenName::FrmResult));
        if (!result)
            return;
        UnloadWithoutQuestion({ScreenName::FrmInvSer, ScreenName::FrmMotorSer, ScreenName::FrmDrvPtrn, ScreenName::FrmMovePtrn,
                      ScreenName::DlgSelCondition});
        ApplyWindowState(result);
        result->Show();
        JobState& job = Job();
        job.InputDoneFlags |= (job.Input.MovePtrnKind != 0 ? DoneSpeedProfile : DoneOperationPattern) | DoneSelCondition;
    }
};

template <class T>
void RegisterStandIn(QLatin1String name)
{
    RegisterScreen(name, [] { return static_cast<plat::Form*>(plat::Load<T>()); });
}

} // namespace

void RegisterStandInScreens()
{
    RegisterStandIn<StandInMovePtrn>(ScreenName::FrmMovePtrn);
    RegisterStandIn<StandInDrvPtrn>(ScreenName::FrmDrvPtrn);
    RegisterStandIn<StandInResult>(ScreenName::FrmResult);
    RegisterStandIn<StandInSelCondition>(ScreenName::DlgSelCondition);
    RegisterStandIn<StandInDtCalc>(ScreenName::FrmDtCalc);
    RegisterStandIn<StandInDtResult>(ScreenName::FrmDtResult);
    RegisterStandIn<StandInFData>(ScreenName::FrmFData);
}
