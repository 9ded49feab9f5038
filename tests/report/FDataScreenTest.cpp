// The customer data screen driven as a user would: the OK rule and the colours, the input
// method, the lists of the customer file with Register and Delete, the restore from the job,
// and OK, Back and closing in both modes.
#include "CustomerTestSupport.h"

#include <QDir>
#include <QLabel>

#include "job/JobFile.h"
#include "platform/Controls.h"
#include "platform/Pointer.h"

using namespace custtest;

namespace {

class FDataScreen : public CustomerScreenTest {};

// Which boxes hold text: customer (0)-(6), person (0)-(7); the rest of the case is the result.
struct OkCase {
    const char* what;
    const char* customer; // one character per box: 'x' typed, ' ' blanks typed, '.' left empty
    const char* person;
    bool ok;
};

} // namespace

TEST_F(FDataScreen, OkNeedsEveryRequiredBoxAndOneDepartmentLineOfEachBlock)
{
    const OkCase cases[] = {
        {"everything", "xxxxxxx", "xxxxxxxx", true},
        {"one department line of each", "x.x.xxx", "x..xxxxx", true},
        {"no customer department line", "x...xxx", "xxxxxxxx", false},
        {"no person department line", "xxxxxxx", "x...xxxx", false},
        {"customer company", ".xxxxxx", "xxxxxxxx", false},
        {"customer name of blanks", "xxxx xx", "xxxxxxxx", false},
        {"customer phone", "xxxxx.x", "xxxxxxxx", false},
        {"customer FAX", "xxxxxx.", "xxxxxxxx", false},
        {"person company", "xxxxxxx", ".xxxxxxx", false},
        {"person name", "xxxxxxx", "xxxx.xxx", false},
        {"person phone", "xxxxxxx", "xxxxx.xx", false},
        {"person FAX", "xxxxxxx", "xxxxxx.x", false},
        {"selection number", "xxxxxxx", "xxxxxxx.", false},
        {"department lines of blanks only", "x   xxx", "xxxxxxxx", false},
    };
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.what);
        FrmFData* s = OpenFromResult(true);
        EXPECT_FALSE(s->CmdOk->isEnabled());
        for (int i = 0; i < 7; ++i)
            if (c.customer[i] != '.')
                Type(s->TxtCtmr[i], c.customer[i] == 'x' ? QStringLiteral("c%1").arg(i) : QStringLiteral("  "));
        for (int j = 0; j < 8; ++j)
            if (c.person[j] != '.')
                Type(s->TxtCslr[j], QStringLiteral("p%1").arg(j));
        EXPECT_EQ(s->CmdOk->isEnabled(), c.ok);
        // The customer information takes no part.
        Type(s->TxtOther, QStringLiteral("info"));
        EXPECT_EQ(s->CmdOk->isEnabled(), c.ok);

        // Colours: a box with text has the window colour, an empty one the required colour;
        // the three department lines go together.
        for (int i : {0, 4, 5, 6})
            EXPECT_EQ(BackColor(s->TxtCtmr[i]), c.customer[i] == 'x' ? WindowColour : Required) << i;
        const bool anyDepartment = c.customer[1] == 'x' || c.customer[2] == 'x' || c.customer[3] == 'x';
        for (int d = 1; d <= 3; ++d)
            EXPECT_EQ(BackColor(s->TxtCtmr[d]), anyDepartment ? WindowColour : Required) << d;
        Click(s->CmdCancel);
        Settle();
    }
}

TEST_F(FDataScreen, CaptionsStandWholeLeftOfTheirBoxes)
{
    FrmFData* s = OpenFromResult(true);
    for (QLabel* caption : s->Lbl2) {
        SCOPED_TRACE(caption->objectName().toStdString());
        // A wrapping caption keeps its box; any other is as wide as its text.
        const int width = caption->wordWrap() ? caption->width() : caption->sizeHint().width();
        EXPECT_LE(caption->x() + width, s->TxtCtmr[0]->x());
        EXPECT_GE(caption->x(), s->Label4[0]->x());
    }
}

