#pragma once
// The lookups of the handbooks whose records are kept in a tree of categories: the category
// tree of the handbook at the left of the window, its records at the right. Each binds one
// handbook: captions, sizes, window code, access codes, the tree, the settings key, the
// columns, the search and the re-reading of the chosen record, the node images, the not-found
// message and the copying of the record into the edit's data. All of them search within the
// user's rights and the current registration journal (TPersonalizedCategoryLookUp).
#include "framework/pickers/CustomCategoryListLookUp.h"
#include "lookups/LookUpBinding.h"
#include "lookups/PersonalizedLookUps.h"
#include "shell/Regjournalworkparams.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class ResourceString;
class TVariantLookUpData;

// What tells one handbook's category lookup from another's: the window's captions and list
// size, its window code, the access groups, the tree of the handbook's categories with the image
// of a category in use and the settings key, what the chosen record is read again with (its id
// appended), the tag of the column the edit's text comes from, and the not-found message.
struct TCategoryLookUpKind {
    const ResourceString& FormCaption;
    const ResourceString& ListCaption;
    const ResourceString& StateFilterCaption;
    const ResourceString& NotFoundMessage;
    std::int32_t WindowCode;
    std::int32_t ListWidth; // past the scroll bar's extent
    std::int32_t ListHeight;
    std::int32_t DAG;
    std::int32_t JAG; // 0: the journals list no records of the handbook
    const char* CategoriesView;
    std::int32_t RootId;
    std::int32_t ImageInUse;
    const char* SettingsKey;
    const char* ItemSelect;
    std::int32_t TextColumnTag;
};

// A category list lookup within the user's rights and a registration journal.
class TPersonalizedCategoryLookUp : public TCustomCategoryListLookUp, public TLookUpAccess {
public:
    TPersonalizedCategoryLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                                const TCategoryLookUpKind& kind);
    TPersonalizedCategoryLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request,
                                const TCategoryLookUpKind& kind);
    ~TPersonalizedCategoryLookUp() override;

    TRegJournalWorkParams RegJournalParams;

    // Binds the lookup to a journal, loading its parameters once per id. A database error is
    // shown and the searches of this run then find nothing.
    void SetRegJournal(const Variant& journalId);
    void SetQueryParams(TIBQuery* query, std::int32_t queryKind, TIBQuery* itemQuery) override;
    // The node's image pair: the first for a category in use, the second for one that is not.
    void InitTree(TDBTreeNode* node, TIBQuery* dataSet) override;
    // The heir's statement; none (nothing is found) after a failed journal load.
    QString GetSearchSQL() override;
    // The kind's statement of the chosen record, by its id.
    QString GetItemSQL(TIBQuery* dataSet) override;
    void NotFound() override;
    // The text index clamped to the first two fields, its column moved next to the state column.
    void InitForm(TCategoryLookUpForm* window) override;

protected:
    virtual QString BuildSearchSQL() = 0;
    // The state column every list starts with.
    static TLookUpColumnDef StateColumn(std::int32_t tag);
    // The LIKE conditions on the fields, in parentheses and joined by " OR ".
    QString AnyFieldLike(const QStringList& fields) const;
    // The search of the handbooks without conditions of their own: the SELECT, the access
    // condition on alias.ID, the LIKE on the fields (all of them with the multi-field search,
    // else the single one), the state unless records out of use are asked for, and the
    // category selected in the window's tree while its categories view is on.
    QString CategorySearch(const QString& select, const QString& alias, const QStringList& multiFields,
                           const QString& singleField) const;
    // The text index clamped to 0 (the first field) and 1 (the second), and the column of the
    // tag moved next to the state column.
    void ClampAndMoveColumn(TCategoryLookUpForm* window, std::int32_t tagOffset);
    // Whether the data is a value list of more than one value: then the edit shows a code and
    // a name, else the name alone.
    bool ShowsCodeAndName() const;
    // MAX_EXECUTE_TERM in days: EXECUTE_TERM_UNITS 1 gives hours, turned into days.
    static Variant TermValue(TIBQuery* dataSet);

    TLookUpColumnTags Tags;

private:
    // What every category lookup sets alike from its kind: the captions, sizes and codes, the
    // tree of the category view under the root, the state boxes, the tree width and the settings
    // key.
    void applyKind();

    const TCategoryLookUpKind& kind_;
    std::int32_t imageInUse_ = -1;
    bool journalFailed_ = false;
};

