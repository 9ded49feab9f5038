// The frame that the main window and every wizard screen share: the File, Initialization
// and About menus with the recent files, the Exit button and the exit question, the window
// state that carries from screen to screen, the centred content frame and the units tip;
// and the procedures behind them.
#pragma once

#include <QLatin1String>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>

#include "job/JobFile.h"
#include "job/RecentFiles.h"
#include "platform/Form.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

// What the frame needs of the main window, which implements it. The main window stays
// loaded from the start of the program to its end.
class MainWindowLink : public JobFileHost {
public:
    virtual plat::Form* MainForm() = 0;
    // The main window's part of ResetMainFrm: its choices cleared.
    virtual void ResetChoices() = 0;
};
// The main window, or nullptr before its load and after its unload.
MainWindowLink* MainWindow();
void SetMainWindow(MainWindowLink* link);

class WizardForm : public plat::Form, public RecentMenuTarget {
    Q_OBJECT
public:
    // `name` is the screen's name (its class name, "FrmInvSer"), by which the shared
    // procedures find it among the loaded forms.
    explicit WizardForm(const QString& name);
    ~WizardForm() override;

    // The content frame: every control of the screen lies in it.
    QFrame* Frm1;
    // The units tip.
    QFrame* FrmHelp;
    QLabel* LblHelp;

    QMenu* File;
    QAction* NewFile;
    QAction* OldFile;
    QAction* nasi;
    QAction* End;
    // (0) the separator, (1)-(4) the recent files.
    std::array<QAction*, 5> mnuRecentFile;
    QMenu* Init;
    QAction* Si;
    QAction* Mks;
    QAction* Ver;

    void ShowRecentItem(int index, const QString& caption) override;

    // The shared handlers; the main window has its own New, Open and unit items.
    virtual void NewFile_Click();
    virtual void OldFile_Click();
    void mnuRecentFile_Click(int k);
    void End_Click();
    void CmdEnd_Click();
    void Ver_Click();
    void Init_Click();
    virtual void Si_Click() {}
    virtual void Mks_Click() {}

protected:
    // The size of the content frame, in twips; the window gets room for it around.
    void SetContentSize(int width, int height);
    // The Exit button: asks "OK to exit ?" and ends the program on Yes.
    void UseExitButton(QPushButton* button);

    // The mouse moved over the content frame itself (not over one of its controls).
    virtual void Frm1_MouseMove() {}

    void OnResize() override;
    void OnUnload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A loaded form by its name; nullptr when none of that name is loaded.
plat::Form* LoadedForm(const QString& name);
// Unloads the form of that name when it is loaded.
void UnloadForm(const QString& name);
// Unloads the form, or the loaded forms of these names in this order, without the exit
// question: the program unloads them itself (UnloadByCode while it does).
void UnloadWithoutQuestion(plat::Form* form);
void UnloadWithoutQuestion(std::initializer_list<QLatin1String> names);
// Shows the screen of that name (loading it when it is not loaded) in the carried window
// state; nullptr, with nothing shown, when no screen stands under that name.
plat::Form* ShowScreen(const QString& name);

// The name of the current job's machine screen (the screen CurForm stands for); it stays
// while that screen is unloaded and loaded again, and is cleared with CurForm.
QString& CurFormName();

// The Unload handler of the main window and every wizard screen: the exit question unless
// the program unloads screens itself; No cancels the unload.
void ConfirmExit(bool& cancel);
// Unloads the job's screens: the machine screen, the result, drive series, speed profile,
// motor series, customer-data and operation pattern screens.
void CloseJobScreens();
// Unloads every form, the last loaded first, and ends the program.
void ExitProgram();
// The end of the program after ExitProgram (tests replace it; by default the event loop ends).
void SetProgramEndAction(std::function<void()> action);
// Clears the main window's choices and the job's steps.
void ResetMainFrm();
// The next screen opens maximised when the last resized screen was not in the normal state.
void ApplyWindowState(plat::Form* form);
// Centres the content frame in the form's content area (below the menu bar), halves of a twip
// to even, and notes the window state for the next screens.
void CenterContent(WizardForm* form);
// The unit items' marks follow the unit system.
void MarkUnitMenu(WizardForm* form);
// The units tip over the Initialization menu's title, run every 500 ms by the main window.
void UpdateUnitHelp();

// Saves the job through the main window's dialog, taking the customer and person fields from
// the customer-data screen's boxes (WriteJobFile): true saved, false cancelled or failed.
bool SaveJobFile(const CustomerDataSource& boxes);

// The texts of the units tip.
QString UnitHelpText(bool siUnits);
