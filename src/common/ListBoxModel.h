// The list boxes and drop-down list boxes of the screens as logic: their items with their item
// data, the chosen item and the enabled state, which the logic behind a screen fills and
// chooses and the screen only shows; and the procedures over lists of texts the screens share.
//
// Texts are compared as the catalogue compares them: as their stored bytes, with the ASCII
// letters of single-byte characters case-folded (the finding of an entry ignores case).
// Numeric entries stand in a list as the shortest decimal text of their Single.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// ---- Texts in lists --------------------------------------------------------------------

// Two catalogue or job texts compared as the catalogue compares them: trimmed, ASCII letters
// case-folded.
bool SameText(const QString& a, const QString& b);
// The first entry whose whole text equals the text (ASCII letters case-folded); -1 when none.
// An empty text is never in a list.
int ListTextIndex(const QStringList& list, const QString& text);
bool ListHasText(const QStringList& list, const QString& text);
// Inserts v as its shortest decimal text among the entries from `first` on, which are kept in
// ascending numeric order: after the last entry smaller than v, before entries equal to it.
// Entries before `first` are never compared.
void InsertSortedText(QStringList* list, float v, int first);
// Inserts v in order unless its text is in the list already.
void InsertSortedUnique(QStringList* list, float v, int first);

// ---- The list box ----------------------------------------------------------------------

struct ListBoxModel {
    QStringList Items;
    std::vector<int> Data;   // item data, one per item
    int Index = -1;          // the chosen item; -1 = none
    bool Enabled = true;

    int Count() const { return static_cast<int>(Items.size()); }
    // The chosen item's text / item data ("" / -1 when none is chosen).
    QString Text() const;
    int ItemData() const;

    // No items, nothing chosen.
    void Clear();
    // An item at the end; the choice stays.
    void Add(const QString& text, int data = 0);
    // New items, each with that item data; nothing chosen.
    void Fill(const QStringList& items, int data = 0);
    // The first item of that text (ListTextIndex); -1 when none.
    int Find(const QString& text) const;
    // Chooses the item of that text; false, and the choice unchanged, when there is none.
    bool Select(const QString& text);
    // Inserts v in order among the numeric items from `first` on (InsertSortedText's rule); the
    // chosen item stays chosen.
    void InsertSorted(float v, int data, int first);
};
