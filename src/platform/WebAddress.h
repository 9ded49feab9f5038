// Opening a web address in the user's browser. Only a well-formed http or https address with
// a host is handed to the desktop: the text may come from the settings store, and the
// desktop would otherwise open local files or run programs named by it.
#pragma once

#include <QString>

namespace plat {

bool IsWebAddress(const QString& address);

// Opens the (trimmed) address; false when it is not a web address or the desktop could not
// open it. Tests catch the request with QDesktopServices::setUrlHandler("http"/"https").
bool OpenWebAddress(const QString& address);

} // namespace plat
