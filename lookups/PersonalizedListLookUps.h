#pragma once
// The list lookups of the handbooks that a journal may restrict and the user's rights filter:
// the obtaining types of documents and the five additional classifications. Every search
// begins with the access condition; the caller sets JournalId (and the other access values it
// chooses) between construction and the run.
#include "lookups/LookUpBinding.h"
#include "lookups/PersonalizedLookUps.h"

class TObtainingTypesLookUp : public TPersonalizedListLookUp {
public:
    TObtainingTypesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    TObtainingTypesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request);

    // The kinds of record the type must apply to (1 oral, 2 written appeal, 4 telegram, 8
    // incoming document); -1 any.
    std::int32_t ComplaintKinds = -1;

    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void NotFound() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
    void InitForm(TListLookUpForm* window) override;

    // Fills Data from the type with the identifier (key kind 0) or the code in any letter case
    // (1) within the access values and ComplaintKinds, without a window; a type they exclude
    // leaves Data cleared. The caller refreshes the edits.
    void LoadByKey(const Variant& key, std::int32_t keyKind, bool silent);

private:
    void initLookUp();
    bool showsCodeFirst() const;
    TLookUpColumnTags tags_;
};

// One additional classification: a view of records with NAME and CODE under the access
// condition on its key.
class TAddClassifyLookUp : public TPersonalizedListLookUp {
public:
    struct TClassification {
        QString Caption;
        const char* View;
        const char* KeyField;
        std::int32_t ListWidth;
        std::int32_t WindowCode;
        std::int32_t DAG;
        const char* SettingsKey;
        std::int32_t NameWidth = 285;
        std::int32_t CodeWidth = 60;
    };
    TAddClassifyLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                       const TClassification& classification);

    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void NotFound() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
    void InitForm(TListLookUpForm* window) override;

protected:
    QString keyField() const { return QString::fromLatin1(classification_.KeyField); }

private:
    TClassification classification_;
    TLookUpColumnTags tags_;
};

// Appeals: also fills a text data (a pre-record's, an official's), and never copies the code.
class TAddComplClassifyLookUp : public TAddClassifyLookUp {
public:
    TAddComplClassifyLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    bool SelectRecord(TIBQuery* dataSet) override;
};

class TAddCQClassifyLookUp : public TAddClassifyLookUp {
public:
    TAddCQClassifyLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
};

class TAddIncomingDocClassifyLookUp : public TAddClassifyLookUp {
public:
    TAddIncomingDocClassifyLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
};

class TAddOutgoingDocClassifyLookUp : public TAddClassifyLookUp {
public:
    TAddOutgoingDocClassifyLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
};

class TAddDispositiveDocClassifyLookUp : public TAddClassifyLookUp {
public:
    TAddDispositiveDocClassifyLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
};
