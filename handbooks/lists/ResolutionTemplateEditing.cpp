/*
 * Describes the editing of one text field as a set of callbacks and leaves the order of steps to
 * RunCheckedRecordRoad. The callbacks share one local TRichTextEditorData: the text read from the
 * row is what the editor shows, and what the user leaves there is what the save binds.
 */
#include "handbooks/lists/ResolutionTemplateEditing.h"

#include "handbooks/lists/CheckedRecordRoad.h"
#include "handbooks/lists/ListHandbookTexts.h"
#include "handbooks/lists/ListHandbookValidators.h"
#include "handbooks/lists/SimpleListHandbooks.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "shell/Messageeditor.h"

namespace rz::lists {

// The callbacks hold references to data and to the window, so the road must not be used after this
// function returns.
void EditResolutionTemplate(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    TRichTextEditorData data;
    data.IconIndex = 39;
    data.MaxLength = 200;
    data.ContentCaption = Shsr::_strResolutionTemplateLabel;
    data.ConfirmChanges = GetApplicationSettings().Confirmations.DataChanging ? 1 : 0;
    // The check inserts a new text on acceptance; the save below writes it again with its key.
    data.OnCheck = [&w](TMessageEditForm* editor, QTextEdit*, std::int32_t, TRichTextEditorData* checked) {
        return CheckResolutionTemplate(w, editor, checked);
    };
    TCheckedRecordRoad road;
    road.Data = &data;
    road.Conditions = TFilterConditions::With;
    road.ReadRow = [&data](TIBQuery* q) {
        TField* content = q->FindField(QStringLiteral("RES_TEMPLATE_CONTENT"));
        // A missing column or a NULL opens the editor with an empty text.
        data.SetText(content && !content->IsNull() ? content->AsString() : QString());
    };
    road.ShowDialog = [&](bool stored) {
        data.Caption = stored ? Shsr::_strResolutionTemplateEdit : Shsr::_strResolutionTemplateAdd;
        return ShowMessageEditor(&w, &data);
    };
    road.BindValues = [&data](TIBQuery* q) { q->ParamByName(QStringLiteral("TEMPLATE")).SetAsString(data.GetText()); };
    // The new row's key: the list is positioned on the resolution just added.
    road.InsertedKey = [](TIBQuery* q, const Variant& key) {
        // Without this column, or with NULL in it, the key handed in is kept, so the list still
        // has a position to go to.
        TField* id = q->FindField(QStringLiteral("RES_TEMPLATE_ID"));
        return id && !id->IsNull() ? id->Value() : key;
    };
    RunCheckedRecordRoad(w, actionClass, road);
}

} // namespace rz::lists
