// Formula drawing on the recording surface: every character is 11 x size twips wide, every
// text 25 x size twips high ("A" in 9 points: 99 x 225).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "common/FormulaDrawing.h"
#include "platform/RecordingSurface.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Counts the events posted to it, to see whether a procedure served the pending events.
class Recorder : public QObject {
public:
    int seen = 0;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            ++seen;
            return true;
        }
        return QObject::event(e);
    }
};

class Formula : public ::testing::Test {
protected:
    plat::RecordingSurface s;
};

} // namespace

TEST_F(Formula, PlainTextIsOnePiece)
{
    DrawFormulaText("Tl1 = ", 9, s, 100, 200);
    EXPECT_EQ(s.Log, QStringList({"text 100 200 \"Tl1 = \" Arial 9"}));
    EXPECT_EQ(s.CurrentX, 100 + 6 * 99);
    EXPECT_EQ(s.CurrentY, 200);
    EXPECT_EQ(s.FontSize(), 9);

    // A middle dot without a Greek letter keeps the text whole.
    s.Log.clear();
    PrintSymbolText(U("N·m"), "symbol", s);
    EXPECT_EQ(s.Log, QStringList({U("text 694 200 \"N·m\" Arial 9")}));
    EXPECT_EQ(s.CurrentX, 694 + 3 * 99);
}

TEST_F(Formula, GreekLettersArePiecesOfTheirOwnWithOneTop)
{
    s.CurrentX = 0;
    s.CurrentY = 50;
    s.SetFontSize(9);
    PrintSymbolText(U("2πη"), "symbol", s);
    EXPECT_EQ(s.Log, QStringList({"text 0 50 \"2\" Arial 9", U("text 99 50 \"π\" Arial 9"), U("text 198 50 \"η\" Arial 9")}));
    EXPECT_EQ(s.CurrentX, 297);
    EXPECT_EQ(s.CurrentY, 50);
    EXPECT_EQ(s.FontName(), "Arial");

    // With a Greek letter, the middle dot is a piece as well; the ANSI stand-ins show their letters.
    s.Log.clear();
    s.CurrentX = 0;
    PrintSymbolText(U("kg·m²/ρ¼x"), "symbol", s);
    EXPECT_EQ(s.Log, QStringList({"text 0 50 \"kg\" Arial 9", U("text 198 50 \"·\" Arial 9"),
                                  U("text 297 50 \"m²/\" Arial 9"), U("text 594 50 \"ρ\" Arial 9"),
                                  U("text 693 50 \"μ\" Arial 9"), "text 792 50 \"x\" Arial 9"}));
    EXPECT_EQ(s.CurrentX, 891);
}

TEST_F(Formula, FractionWithLabelCentresTheNarrowerText)
{
    const QString numerator = U("[( μ + 1 )W - Wc] x 9.81 + F"); // 28 characters: 2772 twips
    DrawFraction("TL1 = { ", numerator, U("2π"), 9, s, 900, 1000);
    // Label from 900 to 1692; the bar at 1000 + 112.5, rounded to even: 1112.
    const QStringList expected = {
        "text 900 1000 \"TL1 = { \" Arial 9",
        "text 1692 877 \"[( \" Arial 9",
        U("text 1989 877 \"μ\" Arial 9"),
        "text 2088 877 \" + 1 )W - Wc] x 9.81 + F\" Arial 9",
        "line 1682 1112 4464 1112",
        "text 2979 1132 \"2\" Arial 9",
        U("text 3078 1132 \"π\" Arial 9"),
    };
    EXPECT_EQ(s.Log, expected);
    EXPECT_EQ(s.CurrentX, 4464);
    EXPECT_EQ(s.CurrentY, 1000);
}

TEST_F(Formula, FractionAtTheLeftMarginRoundsHalvesToEven)
{
    // No label at x 1: the bar runs from 1 to 1 + B + 10; the numerator's offset 49.5 puts
    // it at 50.5, rounded to 50; the bar's 1 + 112.5 = 113.5 becomes 114.
    DrawFraction("", "a", "bc", 9, s, 1, 1);
    const QStringList expected = {
        "text 50 -121 \"a\" Arial 9",
        "line 1 114 209 114",
        "text 1 134 \"bc\" Arial 9",
    };
    EXPECT_EQ(s.Log, expected);
    EXPECT_EQ(s.CurrentX, 209);
    EXPECT_EQ(s.CurrentY, 1);

    s.Log.clear();
    DrawFraction("", "bc", "a", 9, s, 0, 0);
    EXPECT_EQ(s.Log, QStringList({"text 0 -123 \"bc\" Arial 9", "line 0 112 208 112", "text 50 132 \"a\" Arial 9"}));
    EXPECT_EQ(s.CurrentX, 208);
}

