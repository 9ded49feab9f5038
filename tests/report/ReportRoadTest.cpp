// The whole road as a user takes it: from the result to the customer data (picked from the
// customer file), the report page with other rows and a comment, and the printed sheet; and
// from the result through Save to a job file that, opened again, brings everything back.
#include "CustomerTestSupport.h"

#include "job/JobFile.h"
#include "job/JobImage.h"

using namespace custtest;

namespace {

class ReportRoad : public CustomerScreenTest {
protected:
    void SetUp() override
    {
        CustomerScreenTest::SetUp();
        JobState& job = Job();
        job.Input.DriveKind = 1;
        job.Input.MachineType = MachineConveyor;
        job.Input.DriveCapacity = -1;
        job.Input.MotorCapacity = -1;
        job.Result.SelErr = 7;
        job.Result.DriveType.Assign(QStringLiteral("KV-A2"));
        job.Result.DriveKw = 2.2f;
        job.Result.MotorType.Assign(QStringLiteral("MT-4P"));
        job.Result.MotorKw = 2.2f;

        // A customer and a person registered on an earlier visit.
        CustomerFile file;
        ASSERT_TRUE(file.Open());
        CustomerRec c;
        const char* customer[7] = {"Borvik Machines", "Plant 2", "Assembly", "", "Ito", "03-1111", "03-2222"};
        for (int i = 0; i < 7; ++i)
            c.CustomerData[i].Assign(QString::fromLatin1(customer[i]));
        c.CustomerInfo.Assign(QStringLiteral("pays on time"));
        ASSERT_EQ(file.Register(CustomerKind::Customer, c).Number, 1);
        CustomerRec p;
        const char* person[7] = {"Korvane", "Drive sales", "", "", "Sato", "06-3333", "06-4444"};
        for (int i = 0; i < 7; ++i)
            p.CustomerData[i].Assign(QString::fromLatin1(person[i]));
        ASSERT_EQ(file.Register(CustomerKind::Person, p).Number, 1);
    }

    // Result, Print or Save, the two entries picked and a selection number typed.
    FrmFData* PickCustomer(bool forPrint)
    {
        FrmFData* s = OpenFromResult(forPrint);
        ClickEntry(s->List1, QStringLiteral("Borvik Machines Ito"));
        ClickEntry(s->List2, QStringLiteral("Korvane Sato"));
        Type(s->TxtCslr[7], QStringLiteral("SEL-0042"));
        EXPECT_TRUE(s->CmdOk->isEnabled());
        return s;
    }
};

} // namespace

