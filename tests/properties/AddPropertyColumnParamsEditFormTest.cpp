// The dialog of a spare column's parameters: the kinds of object it offers for the window's mask,
// the kind it opens at, and the shorter dialog of a window that admits one kind only.
#include "properties/AddPropertyColumns.h"
#include "properties/AddPropertyColumnParamsEditForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "tasks/stages/Addpropertycolumndata.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct TOpened {
    bool accepted = false;
    QStringList offered;   // the captions of the object box
    QString selected;
    bool boxShown = false;
    int height = 0;
    int buttonsToBottom = 0;
};

// Opens the dialog on a column of that object type for the window's mask and accepts it.
TOpened OpenAndAccept(TAddPropertyColumnData& data, std::int32_t objectTypeMask, std::int32_t objectType)
{
    data.FObjectTypeMask = objectTypeMask;
    data.FJournalTypeMask = 2;
    data.FObjectType = objectType;
    TOpened opened;
    DialogScript<TAddPropertyColumnParamsEditForm> script([&](TAddPropertyColumnParamsEditForm* dialog) {
        for (int i = 0; i < dialog->ObjectBox->count(); ++i)
            opened.offered << dialog->ObjectBox->itemText(i);
        opened.selected = dialog->ObjectBox->currentText();
        opened.boxShown = dialog->ObjectBox->isVisible() && dialog->ObjectLabel->isVisible();
        opened.height = dialog->height();
        opened.buttonsToBottom = dialog->height() - dialog->OkButton->geometry().bottom();
        dialog->OkButton->click();
    });
    opened.accepted = RunAddPropertyColumnParamsDialog(data, nullptr, nullptr);
    formtest::ProcessReleases();
    return opened;
}

} // namespace

TEST(AddPropertyColumnDialog, OffersTheWindowsKindsAndShortensForOne)
{
    TAddPropertyColumnData appeals;
    const TOpened three = OpenAndAccept(appeals, 70, 0);
    EXPECT_EQ(three.offered, (QStringList{QStringLiteral("Звернення"), QStringLiteral("Питання звернення"),
                                          QStringLiteral("Доручення")}));
    EXPECT_EQ(three.selected, QStringLiteral("Звернення")) << "a column never bound opens at the first kind";
    EXPECT_TRUE(three.boxShown);
    EXPECT_EQ(appeals.FObjectType, 1);

    TAddPropertyColumnData incoming;
    const TOpened two = OpenAndAccept(incoming, 72, 6);
    EXPECT_EQ(two.offered, (QStringList{QStringLiteral("Вхідний документ"), QStringLiteral("Доручення")}));
    EXPECT_EQ(two.selected, QStringLiteral("Доручення"));
    EXPECT_TRUE(two.boxShown);
    EXPECT_EQ(incoming.FObjectType, 6);

    TAddPropertyColumnData tasks;
    const TOpened one = OpenAndAccept(tasks, 64, 0);
    EXPECT_FALSE(one.boxShown);
    EXPECT_TRUE(one.accepted);
    EXPECT_EQ(tasks.FObjectType, 6) << "OK keeps the only kind";
    EXPECT_LT(one.height, two.height) << "the hidden box gives up its row";
    EXPECT_EQ(one.buttonsToBottom, two.buttonsToBottom) << "the buttons keep their distance to the bottom";
}
