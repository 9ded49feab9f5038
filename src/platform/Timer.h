// A window timer: calls its handler every Interval milliseconds while Enabled, on the one
// thread, from the event loop. A tick that comes while the handler still runs (the handler
// serves events or shows a message box) is skipped.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace plat {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    // Milliseconds; 0 stops the ticks while keeping Enabled as it is.
    void SetInterval(int ms);
    int Interval() const { return interval_; }
    // Enabling (again) starts the interval anew.
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }
    void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }

    // Runs the handler once now, as a tick would (tests).
    void Tick();

private:
    void Restart();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
    bool running_ = false;
    std::function<void()> handler_;
};

} // namespace plat
