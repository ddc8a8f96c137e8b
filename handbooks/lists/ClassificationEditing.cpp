/*
 * Sets up the two-text dialog for a category and leaves the record work to RunCheckedRecordRoad.
 * The dialog, the read and the binding share the one params.Data, so what the dialog leaves there
 * is what gets saved. The callbacks refer to locals of the function, which holds because the road
 * has run to its end before the function returns.
 */
#include "handbooks/lists/ClassificationEditing.h"

#include "framework/forms/DBExtDoubleTextEdit.h"
#include "handbooks/lists/CheckedRecordRoad.h"
#include "handbooks/lists/ListHandbookTexts.h"
#include "handbooks/lists/ListHandbookValidators.h"
#include "handbooks/lists/SimpleListHandbooks.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "shell/Csr.h"

namespace rz::lists {

void DoClassifyCategoryAction(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    TDoubleTextEditParams params;
    params.Width = 500;
    params.SingleRow = true;
    params.FirstWidthPercent = 85;
    params.ConfirmChanges = GetApplicationSettings().Confirmations.DataChanging;
    params.BoxCaption = Shsr::_strAddClassifyCategory;
    params.FirstLabelCaption = Csr::_strNameCH;
    params.SecondLabelCaption = Csr::_strCodeCH;
    params.FirstMaxLength = 100;
    params.SecondMaxLength = 5;
    params.SecondAlignment = taCenter;
    params.OnValidate = [&w](TDoubleTextEditForm* dialog, TLazyEdit* first, TLazyEdit* second, TLazyCheckBox*,
                             int field, TDoubleTextData* data, bool) {
        return CheckClassifyTexts(w, dialog, first, second, field, data);
    };
    TDoubleTextData& data = params.Data;
    TCheckedRecordRoad road;
    road.Data = &data;
    road.ReadRow = [&data](TIBQuery* q) {
        // A field the query does not have and a null value both give an empty text.
        TField* name = q->FindField(QStringLiteral("NAME"));
        TField* code = q->FindField(QStringLiteral("CODE"));
        data.Text = name && !name->IsNull() ? name->AsString() : QString();
        data.SecondText = code && !code->IsNull() ? code->AsString() : QString();
    };
    // The record's key decides the caption, so a duplicate is shown like an add. The dialog's
    // result passes through unchanged, and the road accepts only 1.
    road.ShowDialog = [&](bool stored) {
        params.Caption = stored ? Shsr::_strAddClassifyCategoryEC : Shsr::_strAddClassifyCategoryAC;
        return ShowDoubleTextEditDialog(&w, &params);
    };
    road.BindValues = [&data](TIBQuery* q) {
        q->ParamByName(QStringLiteral("NAME")).SetAsString(data.Text);
        q->ParamByName(QStringLiteral("CODE")).SetAsString(data.SecondText);
    };
    RunCheckedRecordRoad(w, actionClass, road);
}

} // namespace rz::lists
