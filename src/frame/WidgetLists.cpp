#include "frame/WidgetLists.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <cmath>

#include "common/FormulaDrawing.h"
#include "common/NumberText.h"
#include "platform/Twips.h"

namespace {

float EntryValue(const QString& entry)
{
    float v = 0;
    ParseSingle(entry, &v);
    return v;
}

// The index at which v goes among the entries from first on.
template <typename TextAt>
int SortedIndex(int count, float v, int first, TextAt textAt)
{
    first = std::clamp(first, 0, count);
    for (int i = count; i >= first + 1; --i)
        if (EntryValue(textAt(i - 1)) < v)
            return i;
    return first;
}

} // namespace

int16_t FindComboText(const QString& text, const QComboBox* box)
{
    if (text.isEmpty() || !box)
        return -1;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<int16_t>(i);
    return -1;
}

int16_t FindListText(const QString& text, const QListWidget* box)
{
    if (text.isEmpty() || !box)
        return -1;
    for (int i = 0; i < box->count(); ++i)
        if (box->item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<int16_t>(i);
    return -1;
}

void InsertSortedItem(QComboBox* box, float v, int16_t first)
{
    const int at = SortedIndex(box->count(), v, first, [box](int i) { return box->itemText(i); });
    box->insertItem(at, NumText(v));
}

void InsertSortedItem(QListWidget* box, float v, int16_t first)
{
    const int at = SortedIndex(box->count(), v, first, [box](int i) { return box->item(i)->text(); });
    box->insertItem(at, NumText(v));
}

int16_t FitLabelFont(int limitTwips, QLabel* label)
{
    QFont font = label->font();
    double size = font.pointSizeF();
    if (size <= 0) // a font given in pixels
        size = QFontInfo(font).pointSizeF();
    label->adjustSize();
    while (size > 2 && plat::ToTwipsX(label->width()) > limitTwips) {
        size = std::max(2.0, size - 1);
        font.setPointSizeF(size);
        label->setFont(font);
        label->adjustSize();
    }
    return static_cast<int16_t>(std::nearbyint(size));
}

QString MakeSymbolCaption(const QString& text, QLabel* label)
{
    // A label that shows a Greek letter or a degree sign needs no font of its own: the text
    // holds the letters themselves, which Arial draws, so the label stays in Arial and the
    // other characters of the caption keep their own shapes.
    QFont font = label->font();
    font.setFamily(QStringLiteral("Arial"));
    label->setFont(font);
    return SymbolCaptionText(text);
}