TEST_F(FDataScreen, InputMethodSwitchesTheCustomerBlock)
{
    FrmFData* s = OpenFromResult(true);
    for (int i = 0; i < 7; ++i)
        Type(s->TxtCtmr[i], QStringLiteral("c%1").arg(i));
    Type(s->TxtOther, QStringLiteral("note"));
    Type(s->TxtCslr[0], QStringLiteral("Korvane"));

    // "Temp selection": OK at once, even with the person block nearly empty.
    ClickOption(s->OptDataIn[1]);
    EXPECT_TRUE(s->TempSelection());
    EXPECT_TRUE(s->CmdOk->isEnabled());
    EXPECT_EQ(s->TxtCtmr[0]->text(), QStringLiteral("Temp selection"));
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(s->TxtCtmr[i]->isEnabled());
        EXPECT_EQ(BackColor(s->TxtCtmr[i]), WindowColour);
        if (i > 0) {
            EXPECT_TRUE(s->TxtCtmr[i]->text().isEmpty());
        }
    }
    for (QLineEdit* box : s->TxtCslr)
        EXPECT_EQ(BackColor(box), WindowColour);
    EXPECT_TRUE(s->TxtOther->Text().isEmpty());
    EXPECT_FALSE(s->TxtOther->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(s->List1), static_cast<QWidget*>(s->CmdRgstr1),
                       static_cast<QWidget*>(s->CmdDlt1), static_cast<QWidget*>(s->Lbl1[0]),
                       static_cast<QWidget*>(s->Lbl2[5])})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(s->List2->isEnabled());
    // The person boxes keep no colour rule while the customer is a temporary one.
    Type(s->TxtCslr[4], QStringLiteral("Sato"));
    Type(s->TxtCslr[4], QString());
    EXPECT_EQ(BackColor(s->TxtCslr[4]), WindowColour);

    // Back to "All input": the customer texts typed before are gone and required again.
    ClickOption(s->OptDataIn[0]);
    EXPECT_FALSE(s->TempSelection());
    EXPECT_FALSE(s->CmdOk->isEnabled());
    for (QLineEdit* box : s->TxtCtmr) {
        EXPECT_TRUE(box->isEnabled());
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(BackColor(box), Required);
    }
    EXPECT_TRUE(s->List1->isEnabled() && s->CmdRgstr1->isEnabled() && s->TxtOther->isEnabled());
    EXPECT_EQ(BackColor(s->TxtCslr[0]), WindowColour);
    for (int j = 1; j <= 7; ++j)
        EXPECT_EQ(BackColor(s->TxtCslr[j]), Required) << j;
}

TEST_F(FDataScreen, BoxesAreTrimmedWhenLeftAndLimitedInLength)
{
    FrmFData* s = OpenFromResult(true);
    Click(s->TxtCtmr[0]);
    QTest::keyClicks(s->TxtCtmr[0], QStringLiteral("  Acme  "));
    QTest::keyClick(s->TxtCtmr[0], Qt::Key_Tab);
    EXPECT_EQ(s->TxtCtmr[0]->text(), QStringLiteral("Acme"));
    // Tab selects the next box's whole text.
    EXPECT_TRUE(s->TxtCtmr[1]->hasFocus());
    Type(s->TxtCtmr[1], QStringLiteral("Sales"));
    QTest::keyClick(s->TxtCtmr[1], Qt::Key_Tab);
    QTest::keyClick(s->TxtCtmr[2], Qt::Key_Backtab);
    EXPECT_EQ(s->TxtCtmr[1]->selectedText(), QStringLiteral("Sales"));

    Type(s->TxtCslr[4], QStringLiteral("abcdefghijklmnopqrstu"));
    EXPECT_EQ(s->TxtCslr[4]->text(), QStringLiteral("abcdefghijklmnop"));
    // After 38 characters a line break (two) no longer fits in the 39; one more character does.
    Type(s->TxtOther, QStringLiteral("01234567890123456789012345678901234567\nxyz"));
    EXPECT_EQ(s->TxtOther->Text(), QStringLiteral("01234567890123456789012345678901234567x"));
}

