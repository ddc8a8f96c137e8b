#pragma once
// The filter-state records of the task windows and those that serve every register:
//  - the task register's filter with its extended parts (the conditions on the linked documents
//    and on the task itself; the task part is also the task part of the appeals and
//    incoming-documents extended filters), the opening parameters of the course of execution of
//    a task, the filters of the documents of a task and of their register;
//  - the action log of one record, the selection of records by the users who changed them (the
//    one record that builds its own SQL condition), the originals of one document and the
//    opening of the data-by-categories handbook on a record.
//
// Every record follows the contract of the filter-state base: Clear gives the built-in
// defaults; LoadFromStore reads through a temporary record, so a value the key lacks ends as its
// default and the base fields (opening parameters) end reset, while the fields a record does
// not store are carried over; SaveToStore deletes every value equal to its default; Assign
// copies everything, parts through their own Assign, the base fields last.
#include "filters/Filtervalues.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/pickers/FlexMultiSelectorData.h"
#include "framework/pickers/HardMultiSelectorData.h"
#include "framework/pickers/LookUpEditData.h"
#include "shell/Regjournalworkparams.h"
#include "shell/Taskstagesmap.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

class QWidget;
class TIBQuery;
class TMailServerParams;

// ---- Tasks -----------------------------------------------------------------------------------

// The conditions on the documents linked to a task (stored with group bit 2).
class TExtTaskDocsFilter : public TListedExtendedPart<TExtTaskDocsFilter> {
public:
    TFlexMultiSelectorData Addresses;
    TFlexMultiSelectorData DocContent;
    std::int32_t ControlType = 0;      // 2-bit set; 0 and 3 restrict nothing
    TFlexMultiSelectorData Correspondents;
    std::int32_t DocOriginals = 0;     // 2-bit set: 1 originals exist, 2 none
    TFlexMultiSelectorData DirectTo;
    std::int32_t DocumentState = 0;    // bit n: document state n (0-3); 0 and 15 restrict nothing
    THardMultiSelectorData ObtainingTypes;

    TExtTaskDocsFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TExtTaskDocsFilter(const TExtTaskDocsFilter&) = delete;
    TExtTaskDocsFilter& operator=(const TExtTaskDocsFilter& other) { return Assign(other); }
    // For IsActive a value that restricts nothing (3 in a 2-bit set) still counts.

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("Addresses", a.Addresses, b.Addresses);
        f("DocContent", a.DocContent, b.DocContent);
        f("ControlType", a.ControlType, b.ControlType);
        f("Correspondents", a.Correspondents, b.Correspondents);
        f("DirectTo", a.DirectTo, b.DirectTo);
        f("DocOriginals", a.DocOriginals, b.DocOriginals);
        f("DocumentState", a.DocumentState, b.DocumentState);
        f("ObtainingTypes", a.ObtainingTypes, b.ObtainingTypes);
    }
};

// The conditions on the task itself (stored with group bit 2): the task part of the task
// register's extended filter and of the appeals and incoming-documents extended filters.
class TExtTasksFilter : public TListedExtendedPart<TExtTasksFilter> {
public:
    std::int32_t AggregationLevel = 0;  // the level box of the extended dialog; not a condition
    TFlexMultiSelectorData TaskContents;
    THardMultiSelectorData TaskCurators;
    TTerm CurrentStageTerm;
    TTerm TaskExecute;                  // term of execution
    TTerm TaskExecuted;                 // date of execution
    std::int32_t ExecutiveClass = 0;    // 2-bit set over executive classes; 0 and 3 restrict nothing
    THardMultiSelectorData TaskExecutives;
    std::int32_t ExecutiveTypes = 0;    // 3-bit set over executive types; 0 and 7 restrict nothing
    THardMultiSelectorData TaskManagers;
    std::int32_t TaskStages = 0;        // bit n: current stage type n
    std::int32_t TaskExpired = 0;       // 1 overdue, 2 not
    std::int32_t TaskDocuments = 0;     // 1 with task documents (links 301, 302), 2 without
    std::int32_t TaskSubtypes = 0;
    TTerm TaskTerm;                     // the date the task was given
    std::int32_t TaskTypes = 0;         // 0 and 14 restrict nothing

    TExtTasksFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TExtTasksFilter(const TExtTasksFilter&) = delete;
    TExtTasksFilter& operator=(const TExtTasksFilter& other) { return Assign(other); }
    // For IsActive any date-time counts, a time alone too; AggregationLevel does not.

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("AggregationLevel", a.AggregationLevel, b.AggregationLevel, NoTest);
        f("TaskContents", a.TaskContents, b.TaskContents);
        f("TaskCurators", a.TaskCurators, b.TaskCurators);
        f("CurrentStageTerm", a.CurrentStageTerm, b.CurrentStageTerm, MomentTest);
        f("TaskExecute", a.TaskExecute, b.TaskExecute, MomentTest);
        f("TaskExecuted", a.TaskExecuted, b.TaskExecuted, MomentTest);
        f("TaskExecutives", a.TaskExecutives, b.TaskExecutives);
        f("ExecutiveClass", a.ExecutiveClass, b.ExecutiveClass);
        f("ExecutiveTypes", a.ExecutiveTypes, b.ExecutiveTypes);
        f("TaskManagers", a.TaskManagers, b.TaskManagers);
        f("TaskStages", a.TaskStages, b.TaskStages);
        f("TaskExpired", a.TaskExpired, b.TaskExpired);
        f("TaskDocuments", a.TaskDocuments, b.TaskDocuments);
        f("TaskSubtypes", a.TaskSubtypes, b.TaskSubtypes);
        f("TaskTerm", a.TaskTerm, b.TaskTerm, MomentTest);
        f("TaskTypes", a.TaskTypes, b.TaskTypes);
    }
};

// The extended filter of the task register: the document part in subkey "ExtDocsFilter", the
// task part in "ExtTasksFilter".
class TComplexTasksFilter : public TDBFormFilter {
public:
    TExtTaskDocsFilter DocsPart;
    TExtTasksFilter TasksPart;

    TComplexTasksFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TComplexTasksFilter(const TComplexTasksFilter&) = delete;
    TComplexTasksFilter& operator=(const TComplexTasksFilter& other) { return Assign(other); }

    // Both parts with the same arguments, then the base.
    void Clear(std::uint8_t groups, bool reload) override;
    void LoadFromStore(TBaseRegistryController* store, std::uint8_t groups) override;
    void SaveToStore(unsigned groups, TBaseRegistryController* store) override;
    TComplexTasksFilter& Assign(const TComplexTasksFilter& other);
    bool IsActive() const;
    std::unique_ptr<TDBFormFilter> Clone() const override;
};

// The task register's filter, also the opening parameters of the task register when a window
// shows the tasks of one document. Defaults key "TasksFilter"; the extended part lies in subkey
// "ExtTasksFilter" and is written only together with the main values.
class TTasksFilter : public TDBFormFilter {
public:
    std::int32_t DirectFrom = 1;        // 0 any, 1 own tasks, 2 external tasks
    QString DocCorrespondent = QStringLiteral("%");
    QString DocNumber;
    TTerm DocDate;
    TVariantLookUpData Executive{1};    // key the executive, value 0 the name
    std::int32_t ExecutiveClass = 0;    // 0: Executive is the task's executive; other: its curator
    TComplexTasksFilter Extended;
    TTerm TaskExecuteDate;
    TVariantLookUpData Manager{1};
    std::int32_t TaskStages = 31;       // bit n: stage type n; 0 and 127 restrict nothing
    TTerm TaskDate;
    // Not stored, untouched by Clear and by loading.
    std::int32_t FilterControlsMask = 127;  // bit n enables the filter box with Tag n
    // The record the window is opened for: key its id; value 2 the chosen question's id, 3 its
    // registration journal's id; 0 and 1 the opener's.
    TVariantLookUpData Document{4};
    TRegJournalWorkParams JournalParams;
    std::int32_t OpenMode = 0;          // 0 from the menu, 1 the tasks of one document
    bool Changed = false;               // set by the task window when it changed data

    TTasksFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TTasksFilter& operator=(const TTasksFilter& other) { return Assign(other); }

