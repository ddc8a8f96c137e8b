/*
 * Wires and checks the entry controls that reception windows share. The hours are checked one by
 * one as the focus leaves an edit, then again together on OK, where their order is also compared.
 * The handlers keep pointers to the caller's term and look-up data, so both must outlive the
 * edits' use of them.
 */
#include "appeals/reception/ReceptionEntryParts.h"

#include "appeals/reception/Ofsr.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "handbooks/categories/EditorChecks.h"
#include "lookups/PersonalizedListLookUps.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

namespace rz::reception {

void BindReceptionHours(QWidget* owner, TLazyEdit* from, TLazyEdit* to, TTerm& hours)
{
    for (auto [edit, value] : {std::pair{from, &hours.StartTerm}, std::pair{to, &hours.StopTerm}})
        edit->OnCanSetNextControl = [owner, edit = edit, value = value](QObject*, bool& canSet) {
            canSet = CheckTimeEdit(owner, edit, value, TAllowEmpty::No, nullptr, TClearDate::Yes);
        };
}

bool CheckReceptionHours(QWidget* owner, TLazyEdit* from, TLazyEdit* to, TTerm& hours)
{
    // The start is checked first and a failure skips the rest, so one message appears at a time.
    if (!CheckTimeEdit(owner, from, &hours.StartTerm, TAllowEmpty::No, nullptr, TClearDate::Yes)
        || !CheckTimeEdit(owner, to, &hours.StopTerm, TAllowEmpty::No, nullptr, TClearDate::Yes))
        return false;
    // Equal hours are refused too: 10:00 to 10:00 fails just as 10:00 to 09:30 does.
    if (hours.StartTerm >= hours.StopTerm) {
        rz::handbooks::RefuseEntry(owner, Ofsr::_strOfficialEM9, to);
        return false;
    }
    return true;
}

void BindObtainTypeEdit(TDBExtForm* form, TLookUpEdit* edit, TVariantLookUpData& type)
{
    edit->SetData(&type);
    edit->OnSelectData = [form](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto types = std::make_unique<TObtainingTypesLookUp>(form, form->Database, e);
        types->ComplaintKinds = 1;
        lookUp = std::move(types);
    };
    // Without a registered handbook window the handler stays unset. Otherwise the handbook opens
    // with the current key in its filter.
    if (IsWindowRegistered(wcObtainingTypes))
        edit->OnLookUpDirectory = [form, &type](TLookUpEditData*) {
            TDBFormFilter filter(nullptr, false);
            filter.Key = type.Key;
            OpenWindowByCode(wcObtainingTypes, form, true, &filter, nullptr, nullptr, false);
        };
}

} // namespace rz::reception
