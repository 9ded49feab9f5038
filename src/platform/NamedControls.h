// The controls every screen builds the same way: created with their control name (so tests
// and the shared procedures find them by name) and placed in twips.
#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace plat {

// A command button; the screens' buttons are 1215 x 495 twips unless told otherwise.
QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent, int left, int top,
                        int width = 1215, int height = 495);
QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent, int left, int top, int width,
                  int height);
// A frame with its caption.
QGroupBox* MakeFrame(const QString& name, const QString& caption, QWidget* parent, int left, int top, int width,
                     int height);

} // namespace plat
