/*
 * Makes the category windows and editors available to the rest of the program: two windows are
 * registered by code with a factory, the editors through their own registration functions.
 */
#include "handbooks/categories/CategoryHandbookWindows.h"

#include "handbooks/categories/AccountableOrgEditorForm.h"
#include "handbooks/categories/AddressEditorForm.h"
#include "handbooks/categories/AddressTypeEditorForm.h"
#include "handbooks/categories/AddressesHBForm.h"
#include "handbooks/categories/CategoryItemsForm.h"
#include "handbooks/categories/AdminUnitEditorForm.h"
#include "handbooks/categories/CategoriesEditorForm.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

void RegisterCategoryHandbookWindows()
{
    RegisterWindow(wcAddressesHB, WindowFactoryS<TAddressesHBForm>());
    RegisterWindow(wcCategoryItems, WindowFactoryS<TCategoryItemsForm>());
    RegisterAddressEditor();
    RegisterAddressTypeEditor();

    // The category editor and the editors of accountable organisations and administrative units.
    RegisterCategoryEditor();
    RegisterAccountableOrgEditor();
    // The data-by-categories window offers adding, editing and dragging of administrative units
    // only while their launcher is registered.
    RegisterAdminUnitEditor();
}
