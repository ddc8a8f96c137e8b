#pragma once
// The statements of the outgoing documents register: those of every register of documents with
// signatures and a mailing list, with the outgoing documents' names, the additional-property
// columns, the number of the document answered, the mailing list's correspondents, sending ways
// and sent dates, and the insert and update of one document.
#include "filters/DocumentListQuery.h"

#include <QString>

#include <array>
#include <functional>

struct TFreeNumberProcedures;
class TIBQuery;
class TOutgoingDocData;
class TOutgoingDocFilter;
class TParam;
class TTerm;

class OutgoingDocumentsQuery : public TDocumentListQuery {
public:
    explicit OutgoingDocumentsQuery(const TOutgoingDocFilter& filter);

    // The joins of the additional-property columns AP1 … AP5 (join bits 256 … 4096); an empty one
    // joins a column without a property.
    std::array<QString, 5> PropertyJoins;
    // The signature types the signatures list shows.
    bool ShowAffirmations = true;
    bool ShowExecutives = true;
    bool ShowAdjustments = true;

    // The values of the documents statement's parameters: each one the statement has is set.
    void SetQueryParams(const std::function<TParam*(const QString&)>& findParam) const;

    // The condition of one sending way on its own date column within the sent-date term.
    static QString MakeSentDateCondition(int sendingBit, const QString& dateColumn, const TTerm& sentDate);
    // The filter's sending ways keep fax as 2 and e-mail as 4; the mailing list the other way.
    static int MailingListSendingTypes(int docSendType);
    // The parameters of the insert and the update from the card's record.
    static void SetDocumentParams(TIBQuery& query, const TOutgoingDocData& data);
    // The card's record from the row of the card statement.
    static void ReadDocument(TIBQuery& query, TOutgoingDocData& data);
    // How a free number of an outgoing journal is held and given back.
    static TFreeNumberProcedures FreeNumberProcedures();

private:
    QString RecordStatement(int kind) const override;
    int ShownSignatureTypes() const override;
    QString OwnJoins(bool allJoins) const override;
    // The number of the document it answers.
    void AppendClassifiedConditions(QString& sql, bool& where) const override;
    // The mailing list: its correspondents, sending ways and sent dates.
    void AppendOwnConditions(QString& sql, bool& where) const override;

    const TOutgoingDocFilter& filter_;
};
