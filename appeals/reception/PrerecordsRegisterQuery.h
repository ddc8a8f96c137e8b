#pragma once
// The statements of the pre-registration register: the pre-records of the current department
// narrowed by the filter, the questions of one pre-record and the executives of the pre-record
// or of one question, each with its one-row refresh form; the full record of one pre-record and
// its update. Built from the filter record, the department, the joins the visible or sorted
// columns need and the executives mode.
//
// Guarantees: what the user typed reaches the text only as quoted search words; the dates as
// SQL date literals and the keys as integers, whatever the user's formats.
#include <QString>

class TPrerecordsFilter;

class TPrerecordsRegisterQuery {
public:
    static constexpr int kPrerecords = 0;
    static constexpr int kQuestions = 1;
    static constexpr int kExecutives = 2;
    static constexpr int kRefresh = 0x10000;
    static constexpr int kRecord = 0x20000;
    static constexpr int kUpdate = 0x80000;
    // Join bits of the list's columns (their tags): the base address, the appeal number's
    // journal, the questions as one text.
    static constexpr int kAddressJoin = 2;
    static constexpr int kRegisterInfoJoin = 4;
    static constexpr int kQuestionsListJoin = 8;

    explicit TPrerecordsRegisterQuery(const TPrerecordsFilter& filter) : filter_(filter) {}

    int DepartmentId = 0; // 0: the window has no department
    int JoinMask = 0;
    QString PrerecordsOrderBy;
    QString QuestionsOrderBy;
    QString ExecutivesOrderBy;
    // The executives of the current question, one row per errand; else the distinct executives
    // of the whole pre-record.
    bool ExecutivesByQuestion = false;

    // One statement into sql; false, sql untouched, for a kind it does not know.
    bool BuildQueryText(const QString& fields, bool withOrder, int kind, bool withFilters, bool allJoins,
                        const QString& extra, QString& sql) const;

    // The count of what the list of a kind shows: the distinct executives of a pre-record are
    // counted as the list shows them, once each.
    // listFields are the fields the list of that kind queries.
    QString CountText(int kind, const QString& listFields) const;

private:
    void appendFilter(QString& sql, bool& where) const;

    const TPrerecordsFilter& filter_;
};
