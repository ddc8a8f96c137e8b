#pragma once
// The list lookups over the rows of one parent record: the correspondents that sent one
// appeal or incoming document, and the reception schedule of one official. Otherwise they
// work like the plain list lookups.
#include "framework/pickers/CustomListLookUp.h"
#include "framework/pickers/LookUpEditData.h"

// Runs in the caller's transaction; the caller sets DocumentId (and DocumentKind) before the run.
class TObtainWaysLookUp : public TCustomListLookUp {
public:
    TObtainWaysLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit, TIBTransaction* transaction);
    ~TObtainWaysLookUp() override;
    // 0 the parent is an appeal, anything else an incoming document.
    std::int32_t DocumentKind = 0;
    Variant DocumentId;
    bool SelectRecord(TIBQuery* dataSet) override;
    // Without a DocumentId nothing is searched: the run ends as when nothing is found.
    QString GetSearchSQL() override;
    void NotFound() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
};

// The official's receptions from today on; the state box adds the past ones. The official's
// data is copied, so the caller keeps its own.
class TReceptionsScheduleLookUp : public TCustomListLookUp {
public:
    TReceptionsScheduleLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                              const TVariantLookUpData* official);
    ~TReceptionsScheduleLookUp() override;
    TVariantLookUpData Official{1};
    bool SelectRecord(TIBQuery* dataSet) override;
    QString GetSearchSQL() override;
    void NotFound() override;
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override;
};
