// The option buttons driven as a user does: clicks, Tab and the arrow keys on a shown window
// with two frames of options (one made of the buttons of a parent, one a button group that
// shares its parent with a box).
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <memory>
#include <vector>

#include "platform/OptionButton.h"

namespace {

class OptionButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(400, 200);
        before_ = new QLineEdit(window_.get());
        before_->setGeometry(10, 10, 80, 24);
        auto* frame = new QGroupBox(window_.get());
        frame->setGeometry(100, 10, 120, 120);
        for (int i = 0; i < 3; ++i) {
            a_[size_t(i)] = new plat::OptionButton(QStringLiteral("A%1").arg(i), frame);
            a_[size_t(i)]->setGeometry(10, 10 + 30 * i, 100, 24);
            QObject::connect(a_[size_t(i)], &QAbstractButton::clicked, [this, i] { clicks_.push_back(i); });
        }
        // A group whose buttons share the window with the boxes.
        group_ = new QButtonGroup(window_.get());
        for (int i = 0; i < 2; ++i) {
            b_[size_t(i)] = new plat::OptionButton(QStringLiteral("B%1").arg(i), window_.get());
            b_[size_t(i)]->setGeometry(240, 10 + 30 * i, 100, 24);
            group_->addButton(b_[size_t(i)]);
        }
        after_ = new QLineEdit(window_.get());
        after_->setGeometry(10, 150, 80, 24);
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    std::vector<int> ChosenA() const
    {
        std::vector<int> out;
        for (int i = 0; i < 3; ++i)
            if (a_[size_t(i)]->isChecked())
                out.push_back(i);
        return out;
    }
    // The widgets Tab visits from the first box until it is back there.
    std::vector<QWidget*> TabRound(bool back)
    {
        std::vector<QWidget*> out;
        before_->setFocus();
        for (int n = 0; n < 10; ++n) {
            QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            if (QApplication::focusWidget() == before_)
                break;
            out.push_back(QApplication::focusWidget());
        }
        return out;
    }

    std::unique_ptr<QWidget> window_;
    QLineEdit* before_ = nullptr;
    QLineEdit* after_ = nullptr;
    std::array<plat::OptionButton*, 3> a_{};
    std::array<plat::OptionButton*, 2> b_{};
    QButtonGroup* group_ = nullptr;
    std::vector<int> clicks_;
};

TEST_F(OptionButtons, OneChoicePerFrameWhateverChoseIt)
{
    using V = std::vector<int>;
    a_[1]->setChecked(true);
    EXPECT_EQ(ChosenA(), V{1});
    QTest::mouseClick(a_[2], Qt::LeftButton, {}, QPoint(8, a_[2]->height() / 2));
    EXPECT_EQ(ChosenA(), V{2});
    // A click on the chosen button keeps it chosen; code may clear it.
    QTest::mouseClick(a_[2], Qt::LeftButton, {}, QPoint(8, a_[2]->height() / 2));
    EXPECT_EQ(ChosenA(), V{2});
    a_[2]->setChecked(false);
    EXPECT_EQ(ChosenA(), V{});
    // The other frame is apart.
    b_[0]->setChecked(true);
    a_[0]->setChecked(true);
    EXPECT_TRUE(b_[0]->isChecked());
    b_[1]->setChecked(true);
    EXPECT_FALSE(b_[0]->isChecked());
    EXPECT_EQ(ChosenA(), V{0});
}

TEST_F(OptionButtons, EachFrameIsOneTabStopAtItsChoice)
{
    struct Case {
        int chosen;       // -1: none
        int disabled;     // -1: none
        int stop;         // the button of frame A that Tab reaches
    };
    for (const Case c : {Case{2, -1, 2}, Case{1, -1, 1}, Case{-1, -1, 0}, Case{0, 0, 1}, Case{2, 2, 0}}) {
        SCOPED_TRACE(c.chosen * 10 + c.disabled);
        for (auto* a : a_) {
            a->setEnabled(true);
            a->setChecked(false);
        }
        if (c.chosen >= 0)
            a_[size_t(c.chosen)]->setChecked(true);
        if (c.disabled >= 0)
            a_[size_t(c.disabled)]->setEnabled(false);
        b_[1]->setChecked(true);
        // Focus once on every button, as the mouse may have left it.
        for (auto* a : a_)
            a->setFocus();
        const std::vector<QWidget*> stop{a_[size_t(c.stop)], b_[1], after_};
        EXPECT_EQ(TabRound(false), stop);
        EXPECT_EQ(TabRound(true), (std::vector<QWidget*>{after_, b_[1], a_[size_t(c.stop)]}));
    }
}

TEST_F(OptionButtons, ArrowKeysMoveWithinTheFrameAndClick)
{
    a_[0]->setChecked(true);
    a_[1]->setEnabled(false);
    a_[0]->setFocus();
    QTest::keyClick(a_[0], Qt::Key_Down); // over the disabled one
    EXPECT_TRUE(a_[2]->hasFocus());
    EXPECT_EQ(ChosenA(), std::vector<int>{2});
    QTest::keyClick(a_[2], Qt::Key_Right); // round the end
    EXPECT_TRUE(a_[0]->hasFocus());
    QTest::keyClick(a_[0], Qt::Key_Up);
    EXPECT_TRUE(a_[2]->hasFocus());
    EXPECT_EQ(clicks_, (std::vector<int>{2, 0, 2}));
    // The arrows never leave the frame; the group moves among its own buttons only.
    b_[0]->setChecked(true);
    b_[0]->setFocus();
    QTest::keyClick(b_[0], Qt::Key_Down);
    EXPECT_TRUE(b_[1]->hasFocus());
    EXPECT_TRUE(b_[1]->isChecked());
    EXPECT_TRUE(a_[2]->isChecked());
}

} // namespace
