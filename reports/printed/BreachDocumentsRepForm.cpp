/*
 * Specialises the common report dialog for overdue incoming documents. The base form receives a
 * fixed description of the report, and the constructor then adds this report's own boxes and
 * selector to the rows the base laid out. Switches travel as bits through SwitchBoxes, while the
 * document types are copied between selector and Params by FillOwnParams and ShowOwnParams. The
 * journal's name is looked up by key through a query the constructor prepares and LoadJournalName
 * runs.
 */
#include "reports/printed/BreachDocumentsRepForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/HardMultiSelector.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/SelectorColumns.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/engine/Reportsengine.h"
#include "reports/printed/BreachDocumentsQuery.h"
#include "shell/Csr.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Files all the texts under one group name; it is undefined after the list so that the short name
// does not reach the rest of the code.
#define RS(text) ResourceString("BreachDocumentsRepForm", text)
const ResourceString _strCaption = RS("Реєстр вхідних документів з простроченням термінів виконання");
// The seven lines stand in the same order as DocumentSortKeys in the report's statements, and
// documentsKind repeats their number; change all of these together.
const ResourceString _strDataItems = RS("Дата реєстрації документа\nІндекс документа\nКореспондент\nАдреса кореспондента\n"
                                        "Варіант надходження\nАдресоване\nВстановлена дата розгляду");
const ResourceString _strObtainingHint = RS("Відбір за варіантами надходження документів");
const ResourceString _strObtainingHeader = RS("Формування вибірки за варіантами надходження документів");
const ResourceString _strControl = RS(" Контроль ");
const ResourceString _strControlHint = RS("Відбір за наявністю або відсутністю контролю по документу");
const ResourceString _strExists = RS("Є");
const ResourceString _strNotExists = RS("Нема");
const ResourceString _strDocumentTypes = RS(" Типи документів ");
const ResourceString _strDocumentTypesHint = RS("Відбір за типами документів");
const ResourceString _strDocumentTypesHeader = RS("Формування вибірки за типами документів");
const ResourceString _strUnusedToo = RS("Включаючи не використовувані");
const ResourceString _strDocTypeCodeHint = RS("Код типу документів");
const ResourceString _strDocTypeName = RS("Назва");
const ResourceString _strDocTypeNameHint = RS("Назва типу документів");
const ResourceString _strDetail = RS(" Деталізація звіту ");
const ResourceString _strDetailHint = RS("Деталізація звіту");
const ResourceString _strDocContent = RS("Стислий зміст");
const ResourceString _strDocContentHint = RS("Друкувати стислий зміст документів");
const ResourceString _strConsideration = RS("Хід виконання");
const ResourceString _strConsiderationHint = RS("Друкувати хід виконання по документах");
#undef RS

// Bits of the switch mask for the two detail boxes. They must not collide with bits already in
// use, such as 4 to 6, which the statements read as the executive types.
constexpr std::int32_t kDocContent = 0x0008;
constexpr std::int32_t kConsiderationContent = 0x4000;

// The values are matched to the fields of TKind by position alone, so their order matters. The
// obtaining filter keeps rows whose COMPLAINT_KINDS has bit 8 set: 12 passes, 4 does not.
TBreachReportForm::TKind documentsKind()
{
    return {"BreachDocumentsRepForm",
            _strCaption,
            41,
            QStringLiteral("ReportParams\\BreachIncDocuments"),
            _strDataItems,
            0,
            7,
            _strObtainingHint,
            QStringLiteral("BIN_AND(COMPLAINT_KINDS,8)=8"),
            _strObtainingHeader,
            QStringLiteral("1"),
            wcBreachDocumentsRep,
            TBreachDocumentsQuery::rkOverdueIncomingDocuments};
}

} // namespace

