#pragma once
// The list lookups of the plain handbooks: each binds TCustomListLookUp to one handbook view
// with its captions, list width, window code (named to the database-error handler only), state
// filter where the handbook has one, settings key under "Lookups\", columns, search SELECT,
// not-found message and the copying of the chosen row into the edit's data. The edit's
// OnSelectData handler makes one with NewDirectoryLookUp, sets its own fields where it needs
// them, and the edit runs and frees it.
#include "framework/pickers/CustomListLookUp.h"
#include "lookups/LookUpBinding.h"

#include <utility>

// What tells one plain handbook's lookup from another's: the window's caption, its list's
// caption and width, the window code, the state box's caption (empty: the handbook flags no
// record as out of use), the settings key under "Lookups\" and the not-found message.
struct TListLookUpKind {
    QString FormCaption;
    QString ListCaption;
    std::int32_t ListWidth;
    std::int32_t WindowCode;
    QString StateFilterCaption;
    const char* SettingsKey;
    QString NotFoundMessage;
};

// A list lookup of one plain handbook, set up from its kind.
class TPlainListLookUp : public TCustomListLookUp {
public:
    // For an edit (TLookUpEdit*) or a request (TLookUpRequest) alike.
    template <class TSource>
    TPlainListLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TSource&& source, const TListLookUpKind& kind)
        : TCustomListLookUp(ownerForm, database, std::forward<TSource>(source), nullptr)
    {
        applyKind(kind);
    }
    void NotFound() override;

protected:
    TLookUpColumnTags tags_;

private:
    void applyKind(const TListLookUpKind& kind);
    QString notFoundMessage_;
};

// Declarant categories; a value list of 4 also receives the category's social status.
class TDeclarantCategoriesLookUp : public TPlainListLookUp {
public:
    TDeclarantCategoriesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
    void InitForm(TListLookUpForm* window) override;
};

// Categories of organisations, unsorted in the window by their own order.
class TDeptCategoriesLookUp : public TPlainListLookUp {
public:
    TDeptCategoriesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    // Include the categories of the office's own units.
    bool ShowSelf = false;
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
};

class TStatReportsLookUp : public TPlainListLookUp {
public:
    TStatReportsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
    void InitForm(TListLookUpForm* window) override;
};

class TAddressTypesLookUp : public TPlainListLookUp {
public:
    TAddressTypesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
    void InitForm(TListLookUpForm* window) override;
};

class TAddressesLookUp : public TPlainListLookUp {
public:
    TAddressesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    // The cards' view of the geonyms they may offer.
    bool UsePopupView = false;
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
};

class TPostsLookUp : public TPlainListLookUp {
public:
    TPostsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
};

class TSocialStatusLookUp : public TPlainListLookUp {
public:
    TSocialStatusLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
    void InitForm(TListLookUpForm* window) override;
};

// The two handbooks of a code and a name of the appeal's consideration: the control types and
// the consideration results differ only in their names.
class TCodeNameListLookUp : public TPlainListLookUp {
public:
    struct THandbook {
        const char* View;
        const char* Prefix;        // of the fields: <Prefix>_ID, <Prefix>_NAME, <Prefix>_CODE
        std::int32_t WindowCode;
        const char* SettingsKey;
        QString Caption, ListCaption, NameHint, CodeHint, NotFoundMessage;
    };
    TCodeNameListLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit, THandbook handbook);
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
    void InitForm(TListLookUpForm* window) override;

private:
    QString field(const char* suffix) const;
    THandbook handbook_;
};

class TComplControlTypeLookUp : public TCodeNameListLookUp {
public:
    TComplControlTypeLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
};

class TConsiderationResultLookUp : public TCodeNameListLookUp {
public:
    TConsiderationResultLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
};

// Typical mailing lists; the dispositive card runs it from a request ("Додати по шаблону").
class TDispMailingListTemplateLookUp : public TPlainListLookUp {
public:
    TDispMailingListTemplateLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request);
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
};
