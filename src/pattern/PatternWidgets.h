// The controls the two pattern screens build alike: the numeric cells and labels in a given
// Arial size.
#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace patternui {

// A numeric box: right-aligned, at most 7 characters, Arial 12, 975 x 375 twips.
QLineEdit* MakeCell(const QString& name, const QString& text, QWidget* parent, int left, int top);
// A label showing plain text in Arial of that size (0 keeps the screen's font size).
QLabel* MakeText(const QString& name, const QString& text, QWidget* parent, int left, int top, int width, int height,
                 double points = 0);
void SetArial(QWidget* w, double points);

} // namespace patternui