// The base part is complete before this body runs, which is why SwitchesRow, SelectorsRows,
// KindsRow and AnswersFrame can be used here at once.
TBreachDocumentsRepForm::TBreachDocumentsRepForm(QWidget* owner, TIBDatabase* database, bool relativeTermsMode,
                                                 TBreachDocParamsData* editedParams)
    : TBreachReportForm(owner, database, documentsKind(), relativeTermsMode, editedParams)
{
    DocControlExistsBox = ReportCheckBox(nullptr, "DocControlExistsBox", _strExists);
    DocControlNotExistsBox = ReportCheckBox(nullptr, "DocControlNotExistsBox", _strNotExists);
    // Ticking both boxes or neither leaves the control unfiltered, since the statement restricts
    // it just when exactly one is ticked.
    SwitchesRow->addWidget(Frame(GroupBox, "DocControlBox", _strControl, _strControlHint,
                                 {DocControlExistsBox, DocControlNotExistsBox}, true));
    // The answers frame belongs to the base but is placed here, after this report's own frame; the
    // stretch then takes up the rest of the row.
    SwitchesRow->addWidget(AnswersFrame);
    SwitchesRow->addStretch();

    DocumentTypesSelector = NewSelector("DocumentTypesSelector", _strDocumentTypes, _strDocumentTypesHint,
                                        {.Table = QStringLiteral("DOCUMENT_TYPES_VIEW D"),
                                         .StateCaption = _strUnusedToo,
                                         .Header = _strDocumentTypesHeader,
                                         .Width = 260,
                                         .Height = 220});
    // The grid type is ignored, so whichever of the selector's grids asks gets the same columns.
    // The lambda holds this form's pointer and must not be called after the form is gone.
    DocumentTypesSelector->OnGetColumnSettings = [this](int index, TDBExtGridColumn* column, TSelectorGridType) {
        DocumentTypesSelectorGetColumnSettings(index, column);
    };
    DocumentTypesSelector->SetIBDatabase(database);
    SelectorsRows->addWidget(DocumentTypesSelector);

    DocContentBox = ReportCheckBox(nullptr, "DocContentBox", _strDocContent, _strDocContentHint);
    ConsiderationContentBox = ReportCheckBox(nullptr, "ConsiderationContentBox", _strConsideration, _strConsiderationHint);
    KindsRow->addWidget(Frame(GroupBox, "DetailBox", _strDetail, _strDetailHint, {DocContentBox, ConsiderationContentBox}, false));
    // Without a data module or a database no query is made, and LoadJournalName then does nothing.
    if (LocalDataModule && LocalDataModule->Database()) {
        // The name is only read: a read-committed reading holds no snapshot while the dialog is open.
        journalName_ = LocalDataModule->AddQuery(false, true, 0);
        LocalDataModule->GetTransaction()->Params() = rzreports::ReadTransactionParams();
        // The text is set once and the query stays closed; the key is bound anew on each lookup.
        journalName_->Query()->SetSQLText(
            QStringLiteral("SELECT REG_JOURNAL_NAME FROM REG_JOURNALS_SELECT_VIEW WHERE REG_JOURNAL_ID=:ID"));
    }
    // Stands last so that the closing step finds all of this report's controls in place. Virtual
    // calls made from the base constructor would not reach the overrides below.
    FinishConstruction();
}

void TBreachDocumentsRepForm::DocumentTypesSelectorGetColumnSettings(int index, TDBExtGridColumn* column)
{
    if (!column)
        return;
    switch (index) {
    case 0:
        StateColumn(column, ScaleValue(19));
        // Both limits are set after StateColumn so that they replace whatever it may have put
        // there.
        column->MinWidth = 0;
        column->MaxWidth = 0;
        break;
    case 1:
        // The code column starts out invisible but is fully set up, so it has its field, caption
        // and width should it be shown.
        column->SetCanBeHide(true);
        column->SetVisible(false);
        column->FieldName = QStringLiteral("CODE");
        column->Title.Caption = Csr::_strCodeCH;
        column->Title.Hint = _strDocTypeCodeHint;
        column->SetWidth(ScaleValue(45));
        column->Alignment = taCenter;
        break;
    case 2:
        NameColumn(column, "NAME", _strDocTypeName, _strDocTypeNameHint, ScaleValue(199));
        break;
    default:
        break;
    }
}

std::vector<std::pair<TLazyCheckBox*, std::int32_t>> TBreachDocumentsRepForm::SwitchBoxes() const
{
    // The base's pairs come first and must be kept, otherwise the common switches would be missing
    // from the list. The control boxes take bits 7 and 8, just above the executive types, so
    // ticking both gives 0x0180.
    std::vector<std::pair<TLazyCheckBox*, std::int32_t>> boxes = TBreachReportForm::SwitchBoxes();
    boxes.insert(boxes.end(), {{DocControlExistsBox, 0x0080},
                               {DocControlNotExistsBox, 0x0100},
                               {DocContentBox, kDocContent},
                               {ConsiderationContentBox, kConsiderationContent}});
    return boxes;
}

// The reverse of ShowOwnParams; a further selector needs a line in both, or its choice is lost in
// one direction.
void TBreachDocumentsRepForm::FillOwnParams() { Params.DocumentTypes = DocumentTypesSelector->GetData(); }

void TBreachDocumentsRepForm::ShowOwnParams() { DocumentTypesSelector->SetData(Params.DocumentTypes); }

// Replaces the stored journal name with the one the database holds now for the stored key.
void TBreachDocumentsRepForm::LoadJournalName()
{
    if (!journalName_)
        return;
    TIBQuery* query = journalName_->Query();
    try {
        // A transaction that is already running is reused, as starting it a second time would be
        // an error.
        if (!query->Transaction()->InTransaction())
            query->Transaction()->StartTransaction();
        query->ParamByName(QStringLiteral("ID")).SetValue(Params.RegJournal.Key);
        query->Open();
        // No row means the view no longer offers this journal, so the reference is cleared and not
        // left with an outdated name.
        if (!query->Eof())
            Params.RegJournal.SetValue(0, query->FieldByName(QStringLiteral("REG_JOURNAL_NAME")).Value());
        else
            Params.RegJournal.Clear(false);
    } catch (...) {
        // Closed before the error goes on to the caller, so that the next lookup can bind a key
        // and open the query again. The editors are then left as they were.
        query->Close();
        throw;
    }
    // The name has been copied by now; the fields cannot be read once the query is closed.
    query->Close();
    Params.RegJournal.UpdateEditors(nullptr);
}
