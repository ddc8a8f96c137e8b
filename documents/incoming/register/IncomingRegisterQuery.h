#pragma once
// The statements of the incoming documents register: the documents list, the content of a
// document or task and the tasks of the current document, the lists each with its one-row
// refresh form, built from the register's filter record, its journal list, the joins its visible
// or sorted columns need and the tasks pane's filter word; and the values of the documents
// statement's parameters.
//
// Whatever the settings hand over reaches the text only as integers: the journal list is
// rebuilt from its integer items, the tasks' originals "Type" is a number (1 when it is none).
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class TIncomeDocumentsFilter;
class TParam;

class IncomingRegisterQuery {
public:
    static constexpr int kDocuments = 0;
    static constexpr int kContent = 1;
    static constexpr int kTasks = 2;
    static constexpr int kRefresh = 0x10000;

    explicit IncomingRegisterQuery(const TIncomeDocumentsFilter& filter) : filter_(filter) {}

    // Comma-separated identifiers of the journals shown; empty shows no document.
    QString AdditionalJournals;
    // The OR of the Tags of the visible or sorted columns of each grid, and its ORDER BY.
    int DocumentsJoinMask = 1;
    int TasksJoinMask = 0;
    QString DocumentsOrderBy;
    QString TasksOrderBy;
    // The tasks pane: bits 0-7 stage types, 8 and up executive classes, bit 10 external tasks.
    std::int32_t TasksFilter = 0x37F;
    // The "Type" of the tasks' ORIGINALS column, as its settings hold it.
    QString TaskOriginalsType = QStringLiteral("1");
    // The joins of the additional-property columns AP1 … (the documents' join bits 16 … 256, the
    // tasks' 2 … 8); an empty one joins a column without a property.
    std::array<QString, 5> DocumentsPropertyJoins;
    std::array<QString, 3> TasksPropertyJoins;

    // The statement of a kind; an empty text for a kind outside the register's.
    QString BuildQueryText(const QString& fields, bool withOrder, int kind, bool withFilters, bool allJoins,
                           const QString& extra) const;

    // The values of the documents statement's parameters: each one the statement has is set.
    void SetQueryParams(const std::function<TParam*(const QString&)>& findParam) const;

private:
    QString documents(const QString& fields, bool withOrder, bool refresh, bool withFilters, bool allJoins,
                      const QString& extra) const;
    QString tasks(const QString& fields, bool withOrder, bool refresh, bool allJoins) const;
    void appendFilter(QString& sql, bool& where) const;
    void appendTaskConditions(QString& sql, bool& where) const;
    int taskOriginalsType() const;

    const TIncomeDocumentsFilter& filter_;
};
