#include <QMainWindow>

#include "platform/Application.h"

int main(int argc, char** argv)
{
    plat::Application app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Korvane Dravix - FILE1"));
    w.resize(800, 600);
    w.show();
    return app.exec();
}
