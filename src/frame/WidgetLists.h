// Procedures over the combo and list boxes and labels of the screens: finding an entry by
// its text, keeping numeric entries sorted, shrinking a label's font to fit, and the caption
// of a label that shows a symbol.
#pragma once

#include <QString>
#include <cstdint>

class QComboBox;
class QLabel;
class QListWidget;

// Index of the first entry whose whole text equals the text, case ignored; -1 when none,
// and for an empty text or an empty list.
int16_t FindComboText(const QString& text, const QComboBox* box);
int16_t FindListText(const QString& text, const QListWidget* box);

// Inserts v, as its shortest decimal text, into a list whose entries from index first on are
// numbers in ascending order: after the last entry smaller than v, before entries equal to
// it. Entries before first are never compared.
void InsertSortedItem(QComboBox* box, float v, int16_t first);
void InsertSortedItem(QListWidget* box, float v, int16_t first);

// Lowers the label's font size one point at a time while it is above 2 points and the label,
// sized to its caption, is wider than the limit (twips); returns the final size rounded.
int16_t FitLabelFont(int limitTwips, QLabel* label);

// The caption text for a label showing a symbol (μ, θ, °, ...): the label's font becomes
// "Arial" and the text is returned with ¼ ½ ¾ turned into μ η ρ (SymbolCaptionText).
QString MakeSymbolCaption(const QString& text, QLabel* label);
