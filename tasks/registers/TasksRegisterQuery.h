#pragma once
// The statements of the task register: the task parts of the chosen journals or of one document,
// the content of the current task, its co-executors and the documents it is linked with, each
// list with its one-row refresh form; built from the register's filter record, its journal list
// and the joins its visible or sorted columns need; and the values of the statements' parameters.
//
// Whatever the register's settings or grids hand over reaches the text only as integers: the
// journal list is rebuilt from its integer items, the category level and the task document type
// are integers, and texts are bound or quoted.
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class TParam;
class TTasksFilter;

class TasksRegisterQuery {
public:
    static constexpr int kTaskParts = 0;
    static constexpr int kContent = 1;
    static constexpr int kAccomplices = 2;
    static constexpr int kLinkedDocs = 3;
    static constexpr int kRefresh = 0x10000;

    // Join flags carried by the grids' columns.
    static constexpr int kCategoryJoin = 2;
    static constexpr int kOriginalsJoin = 4;
    static constexpr int kFirstPropertyJoin = 16;   // AP1; AP2 … AP5 the next bits

    explicit TasksRegisterQuery(const TTasksFilter& filter) : filter_(filter) {}

    // Comma-separated identifiers of the chosen registration journals (journal mode).
    QString JournalsList;
    // The OR of the flags of the visible or sorted columns of each task grid, and each grid's
    // ORDER BY clause ("ORDER BY P.TASK_DATE DESC"; empty when nothing is sorted).
    int TasksJoinMask = 0;
    int AccomplicesJoinMask = 0;
    QString TasksOrderBy;
    QString AccomplicesOrderBy;
    QString DocumentsOrderBy;
    // The level of the executive's category column (-1: the category itself) and the kind of
    // documents of the originals columns.
    int CategoryLevel = -1;
    int TasksDocumentType = 1;
    int AccomplicesDocumentType = 1;
    // The additional-property joins of the task list's AP1 … AP5 and the co-executors' AP1 … AP3
    // (" LEFT JOIN COMPL$GETADDPROPERTYDATA(…) APn ON 1=1"); an empty text joins with no property.
    std::array<QString, 5> TasksPropertyJoins;
    std::array<QString, 3> AccomplicesPropertyJoins;

    // The statement of a kind; empty for a kind outside the register's.
    QString BuildQueryText(const QString& fields, bool withOrder, const QString& extra, bool allJoins,
                           bool withFilters, int kind) const;

    // The task-list statement's parameters from the filter: each one the statement has is set.
    void SetQueryParams(const std::function<TParam*(const QString&)>& findParam) const;

    // The journal list after the user made another journal current: the current journal's id
    // gives its place to the chosen one, unless the list holds the chosen one already (then it
    // stays as it is); an empty list becomes the chosen id.
    static QString ReplaceCurrentJournal(const QString& list, const QString& currentId, const QString& chosenId);

    // The document the register is opened for is an appeal, and names one of its questions.
    bool DocumentIsAppeal() const;
    bool DocumentNamesQuestion() const;

private:
    QString viewName() const;
    QString documentUnion() const;
    void appendOptionalJoins(QString& sql, bool accomplices, bool allJoins) const;
    void appendJournals(QString& sql, bool& where) const;
    void appendFilters(QString& sql, bool& where) const;

    const TTasksFilter& filter_;
};
