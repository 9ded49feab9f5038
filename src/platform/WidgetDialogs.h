// The real message box and common dialogs on Qt widgets, plugged into the message box call
// and the common dialog class, which need no widgets themselves.
#pragma once

#include <QString>

#include "platform/MsgBox.h"

namespace plat {

// The message box dialog with exactly the given text, icon, buttons and title.
MsgResult ShowMessageDialog(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title);

// Makes these dialogs the ones that MsgBox and CommonDialog show; the program's application
// object does it when it starts.
void InstallWidgetDialogs();

} // namespace plat
