// The configurator program.
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Mirovast"));
    QDialog window;
    window.setWindowTitle(QStringLiteral("Mirovast"));
    window.show();
    return app.exec();
}
