// Small pieces the selections share: capacity texts in plain lists, catalogue text
// comparison, and the checks that keep a value that is not a number out of every test.
#pragma once

#include <QString>
#include <QStringList>

#include <cmath>
#include <optional>

#include "sizing/SingleValue.h"

struct JobResultRec;

// Capacity text of a list: the shortest decimal text of the Single.
QString CapText(float v);

// Index of the first entry equal to the text (ASCII letters case-folded); -1 when none, and
// for an empty text.
int FindListText(const QStringList& list, const QString& text);
inline bool ListHasText(const QStringList& list, const QString& text)
{
    return FindListText(list, text) >= 0;
}
// Inserts v as its text into a list of numbers in ascending order: after the last entry
// smaller than v, before an equal one.
void InsertSortedItem(QStringList& list, float v);
// The number of a capacity text; nullopt when it is not a number.
std::optional<float> CapValue(const QString& text);

// Two texts as the catalogue compares them: trimmed, in the stored code page, ASCII letters
// case-folded.
bool SameCatalogText(const QString& a, const QString& b);

// True for a finite value; a value that fails it never passes a check.
inline bool Finite(double v) { return std::isfinite(v); }
// A finite value above zero: a divisor the checks may use.
inline bool UsableDivisor(double v) { return std::isfinite(v) && v > 0.0; }

// A ratio shown with the result: v as a Single, or -1 (not computed) when it does not fit one.
float RatioOrNotComputed(double v);

// MinAccelTime from the shortest acceleration time, -1 (not computed) when there is none
// or it is not finite.
void StoreMinAccelTime(JobResultRec& res, std::optional<float> ta);

// The unit texts of the reason lines.
inline QString TorqueUnit() { return QStringLiteral("N·m"); }
inline QString InertiaUnit() { return QStringLiteral("kg·m²"); }
