// The client's registration of every subsystem's windows: the windows the main menu's commands
// open are there once it has run (a command of an unregistered code stays disabled).
#include "handbooks/lists/HandbookDescriptors.h"
#include "shell/Applicationwindows.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <gtest/gtest.h>

TEST(ApplicationWindows, TheCategoryTreesAreRegistered)
{
    RegisterApplicationWindows();
    for (TWindowCode code : {wcExecutiveCategories, wcAccountableOrgsCategories, wcReceptionCategories,
                             wcQuestionCategories, wcAdminUnitCategories, wcHighOrgCategories, wcDocTypeCategories,
                             wcNomAffairCategories})
        EXPECT_TRUE(IsWindowRegistered(code)) << std::hex << code;
}

// A code the dispatcher does not know is refused at its registration, and its menu command
// stays grey.
TEST(ApplicationWindows, EveryListHandbookIsRegistered)
{
    RegisterApplicationWindows();
    for (const THandbookDescriptor& row : HandbookDescriptors())
        EXPECT_TRUE(IsWindowRegistered(TWindowCode(row.WindowCode))) << std::hex << row.WindowCode;
}

TEST(ApplicationWindows, TheRegistersOpenTheirCards)
{
    RegisterApplicationWindows();
    EXPECT_TRUE(ShowComplaintEditor.IsRegistered());
    EXPECT_TRUE(ShowIncomingDocEditor.IsRegistered());
    EXPECT_TRUE(ShowOutgoingDocEditor.IsRegistered());
    // The outgoing card's lists and the dispositive card's signatures open their item editors.
    EXPECT_TRUE(ShowListservItemEditor.IsRegistered());
    EXPECT_TRUE(ShowOutgoingDocSignEditor.IsRegistered());
}

TEST(ApplicationWindows, TheOriginalsWindowsAreRegistered)
{
    RegisterApplicationWindows();
    EXPECT_TRUE(IsWindowRegistered(wcDocOriginalsList));
    EXPECT_TRUE(IsWindowRegistered(wcDocOriginalFormatsHB));
}
