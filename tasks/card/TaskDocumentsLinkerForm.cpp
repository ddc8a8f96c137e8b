/*
 * Fits the shared linker form to the choice of documents: it hands over the texts, names and
 * columns, and supplies the insert statement, the child end of a link and the record log. The base
 * form works through these overridden methods. ListQueried offers the log only while the list has
 * rows, and DoRecordAction tests the same again before it reads the current row.
 */
#include "tasks/card/TaskDocumentsLinkerForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "settings/RecordActionsLog.h"
#include "shell/Csr.h"
#include "shell/Linkrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "tasks/card/Cardesr.h"
#include "tasks/card/TaskCardColumns.h"
#include "tasks/stages/Taskdata.h"

namespace {

const char* const kContext = "TaskDocumentsLinker";

const ResourceString _strCaption{kContext, "Формування посилань на інші документи"};
const ResourceString _strListBox{kContext, " Перелік документів, не пов'язаних із дорученням "};
const ResourceString _strContentBox{kContext, " Зміст документа, не пов'язанного із дорученням "};
const ResourceString _strCommitHint{kContext, "Сформувати посилання на обрані документи"};

// The values go to the fields of TTaskLinkerParts by position, so one inserted or left out shifts
// those after it.
const TTaskLinkerParts kParts{
    "TaskDocumentsLinkerForm", &_strCaption, "TaskDocumentsLinker", "DocContentHeight", "COMPL$GETAVAILABLETASKDOCS",
    "LinkedDocumentsPanel", "LinkedDocumentsBox", &_strListBox, 105, "DocumentsGrid", "LinkedDocContentPanel",
    "LinkedDocContentBox", &_strContentBox, "LinkedDocContentMemo", "DOC_CONTENT", 91, &_strCommitHint,
};

// Two columns share the caption of the number; their field names and hints tell the ordinal from
// the registration number.
const TTaskLinkerColumn kColumns[] = {
    {"REG_JOURNAL_TYPE", "Т", "Тип журналу", 25, false},
    {"DOC_TYPE_NAME", "Тип документа", "Назва типу документа", 100, false},
    {"DOC_YEAR", "Рік", "Рік реєстрації документа", 35, false},
    {"DOC_DATE", "Дата", "Дата реєстрації документа", 80, true},
    {"DOC_ORDINAL_NUM", "Номер", "Порядковий номер документа", 50, false},
    {"DOC_NUM", "Номер", "Реєстраційний номер документа", 60, false},
    {"DOC_INDEX", "Індекс", "Реєстраційний індекс документа", 80, true},
    {"CORRESPONDENT", "Кореспондент", "Кореспондент", 200, true},
    {"CORR_ADDRESS", "Адреса", "Адреса кореспондента", 150, false},
    {"CORR_DOC_DATE", "Дата кор.", "Дата документа кореспондента", 80, false},
    {"CORR_DOC_NUM", "Номер кор.", "Номер документа кореспондента", 60, false},
    {"DIRECT_TO", "Адресований", "Документ адресований", 150, false},
    {"DOC_PART_NUM", "Пункт", "Пункт документа", 40, true},
    {"HIGH_CONTROL", "К", "Ознака контролю", 19, false},
    {"DOC_STATE", "С", "Поточний етап обробки документа", 19, false},
    {"ORIGINALS", "О", "Ознака наявності оригіналів документів", 19, false},
};

} // namespace

TTaskDocumentsLinkerForm::TTaskDocumentsLinkerForm(QWidget* owner, TTaskData* task, TIBDatabase* database,
                                                   TIBTransaction* transaction)
    : TTaskLinkerForm(owner, task, database, transaction, kParts)
{
    // The three document ids have no column of their own in kColumns, but DoRecordAction reads two
    // of them from the row, and the content box needs DOC_CONTENT.
    Grid->DefaultQueriedFields =
        QStringLiteral("LINK_TYPE,REG_JOURNAL_ID,REG_JOURNAL_TYPE,COMPLAINT_ID,COMPL_QUESTION_ID,INCOMING_DOC_ID,"
                       "DOC_TYPE_NAME,DOC_DATE,DOC_INDEX,HIGH_CONTROL,DOC_CONTENT");
    DeclareColumns(kColumns);
    SetDocumentJournalTypeColumn(Grid);
    SetDocumentImageColumns(Grid);
}

QString TTaskDocumentsLinkerForm::InsertSQL() const
{
    return TaskDocumentLinkInsertSQL();
}

void TTaskDocumentsLinkerForm::SetInsertParams(TIBQuery& insert)
{
    insert.ParamByName(QStringLiteral("CHILD_REG_JOURNAL_ID")).SetValue(Task()->FJournal.Id);
    insert.ParamByName(QStringLiteral("CHILD_TASK_ID")).SetValue(Task()->Id);
}

void TTaskDocumentsLinkerForm::ListQueried()
{
    TIBQuery* list = ListQuery();
    // An empty list has no current record whose log could be shown, so the action is withdrawn
    // until rows are there again.
    if (HasRows(list))
        SupportedActions.Add<TDBFRecordActionsList>();
    else
        SupportedActions.Remove<TDBFRecordActionsList>();
    TDBFCustomAction::UpdateAll();
}

void TTaskDocumentsLinkerForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    TIBQuery* list = ListQuery();
    // Actions of other classes are ignored, and without a current row the fields below could not
    // be read.
    if (actionClass != TDBActionClass(typeid(TDBFRecordActionsList)) || !HasRows(list))
        return;
    Grid->clearSelection();
    // Journal type 0 leads to the question's log by COMPL_QUESTION_ID; another type, such as 1,
    // leads to the incoming document's log by INCOMING_DOC_ID.
    const bool question = list->FieldByName(QStringLiteral("REG_JOURNAL_TYPE")).Value().ToInt() == 0;
    ShowRecordActionsLog(
        this, question ? QStringLiteral("COMPLAINT_QUESTIONS") : QStringLiteral("INCOMING_DOCUMENTS"),
        list->FieldByName(question ? QStringLiteral("COMPL_QUESTION_ID") : QStringLiteral("INCOMING_DOC_ID")).Value(),
        Transaction);
}
