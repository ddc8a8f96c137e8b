/*
 * Checks which texts platform::ShellOpen and platform::OpenHelpFile hand to the desktop and which
 * they refuse. OpenedUrls registers itself with QDesktopServices, so the opened addresses land in
 * a list instead of starting a program. Each test makes its recorder before the first call, then
 * compares the returned flag with what was recorded.
 */
#include <gtest/gtest.h>

#include "platform/DesktopShell.h"
#include "support/TempFolder.h"

#include <QDesktopServices>
#include <QFile>
#include <QObject>
#include <QUrl>

namespace {

// Stands in for the desktop's handlers: records what would have been opened.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls()
    {
        for (const char* scheme : {"file", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // The handlers are global to the process, so they must be removed before this object is gone.
    ~OpenedUrls() override
    {
        for (const char* scheme : {"file", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;

public slots:
    // Called by Qt through the name given to setUrlHandler, so it must stay a slot named "open"
    // that takes a QUrl.
    void open(const QUrl& url) { urls.append(url); }
};

}

TEST(DesktopShell, FilesAndAddressesGoToTheirHandler)
{
    OpenedUrls opened;
    testsupport::TempFolder folder;
    // The blank, the "#" and the Cyrillic letters test the conversion to a URL: an unescaped "#"
    // would cut the name off as a fragment.
    const QString file = folder.file(QStringLiteral("звіт 1#.pdf"));
    QFile(file).open(QIODevice::WriteOnly);

    EXPECT_TRUE(platform::ShellOpen(file));
    EXPECT_TRUE(platform::ShellOpen(QStringLiteral("https://example.org/a?b=c")));
    EXPECT_TRUE(platform::ShellOpen(QStringLiteral("mailto:office@example.org")));
    ASSERT_EQ(opened.urls.size(), 3);
    EXPECT_EQ(opened.urls[0].toLocalFile(), file);
    EXPECT_EQ(opened.urls[1], QUrl(QStringLiteral("https://example.org/a?b=c")));
    EXPECT_EQ(opened.urls[2].scheme(), QStringLiteral("mailto"));
}

TEST(DesktopShell, NothingOpensForAMissingFileOrAnEmptyText)
{
    OpenedUrls opened;
    EXPECT_FALSE(platform::ShellOpen(QString()));
    EXPECT_FALSE(platform::ShellOpen(QStringLiteral("missing/report.pdf")));
    // A drive letter with a colon looks like a URL scheme, but must not be opened as one.
    EXPECT_FALSE(platform::ShellOpen(QStringLiteral("c:report.pdf")));
    EXPECT_TRUE(opened.urls.isEmpty());
}

TEST(DesktopShell, HelpFileOpensOnlyWhenPresent)
{
    OpenedUrls opened;
    testsupport::TempFolder folder;
    const QString help = folder.file(QStringLiteral("roradozuro.chm"));
    EXPECT_FALSE(platform::OpenHelpFile(help));
    EXPECT_FALSE(platform::OpenHelpFile(QStringLiteral("no-such-help.chm")));   // beside the program
    EXPECT_TRUE(opened.urls.isEmpty());

    // Creates an empty file; the same path that was refused above is now accepted, so presence
    // alone decides.
    QFile(help).open(QIODevice::WriteOnly);
    EXPECT_TRUE(platform::OpenHelpFile(help));
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0].toLocalFile(), help);
}

#include "DesktopShellTest.moc"
