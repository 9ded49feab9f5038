/*
 * Builds push buttons, labels and group boxes in one call: each is created with its text and
 * parent, gets its object name, and is positioned through Place. The parent owns the result, so
 * callers do not delete it.
 */
#include "platform/NamedControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/Twips.h"

namespace plat {

QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent, int left, int top, int width,
                        int height)
{
    auto* button = new QPushButton(caption, parent);
    // The object name is what QObject::findChild looks a control up by.
    button->setObjectName(name);
    // Enter on a focused button presses it, as on the classic buttons.
    button->setAutoDefault(true);
    Place(button, left, top, width, height);
    return button;
}

QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent, int left, int top, int width,
                  int height)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    Place(label, left, top, width, height);
    return label;
}

QGroupBox* MakeFrame(const QString& name, const QString& caption, QWidget* parent, int left, int top, int width,
                     int height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    Place(frame, left, top, width, height);
    return frame;
}

} // namespace plat
