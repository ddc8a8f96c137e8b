#pragma once
// The lookups of the handbooks whose rows the user's rights and the current registration
// journal restrict. TLookUpAccess holds the access values a caller sets and builds the access
// condition that every search of such a lookup puts in front of its own conditions; the list
// variant below and the category variant both take it. The database decides the rights
// (COMM$GETHBACCESSRIGHTS); the lookups only pass the values.
#include "framework/pickers/CustomListLookUp.h"
#include "platform/Variants.h"

#include <QString>

#include <cstdint>

class TIBQuery;
class TRegJournalWorkParams;

class TLookUpAccess {
public:
    bool CheckDDA = true;
    // The handbook's access group; each lookup sets its own.
    Variant DAG;
    std::int32_t AccessMask = -1;
    Variant DepartmentId;
    // The group under which a journal lists the records of this handbook that it allows.
    Variant JAG;
    // Personal access groups, a comma-separated text of codes.
    Variant PAG;

    // "((SELECT ACCESS_RIGHTS FROM COMM$GETHBACCESSRIGHTS(:AC_DAG,<idField>,NULL,...))!=0)"
    // followed by the tail.
    static QString GetAccessCondition(const QString& idField, const QString& tail);
    // Binds each AC_ parameter the query has (the others are left alone); empty values bind NULL.
    void BindAccessParams(TIBQuery* query, const Variant& journalId) const;
};

// A list lookup within the user's rights and a journal (JournalId, as a rule the card's).
class TPersonalizedListLookUp : public TCustomListLookUp, public TLookUpAccess {
public:
    TPersonalizedListLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    TPersonalizedListLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request);
    ~TPersonalizedListLookUp() override;

    Variant JournalId;

    void SetQueryParams(TIBQuery* query, std::int32_t queryKind, TIBQuery* itemQuery) override;
};

// Loads the working parameters of a journal into params for a lookup bound to a journal: the
// same id again loads nothing; an empty or Null id clears them. The statement runs on a
// read-only query of the lookup's own holder, removed afterwards. A database error clears the
// parameters, goes to the error handler with the lookup's window code (shown to the user) and
// answers false: the caller then finds nothing rather than search without the journal's
// restrictions.
bool LoadRegJournalWorkParams(TDirectoryLookUp& lookUp, const Variant& journalId, TRegJournalWorkParams& params);
// The parameters from the current row of an open SYS$GETREGJOURNALPARAMS, Null columns as 0.
void ReadRegJournalWorkParams(TIBQuery& row, TRegJournalWorkParams& params);
