/*
 * Lets Qt process waiting events; without an application object, does nothing.
 */
#include "platform/Events.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace plat {

void DoEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace plat