// The officials who consider appeals and receive citizens.
class TOfficialsLookUp : public TPersonalizedCategoryLookUp {
public:
    TOfficialsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    TOfficialsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request);
    ~TOfficialsLookUp() override;

    bool UseShortName() const { return useShortName_; }
    // Short or full names; the list is 40 design pixels narrower with short names.
    TOfficialsLookUp& SetUseShortName(bool value);
    // The bits an official must consider, all of them.
    std::int32_t WhatConsider = 3;
    // A condition of the caller, added in parentheses to the search and to LoadByKey.
    QString ExtraCondition;
    // The card's addressee: the journal may restrict the officials to him and his deputies.
    std::unique_ptr<TVariantLookUpData> MainOfficial;

    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetItemSQL(TIBQuery* dataSet) override;
    void SetQueryParams(TIBQuery* query, std::int32_t queryKind, TIBQuery* itemQuery) override;
    void AddColumns(TCategoryLookUpAddColumn addColumn, TCategoryLookUpForm* window) override;
    // Key kind 0 the id, 1 the code (the row without a stop date first); no window, no message.
    void LoadByKey(const Variant& key, std::int32_t keyKind, bool silent);

protected:
    QString BuildSearchSQL() override;

private:
    QString nameField() const;
    bool restrictsToMainOfficial() const;
    QString mainOfficialCondition() const;

    bool useShortName_ = true;
};

// The executives.
class TExecutivesLookUp : public TPersonalizedCategoryLookUp {
public:
    TExecutivesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);

    bool SelectRecord(TIBQuery* dataSet) override;
    void AddColumns(TCategoryLookUpAddColumn addColumn, TCategoryLookUpForm* window) override;

protected:
    QString BuildSearchSQL() override;
};

// The base questions of appeals.
class TQuestionsLookUp : public TPersonalizedCategoryLookUp {
public:
    TQuestionsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);

    bool SelectRecord(TIBQuery* dataSet) override;
    void AddColumns(TCategoryLookUpAddColumn addColumn, TCategoryLookUpForm* window) override;

protected:
    QString BuildSearchSQL() override;
};

// The accountable organisations.
class TAccountableOrgsLookUp : public TPersonalizedCategoryLookUp {
public:
    TAccountableOrgsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);

    bool SelectRecord(TIBQuery* dataSet) override;
    void AddColumns(TCategoryLookUpAddColumn addColumn, TCategoryLookUpForm* window) override;

protected:
    QString BuildSearchSQL() override;
};

// The administrative units.
class TAdminUnitsLookUp : public TPersonalizedCategoryLookUp {
public:
    TAdminUnitsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);

    bool SelectRecord(TIBQuery* dataSet) override;
    void AddColumns(TCategoryLookUpAddColumn addColumn, TCategoryLookUpForm* window) override;

protected:
    QString BuildSearchSQL() override;
};

// The correspondents (higher organisations).
class TCorrespondentsLookUp : public TPersonalizedCategoryLookUp {
public:
    TCorrespondentsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    TCorrespondentsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request);

    bool SelectRecord(TIBQuery* dataSet) override;
    void AddColumns(TCategoryLookUpAddColumn addColumn, TCategoryLookUpForm* window) override;

protected:
    QString BuildSearchSQL() override;
};

// The document types and the nomenclature of affairs: a code, a name and a term, loaded also
// by key without a window. The kind adds the view with its alias and the hints of the two
// columns.
struct TDatedCategoryKind {
    TCategoryLookUpKind Kind;
    const char* View;
    const char* Alias;
    const ResourceString& CodeHint;
    const ResourceString& NameHint;
};

class TDatedCategoryLookUp : public TPersonalizedCategoryLookUp {
public:
    TDatedCategoryLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                         const TDatedCategoryKind& kind);
    TDatedCategoryLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request,
                         const TDatedCategoryKind& kind);

    bool SelectRecord(TIBQuery* dataSet) override;
    // With no value list or one of a single value the edit shows the name: text index 1.
    void InitForm(TCategoryLookUpForm* window) override;
    void AddColumns(TCategoryLookUpAddColumn addColumn, TCategoryLookUpForm* window) override;
    // Key kind 0 the id, 1 the code (the row without a stop date first); no window, no message.
    void LoadByKey(const Variant& key, std::int32_t keyKind, bool silent);

protected:
    QString BuildSearchSQL() override;

private:
    const TDatedCategoryKind& dated_;
};

class TDocumentTypesLookUp : public TDatedCategoryLookUp {
public:
    TDocumentTypesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    TDocumentTypesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request);
};

class TNomOfAffairssLookUp : public TDatedCategoryLookUp {
public:
    TNomOfAffairssLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    TNomOfAffairssLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request);
};
