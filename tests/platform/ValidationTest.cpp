#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include "platform/Validation.h"

namespace {

// Counts the focus-ins of a control: its GotFocus handler.
struct FocusInCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            ++count;
        return false;
    }
};

// A window with two validated boxes, an OK button, an exempt Exit button, a combo, a spin
// box that takes the focus by the wheel, and a label.
struct ValidationFixture : ::testing::Test {
    QWidget window;
    QLineEdit* box1 = new QLineEdit(&window);
    QLineEdit* box2 = new QLineEdit(&window);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &window);
    QPushButton* exitButton = new QPushButton(QStringLiteral("Exit"), &window);
    QComboBox* combo = new QComboBox(&window);
    QLabel* label = new QLabel(QStringLiteral("Caption"), &window);
    QSpinBox* spin = new QSpinBox(&window);
    QPushButton* next = new QPushButton(QStringLiteral("&Next"), &window);
    int nextClicks = 0;
    FocusInCounter box2FocusIns;
    bool accept1 = false;
    int calls1 = 0;
    int calls2 = 0;
    int okClicks = 0;
    int exitClicks = 0;

    void SetUp() override
    {
        box1->setGeometry(10, 10, 100, 24);
        box2->setGeometry(10, 40, 100, 24);
        ok->setGeometry(10, 70, 80, 30);
        exitButton->setGeometry(100, 70, 80, 30);
        combo->setGeometry(10, 110, 100, 24);
        combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        label->setGeometry(10, 140, 100, 20);
        spin->setGeometry(10, 165, 100, 24);
        spin->setFocusPolicy(Qt::WheelFocus);
        next->setGeometry(190, 70, 80, 30);
        QObject::connect(next, &QPushButton::clicked, [this] { ++nextClicks; });
        box2->installEventFilter(&box2FocusIns);
        plat::SetValidateHandler(box1, [this] { ++calls1; return accept1; });
        plat::SetValidateHandler(box2, [this] { ++calls2; return true; });
        plat::SetCausesValidation(exitButton, false);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okClicks; });
        QObject::connect(exitButton, &QPushButton::clicked, [this] { ++exitClicks; });
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box1->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box1);
    }
};

TEST_F(ValidationFixture, RefusedBoxKeepsFocusAgainstClicksAndTab)
{
    QTest::mouseClick(box2, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), box1);
    EXPECT_EQ(calls1, 1);
    EXPECT_EQ(calls2, 0);
    EXPECT_EQ(box2FocusIns.count, 0); // the other box's GotFocus never ran

    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(okClicks, 0);
    EXPECT_EQ(QApplication::focusWidget(), box1);

    QTest::mouseClick(combo, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), box1);

    QTest::keyClick(box1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box1);
    QTest::keyClick(box1, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), box1);
    EXPECT_EQ(calls1, 5);
    EXPECT_EQ(box2FocusIns.count, 0);
}

TEST_F(ValidationFixture, RealWindowTabWheelAndAccessKeyAreHeldToo)
{
    // Keys from the window system go to the focused box by way of the window.
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box1);
    EXPECT_EQ(calls1, 1);

    // A wheel turn over a control that takes the focus by the wheel.
    const QPoint at(5, 5);
    QWheelEvent wheel(at, spin->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(spin, &wheel);
    EXPECT_EQ(QApplication::focusWidget(), box1);
    EXPECT_EQ(calls1, 2);
    EXPECT_EQ(spin->value(), 0);

    // An access key ("&Next").
    QTest::keyClick(window.windowHandle(), Qt::Key_N, Qt::AltModifier);
    QTest::qWait(300); // the button's animated click
    EXPECT_EQ(nextClicks, 0);
    EXPECT_EQ(QApplication::focusWidget(), box1);
    EXPECT_EQ(calls1, 3);

    accept1 = true;
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box2);
    EXPECT_EQ(box2FocusIns.count, 1);
    QTest::keyClick(window.windowHandle(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return nextClicks == 1; }, 2000));
    EXPECT_EQ(calls2, 1);
}

TEST_F(ValidationFixture, RealWindowPressIsSwallowedToo)
{
    // A press that comes from the window system reaches the window first, as a real click.
    const QPoint at = ok->mapTo(&window, QPoint(5, 5));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(okClicks, 0);
    EXPECT_EQ(QApplication::focusWidget(), box1);
    EXPECT_EQ(calls1, 1);

    accept1 = true;
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), ok);
}

TEST_F(ValidationFixture, AcceptedValueLetsTheFocusMove)
{
    accept1 = true;
    QTest::mouseClick(box2, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), box2);
    EXPECT_EQ(calls1, 1);

    // From box2 by Tab: box2's own handler runs, the focus goes on to the OK button.
    QTest::keyClick(box2, Qt::Key_Tab);
    EXPECT_EQ(calls2, 1);
    EXPECT_EQ(QApplication::focusWidget(), ok);

    // Leaving a control without a handler runs nothing.
    QTest::mouseClick(box1, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), box1);
    EXPECT_EQ(calls1, 1);
    EXPECT_EQ(calls2, 1);
}

TEST_F(ValidationFixture, PressesThatDoNotMoveTheFocusPassUnchecked)
{
    QTest::mouseClick(box1, Qt::LeftButton);
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseDClick(box1, Qt::LeftButton);
    EXPECT_EQ(calls1, 0);
    EXPECT_EQ(QApplication::focusWidget(), box1);
}

TEST_F(ValidationFixture, ExemptButtonGetsItsClickAndTheValidationStaysOwed)
{
    QTest::mouseClick(exitButton, Qt::LeftButton);
    EXPECT_EQ(exitClicks, 1);
    EXPECT_EQ(calls1, 0);
    EXPECT_EQ(QApplication::focusWidget(), exitButton);

    // Going on from the Exit button to a control that causes validation runs the owed check;
    // refused, the focus goes back to the box and the other control sees nothing.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(calls1, 1);
    EXPECT_EQ(okClicks, 0);
    EXPECT_EQ(QApplication::focusWidget(), box1);

    // Once accepted, nothing is owed any more.
    QTest::mouseClick(exitButton, Qt::LeftButton);
    accept1 = true;
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(calls1, 2);
    EXPECT_EQ(okClicks, 1);
    QTest::mouseClick(box2, Qt::LeftButton);
    EXPECT_EQ(calls1, 2);
}

TEST_F(ValidationFixture, EventsRaisedInsideTheHandlerAreNotValidatedAgain)
{
    plat::SetValidateHandler(box1, [this] {
        ++calls1;
        QTest::mouseClick(ok, Qt::LeftButton); // as a message box's own button would be
        return false;
    });
    QTest::mouseClick(box2, Qt::LeftButton);
    EXPECT_EQ(calls1, 1);
    EXPECT_EQ(okClicks, 1);
}

TEST_F(ValidationFixture, ClearedOrDestroyedBoxNoLongerValidates)
{
    plat::ClearValidateHandler(box1);
    QTest::mouseClick(box2, Qt::LeftButton);
    EXPECT_EQ(calls1, 0);
    EXPECT_EQ(QApplication::focusWidget(), box2);

    delete box2; // its handler goes with it
    box2 = nullptr;
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(calls2, 0);
}

TEST(Validation, CausesValidationDefaultsToTrue)
{
    QPushButton b;
    EXPECT_TRUE(plat::CausesValidation(&b));
    plat::SetCausesValidation(&b, false);
    EXPECT_FALSE(plat::CausesValidation(&b));
    plat::SetCausesValidation(&b, true);
    EXPECT_TRUE(plat::CausesValidation(&b));
}

} // namespace
