#include "shell/About.h"

#include "framework/forms/DBExtForm.h"
#include "framework/foundation/Helpservice.h"
#include "framework/foundation/Windowservice.h"
#include "platform/SystemNames.h"
#include "shell/Additionalmodulesinfo.h"
#include "shell/ApplicationIcon.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Replaces the version information of the test program for one test and puts the old one back.
class ProgramManifest {
public:
    ProgramManifest() : path_(platform::ProgramFilePath() + ".version")
    {
        QFile file(path_);
        had_ = file.open(QIODevice::ReadOnly);
        if (had_)
            old_ = file.readAll();
    }
    ~ProgramManifest()
    {
        if (had_)
            Write(old_);
        else
            QFile::remove(path_);
    }
    void Write(const QByteArray& text)
    {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    void Remove() { QFile::remove(path_); }

private:
    QString path_;
    bool had_ = false;
    QByteArray old_;
};

TEST(AboutTest, TextsFromTheMainWindowAndTheVersionInformation)
{
    ProgramManifest manifest;
    manifest.Remove();
    QWidget main;
    main.setWindowTitle("Система Korvanta: облік звернень громадян");
    SetMainForm(&main);
    {
        TAboutForm about(nullptr, {});
        EXPECT_EQ(about.windowTitle(), "Про програму");
        EXPECT_EQ(about.ProgramTypeLabel->text(), "Система Korvanta: облік звернень громадян");
        EXPECT_EQ(about.ProductVersionLabel->text(), "Версія системи: ") << "no version information";
        EXPECT_EQ(about.ModuleVersionLabel->text(), "Версія модуля: ");
        EXPECT_EQ(about.CloseButton->text(), "Зачинити");
        EXPECT_TRUE(about.ModulesButton->isHidden());
    }
    SetMainForm(nullptr);

    manifest.Write("Fixed=1.2.3.4\nTranslation=0422:04B0\n[042204B0]\nFileVersion=1.2.3.4\n"
                   "ProductVersion=2026.1\n");
    TAboutForm about(nullptr, {});
    EXPECT_EQ(about.ProductVersionLabel->text(), "Версія системи: 2026.1");
    EXPECT_EQ(about.ModuleVersionLabel->text(), "Версія модуля: 1.2.3.4");
}

TEST(AboutTest, ModulesWindowOnlyWithAFillerAndBothFreeThemselves)
{
    int filled = 0;
    QPointer<TAboutForm> about = new TAboutForm(nullptr, [&](QTreeWidget* list) {
        ++filled;
        list->addTopLevelItem(new QTreeWidgetItem(QStringList{"Оригінали", "1.0"}));
    });
    EXPECT_FALSE(about->ModulesButton->isHidden());
    EXPECT_EQ(about->ModulesButton->toolTip(), "Додатково встановлені модулі");

    QPointer<TAdditionalModulesInfoForm> modules;
    QTimer::singleShot(0, [&] {
        modules = qobject_cast<TAdditionalModulesInfoForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(modules);
        EXPECT_EQ(modules->windowTitle(), "Інформація про встановлені модулі");
        EXPECT_EQ(modules->ModulesInfo->headerItem()->text(0), "Модуль");
        EXPECT_EQ(modules->ModulesInfo->headerItem()->text(1), "Версія");
        EXPECT_EQ(modules->ModulesInfo->topLevelItemCount(), 1);
        modules->CloseButton->click();
    });
    about->ModulesButton->click();
    FlushDeletes();
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(modules.isNull());

    about->close();
    FlushDeletes();
    EXPECT_TRUE(about.isNull());
}

TEST(AboutTest, ThePictureIsTheProgramsIcon)
{
    // Both programs have their own picture, sharp at every size a window manager asks for.
    for (const QIcon& icon : {ClientIcon(), ConfiguratorIcon()}) {
        ASSERT_FALSE(icon.isNull());
        for (int size : {16, 32, 48, 256})
            EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size));
        const QImage image = icon.pixmap(64).toImage();
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "rounded corners";
        EXPECT_EQ(qAlpha(image.pixel(32, 8)), 255);
    }
    EXPECT_NE(ClientIcon().pixmap(64).toImage(), ConfiguratorIcon().pixmap(64).toImage());

    // The About window shows the program's icon; the client's when the program has none.
    const QIcon saved = QApplication::windowIcon();
    for (const QIcon& programIcon : {QIcon(), ConfiguratorIcon()}) {
        QApplication::setWindowIcon(programIcon);
        TAboutForm about(nullptr, {});
        const QPixmap shown = about.LogoImage->pixmap();
        ASSERT_FALSE(shown.isNull());
        const QIcon expected = programIcon.isNull() ? ClientIcon() : programIcon;
        EXPECT_EQ(shown.toImage(), expected.pixmap(shown.size()).toImage());
    }
    QApplication::setWindowIcon(saved);
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the About window is saved as
// a picture, with the client's icon as the program sets it.
TEST(AboutTest, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the picture";
    QWidget main;
    main.setWindowTitle("Система Korvanta: облік звернень громадян");
    SetMainForm(&main);
    const QIcon saved = QApplication::windowIcon();
    QApplication::setWindowIcon(ClientIcon());
    auto* about = new TAboutForm(nullptr, {});
    about->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    QTest::qWait(200);
    EXPECT_TRUE(about->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("About.png"))));
    about->close();
    FlushDeletes();
    QApplication::setWindowIcon(saved);
    SetMainForm(nullptr);
}

