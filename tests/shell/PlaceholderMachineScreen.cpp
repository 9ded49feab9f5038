// A plain stand-in for the machine-specification screens, which the shell tests register under
// their names so that the main window can be tried without the real screens: the shared
// frame, the title label, Back and Exit.
#include "PlaceholderMachineScreen.h"

#include <QLabel>
#include <QPushButton>

#include "job/JobState.h"
#include "platform/Twips.h"
#include "frame/ScreenRegistry.h"
#include "frame/ScreenFrame.h"

namespace {

// Holds everything that does not depend on the template argument; PlaceholderScreen<N> below adds
// only its name and number.
class PlaceholderScreenBase : public WizardForm {
public:
    PlaceholderScreenBase(const QString& name, int machineType) : WizardForm(name), machineType_(machineType)
    {
        Lbltrair = new QLabel(Frm1);
        Lbltrair->setObjectName(QStringLiteral("Lbltrair"));
        QFont font = Lbltrair->font();
        font.setPointSize(14);
        font.setBold(true);
        Lbltrair->setFont(font);
        plat::Place(Lbltrair, 480, 480, 8000, 480);
        auto* note = new QLabel(QStringLiteral("The machine specification of this construction is entered here."), Frm1);
        plat::Place(note, 480, 1200, 8000, 300);
        CmdCancel = new QPushButton(QStringLiteral("Back"), Frm1);
        CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
        CmdCancel->setAutoDefault(true);
        plat::Place(CmdCancel, 5760, 4080, 1215, 495);
        CmdEnd = new QPushButton(QStringLiteral("Exit"), Frm1);
        CmdEnd->setObjectName(QStringLiteral("CmdEnd"));
        CmdEnd->setAutoDefault(true);
        plat::Place(CmdEnd, 7200, 4080, 1215, 495);
        connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
        UseExitButton(CmdEnd);
        SetContentSize(8895, 5300);
        resize(plat::ToPixelsX(9375), plat::ToPixelsY(5600));
    }

    // All three widgets are Qt children of Frm1, which deletes them; these pointers own nothing.
    QLabel* Lbltrair;
    QPushButton* CmdCancel;
    QPushButton* CmdEnd;

protected:
    // Both texts are read from the job at load, so the title and caption are only as current as
    // this call. DriveKind 2 gives "(Servo system)", any other value "(Inverter)".
    void OnLoad() override
    {
        const JobState& job = Job();
        const QString name = job.MachineName[machineType_];
        setWindowTitle(QStringLiteral("Korvane Dravix - ") + name + QStringLiteral(" - ") + job.JobTitle);
        Lbltrair->setText(name + (job.Input.DriveKind == 2 ? QStringLiteral("(Servo system)")
                                                           : QStringLiteral("(Inverter)")));
        LoadRecentMenu(this);
    }

private:
    // Back: the main window again, this screen unloaded without the exit question.
    void CmdCancel_Click()
    {
        // With no main window to return to, this screen is still unloaded.
        if (MainWindowLink* main = MainWindow()) {
            ApplyWindowState(main->MainForm());
            main->MainForm()->Show();
        }
        // The flag stays up only around this unload; left up, it would mark later closings as made
        // by code too. It lives in the job state, so lowering it touches no member of the unloaded
        // screen.
        Job().UnloadByCode = true;
        plat::Unload(this);
        Job().UnloadByCode = false;
    }

    // Index into the job's MachineName, 0 to 11 as registered below.
    int machineType_;
};

// plat::Load picks a form by its type, so each machine number needs a type of its own.
template <int N>
class PlaceholderScreen : public PlaceholderScreenBase {
public:
    PlaceholderScreen() : PlaceholderScreenBase(MachineScreenName(N), N) {}
};

template <int N>
void RegisterOne()
{
    RegisterScreen(MachineScreenName(N), [] { return static_cast<plat::Form*>(plat::Load<PlaceholderScreen<N>>()); });
    // Ends the recursion at compile time: RegisterOne<11> registers the twelfth screen and
    // RegisterOne<12> is never instantiated. A plain if would go on instantiating without end.
    if constexpr (N < 11)
        RegisterOne<N + 1>();
}

} // namespace

void RegisterPlaceholderMachineScreens()
{
    RegisterOne<0>();
}
