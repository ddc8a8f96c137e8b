// The client program.
#include <QApplication>
#include <QMainWindow>

#include "shell/Csr.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("roradozuro"));
    QMainWindow window;
    window.setWindowTitle(Csr::_strApplicationTitle + Csr::_strModuleName.toString());
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
