// The handbook of data by categories as the lookup edits' handbook buttons open it.
#include "filters/CategoryItemsHandbook.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtForm.h"
#include "platform/IBTransaction.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <gtest/gtest.h>

namespace {

// Opens the handbook three times: with a record and a transaction, with neither, and with no
// opener registered. Only the first two may reach the opener.
TEST(CategoryItemsHandbook, OpensOnTheKindAndRecordInTheCallersTransaction)
{
    struct Opened {
        std::int32_t kind;
        Variant key;
        TIBTransaction* transaction;
        bool modal;
    };
    QList<Opened> opened;
    // The opener copies the parameters during the call and returns no form, so the test needs no
    // window.
    RegisterWindow(wcCategoryItems, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        const auto* f = static_cast<TCategoryItemsSelectFilter*>(a.OpenParams);
        opened.append({f->CategoryKind, f->Key, a.Transaction, a.Modal});
        return nullptr;
    });
    TIBTransaction callers;
    TIBTransaction* transaction = &callers;
    OpenCategoryItemsHandbook(nullptr, 6, Variant(15), transaction);
    OpenCategoryItemsHandbook(nullptr, 1, Variant());
    // An empty opener replaces the lambda, which refers to the local list and must not stay
    // registered after the test. The third call then has to pass quietly.
    RegisterWindow(wcCategoryItems, {});
    OpenCategoryItemsHandbook(nullptr, 2, Variant(3));
    // A fatal check, because the lines below index both entries.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(std::tuple(opened[0].kind, opened[0].key, opened[0].transaction, opened[0].modal),
              std::tuple(6, Variant(15), transaction, true));
    EXPECT_EQ(std::tuple(opened[1].kind, opened[1].key.IsEmptyOrNull(), opened[1].transaction),
              std::tuple(1, true, static_cast<TIBTransaction*>(nullptr)));
}

} // namespace
