/*
 * Forwards the timeouts of an inner QTimer to a replaceable handler, without nested runs.
 */
#include "platform/Timer.h"

#include <QPointer>

namespace plat {

Timer::Timer(QObject* parent) : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, &Timer::Tick);
}

void Timer::SetInterval(int ms)
{
    interval_ = ms < 0 ? 0 : ms;
    Restart();
}

void Timer::SetEnabled(bool on)
{
    enabled_ = on;
    Restart();
}

void Timer::Restart()
{
    timer_.stop();
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
}

void Timer::Tick()
{
    if (running_ || !handler_)
        return;
    running_ = true;
    // The handler may delete this timer, so running_ is reset only if it still exists; the local
    // copy keeps the function alive meanwhile.
    QPointer<Timer> self(this);
    std::function<void()> handler = handler_;
    handler();
    if (self)
        running_ = false;
}

} // namespace plat
