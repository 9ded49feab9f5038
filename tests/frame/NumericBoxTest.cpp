// The numeric boxes driven as a user would: typing, Enter and Tab on a shown window.
#include <gtest/gtest.h>

#include "ProgramState.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

#include "common/InputAcceptance.h"
#include "frame/NumericBox.h"
#include "platform/MsgBox.h"

namespace {

// Two line edits in one shown window, each driven by a NumericBox. Both share the one current
// range: the focus-in callback of a box installs its own limits there, so the range in force is
// that of the box entered last. The counters and results let a test see which callbacks ran.
class NumericBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        window_ = std::make_unique<QWidget>();
        window_->resize(300, 100);
        gear_ = new QLineEdit(window_.get());
        gear_->setGeometry(10, 10, 100, 24);
        signedBox_ = new QLineEdit(window_.get());
        signedBox_->setGeometry(10, 50, 100, 24);

        auto* gear = new NumericBox(gear_);
        // The callbacks are set before the window is shown and focused, so the first focus-in is
        // already counted and installs the range.
        gear->SetOnFocusIn([this] {
            ++gearFocusIns_;
            InputRange& r = CurrentInputRange();
            // Starting from a fresh range drops what the other box left behind. Without it
            // AllowMinus from the signed box would still be set here.
            r = InputRange();
            r.InputMin = 0.01f;
            r.InputMax = 9999;
            r.InputFormat = "0.##";
            r.AllowPoint = true;
        });
        // Results are recorded for this box alone, true for an accepted and false for a refused
        // check.
        gear->SetOnValidated([this](bool ok) { gearResults_.push_back(ok); });

        auto* signedBox = new NumericBox(signedBox_);
        signedBox->SetOnFocusIn([this] {
            ++signedFocusIns_;
            InputRange& r = CurrentInputRange();
            r = InputRange();
            r.InputMin = -100;
            r.InputMax = 100;
            r.InputFormat = "0.";
            r.AllowMinus = true;
        });

        window_->show();
        window_->activateWindow();
        // A widget gets the keyboard focus only in an active window, so the focus set below
        // depends on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        gear_->setFocus();
        ASSERT_TRUE(gear_->hasFocus());
    }
    void TearDown() override
    {
        // The window deletes both line edits, so gear_ and signedBox_ must not be used after this.
        // The state is reset afterwards, which clears whatever range the boxes installed last.
        window_.reset();
        ResetProgramState();
    }

    std::unique_ptr<QWidget> window_;
    // Both edits belong to window_, their parent, and are not deleted through these pointers.
    QLineEdit* gear_ = nullptr;
    QLineEdit* signedBox_ = nullptr;
    int gearFocusIns_ = 0;
    int signedFocusIns_ = 0;
    std::vector<bool> gearResults_;
};

} // namespace

TEST_F(NumericBoxes, FocusInSetsTheRangeAndSelectsTheWholeText)
{
    // This one focus-in comes from the setFocus call in SetUp.
    EXPECT_EQ(gearFocusIns_, 1);
    EXPECT_EQ(CurrentInputRange().InputFormat, "0.##");
    signedBox_->setText("42");
    // A value within 0.01 to 9999, as Tab would not leave the box otherwise.
    gear_->setText("3");
    plat::ScriptedAnswerer answers;
    QTest::keyClick(gear_, Qt::Key_Tab);
    ASSERT_TRUE(signedBox_->hasFocus());
    EXPECT_EQ(signedFocusIns_, 1);
    EXPECT_EQ(CurrentInputRange().InputMin, -100);
    EXPECT_EQ(signedBox_->selectedText(), "42");
    EXPECT_TRUE(answers.Shown().empty());
}

