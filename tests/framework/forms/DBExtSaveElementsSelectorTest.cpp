// The save-elements selector: its commit rule, disabled boxes, closing by the frame, and (with
// RZ_SCREENSHOT naming a file) a picture of the dialog for a look at its captions.
#include "framework/forms/DBExtSaveElementsSelector.h"
#include "framework/forms/DBLazyEdit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace {

TEST(SaveElementsSelectorTest, CaptionsAndTheCommitRule)
{
    TSaveElementsSelectorForm dialog;
    EXPECT_EQ(dialog.objectName(), "SaveElementsSelectorForm");
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Елементи для збереження"));
    EXPECT_EQ(dialog.ElementsBox->title(), QString::fromUtf8("Перелік елементів"));
    EXPECT_EQ(dialog.ColumnsStateBox->toolTip(), QString::fromUtf8("Стан стовців сіток даних"));
    EXPECT_EQ(dialog.OkButton->text(), QString::fromUtf8("Прийняти"));
    EXPECT_EQ(dialog.CancelButton->text(), QString::fromUtf8("Скасувати"));
    const auto boxes = dialog.FlagBoxes();
    std::uint8_t all = 0;
    for (const auto& [box, flag] : boxes)
        all |= flag;
    // The flags of the listed boxes are OR-ed together; 0x7F means bits 0 to 6 are each carried by
    // some box and no higher bit is used.
    EXPECT_EQ(all, 0x7F);

    // Called directly with a null sender, the click handler works out the commit state for a
    // dialog with nothing ticked.
    dialog.PositionBoxClick(nullptr);
    EXPECT_FALSE(dialog.acCommit->isEnabled());
    EXPECT_FALSE(dialog.OkButton->isEnabled());
    dialog.show();
    QTest::mouseClick(dialog.DataOrderingBox, Qt::LeftButton);
    EXPECT_TRUE(dialog.DataOrderingBox->isChecked());
    EXPECT_TRUE(dialog.OkButton->isEnabled());
    QTest::mouseClick(dialog.DataOrderingBox, Qt::LeftButton);
    EXPECT_FALSE(dialog.OkButton->isEnabled());

    // A box the caller disabled keeps its state.
    dialog.SizeBox->setEnabled(false);
    // setChecked() from code works on a disabled box, so the box starts ticked and only a click
    // that got through could clear it.
    dialog.SizeBox->setChecked(true);
    QTest::mouseClick(dialog.SizeBox, Qt::LeftButton);
    EXPECT_TRUE(dialog.SizeBox->isChecked());
}

TEST(SaveElementsSelectorTest, OnlyTheCommitButtonAccepts)
{
    TSaveElementsSelectorForm dialog;
    dialog.PositionBox->setChecked(true);
    // QAbstractButton::click() does nothing on a disabled button. Without this update OkButton
    // could still be disabled, and the last exec() would never return.
    dialog.PositionBoxClick(nullptr);
    // exec() blocks, so the closing step is queued first and runs once the dialog's own event loop
    // has started. The same dialog object is then run twice more.
    QTimer::singleShot(0, &dialog, [&] { dialog.close(); });
    EXPECT_NE(dialog.exec(), QDialog::Accepted) << "closed by the frame";
    QTimer::singleShot(0, &dialog, [&] { dialog.CancelButton->click(); });
    EXPECT_NE(dialog.exec(), QDialog::Accepted);
    QTimer::singleShot(0, &dialog, [&] { dialog.OkButton->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST(SaveElementsSelectorTest, Screenshot)
{
    const char* file = std::getenv("RZ_SCREENSHOT");
    if (!file)
        GTEST_SKIP() << "RZ_SCREENSHOT names no file";
    TSaveElementsSelectorForm dialog;
    // The box with flag 0x40 stays unticked and another is disabled below, so the picture shows
    // more than one state.
    for (const auto& [box, flag] : dialog.FlagBoxes())
        box->setChecked(flag != 0x40);
    dialog.ExtendedFiltersBox->setEnabled(false);
    dialog.PositionBoxClick(nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(200);
    // grab() renders the dialog without its window frame. QPixmap takes the format from the file
    // suffix, and an unknown one makes save() return false.
    EXPECT_TRUE(dialog.grab().save(QString::fromLocal8Bit(file)));
}

} // namespace