TEST(AboutTest, ShowAboutBoxRunsModallyAndFreesTheWindow)
{
    QPointer<TAboutForm> shown;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<TAboutForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->HelpContext(), 15);
        EXPECT_TRUE(shown->ModulesButton->isHidden());
        shown->reject();   // Escape
    });
    ShowAboutBox(nullptr, 15);
    FlushDeletes();
    EXPECT_TRUE(shown.isNull());
}

// F1 in the About window, on whatever has the focus there, asks for the window's own topic.
TEST(AboutTest, F1AsksForTheWindowsHelpContext)
{
    QList<int> topics;
    SetHelpHandler([&](int topic) { topics << topic; });
    for (const int context : {15, 37}) {
        topics.clear();
        QTimer::singleShot(0, [] {
            auto* about = qobject_cast<TAboutForm*>(QApplication::activeModalWidget());
            ASSERT_TRUE(about);
            ASSERT_TRUE(QTest::qWaitForWindowActive(about));
            QWidget* focused = QApplication::focusWidget();
            ASSERT_TRUE(focused && about->isAncestorOf(focused));
            QTest::keyClick(focused, Qt::Key_F1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        ShowAboutBox(nullptr, context);
        FlushDeletes();
        EXPECT_EQ(topics, QList<int>{context});
    }
    SetHelpHandler({});
}

// A data window that notes the hooks run around the About window.
class HookedWindow : public TDBExtForm {
public:
    explicit HookedWindow(QWidget* owner) : TDBExtForm(owner, false, nullptr, nullptr, -1, false, nullptr) {}
    void BeforeAction() override { hooks << QStringLiteral("before"); }
    void AfterAction() override { hooks << QStringLiteral("after"); }
    QStringList hooks;
};

// Shows the About window over the owner and notes its showing among the hooks.
void ShowAboutNoting(QWidget* owner, QStringList& hooks)
{
    QTimer::singleShot(0, [&hooks] {
        if (auto* about = qobject_cast<TAboutForm*>(QApplication::activeModalWidget())) {
            hooks << QStringLiteral("about");
            about->reject();
        }
    });
    ShowAboutBox(owner, 15);
    FlushDeletes();
}

TEST(AboutTest, TheDataWindowInUseHearsOfTheAboutWindowAsOfAnAction)
{
    const QStringList around{QStringLiteral("before"), QStringLiteral("about"), QStringLiteral("after")};
    {
        // Owned by a data window.
        HookedWindow owner(nullptr);
        ShowAboutNoting(&owner, owner.hooks);
        EXPECT_EQ(owner.hooks, around);
    }
    // Owned by the main window while a data window is its active child.
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    auto* child = new HookedWindow(nullptr);
    QMdiSubWindow* sub = area->addSubWindow(child);
    main.show();
    sub->show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    area->setActiveSubWindow(sub);
    ASSERT_EQ(area->activeSubWindow(), sub);
    ShowAboutNoting(&main, child->hooks);
    EXPECT_EQ(child->hooks, around);

    // No data window in use: the About window alone.
    area->closeAllSubWindows();
    FlushDeletes();
    QStringList shownAlone;
    ShowAboutNoting(&main, shownAlone);
    EXPECT_EQ(shownAlone, QStringList{QStringLiteral("about")});
}

}
