#pragma once
// The list lookups of the plain handbooks: each binds TCustomListLookUp to one handbook view
// with its captions, list width, window code (named to the database-error handler only), state
// filter where the handbook has one, settings key under "Lookups\", columns, search SELECT,
// not-found message and the copying of the chosen row into the edit's data. The edit's
// OnSelectData handler makes one with NewDirectoryLookUp, sets its own fields where it needs
// them, and the edit runs and frees it.
#include "framework/pickers/CustomListLookUp.h"
#include "lookups/LookUpBinding.h"

// Declarant categories; a value list of 4 also receives the category's social status.
class TDeclarantCategoriesLookUp : public TCustomListLookUp {
public:
    TDeclarantCategoriesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void NotFound() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
    void InitForm(TListLookUpForm* window) override;

private:
    TLookUpColumnTags tags_;
};

// Categories of organisations, unsorted in the window by their own order.
class TDeptCategoriesLookUp : public TCustomListLookUp {
public:
    TDeptCategoriesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    // Include the categories of the office's own units.
    bool ShowSelf = false;
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void NotFound() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
};

class TStatReportsLookUp : public TCustomListLookUp {
public:
    TStatReportsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void NotFound() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
    void InitForm(TListLookUpForm* window) override;

private:
    TLookUpColumnTags tags_;
};

class TAddressTypesLookUp : public TCustomListLookUp {
public:
    TAddressTypesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void NotFound() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
    void InitForm(TListLookUpForm* window) override;

private:
    TLookUpColumnTags tags_;
};

class TAddressesLookUp : public TCustomListLookUp {
public:
    TAddressesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    // The cards' view of the geonyms they may offer.
    bool UsePopupView = false;
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void NotFound() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
};

class TPostsLookUp : public TCustomListLookUp {
public:
    TPostsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void NotFound() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
};

class TSocialStatusLookUp : public TCustomListLookUp {
public:
    TSocialStatusLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void NotFound() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
    void InitForm(TListLookUpForm* window) override;

private:
    TLookUpColumnTags tags_;
};

// The two handbooks of a code and a name of the appeal's consideration: the control types and
// the consideration results differ only in their names.
class TCodeNameListLookUp : public TCustomListLookUp {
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
    void NotFound() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
    void InitForm(TListLookUpForm* window) override;

private:
    QString field(const char* suffix) const;
    THandbook handbook_;
    TLookUpColumnTags tags_;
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
class TDispMailingListTemplateLookUp : public TCustomListLookUp {
public:
    TDispMailingListTemplateLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request);
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void NotFound() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
};