    void Clear(std::uint8_t groups, bool reload) override;
    QString GetSettingsPath(bool forSaving) override;
    void LoadFromStore(TBaseRegistryController* store, std::uint8_t groups) override;
    void SaveToStore(unsigned groups, TBaseRegistryController* store) override;
    TTasksFilter& Assign(const TTasksFilter& other);

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("DirectFrom", a.DirectFrom, b.DirectFrom);
        f("DocCorrespondent", a.DocCorrespondent, b.DocCorrespondent);
        f("DocNumber", a.DocNumber, b.DocNumber);
        f("DocDate", a.DocDate, b.DocDate);
        f("ExecutiveClass", a.ExecutiveClass, b.ExecutiveClass);
        f("TaskExecuteDate", a.TaskExecuteDate, b.TaskExecuteDate);
        f("TaskStages", a.TaskStages, b.TaskStages);
        f("TaskDate", a.TaskDate, b.TaskDate);
    }

    // The fields that are not stored, from another record.
    void CarryOver(const TTasksFilter& other);
    std::unique_ptr<TDBFormFilter> Clone() const override;
};

// The opening parameters of the course of execution of a task (never stored). The window reads
// and fills them; the record only carries them.
class TTaskStagesFilter : public TDBFormFilter {
public:
    std::int32_t TaskStageType = 0;     // the task's current stage type
    std::int32_t Tag = 0;               // the opener's; kept by Clear
    TTaskStagesMap ExecutiveStagesMap = 0;
    TDateRestriction ExecutiveStageDates;
    bool Changed = false;               // set by the window when it changed data
    TTaskStagesMap ManagerStagesMap = 0;
    TTaskStagesMap ManagerTermChangesMap = 0;
    TDateRestriction ManagerStageDates;
    bool OnLineAccounting = false;
    bool LoadTaskHeader = false;        // the window reads the task from the database
    Variant SkipComplQuestionId;
    bool IgnoreClosedDocs = false;
    bool ReadOnly = false;
    // Key the task's id; value 7 the task part's id; the others set by the openers.
    TVariantLookUpData TaskData{8};
    std::int32_t TaskPartParams = 0;
    QString PartsViewName = QStringLiteral("TASK_PARTS_VIEW");
    bool LimitedMode = false;

    TTaskStagesFilter(TLocalDataModule* dataModule, bool useDatabaseStore);

    void Clear(std::uint8_t groups, bool reload) override;
    std::unique_ptr<TDBFormFilter> Clone() const override;
};

// The filter of the documents of a task; also its opening parameters.
class TTaskDocumentsFilter : public TListedValuesFilter<TTaskDocumentsFilter, fvgMainValues> {
public:
    std::int32_t AcceptedFilter = 1;
    std::int32_t AuthorTypes = 1;       // 0 all, 1 and 2 the two author kinds
    bool Changed = false;               // not stored
    bool LastOnly = true;
    std::int32_t Types = 0;             // 0 all; n the task-document type n - 1
    // Not stored, untouched by Clear and by loading.
    TVariantLookUpData ObjectData{1};   // key the id of the object whose documents are listed
    std::int32_t ObjectType = 0;        // 1-4, set by the opener
    bool TaskDocumentsList = true;      // false: every document material of the object

    TTaskDocumentsFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TTaskDocumentsFilter& operator=(const TTaskDocumentsFilter& other) { return Assign(other); }

    void Clear(std::uint8_t groups, bool reload) override;

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("AcceptedFilter", a.AcceptedFilter, b.AcceptedFilter);
        f("AuthorTypes", a.AuthorTypes, b.AuthorTypes);
        f("LastOnly", a.LastOnly, b.LastOnly);
        f("Types", a.Types, b.Types);
    }

    // The fields that are not stored, from another record.
    void CarryOver(const TTaskDocumentsFilter& other);
};

