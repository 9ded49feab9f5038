#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/MsgBox.h"
#include "platform/Pointer.h"

#include <optional>

using namespace plat;

TEST(ScriptedAnswerer, RecordsMessagesAndAnswersFromItsQueue)
{
    ScriptedAnswerer answers;
    answers.Queue(MsgResult::No);
    // No is the second button of YesNo, so this answer can come from the queue but not from the
    // first-button fallback tested next.
    EXPECT_EQ(MsgBox("OK to exit ?", MsgIcon::Question, MsgButtons::YesNo, "Dravix"), MsgResult::No);
    // An empty queue answers with the first button, as Enter on the real dialog would.
    EXPECT_EQ(MsgBox("x", MsgIcon::Information, MsgButtons::OkCancel, "t"), MsgResult::Ok);
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[0].text, "OK to exit ?");
    EXPECT_EQ(answers.Shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(answers.Shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(answers.Shown()[0].title, "Dravix");
}

TEST(ScriptedAnswerer, NestedAnswererTakesOverAndGivesBack)
{
    ScriptedAnswerer outer;
    {
        ScriptedAnswerer inner;
        MsgBox("a", MsgIcon::None, MsgButtons::Ok, "t");
        EXPECT_EQ(inner.Shown().size(), 1u);
    }
    MsgBox("b", MsgIcon::None, MsgButtons::Ok, "t");
    // Exactly one entry here also shows that the inner answerer did not pass "a" on to the outer
    // one.
    ASSERT_EQ(outer.Shown().size(), 1u);
    EXPECT_EQ(outer.Shown()[0].text, "b");
}

namespace {

// Answers the next real message box: checks what it shows, then presses the key or clicks the
// button with the given caption.
struct Shown {
    QString title, text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    bool seen = false;
    // Stays empty when no override cursor is set while the box is open.
    std::optional<Qt::CursorShape> pointer;
};

void AnswerNextBox(Shown& shown, const QString& click)
{
    // The lambda keeps a reference to shown, which must outlive the MsgBox call, but its own copy
    // of click.
    QTimer::singleShot(0, [&shown, click] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // There is no second try: without an active box seen stays false, and the caller's
        // ASSERT_TRUE reports it.
        if (!box)
            return;
        shown.seen = true;
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        shown.format = box->textFormat();
        if (QGuiApplication::overrideCursor())
            shown.pointer = QGuiApplication::overrideCursor()->shape();
        for (QAbstractButton* b : box->buttons())
            shown.buttons << b->text();
        if (click == QLatin1String("Esc")) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // A caption that matches no button leaves the dialog open, and the MsgBox call under test
        // then never returns.
        for (QAbstractButton* b : box->buttons())
            if (b->text() == click)
                b->click();
    });
}

} // namespace

TEST(MsgBox, RealDialogShowsExactlyWhatItIsGivenAndAnswersTheButton)
{
    struct Case {
        MsgIcon icon;
        MsgButtons buttons;
        QString click;
        QMessageBox::Icon qtIcon;
        QStringList captions;
        MsgResult expected;
    };
    const Case cases[] = {
        {MsgIcon::Question, MsgButtons::YesNo, "No", QMessageBox::Question, {"Yes", "No"}, MsgResult::No},
        {MsgIcon::Information, MsgButtons::Ok, "OK", QMessageBox::Information, {"OK"}, MsgResult::Ok},
        {MsgIcon::Exclamation, MsgButtons::YesNoCancel, "Esc", QMessageBox::Warning, {"Yes", "No", "Cancel"},
         MsgResult::Cancel},
        {MsgIcon::Critical, MsgButtons::OkCancel, "Esc", QMessageBox::Critical, {"OK", "Cancel"}, MsgResult::Cancel},
    };
    // A carriage return breaks the line; a text that looks like markup stays as it is.
    const QString text = QStringLiteral("\rThe input value is outside the range. \r\rInput range : <b>0.01</b> - 9999");
    for (const Case& c : cases) {
        // Needs a new Shown each time round, because AnswerNextBox appends to the button list.
        Shown shown;
        AnswerNextBox(shown, c.click);
        EXPECT_EQ(MsgBox(text, c.icon, c.buttons, QStringLiteral("Input error")), c.expected) << c.click.toStdString();
        ASSERT_TRUE(shown.seen);
        EXPECT_EQ(shown.title, QStringLiteral("Input error"));
        EXPECT_EQ(shown.text, QStringLiteral("\nThe input value is outside the range. \n\nInput range : <b>0.01</b> - 9999"));
        EXPECT_EQ(shown.format, Qt::PlainText);
        EXPECT_EQ(shown.icon, c.qtIcon);
        // Sorting both lists compares the set of captions and leaves the button order out of it.
        QStringList sorted = shown.buttons;
        QStringList want = c.captions;
        sorted.sort();
        want.sort();
        EXPECT_EQ(sorted, want);
    }
    // The pair \r\n gives one line break, not two.
    EXPECT_EQ(DisplayText(QStringLiteral("a\r\nb\rc\nd")), QStringLiteral("a\nb\nc\nd"));
}

TEST(MsgBox, ShowsTheNormalPointerWhileTheHourglassIsOn)
{
    plat::HourglassScope busy;
    Shown shown;
    AnswerNextBox(shown, QStringLiteral("OK"));
    MsgBox(QStringLiteral("Printer error"), MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Dravix"));
    ASSERT_TRUE(shown.seen);
    // An empty optional is unequal to any shape, so this also fails if the box showed with no
    // override cursor at all.
    EXPECT_EQ(shown.pointer, Qt::ArrowCursor);
    // With the box closed, the wait cursor of busy must be back on top.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
}
