// The page as its user meets it: opened from a result screen of the tests' own, with the main
// window's common dialog answered by a script, message boxes recorded, and helpers to act
// while the page prints (its drawing yields to window events).
#pragma once

#include "GoldenJobs.h"
#include "PdfText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

#include "calcdetails/CalcDetailsScreens.h"
#include "calcdetails/FrmDtCalc.h"
#include "frame/FrmCancel.h"
#include "frame/ScreenFrame.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"

namespace calctest {

// The screen the page returns to.
class TestResult : public plat::Form {
public:
    TestResult() { setObjectName(ScreenName::FrmResult); }
};

// The main window's part in a print: its common dialog.
class TestMainWindow : public MainWindowLink {
public:
    plat::Form* MainForm() override { return &form; }
    void ResetChoices() override {}
    plat::CommonDialog& Dialog() override { return dialog; }
    void SetMainCaption(const QString&) override {}
    void RestorePictureColor(int) override {}
    void CloseJobScreens() override {}
    QObject* MachineScreenFor(int) override { return nullptr; }
    RecentMenuTarget* MainMenu() override { return nullptr; }
    RecentMenuTarget* ResultMenu() override { return nullptr; }
    void SetResultCaption(const QString&) override {}
    void ShowOpenedJob(const QString&) override {}

    plat::Form form;
    plat::CommonDialog dialog;
};

inline void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center()); }

inline void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class PageScreenTest : public CalcTest {
protected:
    void SetUp() override
    {
        CalcTest::SetUp();
        // The page draws its own sections and the real entries of the load formulas.
        CalcPage() = CalcPageState{};
        SetMainWindow(&main);
        RegisterScreen(ScreenName::FrmResult, [] { return static_cast<plat::Form*>(plat::Load<TestResult>()); });
        RegisterCalcDetailsScreens();
        pdf = QDir(temp.path()).filePath(QStringLiteral("page.pdf"));
    }

    void TearDown() override
    {
        Job().UnloadByCode = true;
        const auto forms = plat::Forms();
        for (auto it = forms.rbegin(); it != forms.rend(); ++it)
            plat::Unload(*it);
        Job().UnloadByCode = false;
        Settle();
        SetMainWindow(nullptr);
        CalcTest::TearDown();
    }

    // The result screen's Calculation Details button: the page is shown, the result hidden.
    FrmDtCalc* OpenPage()
    {
        plat::Form* result = LoadScreen(ScreenName::FrmResult);
        result->Show();
        plat::Form* form = LoadScreen(ScreenName::FrmDtCalc);
        ApplyWindowState(form);
        form->Show();
        result->Hide();
        auto* page = dynamic_cast<FrmDtCalc*>(form);
        if (page) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(page));
        }
        return page;
    }

    static bool PageLoaded() { return plat::IsLoaded<FrmDtCalc>(); }
    static bool ResultVisible() { return plat::IsLoaded<TestResult>() && plat::FormOf<TestResult>()->isVisible(); }

    // Runs `act` at every yield of the drawing while a print is running, with the number of
    // that yield (from 1).
    void DuringPrint(std::function<void(int)> act)
    {
        ticks = 0;
        auto* timer = new QTimer(&main.form);
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [this, act] {
            if (!Job().PrintBusy || !plat::IsLoaded<FrmCancel>())
                return;
            act(++ticks);
        });
        timer->start();
        watcher = timer;
    }
    void StopWatching()
    {
        delete watcher;
        watcher = nullptr;
    }

    TestMainWindow main;
    plat::ScriptedAnswerer answers;
    plat::ScriptedDialogs dialogs;
    QString pdf;
    int ticks = 0;
    QTimer* watcher = nullptr;
};

} // namespace calctest
