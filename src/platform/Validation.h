// The input boxes' Validate rule: before the focus leaves a box for a control that causes
// validation, the box's handler decides whether it may go. plat::Application enforces it.
#pragma once

#include <functional>

class QWidget;

namespace plat {
// The box's Validate handler: runs before the focus leaves `box` for a control that causes
// validation; returning false keeps the focus in the box and swallows the action that tried to move it.
void SetValidateHandler(QWidget* box, std::function<bool()> validate);
void ClearValidateHandler(QWidget* box);
// Controls default to causing validation; an Exit button is made exempt with false.
void SetCausesValidation(QWidget* control, bool causes);
bool CausesValidation(const QWidget* control);
}