TEST_F(FDataScreen, LoadCreatesTheFileListsItSortedAndClicksFillTheBoxes)
{
    FrmFData* s = OpenFromResult(true);
    EXPECT_EQ(CustomerFileBytes(), QByteArray(10, '\0'));
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Korvane Dravix - Customer's and person in charge's data - FILE1"));
    EXPECT_EQ(s->CmdOk->text(), QStringLiteral("Print screen"));
    EXPECT_EQ(s->DTPkr->Value(), QDate::currentDate());

    // Register needs the company and the name; blanks count as text until the box is left.
    Type(s->TxtCtmr[0], QStringLiteral("Zeta"));
    Click(s->CmdRgstr1);
    EXPECT_EQ(s->List1->count(), 0);
    for (const auto& [company, name, info] : {std::tuple{"Zeta", "Ono", "big"}, std::tuple{"alpha", "Mori", "small"},
                                              std::tuple{"Beta", "Abe", ""}}) {
        Type(s->TxtCtmr[0], QString::fromLatin1(company));
        Type(s->TxtCtmr[1], QStringLiteral("Dept of ") + QString::fromLatin1(company));
        Type(s->TxtCtmr[4], QString::fromLatin1(name));
        Type(s->TxtOther, QString::fromLatin1(info));
        Click(s->CmdRgstr1);
    }
    Type(s->TxtCslr[0], QStringLiteral("Korvane"));
    Type(s->TxtCslr[4], QStringLiteral("Sato"));
    Type(s->TxtCslr[7], QStringLiteral("S-1"));
    Click(s->CmdRgstr2);
    EXPECT_EQ(ListTexts(s->List1), (QStringList{"alpha Mori", "Beta Abe", "Zeta Ono"}));
    EXPECT_EQ(ListTexts(s->List2), (QStringList{"Korvane Sato"}));
    EXPECT_EQ(CustomerFileBytes().size(), 604 * 3 + 302);

    // Loaded again: the same lists from the file.
    Click(s->CmdCancel);
    Settle();
    s = OpenFromResult(false);
    EXPECT_EQ(s->CmdOk->text(), QStringLiteral("Save"));
    EXPECT_EQ(ListTexts(s->List1), (QStringList{"alpha Mori", "Beta Abe", "Zeta Ono"}));

    // A click loads the entry: a customer with its information, a person without touching
    // the selection number.
    Type(s->TxtCslr[7], QStringLiteral("S-9"));
    ClickEntry(s->List1, QStringLiteral("Zeta Ono"));
    EXPECT_EQ(s->TxtCtmr[0]->text(), QStringLiteral("Zeta"));
    EXPECT_EQ(s->TxtCtmr[1]->text(), QStringLiteral("Dept of Zeta"));
    EXPECT_EQ(s->TxtCtmr[4]->text(), QStringLiteral("Ono"));
    EXPECT_EQ(s->TxtOther->Text(), QStringLiteral("big"));
    EXPECT_EQ(BackColor(s->TxtCtmr[0]), WindowColour);
    EXPECT_EQ(BackColor(s->TxtCtmr[5]), Required);
    ClickEntry(s->List2, QStringLiteral("Korvane Sato"));
    EXPECT_EQ(s->TxtCslr[4]->text(), QStringLiteral("Sato"));
    EXPECT_EQ(s->TxtCslr[7]->text(), QStringLiteral("S-9"));
    EXPECT_TRUE(answers.Shown().empty());
}

