/*
 * Creates the look-up edits of the settings pages and translates between what the settings keep
 * and the record an edit shows. Code and official edits keep a code string: loading resolves it by
 * a query into look-up data, and storing takes the code back from that data. Record edits work
 * directly on data owned by the caller. Handlers set on each edit decide what opens for picking
 * and which handbook opens on the record, and edits registered with PickOnRequest are also served
 * by this object's event filter. The data behind code and official edits belongs to this object,
 * so it must outlive their use.
 */
#include "settings/SettingsLookUpEdits.h"

#include "filters/CategoryItemsHandbook.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/ListLookUps.h"
#include "lookups/PersonalizedListLookUps.h"
#include "lookups/RecordBoundLookUps.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "settings/SettingsPageParts.h"
#include "shell/Lookupresultdata.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QEvent>
#include <QKeyEvent>

using enum TApplicationSettingsEditorForm::THandbookKind;

TSettingsLookUpEdits::TSettingsLookUpEdits(TApplicationSettingsEditorForm& window) : QObject(&window), w_(window) {}

// Defined here, where the look-up data types are complete and the objects held by unique_ptr can
// be deleted.
TSettingsLookUpEdits::~TSettingsLookUpEdits() = default;

// The object stays owned by officialData_, so callers must not delete the pointer. It remains
// valid when more entries are added, because only the unique_ptr can move, not the data.
TCitizenPickUpLUData* TSettingsLookUpEdits::NewOfficialData()
{
    officialData_.push_back(std::make_unique<TCitizenPickUpLUData>());
    return officialData_.back().get();
}

