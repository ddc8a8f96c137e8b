// The one main of every test program: a QApplication on the offscreen platform (unless a
// display is asked for), so widget tests and plain tests run alike. A test program never
// touches the hives and folders of the person running it: unless a test points them elsewhere,
// both registry hives, the common data folder, the user's secrets and the engine's lock folder
// live in a temporary folder of the process.
#include "platform/GroupBoxFrameStyle.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers: the Firebird client keeps its character-set converters for the life of
// the process, which the leak check would take for a leak of every test that connects.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfbclient.so\n";
}
#endif

namespace {

// A test answers the boxes it expects within milliseconds (ModalAnswerer); a box left up longer
// than this is one no test expected, and waiting for it would hang the whole program.
constexpr qint64 kUnansweredBoxMs = 10000;

// A modal window a test leaves open this long (a card kept open by an answer that keeps it, with
// nobody to close it) is one no test is still working in.
constexpr qint64 kForgottenModalMs = 60000;

// Fails the running test with the caption of a modal window left open and hides it, which ends
// its modal loop whatever its own closing would ask.
void hideForgottenModal(qint64 now)
{
    static QPointer<QWidget> seen;
    static qint64 since = 0;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || qobject_cast<QMessageBox*>(modal)) {
        seen = nullptr;
        return;
    }
    if (modal != seen) {
        seen = modal;
        since = now;
        return;
    }
    if (now - since < kForgottenModalMs)
        return;
    ADD_FAILURE() << "A modal window nobody closed: " << modal->windowTitle().toStdString();
    seen = nullptr;
    modal->hide();
}

// Fails the running test with the text of a message box nobody answers and closes the box as
// Escape does, so the program goes on to its next test instead of waiting forever.
void closeUnansweredBoxes()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    hideForgottenModal(now);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || !box->isVisible())
            continue;
        const QVariant shown = box->property("rzShownAt");
        if (!shown.isValid()) {
            box->setProperty("rzShownAt", now);
            continue;
        }
        if (now - shown.toLongLong() < kUnansweredBoxMs)
            continue;
        ADD_FAILURE() << "A message box nobody answered: " << box->text().toStdString();
        if (QAbstractButton* escape = box->escapeButton())
            escape->click();
        else
            box->reject();
        return;
    }
}

// A key clicked with Ctrl or Shift by QTest leaves that modifier held in the application's state
// (its release carries it), and a mouse click with one does the same; the next test, which
// selects rows through the list's own selection rules, would meet a Ctrl nobody holds. Each
// test ends with every key let go.
class HeldModifiersRelease : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (QGuiApplication::keyboardModifiers() == Qt::NoModifier)
            return;
        QWidget receiver;
        QTest::keyRelease(&receiver, Qt::Key_Control);
    }
};

void setDefault(const char* name, const QString& value)
{
    if (!std::getenv(name))
        setenv(name, value.toLocal8Bit().constData(), 1);
}

}

int main(int argc, char** argv)
{
    // CTest lists the tests by running the program without the tests' environment.
    setDefault("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
    // Helper processes that a test starts inherit the folder of their parent.
    QTemporaryDir sandbox(QDir::tempPath() + QStringLiteral("/rz-tests-XXXXXX"));
    if (sandbox.isValid()) {
        setDefault("RZ_REGISTRY_USER", sandbox.filePath(QStringLiteral("user.reg")));
        setDefault("RZ_REGISTRY_MACHINE", sandbox.filePath(QStringLiteral("machine.reg")));
        setDefault("RZ_COMMON_APPDATA", sandbox.filePath(QStringLiteral("common")));
        setDefault("RZ_USER_SECRETS", sandbox.filePath(QStringLiteral("secrets")));
        // Databases of a test program are its own: its lock folder needs no other account's.
        if (!std::getenv("FIREBIRD_LOCK") && QDir().mkpath(sandbox.filePath(QStringLiteral("firebird-lock"))))
            setDefault("FIREBIRD_LOCK", sandbox.filePath(QStringLiteral("firebird-lock")));
    }
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new HeldModifiersRelease);
    QApplication app(argc, argv);
    // The windows under test draw in the program's widget style.
    platform::UseWidgetStyle(platform::WidgetStyleName());
    QTimer boxWatch;
    QObject::connect(&boxWatch, &QTimer::timeout, &closeUnansweredBoxes);
    boxWatch.start(500);
    return RUN_ALL_TESTS();
}