TEST_F(FDataScreen, DeleteRenumbersTheMovedEntrySoItsClickStillFindsIt)
{
    FrmFData* s = OpenFromResult(true);
    for (const char* company : {"A", "B", "C"}) {
        Type(s->TxtCtmr[0], QString::fromLatin1(company));
        Type(s->TxtCtmr[4], QStringLiteral("n"));
        Type(s->TxtCtmr[5], QString::fromLatin1(company) + QStringLiteral("-phone"));
        Click(s->CmdRgstr1);
    }
    // Delete with nothing selected does nothing.
    const QByteArray before = CustomerFileBytes();
    Click(s->CmdDlt1);
    EXPECT_EQ(CustomerFileBytes(), before);

    ClickEntry(s->List1, QStringLiteral("A n"));
    Click(s->CmdDlt1);
    EXPECT_EQ(ListTexts(s->List1), (QStringList{"B n", "C n"}));
    EXPECT_EQ(CustomerFileBytes().left(2), QByteArray("\x02\x00", 2));
    // C moved into number 1: its click reads record 3.
    ClickEntry(s->List1, QStringLiteral("C n"));
    EXPECT_EQ(s->TxtCtmr[5]->text(), QStringLiteral("C-phone"));
    ClickEntry(s->List1, QStringLiteral("B n"));
    EXPECT_EQ(s->TxtCtmr[5]->text(), QStringLiteral("B-phone"));
    EXPECT_TRUE(answers.Shown().empty());
}

TEST_F(FDataScreen, DamagedFileIsToldAndTakesNoRegister)
{
    {
        QFile f(CustomerFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00", 10));
    }
    FrmFData* s = OpenFromResult(true);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].title, QStringLiteral("File error"));
    EXPECT_EQ(s->List1->count(), 0);
    Type(s->TxtCtmr[0], QStringLiteral("A"));
    Type(s->TxtCtmr[4], QStringLiteral("B"));
    Click(s->CmdRgstr1);
    EXPECT_EQ(CustomerFileBytes(), QByteArray("\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00", 10));
    EXPECT_EQ(s->List1->count(), 0);
    EXPECT_EQ(answers.Shown().size(), 2u);
}

TEST_F(FDataScreen, AClickReadsTheEntryOnceAndAgainOnTheNextClick)
{
    {
        CustomerFile file;
        ASSERT_TRUE(file.Open());
        CustomerRec rec;
        rec.CustomerData[0].Assign(QStringLiteral("Acme"));
        rec.CustomerData[4].Assign(QStringLiteral("Ito"));
        ASSERT_EQ(file.Register(CustomerKind::Customer, rec).Number, 1);
    }
    FrmFData* s = OpenFromResult(true);
    ClickEntry(s->List1, QStringLiteral("Acme Ito"));
    EXPECT_EQ(s->TxtCtmr[0]->text(), QStringLiteral("Acme"));
    // A click on the entry already chosen loads it again over what was typed since.
    Type(s->TxtCtmr[0], QStringLiteral("Other"));
    ClickEntry(s->List1, QStringLiteral("Acme Ito"));
    EXPECT_EQ(s->TxtCtmr[0]->text(), QStringLiteral("Acme"));
    EXPECT_TRUE(answers.Shown().empty());

    // The file cut short behind the screen's back: one click, one message.
    Click(s->CmdCancel);
    Settle();
    s = OpenFromResult(true);
    {
        QFile f(CustomerFilePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(700));
    }
    ClickEntry(s->List1, QStringLiteral("Acme Ito"));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].title, QStringLiteral("File error"));
    EXPECT_TRUE(s->TxtCtmr[0]->text().isEmpty());
    // ... and from then on the file takes no register.
    Type(s->TxtCtmr[0], QStringLiteral("Beta"));
    Type(s->TxtCtmr[4], QStringLiteral("Abe"));
    Click(s->CmdRgstr1);
    EXPECT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(CustomerFileBytes().size(), 700);
    EXPECT_EQ(ListTexts(s->List1), (QStringList{"Acme Ito"}));
}

