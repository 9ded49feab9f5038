// What the tests of the customer data screen and the report page share: a main window of the
// tests' own that owns the common dialog, the result screen's stand-in to leave from and
// return to, a customer file and job files in a temporary folder, scripted dialogs and
// message boxes, and helpers that act as a user does (clicks, typing, Tab).
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "PdfText.h"
#include "ProgramState.h"
#include "frame/ScreenFrame.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "frame/StandInScreens.h"
#include "job/JobState.h"
#include "platform/CommonDialog.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "report/CustomerFile.h"
#include "platform/Controls.h"
#include "platform/PageKit.h"
#include "report/CustomerScreens.h"
#include "report/FrmFData.h"
#include "report/FrmPrint.h"
#include "report/MultiLineBox.h"

namespace custtest {

class TestMainWindow : public MainWindowLink {
public:
    plat::CommonDialog& Dialog() override { return dialog; }
    void SetMainCaption(const QString&) override {}
    void RestorePictureColor(int) override {}
    void CloseJobScreens() override { ::CloseJobScreens(); }
    QObject* MachineScreenFor(int) override { return &machineScreen; }
    RecentMenuTarget* MainMenu() override { return nullptr; }
    RecentMenuTarget* ResultMenu() override { return nullptr; }
    void SetResultCaption(const QString&) override {}
    void ShowOpenedJob(const QString&) override {}
    plat::Form* MainForm() override { return nullptr; }
    void ResetChoices() override {}

    plat::CommonDialog dialog;
    QObject machineScreen;
};

inline void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void Click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// A radio button is hit on its indicator and caption, near its left edge.
inline void ClickOption(QRadioButton* option)
{
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(6, option->height() / 2));
}

// Clicks into the box, selects what it holds with the keyboard and types over it.
inline void Type(QLineEdit* box, const QString& text)
{
    Click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

inline void Type(MultiLineBox* box, const QString& text)
{
    Click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::keyClicks(box, QString(c));
    }
}

// Clicks the list entry with that text.
inline void ClickEntry(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(found.front()).center());
}

inline QStringList ListTexts(const QListWidget* list)
{
    QStringList texts;
    for (int r = 0; r < list->count(); ++r)
        texts << list->item(r)->text();
    return texts;
}

inline quint32 BackColor(const QLineEdit* box)
{
    return box->property("BackColor").toUInt();
}

inline constexpr quint32 Required = 0x0080FFFF;
inline constexpr quint32 WindowColour = 0x80000005;

class CustomerScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        ResetProgramState();
        SetCustomerFileDir(temp.path());
        SetMainWindow(&main);
        RegisterStandInScreens();
        RegisterCustomerScreens();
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
        SetCustomerFileDir(QString());
        ResetProgramState();
    }

    // The result screen's Print (true) or Save (false): the customer data screen is shown and
    // the result screen hidden.
    FrmFData* OpenFromResult(bool forPrint)
    {
        plat::Form* result = LoadScreen(QString(ScreenName::FrmResult));
        result->Show();
        Job().FDataForPrint = forPrint;
        auto* screen = static_cast<FrmFData*>(LoadScreen(QString(ScreenName::FrmFData)));
        ApplyWindowState(screen);
        screen->Show();
        result->Hide();
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen));
        return screen;
    }

    // Fills every box the OK rule asks for.
    void FillAll(FrmFData* s)
    {
        const char* customer[7] = {"Acme", "Sales", "", "", "Ito", "011", "012"};
        const char* person[8] = {"Korvane", "", "Drives", "", "Sato", "021", "022", "S-7"};
        for (int i = 0; i < 7; ++i)
            if (*customer[i])
                Type(s->TxtCtmr[i], QString::fromLatin1(customer[i]));
        for (int j = 0; j < 8; ++j)
            if (*person[j])
                Type(s->TxtCslr[j], QString::fromLatin1(person[j]));
    }

    static bool Loaded(QLatin1String name) { return LoadedForm(QString(name)) != nullptr; }
    static bool Shown(QLatin1String name)
    {
        plat::Form* f = LoadedForm(QString(name));
        return f && f->isVisible();
    }
    FrmPrint* Page() const { return static_cast<FrmPrint*>(LoadedForm(QString(ScreenName::FrmPrint))); }
    FrmFData* Screen() const { return static_cast<FrmFData*>(LoadedForm(QString(ScreenName::FrmFData))); }

    QByteArray CustomerFileBytes() const
    {
        QFile f(CustomerFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir temp;
    TestMainWindow main;
    plat::ScriptedDialogs dialogs;
    plat::ScriptedAnswerer answers;
};

} // namespace custtest
