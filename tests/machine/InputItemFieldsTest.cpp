// How the fields of an input-item record reach a machine screen, over a hand-built
// MoInpRes.ldd: caption, unit, default and required mark when the screen opens, and the
// input range (format, minus sign, decimal point) when a box gets the focus.
#include <gtest/gtest.h>

#include "ProgramState.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "writer/CatalogWriter.h"
#include "common/InputAcceptance.h"
#include "job/JobState.h"
#include "machine/FrmManual.h"
#include "machine/ManualPulleyScreens.h"
#include "frame/ScreenRegistry.h"
#include "sizing/CatalogFiles.h"
#include "sizing/CatalogInputItems.h"

namespace {

InputItemRec Item(const char* name, float min, float max, const QByteArray& unit, float def,
                  int16_t point, uint8_t required, int16_t decimals)
{
    InputItemRec r;
    r.ItemName = QString::fromLatin1(name);
    r.MinValue = min;
    r.MaxValue = max;
    r.UnitText.AssignBytes(unit);
    r.DefaultValue = def;
    r.PointAllowed = point;
    r.Required = required;
    r.Decimals = decimals;
    return r;
}

class InputItemFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        ASSERT_TRUE(dir_.isValid());
        // The inverter's manual calculation: items 0 to 8 in records 166 to 174.
        InputItemsContent c;
        c.Records.resize(174);
        auto put = [&c](int k, const InputItemRec& r) { c.Records[InputItemRecNo(1, MachineManualCalc, k) - 1] = r; };
        put(0, Item("  Spaced name  ", -10, 50, "-", 0.00001f, 1, 255, 3));
        put(5, Item("Whole", 0, 9999, QByteArray("m\x81\x4f" "2"), 12, 2, 0, 0));
        put(6, Item("Signed", -0.5f, 1, "r/min", 0, 1, 1, 2));
        QByteArray bytes;
        QString error;
        ASSERT_TRUE(WriteMoInpRes(c, &bytes, &error)) << error.toStdString();
        QFile f(dir_.filePath(QString::fromLatin1(MoInpResFileName)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        SetCatalogDir(dir_.path());

        RegisterManualPulleyScreens();
        JobState& job = Job();
        job.Input.MachineType = MachineManualCalc;
        job.Input.DriveKind = 1;
        job.Input.ItemCount = 9;
        job.CurOption = 1;
        form_ = qobject_cast<FrmManual*>(LoadScreen(QStringLiteral("FrmManual")));
        ASSERT_NE(form_, nullptr);
        form_->Show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
    }
    void TearDown() override
    {
        Job().UnloadByCode = true;
        for (plat::Form* f : plat::Forms())
            plat::Unload(f);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetProgramState();
    }

    QTemporaryDir dir_;
    FrmManual* form_ = nullptr;
};

} // namespace

TEST_F(InputItemFields, TheRecordSetsUpTheItemAndItsRange)
{
    // Opening: trimmed caption with its colon, "-" as no unit, the mark kept, the default as
    // shortest text; Required 255 marks the item as 1 does, 0 greys the caption.
    EXPECT_EQ(form_->LblTrai[0]->text(), QStringLiteral("Spaced name:"));
    EXPECT_EQ(form_->LblUnit[0]->text(), QString());
    EXPECT_EQ(form_->TxtTrai[0]->text(), QStringLiteral("1E-05"));
    EXPECT_EQ(BackColorOf(form_->TxtTrai[0]), RequiredColor);
    EXPECT_EQ(ForeColorOf(form_->LblTrai[0]), ButtonTextColor);
    EXPECT_EQ(form_->LblUnit[5]->text(), QString::fromUtf8("m＾2"));
    EXPECT_EQ(ForeColorOf(form_->LblTrai[5]), OptionalCaptionColor);
    EXPECT_EQ(BackColorOf(form_->TxtTrai[5]), WindowBackColor);
    EXPECT_EQ(Job().RequiredMask, 0x41);

    struct Case {
        int k;
        const char* format;
        bool minus;
        bool point;
        const char* hint;
    };
    for (const Case& c : {Case{0, "0.###", true, true, "Input range of Spaced name : -10 - 50"},
                          Case{5, "0.", false, false, "Input range of Whole : 0 - 9999"},
                          Case{6, "0.##", true, true, "Input range of Signed : -0.5 - 1"}}) {
        SCOPED_TRACE(c.k);
        QTest::mouseClick(form_->TxtTrai[c.k], Qt::LeftButton);
        ASSERT_TRUE(form_->TxtTrai[c.k]->hasFocus());
        const InputRange& r = CurrentInputRange();
        EXPECT_EQ(r.InputFormat, QString::fromLatin1(c.format));
        EXPECT_EQ(r.AllowMinus, c.minus);
        EXPECT_EQ(r.AllowPoint, c.point);
        EXPECT_EQ(r.InputIndex, c.k);
        EXPECT_EQ(form_->LblInputMsg->text(), QString::fromLatin1(c.hint));
    }
    // The decimal point can't be typed where PointAllowed is not 1.
    QTest::mouseClick(form_->TxtTrai[5], Qt::LeftButton);
    ASSERT_TRUE(form_->TxtTrai[5]->hasFocus());
    QTest::keyClicks(form_->TxtTrai[5], "2.7");
    EXPECT_EQ(form_->TxtTrai[5]->text(), QStringLiteral("27"));
}
