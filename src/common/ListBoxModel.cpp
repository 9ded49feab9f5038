/*
 * Finds, orders and inserts texts in string lists, and builds the list box's item handling on the
 * same helpers. Lookups compare encoded bytes, while sorted insertion compares the numbers the
 * entries parse to. Items and Data run in parallel, so a change to one has to be matched in the
 * other.
 */
#include "common/ListBoxModel.h"

#include <algorithm>

#include "common/CodePage.h"
#include "common/NumberText.h"

namespace {

float EntryValue(const QString& entry)
{
    // An entry that does not parse leaves v at 0 and so sorts as zero.
    float v = 0;
    ParseSingle(entry, &v);
    return v;
}

// Where v goes among the entries from first on.
int SortedIndex(const QStringList& list, float v, int first)
{
    const int count = static_cast<int>(list.size());
    first = std::clamp(first, 0, count);
    // Scanning from the end, inserting 2 into 1, 2, 2, 5 passes 5 and both 2s, stops at 1 and
    // returns index 1.
    for (int i = count; i >= first + 1; --i)
        if (EntryValue(list.at(i - 1)) < v)
            return i;
    return first;
}

} // namespace

// ---- Texts in lists --------------------------------------------------------------------

bool SameText(const QString& a, const QString& b)
{
    return AnsiEqualsIgnoreCase(TrimAnsiBytes(EncodeAnsi(a)), TrimAnsiBytes(EncodeAnsi(b)));
}

int ListTextIndex(const QStringList& list, const QString& text)
{
    if (text.isEmpty())
        return -1;
    const QByteArray wanted = EncodeAnsi(text);
    for (int i = 0; i < list.size(); ++i)
        if (AnsiEqualsIgnoreCase(EncodeAnsi(list[i]), wanted))
            return i;
    return -1;
}

bool ListHasText(const QStringList& list, const QString& text)
{
    return ListTextIndex(list, text) >= 0;
}

void InsertSortedText(QStringList* list, float v, int first)
{
    list->insert(SortedIndex(*list, v, first), NumText(v));
}

void InsertSortedUnique(QStringList* list, float v, int first)
{
    // The duplicate test covers the whole list, including entries before `first`.
    if (!ListHasText(*list, NumText(v)))
        InsertSortedText(list, v, first);
}

// ---- The list box ----------------------------------------------------------------------

QString ListBoxModel::Text() const
{
    return Index >= 0 && Index < Count() ? Items[Index] : QString();
}

int ListBoxModel::ItemData() const
{
    return Index >= 0 && Index < Count() && Index < static_cast<int>(Data.size()) ? Data[Index] : -1;
}

void ListBoxModel::Clear()
{
    Items.clear();
    Data.clear();
    Index = -1;
}

void ListBoxModel::Add(const QString& text, int data)
{
    Items.append(text);
    Data.push_back(data);
}

void ListBoxModel::Fill(const QStringList& items, int data)
{
    Items = items;
    Data.assign(Items.size(), data);
    Index = -1;
}

int ListBoxModel::Find(const QString& text) const
{
    return ListTextIndex(Items, text);
}

bool ListBoxModel::Select(const QString& text)
{
    const int at = Find(text);
    if (at < 0)
        return false;
    Index = at;
    return true;
}

void ListBoxModel::InsertSorted(float v, int data, int first)
{
    const int at = SortedIndex(Items, v, first);
    Items.insert(at, NumText(v));
    Data.insert(Data.begin() + at, data);
    // An insertion at or before the chosen item pushes it down one: with Index 2, inserting at 2
    // gives 3, inserting at 3 changes nothing. An Index of -1 is below every position and stays.
    if (Index >= at)
        ++Index;
}
