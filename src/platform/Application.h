// The program's QApplication. It carries the platform's event rules that Qt does not have
// by itself, above all the validate-before-focus-moves rule of the input boxes.
#pragma once

#include <QApplication>
#include <QPointer>

#include "platform/Events.h"

namespace plat {

class Application : public QApplication {
    Q_OBJECT
public:
    // Draws "Arial" with Liberation Sans (same metrics) and the Japanese proportional gothic
    // with IPA's, and makes Arial 9 pt the application font. Closing the last window does not quit: the program's exit procedure
    // unloads the forms and quits.
    Application(int& argc, char** argv);
    ~Application() override;

    // The validation rule: before a mouse press (or a wheel turn that would take the focus)
    // or an access key reaches another focusable control of the window, or a Tab / Backtab
    // reaches the focused box, the focused box's Validate handler runs when the control the focus would
    // go to causes validation; when the handler refuses, the event is swallowed, so the
    // focus stays and the other control sees nothing.
    // It also notes the mouse presses and the keys for plat::IsMouseButtonDown and IsKeyDown.
    bool notify(QObject* receiver, QEvent* event) override;

    // While a mouse press is delivered (the focus it gives included), a number of its own
    // (1, 2, ...) that no later press shares; else 0.
    static quint64 PressSerial();

private:
    bool ValidationAllows(QWidget* receiver, QEvent* event);
    void OnFocusChanged(QWidget* old, QWidget* now);

    int validating_ = 0;
    // A box left for a control that causes no validation (an Exit button): its Validate is
    // still owed and runs when the focus goes on to a control that causes validation.
    QPointer<QWidget> pendingBox_;
};

} // namespace plat

