#pragma once
// What the tests of the originals' windows share: a database of their own per test suite, the
// application's data module on it, the user's confirmations kept, the text a grid shows, and the
// pictures taken under a real display.
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "originals/store/OriginalsWindows.h"
#include "shell/ApplicationSettings.h"
#include "support/AppSchemaDatabase.h"
#include "support/FormTestSupport.h"
#include "support/Screenshots.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace origtest {

template <class T> TDBActionClass Action() { return TDBActionClass(typeid(T)); }

// The text a grid shows in the row (from 0) under the column of the field.
inline QString ShownText(TDBExtGrid* grid, int row, const QString& field)
{
    const TDBExtGridColumns& columns = grid->Columns();
    for (int i = 0; i < columns.Count(); ++i)
        if (columns[i]->FieldName == field)
            return grid->model()->data(grid->model()->index(row, i), Qt::DisplayRole).toString();
    return QStringLiteral("<no column>");
}

// The grid's menu as the clerk meets it: the first `picked` rows clicked, the later ones with
// Ctrl held, then the right button over the first. Its shown items, a group break written "-"
// (as the menu draws runs of them: once); the item named `choose`, when given, is then clicked.
inline QStringList ClerkGridMenu(TDBExtGrid* grid, int picked, const QString& choose = QString())
{
    QWidget* viewport = grid->viewport();
    for (int row = 0; row < picked; ++row)
        QTest::mouseClick(viewport, Qt::LeftButton, row ? Qt::ControlModifier : Qt::NoModifier,
                          grid->visualRect(grid->model()->index(row, 1)).center());
    const QPoint at = grid->visualRect(grid->model()->index(0, 1)).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        ADD_FAILURE() << "no menu over the grid";
        return {};
    }
    QStringList texts;
    QAction* chosen = nullptr;
    for (QAction* a : menu->actions()) {
        if (!a->isVisible())
            continue;
        if (!a->isSeparator())
            texts << a->text();
        else if (!texts.isEmpty() && texts.last() != u'-')
            texts << QStringLiteral("-");
        if (!choose.isEmpty() && a->text() == choose)
            chosen = a;
    }
    if (!texts.isEmpty() && texts.last() == u'-')
        texts.removeLast();
    if (chosen)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    else
        menu->close();
    return texts;
}

// The item at `index` of the box picked as the clerk picks it: the list opened, the item reached by
// the arrow keys, Enter; also the item the box shows already.
inline void PickItem(QComboBox* box, int index)
{
    box->setFocus();
    box->showPopup();
    QApplication::processEvents();
    QAbstractItemView* view = box->view();
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    QApplication::processEvents();
}

using screenshot::Shoot;

class OriginalsDatabaseTest : public AppSchemaDatabase {
protected:
    void SetUp() override
    {
        RegisterOriginalsWindows();
        AppSchemaDatabase::SetUp();
        GetApplicationSettings().Confirmations.DeleteRecord = false;
    }
    void TearDown() override
    {
        formtest::ProcessReleases();
        AppSchemaDatabase::TearDown();
    }
};

} // namespace origtest
