/*
 * Supplies the stage editor with what it needs to list, read and link answer documents. The SQL
 * texts share the aliases L for the link, D for the document and O for the originals mark, and the
 * fields and conditions the editor adds rely on those names. ReadAnswer turns one open row into a
 * record, and AnswerLinks turns the parallel lists of a stage change into one link per task part.
 * Nothing here runs a statement or keeps state between calls.
 */
#include "tasks/stages/TaskStageAnswers.h"

#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/GridColumnTexts.h"
#include "platform/IBQuery.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"
#include "tasks/stages/Taskdocumentdata.h"
#include "tasks/stages/Taskstagedata.h"
#include "tasks/stages/Taskstagestore.h"

// The leading space lets the text follow a field list directly. The links stand on the left, so
// conditions on the stage and the link type pick the rows and the view only adds the document's
// fields.
const QString AnswersFrom =
    QStringLiteral(" FROM LINKS L LEFT JOIN TASK_DOCUMENTS_VIEW D ON D.TASK_DOCUMENT_ID=L.PARENT_TASK_DOCUMENT_ID");
// The procedure takes its argument from D, so this text has to come after AnswersFrom. The outer
// join keeps an answer for which it returns no row. The kind 4 is the one openOriginals passes on
// too.
const QString AnswersOriginalsJoin = QStringLiteral(" LEFT JOIN COMPL$HASDOCUMENTORIGINALS(4,D.TASK_DOCUMENT_ID) O ON 1=1");
// The insert is a selectable procedure, so it is opened and not just executed: addAnswer reads the
// new TASK_DOCUMENT_ID from the row it returns.
const QString AnswerInsertStatement = QStringLiteral(
    "SELECT * FROM COMPL$INSTASKDOCUMENT(:TASKDOCUMENTID,:PARENTDOCUMENTID,:TASKDOCUMENTTYPE,:TASKDOCUMENTDATE,"
    ":TASKDOCUMENTNUMBER,:TASKDOCUMENTCONTENT,:CURATORID,:EXECUTIVEID,:CORRESPONDENTID,:SIGNOFFICIALID,:SIGNOFFICIAL,"
    ":TASKDOCUMENTCOMMENT,:CREATIONDATE)");
const QString AnswerLinkInsertStatement = QStringLiteral(
    "INSERT INTO LINKS(LINK_TYPE,CHILD_REG_JOURNAL_ID,CHILD_TASK_ID,CHILD_TASK_PART_ID,CHILD_TASK_STAGE_ID,"
    "PARENT_TASK_DOCUMENT_ID) VALUES(:LINKTYPE,:JOURNALID,:TASKID,:TASKPARTID,:TASKSTAGEID,:TASKDOCUMENTID)");

namespace {

const TGridColumnText kColumns[] = {
    {"LINK_TYPE", {"TaskStageEditor", "Ш"}, {"TaskStageEditor", "Шлях створення документа"}, 22, false},
    {"TASK_DOCUMENT_TYPE", {"TaskStageEditor", "Т"}, {"TaskStageEditor", "Тип документа"}, 20, true},
    {"TASK_DOCUMENT_DATE", {"TaskStageEditor", "Дата"}, {"TaskStageEditor", "Дата документа"}, 65, false},
    {"TASK_DOCUMENT_NUMBER", {"TaskStageEditor", "Номер"}, {"TaskStageEditor", "Номер документа"}, 75, false},
    {"TASK_DOCUMENT_CONTENT", {"TaskStageEditor", "Зміст"}, {"TaskStageEditor", "Стислий зміст документа"}, 378, true},
    {"TASK_DOCUMENT_VERSION", {"TaskStageEditor", "Версія"}, {"TaskStageEditor", "Версія документа"}, 55, false},
    {"EXECUTIVE_CLASS", {"TaskStageEditor", "К"}, {"TaskStageEditor", "Клас виконавця"}, 20, false},
    {"DOC_EXECUTIVE_CODE", {"TaskStageEditor", "Код"}, {"TaskStageEditor", "Код виконавця документа"}, 45, false},
    {"DOC_EXECUTIVE_NAME", {"TaskStageEditor", "Виконавець"}, {"TaskStageEditor", "Виконавець"}, 220, false},
    {"DOC_EXECUTIVE_OFFICIAL", {"TaskStageEditor", "Керівник"},
     {"TaskStageEditor", "Прізвище та ініціали керівника виконавця"}, 100, false},
    {"SIGN_OFFICIAL", {"TaskStageEditor", "За підписом"}, {"TaskStageEditor", "Особа, що підписала документ"}, 100, false},
    {"TASK_DOCUMENT_COMMENT", {"TaskStageEditor", "Коментар"}, {"TaskStageEditor", "Коментар"}, 200, false},
    {"CREATION_DATE", {"TaskStageEditor", "Створений"}, {"TaskStageEditor", "Дата та час створення документа"}, 75, true},
    {"IS_LOCKED", {"TaskStageEditor", "Б"}, {"TaskStageEditor", "Ознака блокування документа"}, 20, false},
};
const ResourceString _strOriginalsTitle{"TaskStageEditor", "О"};
const ResourceString _strOriginalsColumnHint{"TaskStageEditor", "Ознака наявності оригіналів документа"};


} // namespace

