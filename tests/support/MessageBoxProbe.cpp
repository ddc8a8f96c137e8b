// Loaded into a real process of a program under test (LD_PRELOAD), so the test reads what the
// program told its user: every message box is written to stderr as one line
// "MESSAGE-BOX: <text>" (line breaks as "\n") and is answered at once as Escape answers it,
// so no box waits for a person. It stands in front of the two calls by which the programs fill
// their boxes: QMessageBox::setText and the static QMessageBox::critical.
#include <QAbstractButton>
#include <QMessageBox>

#include <cstdio>
#include <dlfcn.h>

namespace {

void report(const QString& text)
{
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String("\\n")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    std::fprintf(stderr, "MESSAGE-BOX: %s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

}

void QMessageBox::setText(const QString& text)
{
    using Real = void (*)(QMessageBox*, const QString&);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "_ZN11QMessageBox7setTextERK7QString"));
    real(this, text);
    report(text);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (QAbstractButton* escape = escapeButton())
                escape->click();
            else
                reject();
        },
        Qt::QueuedConnection);
}

QMessageBox::StandardButton QMessageBox::critical(QWidget*, const QString&, const QString& text,
                                                  StandardButtons, StandardButton)
{
    report(text);
    return QMessageBox::Ok;
}
