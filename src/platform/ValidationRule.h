// The inside of the validation rule, shared by Validation.cpp and plat::Application: which
// box has a Validate handler, and running it.
#pragma once

class QWidget;

namespace plat::detail {
// The box whose Validate handler guards `w`: `w` itself or the nearest ancestor in the same
// window with a handler; nullptr when there is none.
QWidget* ValidatedBoxOf(QWidget* w);
// Runs the box's handler; true when it accepts (or has no handler).
bool RunValidateHandler(QWidget* box);
} // namespace plat::detail
