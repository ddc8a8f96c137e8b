#pragma once
// The statements of a register of documents with signatures and a mailing list (outgoing and
// dispositive documents): the documents list with its one-row refresh, the signatures and the
// mailing list of the current document, and the card's statement of one document, each built
// from the kind's names and the conditions of its filter. The list is built from the filter
// record, the journal list, the users' actions selection and the joins the grid's visible or
// sorted columns need; the keys and journal ids of the filter reach the text only as integers.
// A kind adds its own joins, its own conditions and its insert and update.
#include <QString>

#include <cstdint>
#include <vector>

class TFlexMultiSelectorData;
class TIBQuery;
class Variant;
class THardMultiSelectorData;
class TTerm;
class TUserActionsSelectorFilter;
class TVariantLookUpData;

// The names of one kind of document in its statements.
struct TDocumentListNames {
    const char* Table;             // the users' actions are recorded against it
    const char* View;              // the documents list reads it as D
    const char* IdColumn;          // also the parameter of the refresh and the detail lists
    const char* NumberColumn;
    const char* DateColumn;
    const char* AddClassifyColumn;
    const char* AccessRights;      // the procedure of a document's rights, joined as AR
    const char* FullInfo;          // the procedure of the card's statement
    const char* SignaturesView;
    const char* MailingListView;
    const char* MailingListJoin;   // the procedure of the list's mailing column, joined as ML
    const char* SignatureListArgs; // the document among WF$GETDOCUMENTSIGNATURESLIST's arguments
    int OriginalsKind;             // the kind COMPL$HASDOCUMENTORIGINALS knows the documents by
    int SignatureTypes;            // how many signature types the kind has
};

// The conditions both kinds have, read from the kind's filter whenever a statement is built.
struct TDocumentListConditions {
    const QString& DocNumber;
    const TTerm& DocRegTerm;
    const QString& DocContent;
    const TVariantLookUpData& Official;
    const std::int32_t& SignType;           // the register's signature choice; 0 any
    const TVariantLookUpData* DocType;      // the filter box's type, where the kind has one
    const THardMultiSelectorData& DocTypes;
    const THardMultiSelectorData& NomenclatureTypes;
    const THardMultiSelectorData& AddClassifications;
    const TFlexMultiSelectorData& DocContents;
    std::vector<const TFlexMultiSelectorData*> Signers; // by signature type
    const std::int32_t& DocOriginals;
};

class TDocumentListQuery {
public:
    static constexpr int kDocuments = 0;
    static constexpr int kSignatures = 100;
    static constexpr int kMailingList = 200;
    static constexpr int kRefresh = 0x10000;
    static constexpr int kCardData = 0x20000;
    static constexpr int kInsertDocument = 0x40000;
    static constexpr int kUpdateDocument = 0x80000;

    // The join bits of the documents grid's column Tags; the signature types follow the
    // affirmations' bit, one bit each.
    static constexpr int kOriginalsJoin = 2;
    static constexpr int kMailingListJoin = 4;
    static constexpr int kAffirmationsJoin = 8;
    static constexpr int kExecutivesJoin = 16;
    static constexpr int kAdjustmentsJoin = 32;

    // Comma-separated REG_JOURNAL_ID of the journals shown; empty shows the documents without one.
    QString LastJournals;
    // The OR of the Tags of the documents grid's visible or sorted columns, and the ORDER BY of
    // each grid (empty: none).
    int JoinMask = 1;
    QString DocumentsOrderBy;
    QString SignaturesOrderBy;
    QString MailingListOrderBy;
    // The users' actions selection; none or an inactive one restricts nothing.
    const TUserActionsSelectorFilter* UserActions = nullptr;

    // The SQL text of a kind; an empty text for a kind it does not know. The fields, switches
    // and the extra condition are those of the documents list; the detail lists take the fields
    // and the order switch; the record statements take nothing.
    QString BuildQueryText(const QString& fields, bool withOrder, int kind, bool withFilters, bool allJoins,
                           const QString& extra) const;

protected:
    TDocumentListQuery(const TDocumentListNames& names, TDocumentListConditions conditions);
    virtual ~TDocumentListQuery();
    TDocumentListQuery(const TDocumentListQuery&) = delete;
    TDocumentListQuery& operator=(const TDocumentListQuery&) = delete;

    // A column of the row of the card statement; Null for a column it does not have.
    static Variant RowValue(TIBQuery& row, const char* column);
    // The card's case, type and additional classification (its key column, its name column the
    // same with _NAME) from the row of the card statement.
    static void ReadLookUps(TIBQuery& row, const char* addClassifyColumn, TVariantLookUpData& nomenclature,
                            TVariantLookUpData& type, TVariantLookUpData& addClassify);

    // The kind's insert or update of one document.
    virtual QString RecordStatement(int kind) const = 0;
    // The signature types the signatures list shows, bit 0 the first type.
    virtual int ShownSignatureTypes() const = 0;
    // Joins after those of the signatures.
    virtual QString OwnJoins(bool allJoins) const;
    // Conditions after the classification's, and after the signatures'.
    virtual void AppendClassifiedConditions(QString& sql, bool& where) const;
    virtual void AppendOwnConditions(QString& sql, bool& where) const;

private:
    QString accessRightsJoin() const;
    void appendFilters(QString& sql, bool& where) const;
    void appendSignatures(QString& sql, bool& where) const;

    TDocumentListNames names_;
    TDocumentListConditions conditions_;
};
