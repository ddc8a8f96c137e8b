// A button bound to an action: which of the action's caption and picture it shows, now and
// after the action changes.
#include "framework/forms/DialogActions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace {

// Runs three ways of binding a button to an action through one table, each with and without an
// icon on the action. picture() supplies the icon, a filled pixmap, so that it is not null. The
// button's text is compared right after binding and again after the action is disabled and
// enabled.
QIcon picture()
{
    QPixmap p(16, 16);
    p.fill(Qt::red);
    return QIcon(p);
}

TEST(DialogActions, ButtonsShowTheCaptionTheirBindingAsksForAfterEveryChange)
{
    struct TCase {
        const char* binding;
        std::function<void(QAbstractButton*, QAction*)> bind;
        bool withPicture;
        bool captionShown;
    };
    const TCase cases[] = {
        {"action, with a picture", BindActionButton, true, true},
        {"action, without a picture", BindActionButton, false, true},
        {"picture, with a picture", BindPictureButton, true, false},
        {"picture, without a picture", BindPictureButton, false, false},
        {"picture or caption, with a picture", BindPictureOrCaptionButton, true, false},
        {"picture or caption, without a picture", BindPictureOrCaptionButton, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.binding);
        QWidget window;
        auto* action = new QAction(QStringLiteral("Редагувати"), &window);
        action->setToolTip(QStringLiteral("Змінити"));
        if (c.withPicture)
            action->setIcon(picture());
        auto* button = new QPushButton(&window);
        c.bind(button, action);
        // A button that shows no caption must have an empty text: "picture or caption" expects the
        // caption only in the row without an icon.
        const QString caption = c.captionShown ? QStringLiteral("Редагувати") : QString();
        EXPECT_EQ(button->text(), caption);
        // Changing the enabled state makes QAction emit changed(). A binding that copied the
        // action's text on that signal would bring the caption back on a button meant to show only
        // its picture.
        action->setEnabled(false);
        EXPECT_EQ(button->text(), caption);
        EXPECT_FALSE(button->isEnabled());
        action->setEnabled(true);
        EXPECT_EQ(button->text(), caption);
        EXPECT_EQ(button->toolTip(), QStringLiteral("Змінити"));
        EXPECT_EQ(button->icon().isNull(), !c.withPicture);
    }
}

} // namespace
