#pragma once
// The statements of the appeals register: the appeals list, the questions of one appeal and the
// tasks of one appeal or question, each with its one-row refresh form, built from the register's
// filter record, its journal list, the joins its visible or sorted columns need and the state of
// the tasks pane; and the values of the appeals statement's parameters.
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class TParam;
class TRoradozuroFilter;

class ComplaintsRegisterQuery {
public:
    // Statement kinds; the refresh form of a kind re-reads one row after it changed.
    static constexpr int kAppeals = 0;
    static constexpr int kQuestions = 1;
    static constexpr int kTasks = 2;
    static constexpr int kRefresh = 0x10000;

    // The radio group of own tasks in the tasks pane.
    enum class TOwnTasks { All, Main, Additional, Current };

    explicit ComplaintsRegisterQuery(const TRoradozuroFilter& filter) : filter_(filter) {}

    // Comma-separated identifiers of the registration journals shown; empty shows no appeal.
    QString Journals;
    // The OR of the Tags of the visible or sorted columns of each grid, and its ORDER BY.
    int AppealsJoinMask = 1;
    int QuestionsJoinMask = 1;
    int TasksJoinMask = 1;
    QString AppealsOrderBy;
    QString QuestionsOrderBy;
    QString TasksOrderBy;
    // The tasks pane: bits 0-6 stage types, 8 executives, 9 curators, 10 external tasks.
    std::int32_t TasksFilterWord = 319;
    TOwnTasks OwnTasks = TOwnTasks::Current;
    bool ByQuestionTasks = false;
    // The "Type" parameter of the tasks' ORIGINALS column, as the column settings hold it.
    QString TaskOriginalsType = QStringLiteral("1");
    // The joins of the additional-property columns AP1 … (the appeals' join bits 16 … 256, the
    // questions' and tasks' 2 … 8); an empty one joins a column without a property.
    std::array<QString, 5> AppealsPropertyJoins;
    std::array<QString, 3> QuestionsPropertyJoins;
    std::array<QString, 3> TasksPropertyJoins;

    // One SELECT into sql; false, sql untouched, for a kind it does not know.
    bool BuildQueryText(const QString& fields, bool withOrder, int kind, bool withFilters, bool allJoins,
                        const QString& extra, QString& sql) const;

    // The values of the appeals statement's parameters: each one the statement has is set.
    void SetQueryParams(const std::function<TParam*(const QString&)>& findParam) const;

    // Whether the extended part restricts the appeals statement; the bounds of overdue days and
    // the executive class are kept with the filter but do not filter this register.
    bool HasExtendedConditions() const;

private:
    void appendAppeals(QString& sql, bool& where, int kind, bool withFilters, bool allJoins,
                       const QString& extra, bool withOrder) const;
    void appendQuick(QString& sql, bool& where) const;
    void appendExtendedAppeal(QString& sql, bool& where) const;
    void appendExtendedQuestions(QString& sql, bool& where) const;
    void appendExtendedTasks(QString& sql, bool& where) const;
    bool questionPartRestricts() const;
    bool taskPartRestricts() const;
    int taskOriginalsType() const;

    const TRoradozuroFilter& filter_;
};