TEST_F(Formula, IndexedTextLeavesTheIndexSize)
{
    DrawIndexedText("x 10", "-4", 12, s, 0, 300);
    EXPECT_EQ(s.Log, QStringList({"text 0 300 \"x 10\" Arial 12", "text 528 300 \"-4\" Arial 9"}));
    EXPECT_EQ(s.FontSize(), 9);
    EXPECT_EQ(s.CurrentX, 528 + 2 * 99);
    EXPECT_EQ(s.CurrentY, 300);
}

TEST_F(Formula, IndexedFractionBarCoversAOneDigitIndex)
{
    DrawIndexedFraction("J = ", "not drawn", "a", "2", "b", "3", 8, s, 100, 0);
    // "A" in 8 points: 88 x 200; the index size 6 makes "2" 66 wide.
    const QStringList expected = {
        "text 100 0 \"J = \" Arial 8",
        "text 452 -110 \"a\" Arial 8",
        "text 540 -110 \"2\" Arial 6",
        "line 442 100 606 100",
        "text 452 120 \"b\" Arial 8",
        "text 540 120 \"3\" Arial 6",
    };
    EXPECT_EQ(s.Log, expected);
    EXPECT_EQ(s.FontSize(), 8);
    EXPECT_EQ(s.CurrentX, 606);
    EXPECT_EQ(s.CurrentY, 0);

    // Empty texts draw nothing, but the bar still spans the wider text.
    s.Log.clear();
    DrawIndexedFraction("", "", "", "", "abc", "", 8, s, 0, 0);
    EXPECT_EQ(s.Log, QStringList({"line 0 100 340 100", "text 0 120 \"abc\" Arial 8"}));
    EXPECT_EQ(s.CurrentX, 340);
}

TEST_F(Formula, FeedFormulaLineMovesWholeLines)
{
    s.CurrentX = 77;
    s.CurrentY = 100;
    s.SetFontSize(9);
    FeedFormulaLine(0, s);
    EXPECT_EQ(s.CurrentY, 100);
    FeedFormulaLine(2, s);
    EXPECT_DOUBLE_EQ(s.CurrentY, 100 + 225 * 1.1 * 2);
    // A line height of 162.5 twips is taken as 162.
    s.CurrentY = 0;
    s.SetFontSize(6.5);
    FeedFormulaLine(1, s);
    EXPECT_DOUBLE_EQ(s.CurrentY, 162 * 1.1);
    EXPECT_EQ(s.CurrentX, 77);
    EXPECT_TRUE(s.Log.isEmpty());
}

TEST_F(Formula, RootTextOverItsText)
{
    s.CurrentY = 0;
    DrawRootText("x", 9, s, 100, 0);
    // w = 99, h = 225: the corners at 100 + 24.75 -> 125, 100 + 49.5 -> 150 (even), 199.
    const QStringList expected = {
        "text 218.8 0 \"x\" Arial 9",
        "line 100 204.5454545 125 112.5",
        "line 125 112.5 150 204.5454545",
        "line 150 204.5454545 199 0",
        "line 199 0 317.8 0",
    };
    EXPECT_EQ(s.Log, expected);
    EXPECT_DOUBLE_EQ(s.CurrentX, 317.8);
    EXPECT_EQ(s.CurrentY, 0);
}

TEST_F(Formula, RootSignOfAGivenWidth)
{
    DrawRootSign(9, s, 101, 500, 300);
    // 101 + 49.5 = 150.5 -> 150 (even).
    const QStringList expected = {
        "line 101 837.5 150 612.5",
        "line 150 612.5 200 837.5",
        "line 200 837.5 299 275",
        "line 299 275 599 275",
    };
    EXPECT_EQ(s.Log, expected);
    EXPECT_EQ(s.CurrentX, 599);
    EXPECT_EQ(s.CurrentY, 500);
}

TEST_F(Formula, DrawingProceduresYieldButRootsDoNot)
{
    Recorder r;
    auto posted = [&] {
        QCoreApplication::postEvent(&r, new QEvent(QEvent::User));
    };
    posted();
    FeedFormulaLine(0, s);
    EXPECT_EQ(r.seen, 1);
    posted();
    DrawFormulaText("a", 9, s, 0, 0);
    EXPECT_EQ(r.seen, 2);
    posted();
    DrawIndexedText("a", "2", 9, s, 0, 0);
    EXPECT_EQ(r.seen, 3);
    posted();
    DrawRootText("a", 9, s, 0, 0);
    DrawRootSign(9, s, 0, 0, 100);
    PrintSymbolText(U("π"), "symbol", s);
    EXPECT_EQ(r.seen, 3);
    QCoreApplication::sendPostedEvents(&r);
    EXPECT_EQ(r.seen, 4);
}