// The filter of the register of task documents; also its opening parameters.
class TTaskDocumentsRegFilter : public TListedValuesFilter<TTaskDocumentsRegFilter, fvgMainValues> {
public:
    bool LastOnly = true;
    QString LinkedDocContent = QStringLiteral("%");
    QString LinkedDocCorr = QStringLiteral("%");
    QString LinkedDocNum = QStringLiteral("%");
    TTerm LinkedDocTerm;
    QString TaskDocContent = QStringLiteral("%");
    QString TaskDocNum = QStringLiteral("%");
    TTerm TaskDocTerm;
    std::int32_t TaskDocType = 0;
    // Not stored, untouched by Clear and by loading: filled by the task-stage editor's linking
    // commands and read by the register.
    TVariantLookUpData LinkTarget{1};
    std::int32_t LinkTargetKind = 0;
    std::int32_t LinkMode = 0;          // 1: the register is opened to choose a document to link
    std::array<QString, 4> LinkTexts;

    TTaskDocumentsRegFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TTaskDocumentsRegFilter& operator=(const TTaskDocumentsRegFilter& other) { return Assign(other); }

    void Clear(std::uint8_t groups, bool reload) override;

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("LastOnly", a.LastOnly, b.LastOnly);
        f("LinkedDocContent", a.LinkedDocContent, b.LinkedDocContent);
        f("LinkedDocCorr", a.LinkedDocCorr, b.LinkedDocCorr);
        f("LinkedDocNum", a.LinkedDocNum, b.LinkedDocNum);
        f("LinkedDocTerm", a.LinkedDocTerm, b.LinkedDocTerm);
        f("TaskDocContent", a.TaskDocContent, b.TaskDocContent);
        f("TaskDocNum", a.TaskDocNum, b.TaskDocNum);
        f("TaskDocTerm", a.TaskDocTerm, b.TaskDocTerm);
        f("TaskDocType", a.TaskDocType, b.TaskDocType);
    }

    // The fields that are not stored, from another record.
    void CarryOver(const TTaskDocumentsRegFilter& other);
};

// ---- The action log, originals, category picking ----------------------------------------------

// The kinds of logged actions, as ACTION_TYPE and as bits of the action sets.
enum TUserActionKind : std::uint8_t {
    uakAddition = 1,  // "Додання"
    uakEdit = 2,      // "Редагування"
    uakDeletion = 4,  // "Видалення"
    uakPrinting = 8,  // "Друк"
};

// The conditions of the action log of one record, and the opening parameters of the log window.
// Stored only by that window ("Content" and "Actions" always written).
class TUserActionsFilter : public TDBFormFilter {
public:
    TTerm ActionsTerm;
    QString Content;                    // empty when made, "%" after Clear
    std::uint8_t Actions = uakAddition | uakEdit | uakPrinting;
    TVariantLookUpData User{1};         // key the user's id, value 0 the name; none: all users
    // Not stored, untouched by Clear and by loading.
    Variant ObjectId;                   // the logged table's PHIS_OBJECT_ID, found by the window
    QString ObjectName;                 // the physical name of the record's table
    bool ObjectWide = true;             // deletions listed for the whole table, not the record only
    Variant RecordId;

    TUserActionsFilter();
    TUserActionsFilter& operator=(const TUserActionsFilter& other) { return Assign(other); }

    void Clear(std::uint8_t groups, bool reload) override;
    void LoadFromStore(TBaseRegistryController* store, std::uint8_t groups) override;
    void SaveToStore(unsigned groups, TBaseRegistryController* store) override;
    TUserActionsFilter& Assign(const TUserActionsFilter& other);
    std::unique_ptr<TDBFormFilter> Clone() const override;
};

// The selection of records by the users who changed them, part of six registers' extended
// selections: GetCondition is an EXISTS over the action log for the register's table.
class TUserActionsSelectorFilter : public TDBFormFilter {
public:
    TFlexMultiSelectorData Content;     // texts searched in the action details
    TTerm ActionsTerm;                  // date bounds and time-of-day bounds, each independent
    std::uint8_t Actions = 0;           // 1 additions, 2 edits; 0 and 3 no condition on the kind
    THardMultiSelectorData Users;

    TUserActionsSelectorFilter();
    TUserActionsSelectorFilter(const TUserActionsSelectorFilter&) = delete;
    TUserActionsSelectorFilter& operator=(const TUserActionsSelectorFilter& other) { return Assign(other); }

