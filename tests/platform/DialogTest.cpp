/*
 * Checks the file, font and printer dialogs, the up-down and date controls and the opening of web
 * addresses without a user or a browser. Dialog answers are queued in a ScriptedDialogs object
 * before the dialogs are shown; each show takes the next answer and leaves a record of what was
 * asked, which the tests read back at the end. Addresses passed to the desktop end in a
 * UrlCatcher, which has to exist before the first one is opened.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/CommonDialog.h"
#include "platform/Controls.h"
#include "platform/Printer.h"
#include "platform/WebAddress.h"

#include <QDesktopServices>
#include <QUrl>

#include <QLineEdit>

namespace {

TEST(CommonDialog, OpenAndSaveAnsweredFromTheScript)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("job1.kvr"));
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    // The script is not passed to the dialog; CommonDialog finds it by itself, so it must stay
    // alive for as long as dialogs are shown.
    plat::ScriptedDialogs script;
    script.Queue(plat::DialogAnswer::FilePath(existing));
    script.Queue(plat::DialogAnswer::Cancelled());
    // This file is never created. Its answer is still used up by the third ShowOpen, so that the
    // first ShowSave gets "noext".
    script.Queue(plat::DialogAnswer::FilePath(dir.filePath(QStringLiteral("gone.kvr"))));
    script.Queue(plat::DialogAnswer::FilePath(dir.filePath(QStringLiteral("noext"))));

    plat::CommonDialog dlg;
    dlg.CancelError = true;
    dlg.FileName = QStringLiteral("*.kvr");
    dlg.Filter = QStringLiteral("*.kvr|*.kvr");
    dlg.InitDir = dir.path();
    dlg.DialogTitle = QStringLiteral("Open file");
    dlg.Flags = 4100;
    ASSERT_TRUE(dlg.ShowOpen());
    EXPECT_EQ(dlg.FileName, existing);
    EXPECT_EQ(dlg.FileTitle, QStringLiteral("job1.kvr"));
    EXPECT_EQ(dlg.Error(), 0);

    EXPECT_FALSE(dlg.ShowOpen()); // the user cancels
    // With CancelError set, a cancelled dialog reports itself both by returning false and through
    // Error().
    EXPECT_EQ(dlg.Error(), plat::CommonDialog::CancelErrorNumber);
    EXPECT_EQ(dlg.FileName, existing);
    EXPECT_FALSE(dlg.ShowOpen()); // must exist: a missing file cannot be chosen

    dlg.DialogTitle = QStringLiteral("Save as");
    dlg.Flags = 4;
    ASSERT_TRUE(dlg.ShowSave());
    EXPECT_EQ(dlg.FileName, dir.filePath(QStringLiteral("noext"))); // no extension added
    EXPECT_FALSE(dlg.ShowSave()); // the queue is empty: cancel

    // Three opens and two saves against four queued answers: the show that found the queue empty
    // is recorded too.
    ASSERT_EQ(script.Asked().size(), 5u);
    const plat::DialogRecord& first = script.Asked()[0];
    EXPECT_EQ(first.kind, plat::DialogKind::Open);
    EXPECT_EQ(first.title, QStringLiteral("Open file"));
    EXPECT_EQ(first.flags, 4100);
    EXPECT_EQ(first.filter, QStringLiteral("*.kvr|*.kvr"));
    EXPECT_EQ(first.initDir, dir.path());
    // The record keeps the name the dialog was opened with, not the one chosen: FileName was
    // "*.kvr" before the first answer replaced it.
    EXPECT_EQ(first.fileName, QStringLiteral("*.kvr"));
    EXPECT_EQ(script.Asked()[3].kind, plat::DialogKind::Save);
    // The cancelled and the refused open left FileName alone, so the save dialog starts from the
    // first file.
    EXPECT_EQ(script.Asked()[3].fileName, existing);
}

TEST(CommonDialog, FontAndPrinterAnswers)
{
    QTemporaryDir dir;
    plat::ScriptedDialogs script;
    script.Queue(plat::DialogAnswer::FontChoice(QStringLiteral("Liberation Serif"), 12, true, false));
    // An answer of the wrong kind counts as a cancel and is consumed; otherwise ShowPrinter below
    // would meet it instead of the PDF answer.
    script.Queue(plat::DialogAnswer::FilePath(QStringLiteral("/x"))); // does not fit a font dialog
    script.Queue(plat::DialogAnswer::Pdf(dir.filePath(QStringLiteral("out.pdf"))));
    script.Queue(plat::DialogAnswer::Cancelled());

    plat::CommonDialog dlg;
    dlg.Flags = 66051;
    dlg.FontName = QStringLiteral("Arial");
    dlg.FontSize = 9.75;
    ASSERT_TRUE(dlg.ShowFont());
    EXPECT_EQ(dlg.FontName, QStringLiteral("Liberation Serif"));
    EXPECT_DOUBLE_EQ(dlg.FontSize, 12);
    EXPECT_TRUE(dlg.FontBold);
    EXPECT_FALSE(dlg.FontItalic);
    EXPECT_FALSE(dlg.ShowFont());
    EXPECT_EQ(dlg.FontName, QStringLiteral("Liberation Serif"));

    dlg.Flags = 64;
    ASSERT_TRUE(dlg.ShowPrinter());
    // The choice shows in the device of plat::Printer(), which the test reaches without going
    // through dlg.
    EXPECT_EQ(plat::Printer().Device().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(plat::Printer().Device().outputFileName(), dir.filePath(QStringLiteral("out.pdf")));
    EXPECT_FALSE(dlg.ShowPrinter());
    // Here only the false return tells that the user cancelled.
    EXPECT_EQ(dlg.Error(), 0); // CancelError off

    ASSERT_EQ(script.Asked().size(), 4u);
    EXPECT_EQ(script.Asked()[0].kind, plat::DialogKind::Font);
    EXPECT_EQ(script.Asked()[0].flags, 66051);
    EXPECT_DOUBLE_EQ(script.Asked()[0].fontSize, 9.75);
    EXPECT_EQ(script.Asked()[2].kind, plat::DialogKind::Printer);
    EXPECT_EQ(script.Asked()[2].flags, 64);
}

// Descriptions and patterns alternate between the bars. Each pair becomes one Qt filter, with
// semicolons turned into spaces and the pairs joined by two semicolons.
TEST(CommonDialog, FilterInQtForm)
{
    EXPECT_EQ(plat::CommonDialog::QtFilter(QStringLiteral("*.kvr|*.kvr")), QStringLiteral("*.kvr (*.kvr)"));
    EXPECT_EQ(plat::CommonDialog::QtFilter(QStringLiteral("Jobs|*.kvr;*.bak|All|*.*")),
              QStringLiteral("Jobs (*.kvr *.bak);;All (*.*)"));
}

TEST(Controls, UpDownStepsWithinItsRangeIntoTheBuddy)
{
    QLineEdit buddy;
    plat::UpDown ud;
    ud.SetRange(2, 8);
    ud.SetIncrement(2);
    ud.SetValue(4);
    ud.SetBuddy(&buddy);
    int changes = 0;
    // Set after the starting value and the buddy, so the count covers only what follows.
    ud.SetChangeHandler([&] { ++changes; });
    EXPECT_EQ(buddy.text(), QStringLiteral("4"));
    ud.StepUp();
    ud.StepUp();
    ud.StepUp(); // stops at 8
    EXPECT_EQ(ud.Value(), 8);
    EXPECT_EQ(buddy.text(), QStringLiteral("8"));
    // 4 to 6 and 6 to 8 are changes; the third step stays at 8 and does not call the handler.
    EXPECT_EQ(changes, 2);
    // Three steps reach 2 (6, 4, 2); the other two must not go below it.
    for (int i = 0; i < 5; ++i)
        ud.StepDown();
    EXPECT_EQ(ud.Value(), 2);
    // A value set from code is held to the range as well: 11 becomes 8.
    ud.SetValue(11);
    EXPECT_EQ(ud.Value(), 8);

    // Code that writes the box's text directly: the arrows step on from what it shows.
    buddy.setText(QStringLiteral("4"));
    EXPECT_EQ(ud.Value(), 4);
    ud.StepUp();
    EXPECT_EQ(buddy.text(), QStringLiteral("6"));
}

TEST(Controls, DatePickerShowsTheCustomFormatInEnglish)
{
    plat::DatePicker dp;
    dp.SetCustomFormat(QStringLiteral("MMM,dd,yyyy"));
    dp.setDateRange(QDate(1999, 1, 1), QDate(9999, 12, 31));
    dp.SetValue(QDate(2024, 3, 5));
    EXPECT_EQ(dp.text(), QStringLiteral("Mar,05,2024"));
    // One day before the minimum is moved to the minimum, not refused.
    dp.SetValue(QDate(1998, 12, 31));
    EXPECT_EQ(dp.Value(), QDate(1999, 1, 1));
    dp.SetValue(QDate(2024, 3, 5));
    // Qt's own date formats know just yy and yyyy for the year, so yyy and y need translating: to
    // four digits here and to two digits below.
    dp.SetCustomFormat(QStringLiteral("dddd d MMMM yyy"));
    EXPECT_EQ(dp.text(), QStringLiteral("Tuesday 5 March 2024"));
    dp.SetCustomFormat(QStringLiteral("M/d/y"));
    EXPECT_EQ(dp.text(), QStringLiteral("3/5/24"));
}

// Takes the addresses the program hands to the desktop, instead of a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher()
    {
        // Qt calls the handler by its name, so Open must remain a slot with this spelling. Only
        // these two schemes are caught: a file or mailto address that got through would not appear
        // in opened, and the test relies on the return value for those.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
    }
    ~UrlCatcher() override
    {
        // URL handlers are registered for the whole process, so they are taken back before later
        // tests run.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    QStringList opened;

public slots:
    void Open(const QUrl& url) { opened << url.toString(); }
};

TEST(WebAddress, OnlyWebAddressesReachTheDesktop)
{
    struct Case { const char* address; bool web; };
    const Case cases[] = {
        {"https://www.example.com/", true},
        {"  http://example.com/drives  ", true},
        {"HTTPS://example.com", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"xterm -e sh", false},
        {"mailto:someone@example.com", false},
        {"http://", false},
        {"", false},
    };
    UrlCatcher catcher;
    QStringList expected;
    for (const Case& c : cases) {
        const QString address = QString::fromLatin1(c.address);
        EXPECT_EQ(plat::IsWebAddress(address), c.web) << c.address;
        EXPECT_EQ(plat::OpenWebAddress(address), c.web) << c.address;
        if (c.web)
            expected << QUrl(address.trimmed()).toString();
    }
    // Comparing the whole list also finds an address opened twice or out of order.
    EXPECT_EQ(catcher.opened, expected);
}

} // namespace

#include "DialogTest.moc"
