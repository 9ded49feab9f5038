/*
 * Parses an address and passes it to the desktop only if WebUrl accepts it; a rejected one becomes
 * an empty, invalid QUrl.
 */
#include "platform/WebAddress.h"

#include <QDesktopServices>
#include <QUrl>

namespace plat {

namespace {
QUrl WebUrl(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // "example.com" without a scheme parses as a path with no host, so it is refused.
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QUrl();
    return url;
}
} // namespace

bool IsWebAddress(const QString& address) { return WebUrl(address).isValid(); }

bool OpenWebAddress(const QString& address)
{
    const QUrl url = WebUrl(address);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace plat