    void Clear(std::uint8_t groups, bool reload) override;
    void LoadFromStore(TBaseRegistryController* store, std::uint8_t groups) override;
    void SaveToStore(unsigned groups, TBaseRegistryController* store) override;
    TUserActionsSelectorFilter& Assign(const TUserActionsSelectorFilter& other);
    // A time alone counts.
    bool IsActive() const;
    // The condition on the register's records whose id is the id field (as given, an
    // expression of the register's SELECT) in the table of that physical name; empty when the
    // record is not active or either text is empty. Dates and times go in as ISO literals.
    QString GetCondition(const QString& tableName, const QString& idField) const;
    std::unique_ptr<TDBFormFilter> Clone() const override;
};

// The opener's mail parameters for chosen originals (the list window; the server record and the
// sender's organisation, sender's address, receiver's name, receivers' addresses, subject and
// text, all filled in place); false cancels the sending.
using TMailParamsProvider = bool (*)(QWidget* listWindow, TMailServerParams& server, QString& senderOrganization,
                                     QString& senderAddress, QString& receiverName, QString& receiverAddresses,
                                     QString& subject, QString& text);
// Told after every sending that got past the login: the list window, the server record, the
// message as sent, whether the sending failed and the server's last full reply.
using TMailSentHandler = void (*)(QWidget* listWindow, const TMailServerParams& server, const QByteArray& message,
                                  bool failed, const QString& lastReply);

// The opening parameters and own filter of the list of originals of one document. Only the name
// and type conditions are stored ("Name", "Type"); every other field is carried over a load.
class TDocOriginalsFilter : public TListedValuesFilter<TDocOriginalsFilter, fvgMainValues> {
public:
    QString DocumentText;
    TDateTime ReferenceDate = 0;        // the opener's working date
    TDateTime EditableSince = 0;        // originals stored earlier open read-only; 0 no limit
    bool Changed = false;               // set by the list when originals changed
    std::int32_t OriginalsCount = 0;    // written by the list when it closes
    TMailParamsProvider MailFiller = nullptr;  // none: the list's e-mail command is off
    TMailSentHandler MailSentHandler = nullptr;
    Variant DocumentId;
    std::int32_t DocumentKind = 0;      // 0 appeal, 1 incoming, 2 outgoing, 3 dispositive, 4 task document
    QString Name = QStringLiteral("%");
    QString Caption;
    QString DefaultName;                // the name proposed for a new original
    std::int32_t Type = 0;              // 0 any; n the originals of format type n - 1
    bool ReadOnly = false;

    TDocOriginalsFilter();
    TDocOriginalsFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TDocOriginalsFilter(const TDocOriginalsFilter&) = delete;
    TDocOriginalsFilter& operator=(const TDocOriginalsFilter& other) { return Assign(other); }

    void Clear(std::uint8_t groups, bool reload) override;

    // The fields that are not stored, from another record.
    void CarryOver(const TDocOriginalsFilter& other);

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("Name", a.Name, b.Name);
        f("Type", a.Type, b.Type);
    }
};

// After the originals list has closed: whether the sign ("√" unless the register shows another)
// of the register's current row under its ORIGINALS column no longer tells whether the document
// has originals, so that the row must be read again. False when nothing changed or the register
// shows no such column.
bool OriginalsMarkIsStale(const TDocOriginalsFilter& filter, TIBQuery* documents,
                          const QString& sign = QString(QChar(0x221A)));

// The opening parameters of the data-by-categories handbook when a lookup edit's directory
// command opens it: the base key holds the current item's id. Never stored.
class TCategoryItemsSelectFilter : public TDBFormFilter {
public:
    // 1 officials, 2 executives, 3 accountable organisations, 4 administrative units,
    // 5 questions, 6 correspondents, 7 document types, 8 nomenclature of affairs.
    std::int32_t CategoryKind = 0;

    TCategoryItemsSelectFilter();

    void Clear(std::uint8_t groups, bool reload) override;
    std::unique_ptr<TDBFormFilter> Clone() const override;
};
