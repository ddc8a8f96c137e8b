#pragma once
// The statements of the outgoing documents register: the documents list with its one-row refresh,
// the signatures and the mailing list of the current document, and the fixed statements with
// which the record actions read, insert and update one document. The list is built from the
// register's filter record, its journal list, the users' actions selection and the joins its
// visible or sorted columns need; the keys and journal ids of the filter reach the text only as
// integers.
#include <QString>

#include <array>

#include <functional>

struct TFreeNumberProcedures;
class TOutgoingDocFilter;
class TParam;
class TTerm;
class TUserActionsSelectorFilter;

class OutgoingDocumentsQuery {
public:
    static constexpr int kDocuments = 0;
    static constexpr int kSignatures = 100;
    static constexpr int kMailingList = 200;
    static constexpr int kRefresh = 0x10000;
    static constexpr int kCardData = 0x20000;
    static constexpr int kInsertDocument = 0x40000;
    static constexpr int kUpdateDocument = 0x80000;

    // The join bits of the documents grid's column Tags.
    static constexpr int kOriginalsJoin = 2;
    static constexpr int kMailingListJoin = 4;
    static constexpr int kAffirmationsJoin = 8;
    static constexpr int kExecutivesJoin = 16;
    static constexpr int kAdjustmentsJoin = 32;

    explicit OutgoingDocumentsQuery(const TOutgoingDocFilter& filter) : filter_(filter) {}

    // Comma-separated REG_JOURNAL_ID of the journals shown; empty shows the documents without one.
    QString LastJournals;
    // The OR of the Tags of the documents grid's visible or sorted columns, and the ORDER BY of
    // each grid (empty: none).
    int JoinMask = 1;
    // The joins of the additional-property columns AP1 … AP5 (join bits 256 … 4096); an empty one
    // joins a column without a property.
    std::array<QString, 5> PropertyJoins;
    QString DocumentsOrderBy;
    QString SignaturesOrderBy;
    QString MailingListOrderBy;
    // The signature types the signatures list shows.
    bool ShowAffirmations = true;
    bool ShowExecutives = true;
    bool ShowAdjustments = true;
    // The users' actions selection; none or an inactive one restricts nothing.
    const TUserActionsSelectorFilter* UserActions = nullptr;

    // The SQL text of a kind; an empty text for a kind it does not know. The fields, switches
    // and the extra condition are those of the documents list; the detail lists take the fields
    // and the order switch; the record statements take nothing.
    QString BuildQueryText(const QString& fields, bool withOrder, int kind, bool withFilters, bool allJoins,
                           const QString& extra) const;

    // The values of the documents statement's parameters: each one the statement has is set.
    void SetQueryParams(const std::function<TParam*(const QString&)>& findParam) const;

    // The condition of one sending way on its own date column within the sent-date term.
    static QString MakeSentDateCondition(int sendingBit, const QString& dateColumn, const TTerm& sentDate);
    // The filter's sending ways keep fax as 2 and e-mail as 4; the mailing list the other way.
    static int MailingListSendingTypes(int docSendType);
    // How a free number of an outgoing journal is held and given back.
    static TFreeNumberProcedures FreeNumberProcedures();

private:
    void appendFilters(QString& sql, bool& where) const;
    void appendSignatures(QString& sql, bool& where) const;
    void appendMailingList(QString& sql, bool& where) const;

    const TOutgoingDocFilter& filter_;
};