void DeclareAnswerColumns(TDBExtGrid* grid, bool withOriginals)
{
    const QList<QIcon>* images = GetCommonImageList();
    AddGridColumns(grid, kColumns);
    auto column = [grid](const char* field) { return FindExtColumn(grid, QString::fromLatin1(field)); };
    TDBExtGridColumn* linkType = column("LINK_TYPE");
    linkType->KeyList = {QStringLiteral("301"), QStringLiteral("302")};
    linkType->PickList = Csr::_strTaskLinkTypesKeyList.Lines();
    // This field, the document type and the lock mark are already in the grid's
    // DefaultQueriedFields, so their columns do not ask for them a second time.
    linkType->DontQueriedField = true;
    TDBExtGridColumn* docType = column("TASK_DOCUMENT_TYPE");
    docType->KeyList = {QStringLiteral("0"), QStringLiteral("1")};
    docType->PickList = Csr::_strTaskDocumentTypesKeyList.Lines();
    docType->DontQueriedField = true;
    TDBExtGridColumn* executiveClass = column("EXECUTIVE_CLASS");
    executiveClass->KeyList = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    executiveClass->PickList = Csr::_strTaskExecutiveClassesKeyList.Lines();
    column("TASK_DOCUMENT_DATE")->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    column("CREATION_DATE")->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    column("TASK_DOCUMENT_CONTENT")->SetCanBeHide(false);
    TDBExtGridColumn* locked = column("IS_LOCKED");
    locked->DontQueriedField = true;
    // Fifteen filler keys put "1" at index 15, and the column also gets the common image list, so
    // the number of fillers must not change on its own. The originals column does the same with
    // index 7.
    locked->KeyList = QStringList(15, QString()) << QStringLiteral("1");
    SetLookupColumnLists(locked, QStringLiteral("√"), Csr::_strTaskDocumentIsLocked, false, images);
    locked->ImageList = images;
    // The mark of originals needs the originals module of the database.
    if (withOriginals) {
        // O exists only when AnswersOriginalsJoin is in the statement. The editor's BuildQueryText
        // adds the join when this column is visible or sorted by, and finds the column by the name
        // ORIGINALS.
        TDBExtGridColumn* originals =
            grid->AddColumn(QStringLiteral("ORIGINALS"), _strOriginalsTitle, QStringLiteral("O.ORIGINALS"), 22);
        originals->Title.Hint = _strOriginalsColumnHint;
        originals->SetVisible(false);
        originals->KeyList = QStringList(7, QString()) << QStringLiteral("1");
        SetLookupColumnLists(originals, QStringLiteral("√"), Csr::_strDocumentHasOriginals, false, images);
        originals->ImageList = images;
    }
}

// Fills the record from the current row, which the caller opens and closes. ReadOnly and the saved
// original are left to the caller, who sets them afterwards.
void ReadAnswer(TIBQuery& row, TTaskDocumentData& document)
{
    auto field = [&row](const char* name) -> TField& { return row.FieldByName(QString::fromLatin1(name)); };
    auto text = [&field](const char* name) { return field(name).IsNull() ? QString() : field(name).AsString(); };
    document.Id = field("TASK_DOCUMENT_ID").AsVariant();
    document.FComment = text("TASK_DOCUMENT_COMMENT");
    document.FCreationDate = field("CREATION_DATE").AsDateTime();
    document.FContent = text("TASK_DOCUMENT_CONTENT");
    document.FDocDate = field("TASK_DOCUMENT_DATE").IsNull() ? 0 : field("TASK_DOCUMENT_DATE").AsDateTime();
    document.FDocNumber = text("TASK_DOCUMENT_NUMBER");
    document.FDocType = field("TASK_DOCUMENT_TYPE").AsInteger();
    document.FVersion = field("TASK_DOCUMENT_VERSION").AsInteger();
    document.FExecutive.Key = field("DOC_EXECUTIVE_ID").AsVariant();
    document.FExecutive.SetValue(0, field("DOC_EXECUTIVE_NAME").AsVariant());
    document.FExecutiveClass = field("EXECUTIVE_CLASS").AsInteger();
    document.FSignOfficial.Key = field("SIGN_OFFICIAL_ID").AsVariant();
    document.FSignOfficial.SetValue(0, field("SIGN_OFFICIAL").AsVariant());
}

// The lists are parallel: item i of each belongs to the same task part. With tasks 5,6, parts
// NULL,9 and no new stage rows, the result is (journal, 5, Null, Id) and (journal, 6, 9, Id); with
// new rows 70,71 the last members are 70 and 71.
QList<TAnswerLink> AnswerLinks(const TTaskStageData& data)
{
    QList<TAnswerLink> links;
    // The task list sets the count for all the others. Journals and parts may hold NULL, hence
    // true; a task or stage has to be a number.
    const int n = StageListCount(data.FTaskIds);
    const QList<Variant> journals = StageListItems(data.FRegJournalIds, n, true);
    const QList<Variant> tasks = StageListItems(data.FTaskIds, n, false);
    const QList<Variant> parts = StageListItems(data.FTaskPartIds, n, true);
    const QList<Variant> stages = data.FNewStageIds.isEmpty() ? QList<Variant>() : StageListItems(data.FNewStageIds, n, false);
    for (int i = 0; i < n; ++i)
        links.append({journals.at(i), tasks.at(i), parts.at(i), stages.isEmpty() ? data.Id : stages.at(i)});
    return links;
}
