// The configurator program as a person starts it, on a private X display: its window carries
// the caption it was designed with, and the window system adds nothing to it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

namespace {

TEST(MirovastProgram, TheWindowsCaptionIsItsOwn)
{
    // The install provides them (xvfb, x11-utils): a missing one fails the test.
    for (const char* tool : {"xvfb-run", "xwininfo", "xprop"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) << tool << " is not installed";
    // The program, then the names of the display's windows as the window system keeps them, once
    // its window has come (within half a minute on a loaded machine).
    const QString script = QStringLiteral(
        "\"$0\" & pid=$!; i=0; "
        "while :; do "
        "names=$(for w in $(xwininfo -root -tree | grep -o '^ *0x[0-9a-f]*'); do xprop -id $w _NET_WM_NAME; done 2>/dev/null); "
        "case \"$names\" in *Korvanta*) break;; esac; "
        "i=$((i+1)); [ $i -ge 300 ] && break; sleep 0.1; "
        "done; "
        "echo \"$names\"; kill $pid");
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    run.setProcessEnvironment(env);
    run.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                                           QStringLiteral(RZ_CONFIGURATOR_FILE)});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QStringList names = QString::fromUtf8(run.readAllStandardOutput()).split(u'\n');
    EXPECT_TRUE(names.contains(QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"ІАС Korvanta - конфігурація програми\"")))
        << names.join(u'\n').toStdString();
}

} // namespace
