#pragma once
// The list lookups over the system and service handbooks: system users, their groups, system
// objects, analysis group packs, window templates, transferred data types, registration
// journals, additional property descriptions and document-original formats.
#include "framework/pickers/CustomListLookUp.h"
#include "lookups/LookUpBinding.h"

#include <vector>

// The plain members: a fixed head, the LIKE condition on one field, the member's restrictions,
// and a key with value fields copied into a value list.
class TCommonListLookUp : public TCustomListLookUp {
public:
    struct THandbook {
        QString Head;                        // followed by the LIKE condition
        const char* SearchField;
        const char* KeyField;
        std::vector<const char*> ValueFields;
        QString NotFoundMessage;
    };
    TCommonListLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit, THandbook handbook);

    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void NotFound() override;

protected:
    // What the member appends after the LIKE condition; clearing searchable stops the search
    // (a restriction that cannot be put into a statement finds nothing).
    virtual QString Restrictions(bool& searchable);
    const THandbook& Handbook() const { return handbook_; }

private:
    THandbook handbook_;
};

class TSystemUsersLookUp : public TCommonListLookUp {
public:
    TSystemUsersLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;

protected:
    QString Restrictions(bool& searchable) override;
};

class TSystemUserGroupsLookUp : public TCommonListLookUp {
public:
    TSystemUserGroupsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
};

class TSystemObjectsLookUp : public TCommonListLookUp {
public:
    TSystemObjectsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
};

// Packs of analysis groups; fills a value list or a TAnalysisGroupPackLUData.
class TAnalysisGroupPacksLookUp : public TCommonListLookUp {
public:
    TAnalysisGroupPacksLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                              const QString& groupingSessions);
    // Comma-separated session numbers; empty: every session.
    QString GroupingSessions;
    // Off: only the packs not built by the main classifier.
    bool ShowMainClassifierPacks = true;
    bool SelectRecord(TIBQuery* dataSet) override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;

protected:
    QString Restrictions(bool& searchable) override;
};

// The layout templates of one window.
class TFormTemplatesLookUp : public TCommonListLookUp {
public:
    TFormTemplatesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit, const QString& formCode);
    QString FormCode;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;

protected:
    QString Restrictions(bool& searchable) override;
};

class TTransferredDataTypesLookUp : public TCommonListLookUp {
public:
    TTransferredDataTypesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                                const QString& dataTypeIds = QString());
    // Comma-separated type identifiers; empty: every type.
    QString DataTypeIds;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;

protected:
    QString Restrictions(bool& searchable) override;
};

// Registration journals of some types, of one owner department, without one journal; fills a
// value list (name, code, type) or a text data (name). Also loads a journal by id or code.
class TRegJournalsLookUp : public TCustomListLookUp {
public:
    TRegJournalsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit, const QString& journalTypes);
    TRegJournalsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request,
                       const QString& journalTypes);
    ~TRegJournalsLookUp() override;

    Variant ExcludedJournalId;  // Unassigned (or Null): none
    Variant DepartmentId;       // Unassigned (or Null): any department
    QString JournalTypes;       // "0" appeals ... "3" dispositive documents, comma-separated

    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void NotFound() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
    void InitForm(TListLookUpForm* window) override;
    // Key kind 0 the identifier, 1 the code (compared as stored); journals no longer in use
    // load too. A journal outside the restrictions leaves Data cleared.
    void LoadByKey(const Variant& key, std::int32_t keyKind, bool flag);

private:
    void initLookUp(const QString& journalTypes);
    // The department, type and excluded-journal conditions, each with its connector; false when
    // a value cannot be put into the statement.
    bool addRestrictions(QStringList& parts, bool& connected) const;
    TLookUpColumnTags tags_;
};

// Descriptions of additional properties that apply to the object and journal types of the
// masks (through COMPL$ADDPROPERTYINFOFILTER), or every one with UseInfoFilter off.
class TAddPropertyInfoLookUp : public TCustomListLookUp {
public:
    TAddPropertyInfoLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    TAddPropertyInfoLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request);

    bool UseInfoFilter = true;
    std::int32_t ObjectTypeMask = -1;
    std::int32_t JournalTypeMask = -1;

    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void NotFound() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
    void InitForm(TListLookUpForm* window) override;
    // Key kind 0 the identifier, 1 the code in any letter case.
    void LoadByKey(const Variant& key, std::int32_t keyKind, bool flag);

private:
    void initLookUp();
    QString filterJoin() const;
    TLookUpColumnTags tags_;
};

// Storage formats of originals of one type (FormatType 0 images, 1 files; Unassigned or Null
// every type). With two or more values the extension is value 0.
class TDocOriginalFormatsLookUp : public TCustomListLookUp {
public:
    TDocOriginalFormatsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    ~TDocOriginalFormatsLookUp() override;

    Variant FormatType;

    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void NotFound() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
    void InitForm(TListLookUpForm* window) override;

private:
    bool extensionFirst() const;
    TLookUpColumnTags tags_;
};
