// The controls the two pattern screens build alike: the numeric cells and labels in a given
// Arial size.
#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace patternui {

// A numeric box: right-aligned, Arial 12, 975 x 375 twips; the user types at most 7
// characters into it.
QLineEdit* MakeCell(const QString& name, const QString& text, QWidget* parent, int left, int top);
// Shows a text in a cell whole: the limit of 7 holds for typing only, and a number written
// back or restored may be longer ("0.123456" of a typed ".123456"). A text wider than the box
// shows its leading digits.
void SetCellText(QLineEdit* box, const QString& text);
// A label showing plain text in Arial of that size (0 keeps the screen's font size).
QLabel* MakeText(const QString& name, const QString& text, QWidget* parent, int left, int top, int width, int height,
                 double points = 0);
void SetArial(QWidget* w, double points);

} // namespace patternui
