// The program's QApplication. It carries the platform's event rules that Qt does not have
// by itself, above all the validate-before-focus-moves rule of the input boxes.
#pragma once

#include <QApplication>

namespace plat {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace plat

namespace plat {
// Serves the window events that are waiting (the classic DoEvents), so that a long drawing
// keeps the print-progress dialog's Cancel button alive.
void DoEvents();
} // namespace plat
