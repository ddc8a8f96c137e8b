#pragma once
// The statements of the dispositive documents register: the documents list with its one-row
// refresh, the signatures and the mailing list of the current document, and the fixed statements
// with which the record actions read, insert and update one document. The list is built from the
// register's filter record, its journal list, the users' actions selection and the joins its
// visible or sorted columns need; the keys and journal ids of the filter reach the text only as
// integers.
#include <QString>

#include <functional>

struct TFreeNumberProcedures;
class TDispositiveDocData;
class TDispositiveDocFilter;
class TIBQuery;
class TParam;
class TUserActionsSelectorFilter;

class DispositiveDocumentsQuery {
public:
    static constexpr int kDocuments = 0;
    static constexpr int kSignatures = 100;
    static constexpr int kMailingList = 200;
    static constexpr int kRefresh = 0x10000;
    static constexpr int kCardData = 0x20000;
    static constexpr int kInsertDocument = 0x40000;
    static constexpr int kUpdateDocument = 0x80000;

    // The join bits of the documents grid's column tags.
    static constexpr int kOriginalsJoin = 2;
    static constexpr int kMailingListJoin = 4;
    static constexpr int kAffirmationsJoin = 8;
    static constexpr int kExecutivesJoin = 16;
    static constexpr int kAdjustmentsJoin = 32;
    static constexpr int kControlJoin = 64;

    explicit DispositiveDocumentsQuery(const TDispositiveDocFilter& filter) : filter_(filter) {}

    // Comma-separated REG_JOURNAL_ID of the journals shown; empty shows the documents without one.
    QString LastJournals;
    // The OR of the tags of the documents grid's visible or sorted columns, and the ORDER BY of
    // each grid (empty: none).
    int JoinMask = 1;
    QString DocumentsOrderBy;
    QString SignaturesOrderBy;
    QString MailingListOrderBy;
    // The signature types the signatures list shows: bit 0 affirmation … bit 3 control.
    int SignatureTypes = 2;
    // The users' actions selection; none or an inactive one restricts nothing.
    const TUserActionsSelectorFilter* UserActions = nullptr;

    // The SQL text of a kind; an empty text for a kind it does not know.
    QString BuildQueryText(const QString& fields, bool withOrder, int kind, bool withFilters, bool allJoins,
                           const QString& extra) const;

    // The values of the documents statement's parameters: each one the statement has is set.
    void SetQueryParams(const std::function<TParam*(const QString&)>& findParam) const;
    // The parameters of the insert and the update from the card's record.
    static void SetDocumentParams(TIBQuery& query, const TDispositiveDocData& data);
    // The card's record from the row of the card statement.
    static void ReadDocument(TIBQuery& query, TDispositiveDocData& data);
    // How a free number of a dispositive journal is held and given back.
    static TFreeNumberProcedures FreeNumberProcedures();

private:
    void appendFilters(QString& sql, bool& where) const;
    void appendSignatures(QString& sql, bool& where) const;

    const TDispositiveDocFilter& filter_;
};
