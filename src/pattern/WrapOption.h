// An option button whose caption wraps onto a second line within its width, as the long
// captions of the pattern screens do; a click anywhere on it chooses it.
#pragma once

#include "platform/OptionButton.h"

class WrapOption : public plat::OptionButton {
    Q_OBJECT
public:
    WrapOption(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
