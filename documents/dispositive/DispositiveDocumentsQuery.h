#pragma once
// The statements of the dispositive documents register: those of every register of documents
// with signatures and a mailing list, with the dispositive documents' names, the
// additional-property columns, the filter box's document type, the documents' state and
// addressees, and the insert and update of one document with their parameters and the card's
// record read from its row.
#include "filters/DocumentListQuery.h"

#include <QString>

#include <array>
#include <functional>

struct TFreeNumberProcedures;
class TDispositiveDocData;
class TDispositiveDocFilter;
class TIBQuery;
class TParam;

class DispositiveDocumentsQuery : public TDocumentListQuery {
public:
    // The join bit of the column of those who control the execution.
    static constexpr int kControlJoin = 64;

    explicit DispositiveDocumentsQuery(const TDispositiveDocFilter& filter);

    // The signature types the signatures list shows: bit 0 affirmation … bit 3 control.
    int SignatureTypes = 2;
    // The joins of the additional-property columns AP1 … AP5 (join bits 256 … 4096); an empty one
    // joins a column without a property.
    std::array<QString, 5> PropertyJoins;

    // The values of the documents statement's parameters: each one the statement has is set.
    void SetQueryParams(const std::function<TParam*(const QString&)>& findParam) const;
    // The parameters of the insert and the update from the card's record.
    static void SetDocumentParams(TIBQuery& query, const TDispositiveDocData& data);
    // The card's record from the row of the card statement.
    static void ReadDocument(TIBQuery& query, TDispositiveDocData& data);
    // How a free number of a dispositive journal is held and given back.
    static TFreeNumberProcedures FreeNumberProcedures();

private:
    QString RecordStatement(int kind) const override;
    int ShownSignatureTypes() const override;
    QString OwnJoins(bool allJoins) const override;
    // The document's state and its addressees.
    void AppendOwnConditions(QString& sql, bool& where) const override;

    const TDispositiveDocFilter& filter_;
};