TEST_F(ReportRoad, PrintedReportHoldsTheCustomerTheResultTheRowsAndTheComment)
{
    FrmFData* s = PickCustomer(true);
    Click(s->CmdOk);
    Settle();
    FrmPrint* page = Page();
    ASSERT_NE(page, nullptr);
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page));
    Type(page->TxtOtherItem[0], QStringLiteral("Cable"));
    Type(page->TxtOtherType[0], QStringLiteral("CB-05 (5 m)"));
    Type(page->TxtOtherItem[2], QStringLiteral("Filter"));
    Type(page->TxtOtherType[2], QStringLiteral("NF-10"));
    Type(page->TxtComment, QStringLiteral("Delivery in May.\nQuote valid for 30 days."));

    const QString pdf = temp.filePath(QStringLiteral("report.pdf"));
    dialogs.Queue(plat::DialogAnswer::Pdf(pdf));
    Click(page->CmdPrint);
    Settle();
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_FALSE(Loaded(ScreenName::FrmPrint));
    EXPECT_FALSE(Loaded(ScreenName::FrmFData));
    EXPECT_TRUE(Shown(ScreenName::FrmResult));
    EXPECT_TRUE(Job().InputDoneFlags & DoneReportPage);

    const QString text = PdfText(pdf);
    for (const char* line :
         {"Borvik Machines", "Plant 2", "Assembly", "Ito", "03-1111", "Korvane", "Drive sales", "Sato", "06-4444",
          "SEL-0042", "Report of inverter Dravix for Convair", "1.Selection result (Inverter)", "Inverter type :",
          "KV-A2(2.2kW)", "MT-4P(2.2kW)", "Because the braking torque was too large",
          "Or, please consult the nearest office.", "Cable", "CB-05 (5 m)", "Filter", "NF-10", "2. Comment",
          "Delivery in May.", "Quote valid for 30 days.", "* The calculation of this software is a measure."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    // The customer information is never printed.
    EXPECT_FALSE(text.contains(QStringLiteral("pays on time")));
    // The comment's second line lies below its first.
    const qsizetype first = text.indexOf(QStringLiteral("Delivery in May."));
    const qsizetype second = text.indexOf(QStringLiteral("Quote valid for 30 days."));
    EXPECT_GT(text.mid(first, second - first).count(QLatin1Char('\n')), 0);
}

TEST_F(ReportRoad, SavedJobBringsBackTheCustomerThePersonAndTheReportPage)
{
    // The report page first, left by Back with its rows stored; then Back to the result.
    FrmFData* s = PickCustomer(true);
    ClickOption(s->OptDataIn[0]);
    Click(s->CmdOk);
    Settle();
    FrmPrint* page = Page();
    ASSERT_NE(page, nullptr);
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page));
    Type(page->TxtOtherItem[1], QStringLiteral("Brake"));
    Type(page->TxtComment, QStringLiteral("Keep this."));
    Click(page->CmdCancel);
    Settle();
    ASSERT_TRUE(Shown(ScreenName::FrmFData));
    Click(Screen()->CmdCancel);
    Settle();

    // Result, Save: the job file holds records 3 to 5 as the screens stored them.
    s = PickCustomer(false);
    EXPECT_EQ(s->TxtCslr[0]->text(), QStringLiteral("Korvane"));
    const QDate day = s->DTPkr->Value();
    const QString path = temp.filePath(QStringLiteral("conveyor.kvr"));
    dialogs.Queue(plat::DialogAnswer::FilePath(path));
    Click(s->CmdOk);
    Settle();
    ASSERT_TRUE(Shown(ScreenName::FrmResult));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    ASSERT_EQ(saved.size(), JobFileSize);
    EXPECT_EQ(saved.mid(CustomerOffset, 15), QByteArray("Borvik Machines"));
    EXPECT_EQ(saved.mid(CustomerOffset + 224, 12), QByteArray("pays on time"));
    EXPECT_EQ(saved.mid(PersonOffset + 7 * 32, 8), QByteArray("SEL-0042"));
    EXPECT_EQ(saved.mid(ReportPageOffset + 32, 5), QByteArray("Brake"));
    EXPECT_EQ(saved.mid(ReportPageOffset + 900, 10), QByteArray("Keep this."));

    // Another job in between, then the file opened again.
    ResetMainFrm();
    CloseJobScreens();
    Job().Customer = CustomerRec{};
    Job().Person = PersonRec{};
    dialogs.Queue(plat::DialogAnswer::FilePath(path));
    ASSERT_EQ(ReadJobFile(main), JobFileRead);
    EXPECT_EQ(Job().InputDoneFlags, DoneAll);

    s = OpenFromResult(true);
    EXPECT_EQ(s->TxtCtmr[0]->text(), QStringLiteral("Borvik Machines"));
    EXPECT_EQ(s->TxtCtmr[2]->text(), QStringLiteral("Assembly"));
    EXPECT_EQ(s->TxtOther->Text(), QStringLiteral("pays on time"));
    EXPECT_EQ(s->TxtCslr[4]->text(), QStringLiteral("Sato"));
    EXPECT_EQ(s->TxtCslr[7]->text(), QStringLiteral("SEL-0042"));
    EXPECT_EQ(s->DTPkr->Value(), day);
    EXPECT_TRUE(s->OptDataIn[0]->isChecked());
    EXPECT_TRUE(s->CmdOk->isEnabled());
    Click(s->CmdOk);
    Settle();
    page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->TxtOtherItem[1]->text(), QStringLiteral("Brake"));
    EXPECT_EQ(page->TxtComment->Text(), QStringLiteral("Keep this."));
    EXPECT_EQ(page->LblFdat[0]->text(), QStringLiteral("Borvik Machines"));
}
