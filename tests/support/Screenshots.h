#pragma once
// The pictures the window tests save under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR
// set), as a person would see the windows.
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace screenshot {

// The picture's path in the folder RZ_SCREENSHOT_DIR names.
inline QString Target(const QString& name)
{
    return QDir(QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR"))).filePath(name);
}

// The window shown, exposed and settled, then saved as the picture.
inline void Shoot(QWidget* window, const QString& name)
{
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(200);
    EXPECT_TRUE(window->grab().save(Target(name))) << name.toStdString();
}

// Each page of a shown window's pages saved as "<name>-<page>.png".
inline void ShootPages(QWidget* window, QTabWidget* pages, const QString& name)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->grab().save(Target(QStringLiteral("%1-%2.png").arg(name).arg(page))));
    }
}

} // namespace screenshot