// A double click starts a pick over the whole list, and Ctrl+Enter one that searches for the typed
// text. Plain Enter, read-only edits and unregistered objects fall through to the default
// handling.
bool TSettingsLookUpEdits::eventFilter(QObject* watched, QEvent* event)
{
    if (requestedPicks_.contains(watched)) {
        // The cast holds because PickOnRequest, which fills requestedPicks_, accepts only
        // TLookUpEdit.
        auto* edit = static_cast<TLookUpEdit*>(watched);
        if (event->type() == QEvent::MouseButtonDblClick && !edit->isReadOnly()) {
            runRequestedPick(edit, false);
            return true;
        }
        if (event->type() == QEvent::KeyPress && !edit->isReadOnly()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                && key->modifiers().testFlag(Qt::ControlModifier)) {
                runRequestedPick(edit, true);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// Registers an edit for picking by double click or Ctrl+Enter. data is kept as a bare pointer and
// has to live as long as the edit, while make is stored and called anew for each pick.
void TSettingsLookUpEdits::PickOnRequest(TLookUpEdit* edit, TLookUpEditData* data, TRequestLookUpMaker make,
                                                   bool moveOn)
{
    requestedPicks_.insert(edit, TRequestedPick{data, std::move(make), moveOn});
    edit->installEventFilter(this);
}

// Runs one pick from request to result: builds the search text, lets the registered maker create
// the look-up, and then shows either the picked record or a text to go on with.
void TSettingsLookUpEdits::runRequestedPick(TLookUpEdit* edit, bool typedText)
{
    // operator[] would add an empty entry for an unknown edit; the event filter has checked that
    // this one is registered.
    const TRequestedPick& pick = requestedPicks_[edit];
    // Saved before the look-up runs, so that a cancelled double click can put the text back.
    const QString before = edit->text();
    TLookUpRequest request;
    request.Data = pick.data;
    request.SearchText = typedText ? before.trimmed() : QString();
    // An empty search becomes the wildcard and matches everything. That is the case for every
    // double click and for Ctrl+Enter in a blank edit.
    if (request.SearchText.isEmpty())
        request.SearchText = QString(GetLikeWildcard());
    // Becomes true only when the look-up was accepted and the data really holds a record; an
    // action that ends early counts as no pick.
    bool picked = false;
    RunUserAction(&w_, [&] {
        std::unique_ptr<TDirectoryLookUp> lookUp = pick.make(request);
        picked = lookUp->Execute(false) && pick.data->HasValue();
    });
    if (picked) {
        edit->UpdateText();
        if (pick.moveOn)
            edit->GoToNextControl();
    } else {
        // After Ctrl+Enter on "  Iva " and a cancel the edit shows "Iva", and a blank edit shows
        // the wildcard. After a double click it shows its former text unchanged.
        edit->setText(typedText ? request.SearchText : before);
    }
}


// Makes an edit for a setting that keeps only a handbook code. textIndex chooses the value to show
// and codeIndex the one to store, and both must follow the order in which ResolveHandbookCode
// fills the data: for control types the name is value 0 and the code 1, for administrative units
// the code is 0 and the name 1. field is held by reference for the life of the binding.
TLookUpEdit* TSettingsLookUpEdits::CodeEdit(int page, const char* name, const QString& label, TStep step,
                                                      THandbookKind kind, QString& field, int valueCount, int textIndex,
                                                      int codeIndex, std::int32_t complaintKinds)
{
    auto* e = new TLookUpEdit(w_.pages_.value(page));
    e->setObjectName(QString::fromLatin1(name));
    e->SetDefaultText(QStringLiteral("%"));
    e->SetTextIndex(textIndex);
    // valueCount must cover the highest value ResolveHandbookCode sets for the kind: three for
    // obtaining types, two for the others.
    handbookData_.push_back(std::make_unique<TVariantLookUpData>(valueCount));
    TVariantLookUpData* data = handbookData_.back().get();
    e->SetData(data);
    w_.labelled(page, label, e);
    e->OnSelectData = [this, kind, complaintKinds](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        // A new look-up is made for each pick. Only the obtaining types use complaintKinds; for
        // the other kinds the argument has no effect.
        switch (kind) {
        case hkAdminUnits: lookUp = std::make_unique<TAdminUnitsLookUp>(&w_, w_.Database, edit); break;
        case hkObtainingTypes: {
            auto types = std::make_unique<TObtainingTypesLookUp>(&w_, w_.Database, edit);
            types->ComplaintKinds = complaintKinds;
            lookUp = std::move(types);
            break;
        }
        case hkControlTypes: lookUp = std::make_unique<TComplControlTypeLookUp>(&w_, w_.Database, edit); break;
        case hkConsiderationResults: lookUp = std::make_unique<TConsiderationResultLookUp>(&w_, w_.Database, edit); break;
        case hkDocumentTypes: lookUp = std::make_unique<TDocumentTypesLookUp>(&w_, w_.Database, edit); break;
        case hkNomenclature: lookUp = std::make_unique<TNomOfAffairssLookUp>(&w_, w_.Database, edit); break;
        }
    };
    // The handbooks by categories open on the edit's record.
    if (const int categoryKind = kind == hkAdminUnits ? 4 : kind == hkDocumentTypes ? 7 : kind == hkNomenclature ? 8 : 0)
        OpenCategoryOnKey(e, data, [categoryKind] { return categoryKind; });
    // The list handbooks open on the edit's record too.
    if (const TWindowCode code = kind == hkObtainingTypes       ? wcObtainingTypes
                                 : kind == hkControlTypes         ? wcComplControlTypes
                                 : kind == hkConsiderationResults ? wcConsiderationResults
                                                                  : TWindowCode(0))
        e->OnLookUpDirectory = [this, data, code](TLookUpEditData*) {
            // The key is read when the window opens, so the handbook stands on the record picked
            // last, not on the one first loaded.
            TDBFormFilter params(nullptr, false);
            params.Key = data->Key;
            OpenWindowByCode(code, &w_, true, &params, nullptr, nullptr, false);
        };
    w_.bind(step,
         [this, e, data, kind, &field] {
             // Resolving may change the setting itself: if the handbook was read and has no such
             // code, field comes back empty. The result only tells whether the handbook could be
             // read, and the edit is enabled accordingly.
             const bool readable = ResolveHandbookCode(kind, field, *data);
             SetEnabledLook(e, readable);
             e->UpdateText();
         },
         [e, data, codeIndex, &field] {
             // A handbook the user may not read keeps its stored code.
             if (e->isEnabled())
                 field = data->HasValue() ? data->GetValue(codeIndex).ToString() : QString();
             return true;
         });
    return e;
}

// Like CodeEdit, but for officials: the edit shows the full name and the setting keeps the code,
// carried in SecondText. The condition narrows only the list offered for picking; a stored code is
// resolved without it.
TLookUpEdit* TSettingsLookUpEdits::OfficialEdit(int page, const char* name, const QString& label, TStep step,
                                                          QString& field, const QString& condition)
{
    auto* e = new TLookUpEdit(w_.pages_.value(page));
    e->setObjectName(QString::fromLatin1(name));
    e->SetDefaultText(QStringLiteral("%"));
    officialData_.push_back(std::make_unique<TCitizenPickUpLUData>());
    TCitizenPickUpLUData* data = officialData_.back().get();
    e->SetData(data);
    w_.labelled(page, label, e);
    BindOfficials(e, true, condition);
    OpenCategoryOnKey(e, data, [] { return 1; });
    w_.bind(step,
         [this, e, data, &field] {
             // The false asks for the full name, in agreement with the full names BindOfficials
             // was given above; otherwise the text would change its form after a reload.
             SetEnabledLook(e, ResolveOfficialCode(field, *data, false));
             e->UpdateText();
         },
         [e, data, &field] {
             if (e->isEnabled())
                 field = data->HasValue() ? data->SecondText : QString();
             return true;
         });
    return e;
}

// The kind is given as a function and evaluated at each opening, so it can depend on another
// control. The task executive's edit uses this to open one handbook or another by the current
// class.
void TSettingsLookUpEdits::OpenCategoryOnKey(TLookUpEdit* edit, TLookUpEditData* data,
                                             std::function<std::int32_t()> categoryKind)
{
    edit->OnLookUpDirectory = [this, data, categoryKind = std::move(categoryKind)](TLookUpEditData*) {
        // The key comes from the data given at registration, not from the handler's argument, so
        // that data must outlive the edit.
        OpenCategoryItemsHandbook(&w_, categoryKind(), data->Key);
    };
}

// Sets the edit's selection handler, replacing an earlier one. The condition is copied into the
// handler, so a temporary string may be passed.
void TSettingsLookUpEdits::BindOfficials(TLookUpEdit* edit, bool fullNames, const QString& condition)
{
    edit->OnSelectData = [this, fullNames, condition](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto officials = std::make_unique<TOfficialsLookUp>(&w_, w_.Database, e);
        if (fullNames)
            officials->SetUseShortName(false);
        officials->ExtraCondition = condition;
        lookUp = std::move(officials);
    };
}

// Makes an edit over look-up data that belongs to the caller, normally a member of a filter. A
// pick changes that data directly; what is left to store depends on pattern.
TLookUpEdit* TSettingsLookUpEdits::RecordEdit(int page, const char* name, const QString& label, TStep step,
                                                        TVariantLookUpData& data, bool pattern)
{
    auto* e = new TLookUpEdit(w_.pages_.value(page));
    e->setObjectName(QString::fromLatin1(name));
    e->SetDefaultText(QStringLiteral("%"));
    e->SetData(&data);
    w_.labelled(page, label, e);
    if (pattern) {
        // Without a picked record the stored name is a pattern typed by the user.
        e->SetButtonWidth(0);
        // Both functions act only while no record is picked: value 0 then carries the pattern,
        // shown on loading and taken from the edit on storing. With a record picked, the text is
        // left out of it, so the displayed name cannot overwrite the record's values.
        w_.bind(step,
             [e, &data] {
                 if (!data.HasValue())
                     e->setText(data.GetValue(0).ToString());
             },
             [e, &data] {
                 if (!data.HasValue())
                     data.SetValue(0, Variant(e->text()));
                 return true;
             });
    } else {
        w_.bind(step, [e] { e->UpdateText(); }, [] { return true; });
    }
    return e;
}

// Turns a stored code into the key and values of its record. True means that the handbook was
// read, even if the code was not found; then code and data are both emptied. False means that it
// could not be read, and code is left as it was. Callers rely on this difference to decide whether
// the edit may write the setting.
bool TSettingsLookUpEdits::ResolveHandbookCode(THandbookKind kind, QString& code, TVariantLookUpData& data)
{
    if (!w_.LocalDataModule || !w_.LocalDataModule->Database())
        return false;
    TEXIBQuery* holder = w_.LocalDataModule->AddQuery(false, false, 2);
    TIBQuery* query = holder->Query();
    TIBTransaction* transaction = holder->Transaction();
    // A read-only, read committed transaction that does not wait: a lock conflict raises an error
    // at once instead of holding up the dialog.
    transaction->Params() = {QStringLiteral("read"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                             QStringLiteral("nowait")};
    // The query and its transaction go with the holder, so neither may be touched after this call.
    // Both ways out of the try block use it.
    const auto release = [&] { w_.LocalDataModule->RemoveQuery(holder); };
    try {
        QString sql;
        bool closedParam = false;
        switch (kind) {
        case hkAdminUnits:
        case hkDocumentTypes:
        case hkNomenclature:
            // The three views share the column names, so one statement serves them. Among several
            // records with the code, one without a stop date comes first, then the one stopped
            // latest.
            sql = QStringLiteral("SELECT ID,CODE,NAME FROM ")
                  + (kind == hkAdminUnits      ? QStringLiteral("ADMINISTRATIVE_UNITS_VIEW")
                     : kind == hkDocumentTypes ? QStringLiteral("DOCUMENT_TYPES_VIEW")
                                               : QStringLiteral("NOMENCLATURE_OF_AFFAIRS_VIEW"))
                  + QStringLiteral(" WHERE DONT_USE=:CLOSED AND CODE=:CODE ORDER BY STOP_DATE DESC NULLS FIRST");
            closedParam = true;
            break;
        // This view is read in one pass: the statement has no CLOSED parameter, and setting one
        // would not match it.
        case hkObtainingTypes:
            sql = QStringLiteral("SELECT OBTAIN_TYPE_ID,OBTAIN_TYPE_NAME,COMPLAINT_KINDS,OBTAIN_TYPE_CODE FROM "
                                 "OBTAINING_TYPES_VIEW WHERE OBTAIN_TYPE_CODE=:CODE");
            break;
        case hkControlTypes:
            sql = QStringLiteral("SELECT FIRST 1 COMPL_CONTROL_TYPE_ID AS ID,COMPL_CONTROL_TYPE_CODE AS CODE,"
                                 "COMPL_CONTROL_TYPE_NAME AS NAME FROM COMPL_CONTROL_TYPES_VIEW WHERE "
                                 "COMPL_CONTROL_TYPE_CODE=:CODE");
            break;
        case hkConsiderationResults:
            sql = QStringLiteral("SELECT FIRST 1 CONSIDERATION_RESULT_ID AS ID,CONSIDERATION_RESULT_NAME AS NAME,"
                                 "CONSIDERATION_RESULT_CODE AS CODE FROM CONSIDERATION_RESULTS_VIEW WHERE "
                                 "CONSIDERATION_RESULT_CODE=:CODE");
            break;
        }
        query->SetSQLText(sql);
        query->ParamByName(QStringLiteral("CODE")).SetAsString(code.trimmed());
        if (closedParam)
            query->ParamByName(QStringLiteral("CLOSED")).SetAsInteger(0);
        query->Open();
        // The first pass looks for a record in use, the second for a closed one. A setting that
        // points to a retired record is thus still shown, but a record in use with the same code
        // takes precedence.
        if (query->IsEmpty() && closedParam) {
            query->Close();
            query->ParamByName(QStringLiteral("CLOSED")).SetAsInteger(1);
            query->Open();
        }
        if (!query->IsEmpty()) {
            const auto field = [query](const char* name) { return query->FieldByName(QString::fromLatin1(name)).Value(); };
            // Only the first row is read. The order of the values is a contract with the indexes
            // passed to CodeEdit, and it differs between the kinds.
            switch (kind) {
            case hkObtainingTypes:
                data.Key = field("OBTAIN_TYPE_ID");
                data.SetValue(0, field("OBTAIN_TYPE_CODE"));
                data.SetValue(1, field("OBTAIN_TYPE_NAME"));
                data.SetValue(2, field("COMPLAINT_KINDS"));
                break;
            case hkControlTypes:
            case hkConsiderationResults:
                data.Key = field("ID");
                data.SetValue(0, field("NAME"));
                data.SetValue(1, field("CODE"));
                break;
            // Covers the three handbooks by categories, whose statement returns ID, CODE and NAME.
            default:
                data.Key = field("ID");
                data.SetValue(0, field("CODE"));
                data.SetValue(1, field("NAME"));
                break;
            }
        } else {
            // The handbook was readable but has no such code. Clearing it means that the next
            // store writes an empty setting unless the user picks a record.
            code.clear();
            data.Clear(false);
        }
        query->Close();
        // The commit has to precede release, which takes the transaction away.
        transaction->Commit();
        release();
        return true;
    } catch (const std::exception&) {
        // Whatever kept the handbook from being read, its edit is disabled and the stored code
        // kept: a commit must not lose a code only because it could not be shown.
        if (transaction->Active())
            transaction->Rollback();
        release();
        return false;
    }
}

// Does for officials what ResolveHandbookCode does for the other handbooks, with the same meaning
// of the result. The code is compared without regard to case, and shortName selects which form of
// the name becomes the text.
bool TSettingsLookUpEdits::ResolveOfficialCode(QString& code, TCitizenPickUpLUData& data, bool shortName)
{
    if (!w_.LocalDataModule || !w_.LocalDataModule->Database())
        return false;
    TEXIBQuery* holder = w_.LocalDataModule->AddQuery(false, false, 2);
    TIBQuery* query = holder->Query();
    TIBTransaction* transaction = holder->Transaction();
    try {
        query->SetSQLText(QStringLiteral("SELECT FIRST 1 ID,CODE,NAME,SHORTNAME,WHAT_CONSIDER FROM CITIZEN_PICKUPS_VIEW "
                                         "WHERE DONT_USE=:CLOSED AND ")
                          + GetUpperFunctionName() + QStringLiteral("(CODE)=:CODE ORDER BY STOP_DATE DESC"));
        // The statement puts the column in upper case, so the parameter must be too: a stored
        // "ab1" finds the record "Ab1" because both sides become "AB1".
        query->ParamByName(QStringLiteral("CODE")).SetAsString(code.trimmed().toUpper());
        query->ParamByName(QStringLiteral("CLOSED")).SetAsInteger(0);
        query->Open();
        // As above, a closed record is accepted only when none in use has the code.
        if (query->IsEmpty()) {
            query->Close();
            query->ParamByName(QStringLiteral("CLOSED")).SetAsInteger(1);
            query->Open();
        }
        if (!query->IsEmpty()) {
            data.Key = query->FieldByName(QStringLiteral("ID")).Value();
            data.Text = query->FieldByName(shortName ? QStringLiteral("SHORTNAME") : QStringLiteral("NAME")).AsString();
            // The code is taken from the record, not from the setting. After "ab1" has found
            // "Ab1", storing the page writes "Ab1".
            data.SecondText = query->FieldByName(QStringLiteral("CODE")).AsString();
            data.Number = query->FieldByName(QStringLiteral("WHAT_CONSIDER")).AsInteger();
        } else {
            code.clear();
            data.Clear(false);
        }
        query->Close();
        transaction->Commit();
        w_.LocalDataModule->RemoveQuery(holder);
        return true;
    } catch (const std::exception&) {
        // The failure may have come before the transaction was started, and then there is nothing
        // to roll back. The holder is removed in either case.
        if (transaction->Active())
            transaction->Rollback();
        w_.LocalDataModule->RemoveQuery(holder);
        return false;
    }
}