TEST_F(NumericBoxes, TypingPassesOnlyTheKeysTheRangeAllows)
{
    // The digits and the first point pass. The letters, the comma and the blank are dropped, the
    // minus because this range does not allow it, and the second point because one is already
    // there.
    QTest::keyClicks(gear_, "12a,-.5.x ");
    EXPECT_EQ(gear_->text(), "12.5");
    // Paste is blocked, by key and by the selection clipboard.
    QApplication::clipboard()->setText("99");
    // Ctrl+V and Shift+Insert are both paste keys in a line edit, so each is tried.
    QTest::keyClick(gear_, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(gear_, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(gear_->text(), "12.5");
    // Navigation and editing keys still work.
    QTest::keyClick(gear_, Qt::Key_Home);
    QTest::keyClick(gear_, Qt::Key_Delete);
    EXPECT_EQ(gear_->text(), "2.5");
    QTest::keyClick(gear_, Qt::Key_End);
    QTest::keyClick(gear_, Qt::Key_Backspace);
    // After End and Backspace the text is "2.". Left puts the caret before the point, so the 7
    // gives "27.".
    QTest::keyClick(gear_, Qt::Key_Left);
    QTest::keyClicks(gear_, "7");
    EXPECT_EQ(gear_->text(), "27.");
}

TEST_F(NumericBoxes, MinusAtAnyCaretPositionButOnlyOnce)
{
    plat::ScriptedAnswerer answers;
    signedBox_->setFocus();
    QTest::keyClicks(signedBox_, "12");
    QTest::keyClick(signedBox_, Qt::Key_Home);
    // The minus is taken at the start of "12". The point is refused, since this range does not
    // allow one.
    QTest::keyClicks(signedBox_, "-.");
    EXPECT_EQ(signedBox_->text(), "-12");
    QTest::keyClick(signedBox_, Qt::Key_End);
    QTest::keyClicks(signedBox_, "-");
    EXPECT_EQ(signedBox_->text(), "-12");
    // Over a selection holding the minus sign it may be typed again.
    QTest::keyClick(signedBox_, Qt::Key_Home);
    // Home and two steps with Shift select "-1" of "-12". The typed minus replaces that selection,
    // which leaves "-2".
    QTest::keyClick(signedBox_, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(signedBox_, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClicks(signedBox_, "-");
    EXPECT_EQ(signedBox_->text(), "-2");
}

TEST_F(NumericBoxes, EnterChecksWithoutMovingTheFocus)
{
    plat::ScriptedAnswerer answers;
    QTest::keyClicks(gear_, "1.50");
    // Return runs the same check as leaving the box, so the format "0.##" turns "1.50" into "1.5".
    QTest::keyClick(gear_, Qt::Key_Return);
    EXPECT_EQ(gear_->text(), "1.5");
    EXPECT_TRUE(gear_->hasFocus());
    EXPECT_TRUE(answers.Shown().empty());
    ASSERT_EQ(gearResults_.size(), 1u);
    EXPECT_TRUE(gearResults_[0]);

    gear_->clear();
    QTest::keyClicks(gear_, "0.004");
    // The keypad's Enter acts like Return. 0.004 rounds to 0, which is below 0.01, so "0" is
    // written back, refused and selected for retyping.
    QTest::keyClick(gear_, Qt::Key_Enter);
    EXPECT_EQ(gear_->text(), "0");
    EXPECT_TRUE(gear_->hasFocus());
    EXPECT_EQ(gear_->selectedText(), "0");
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "\rThe input value is outside the range. \r\rInput range : 0.01 - 9999");
    EXPECT_EQ(answers.Shown()[0].title, "Input error");
    EXPECT_EQ(answers.Shown()[0].icon, plat::MsgIcon::Information);
    ASSERT_EQ(gearResults_.size(), 2u);
    EXPECT_FALSE(gearResults_[1]);

    // An empty box is refused too.
    gear_->clear();
    QTest::keyClick(gear_, Qt::Key_Return);
    EXPECT_EQ(answers.Shown().size(), 2u);
    // Nothing is written back here, because an empty text gives no number to round.
    EXPECT_EQ(gear_->text(), "");
}

TEST_F(NumericBoxes, LeavingWithARefusedValueKeepsTheFocusWithTheTextSelected)
{
    plat::ScriptedAnswerer answers;
    QTest::keyClicks(gear_, "0.004");
    QTest::keyClick(gear_, Qt::Key_Tab);
    EXPECT_TRUE(gear_->hasFocus());
    EXPECT_EQ(gear_->text(), "0");
    EXPECT_EQ(gear_->selectedText(), "0");
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "\rThe input value is outside the range. \r\rInput range : 0.01 - 9999");
    // The signed box's callback did not run, so the current range is still that of the gear box.
    EXPECT_EQ(signedFocusIns_, 0);

    // The typed key replaces the selection; now the box may be left.
    QTest::keyClicks(gear_, "9999.004");
    QTest::keyClick(gear_, Qt::Key_Tab);
    EXPECT_TRUE(signedBox_->hasFocus());
    EXPECT_EQ(gear_->text(), "9999");
    // Still the one message from the first attempt: an accepted value shows none.
    EXPECT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(signedFocusIns_, 1);
    ASSERT_EQ(gearResults_.size(), 2u);
    EXPECT_FALSE(gearResults_[0]);
    EXPECT_TRUE(gearResults_[1]);
}

TEST_F(NumericBoxes, ClickingAnotherBoxRunsTheCheckFirst)
{
    plat::ScriptedAnswerer answers;
    // The minus is dropped as a key, but a lone point gets through. It is refused only when the
    // box is left, because it is no number.
    QTest::keyClicks(gear_, "-.");
    QTest::mouseClick(signedBox_, Qt::LeftButton);
    EXPECT_TRUE(gear_->hasFocus());
    EXPECT_EQ(gear_->text(), ".");
    EXPECT_EQ(gear_->selectedText(), ".");
    EXPECT_EQ(answers.Shown().size(), 1u);
}

// Three outcomes are told apart. A character key gives its code, a suppressed combination such as
// Ctrl+V or Shift+Insert gives 0, and keys such as the arrows, Tab, Delete and F1 give no value at
// all.
TEST(ClassicKeyAscii, TranslatesKeyPresses)
{
    auto code = [](int key, Qt::KeyboardModifiers mods, const QString& text) {
        // The event is built by hand and passed straight to the function, so no widget or focus is
        // involved.
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        return ClassicKeyAscii(e);
    };
    EXPECT_EQ(code(Qt::Key_5, Qt::NoModifier, "5"), int16_t('5'));
    EXPECT_EQ(code(Qt::Key_5, Qt::KeypadModifier, "5"), int16_t('5'));
    EXPECT_EQ(code(Qt::Key_Period, Qt::NoModifier, "."), int16_t('.'));
    EXPECT_EQ(code(Qt::Key_A, Qt::ShiftModifier, "A"), int16_t('A'));
    EXPECT_EQ(code(Qt::Key_Backspace, Qt::NoModifier, "\b"), int16_t(8));
    EXPECT_EQ(code(Qt::Key_Return, Qt::NoModifier, "\r"), int16_t(13));
    EXPECT_EQ(code(Qt::Key_Enter, Qt::KeypadModifier, "\r"), int16_t(13));
    EXPECT_EQ(code(Qt::Key_Escape, Qt::NoModifier, "\x1b"), int16_t(27));
    EXPECT_EQ(code(Qt::Key_V, Qt::ControlModifier, "\x16"), int16_t(0));
    EXPECT_EQ(code(Qt::Key_1, Qt::AltModifier, "1"), int16_t(0));
    EXPECT_EQ(code(Qt::Key_Insert, Qt::ShiftModifier, ""), int16_t(0));
    EXPECT_EQ(code(Qt::Key_Backspace, Qt::ControlModifier, ""), int16_t(0));
    // The code is the UTF-16 unit of the letter and so is not limited to one byte.
    EXPECT_EQ(code(Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("μ")), int16_t(0x03BC));
    EXPECT_EQ(code(Qt::Key_Left, Qt::NoModifier, ""), std::nullopt);
    EXPECT_EQ(code(Qt::Key_Left, Qt::ShiftModifier, ""), std::nullopt);
    EXPECT_EQ(code(Qt::Key_Home, Qt::ControlModifier, ""), std::nullopt);
    // Delete and Tab carry a text, yet they give no value: here the key decides, not the text.
    EXPECT_EQ(code(Qt::Key_Delete, Qt::NoModifier, "\x7f"), std::nullopt);
    EXPECT_EQ(code(Qt::Key_Tab, Qt::NoModifier, "\t"), std::nullopt);
    EXPECT_EQ(code(Qt::Key_F1, Qt::NoModifier, ""), std::nullopt);
}

TEST_F(NumericBoxes, AClickIntoTheBoxSelectsItsWholeText)
{
    plat::ScriptedAnswerer answers;
    QTest::keyClicks(gear_, "1"); // the box being left must pass its check
    signedBox_->setText("3");
    QTest::mouseClick(signedBox_, Qt::LeftButton);
    ASSERT_TRUE(signedBox_->hasFocus());
    EXPECT_EQ(signedBox_->selectedText(), "3");
    // The 2 replaces the selected "3", so the result is "25" with no old digit left.
    QTest::keyClicks(signedBox_, "25");
    EXPECT_EQ(signedBox_->text(), "25");
}
