// The list, label and symbol-caption procedures of the screens, on real widgets.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QStringList>

#include "frame/WidgetLists.h"
#include "platform/Twips.h"

namespace {
// Decodes the literals with Greek letters and signs, which fromLatin1 would split into single
// bytes.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }
} // namespace

TEST(FindText, ComboAndListFindTheWholeTextCaseIgnored)
{
    QComboBox combo;
    combo.addItems({"Iron:7850", "0.75", "Copper", "copper"});
    QListWidget list;
    list.addItems({"Iron:7850", "0.75", "Copper", "copper"});
    struct Case { const char* text; int index; };
    // The whole entry has to match, so "0.7" does not find "0.75" and "Iron" does not find
    // "Iron:7850". Of the equal entries at 2 and 3 the first one is returned, and -1 means not
    // found.
    const Case cases[] = {{"iron:7850", 0}, {"0.75", 1}, {"0.7", -1}, {"0.750", -1}, {"COPPER", 2}, {"", -1}, {"Iron", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(FindComboText(QString::fromLatin1(c.text), &combo), c.index) << c.text;
        EXPECT_EQ(FindListText(QString::fromLatin1(c.text), &list), c.index) << c.text;
    }
    QComboBox emptyCombo;
    QListWidget emptyList;
    EXPECT_EQ(FindComboText("1", &emptyCombo), -1);
    EXPECT_EQ(FindListText("1", &emptyList), -1);
}

namespace {
// Overloaded for both widgets, so one table of expected lists serves the combo box and the list
// alike.
QStringList Items(const QComboBox& b)
{
    QStringList out;
    for (int i = 0; i < b.count(); ++i)
        out << b.itemText(i);
    return out;
}
QStringList Items(const QListWidget& b)
{
    QStringList out;
    for (int i = 0; i < b.count(); ++i)
        out << b.item(i)->text();
    return out;
}
} // namespace

TEST(InsertSortedItem, KeepsEntriesFromTheFirstIndexAscending)
{
    // The field first is the index where the sorted part starts. In base it is 1, which keeps
    // "Automatic" out of the comparison. Entries compare as numbers: 1.5 goes between "0.4" and
    // "3.7", and "15" stays last although it sorts before "3.7" as text.
    struct Case { QStringList before; float v; int first; QStringList after; };
    const QStringList base = {"Automatic", "1", "3"};
    const Case cases[] = {
        {base, 2.0f, 1, {"Automatic", "1", "2", "3"}},
        {base, 0.5f, 1, {"Automatic", "0.5", "1", "3"}},
        {base, 5.0f, 1, {"Automatic", "1", "3", "5"}},
        {base, 1.0f, 1, {"Automatic", "1", "1", "3"}},
        {{"Automatic"}, 0.75f, 1, {"Automatic", "0.75"}},
        {{}, 11.0f, 0, {"11"}},
        {{"0.4", "3.7", "15"}, 1.5f, 0, {"0.4", "1.5", "3.7", "15"}},
        {{"0.4", "3.7", "15"}, 0.2f, 0, {"0.2", "0.4", "3.7", "15"}},
        // Entries before the first index are never compared, even when they are numbers.
        {{"9", "1", "3"}, 0.5f, 1, {"9", "0.5", "1", "3"}},
        // A first index beyond the list appends.
        {{"1"}, 0.5f, 4, {"1", "0.5"}},
    };
    for (const Case& c : cases) {
        QComboBox combo;
        combo.addItems(c.before);
        InsertSortedItem(&combo, c.v, static_cast<int16_t>(c.first));
        EXPECT_EQ(Items(combo), c.after) << c.v;
        QListWidget list;
        list.addItems(c.before);
        InsertSortedItem(&list, c.v, static_cast<int16_t>(c.first));
        EXPECT_EQ(Items(list), c.after) << c.v;
    }
}

TEST(InsertSortedItem, EqualValueGoesBeforeTheExistingEntry)
{
    QListWidget list;
    list.addItems({"1", "2", "3"});
    // The mark tells the old "2" from the new one, since their texts are equal.
    list.item(1)->setData(Qt::UserRole, 42);
    InsertSortedItem(&list, 2.0f, 0);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.item(1)->text(), "2");
    // An item without the mark at index 1 is the new one, so the old entry has moved down to 2.
    EXPECT_FALSE(list.item(1)->data(Qt::UserRole).isValid());
    EXPECT_EQ(list.item(2)->data(Qt::UserRole).toInt(), 42);
}

namespace {
// Labels measure in pixels while the limit is in twips, so widths are converted before they are
// compared.
double WidthTwips(const QLabel& l) { return plat::ToTwipsX(l.width()); }
} // namespace

TEST(FitLabelFont, ShrinksByWholePointsDownToTwo)
{
    QLabel label("A caption far too long for its column");
    QFont f = label.font();
    f.setPointSize(9);
    label.setFont(f);
    // Gives the label the width of its text. Before this, width() is a default size that says
    // nothing about the font.
    label.adjustSize();
    const double fullWidth = WidthTwips(label);
    ASSERT_GT(fullWidth, 100);

    // Already narrower than the limit: unchanged.
    EXPECT_EQ(FitLabelFont(static_cast<int>(fullWidth) + 100, &label), 9);
    EXPECT_EQ(label.font().pointSizeF(), 9);

    // Never below 2 points, however small the limit.
    EXPECT_EQ(FitLabelFont(10, &label), 2);
    EXPECT_EQ(label.font().pointSizeF(), 2);

    // A limit in between: the largest size that fits (or 2).
    f.setPointSize(9);
    label.setFont(f);
    const int limit = static_cast<int>(fullWidth * 0.7);
    const int16_t size = FitLabelFont(limit, &label);
    EXPECT_LT(size, 9);
    EXPECT_GE(size, 2);
    EXPECT_EQ(label.font().pointSizeF(), size);
    // Two points is the floor, so at that size the text may still be wider than the limit.
    EXPECT_TRUE(size == 2 || WidthTwips(label) <= limit);
    // A second label with the same text and one point more must exceed the limit, which proves
    // that the returned size is the largest that fits.
    QLabel bigger(label.text());
    QFont bf = label.font();
    bf.setPointSize(size + 1);
    bigger.setFont(bf);
    bigger.adjustSize();
    EXPECT_GT(WidthTwips(bigger), limit);
}


TEST(MakeSymbolCaption, KeepsTheLettersInArial)
{
    QLabel label;
    QFont f = label.font();
    // A family other than Arial, so the check below shows that the call changed it.
    f.setFamily("Courier");
    f.setPointSize(9);
    label.setFont(f);
    EXPECT_EQ(MakeSymbolCaption(U("μ"), &label), U("μ"));
    // family() gives the requested name, so this holds even where Arial is not installed.
    EXPECT_EQ(label.font().family(), "Arial");
    EXPECT_EQ(label.font().pointSize(), 9);
    EXPECT_EQ(MakeSymbolCaption("W0", &label), "W0");
    EXPECT_EQ(MakeSymbolCaption(U("τ1"), &label), U("τ1"));
    EXPECT_EQ(MakeSymbolCaption(U("°"), &label), U("°"));
    // The three fraction signs stand for Greek letters and are replaced, while the middle dot
    // stays as it is.
    EXPECT_EQ(MakeSymbolCaption(U("¼½¾·"), &label), U("μηρ·"));
}