TEST_F(FDataScreen, LoadRestoresTheJobOnlyAfterTheCustomerDataWasStored)
{
    JobState& job = Job();
    job.Customer.CustomerData[0].Assign(QStringLiteral("  Acme"));
    job.Customer.CustomerInfo.Assign(QStringLiteral("note"));
    job.Person.PersonData[7].Assign(QStringLiteral("S-3"));
    job.Person.SelectionDay = DateToSerial(QDate(2024, 2, 29));
    job.Person.AllInput = true;

    // Only the pulley screen's OK: the screen opens fresh.
    job.InputDoneFlags = DonePulleyCustomer;
    FrmFData* s = OpenFromResult(true);
    EXPECT_TRUE(s->TxtCtmr[0]->text().isEmpty());
    EXPECT_EQ(s->DTPkr->Value(), QDate::currentDate());
    Click(s->CmdCancel);
    Settle();

    job.InputDoneFlags = DoneCustomer;
    s = OpenFromResult(true);
    EXPECT_EQ(s->TxtCtmr[0]->text(), QStringLiteral("Acme"));
    EXPECT_EQ(s->TxtOther->Text(), QStringLiteral("note"));
    EXPECT_EQ(s->TxtCslr[7]->text(), QStringLiteral("S-3"));
    EXPECT_EQ(BackColor(s->TxtCslr[7]), WindowColour);
    EXPECT_EQ(BackColor(s->TxtCslr[4]), Required);
    EXPECT_EQ(s->DTPkr->Value(), QDate(2024, 2, 29));
    EXPECT_TRUE(s->OptDataIn[0]->isChecked());
    Click(s->CmdCancel);
    Settle();

    // "Temp selection" stored, and a day the picker can't show.
    job.Person.AllInput = false;
    job.Person.SelectionDay = DateToSerial(QDate(1998, 12, 31));
    s = OpenFromResult(true);
    EXPECT_TRUE(s->OptDataIn[1]->isChecked());
    EXPECT_TRUE(s->TempSelection());
    EXPECT_EQ(s->TxtCtmr[0]->text(), QStringLiteral("Temp selection"));
    EXPECT_TRUE(s->CmdOk->isEnabled());
    EXPECT_EQ(s->DTPkr->Value(), QDate::currentDate());
}

TEST_F(FDataScreen, SaveModeOkWritesTheJobAndBackOrClosingReturnWithoutStoring)
{
    // Back stores nothing and shows the result.
    FrmFData* s = OpenFromResult(false);
    FillAll(s);
    Click(s->CmdCancel);
    Settle();
    EXPECT_TRUE(Shown(ScreenName::FrmResult));
    EXPECT_FALSE(Loaded(ScreenName::FrmFData));
    EXPECT_EQ(Job().InputDoneFlags, 0);
    EXPECT_TRUE(Job().Customer.CustomerData[0].IsNeverAssigned());

    // Closing the window asks nothing and shows the result as well; Enter does nothing while
    // OK is disabled.
    s = OpenFromResult(false);
    Click(s->TxtCtmr[0]);
    QTest::keyClick(s->TxtCtmr[0], Qt::Key_Return);
    EXPECT_TRUE(dialogs.Asked().empty());
    s->close();
    Settle();
    EXPECT_TRUE(Shown(ScreenName::FrmResult));
    EXPECT_FALSE(Loaded(ScreenName::FrmFData));
    EXPECT_TRUE(answers.Shown().empty());

    // OK with the save dialog cancelled: the records and the step are set, the screen stays.
    s = OpenFromResult(false);
    FillAll(s);
    dialogs.Queue(plat::DialogAnswer::Cancelled());
    Click(s->CmdOk);
    Settle();
    EXPECT_TRUE(Shown(ScreenName::FrmFData));
    EXPECT_EQ(Job().InputDoneFlags, DoneCustomer);
    EXPECT_EQ(Job().Customer.CustomerData[0].Text(), QStringLiteral("Acme"));
    EXPECT_EQ(Job().Person.PersonData[7].Text(), QStringLiteral("S-7"));
    EXPECT_EQ(Job().Input.JobFileVersion, JobFileStamp);
    EXPECT_TRUE(Job().Person.AllInput);
    EXPECT_FALSE(plat::IsHourglass());

    // Saved, by Enter for the default button: back to the result.
    const QString path = temp.filePath(QStringLiteral("job1.kvr"));
    dialogs.Queue(plat::DialogAnswer::FilePath(path));
    Click(s->TxtCslr[2]);
    QTest::keyClick(s->TxtCslr[2], Qt::Key_Return);
    Settle();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(Job().JobTitle, QStringLiteral("job1.kvr"));
    EXPECT_TRUE(Shown(ScreenName::FrmResult));
    EXPECT_FALSE(Loaded(ScreenName::FrmFData));
    EXPECT_FALSE(plat::IsHourglass());
}
