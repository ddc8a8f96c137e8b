/*
 * Asks for an official and one of his receptions, then prints or previews the list of people
 * pre-registered for it. The constructor binds the two edits to Official and Reception and hands
 * four queries to the report engine as named data sets. A print action first requires both
 * choices; print then fills the parameters, loads the template, opens the queries and runs the
 * engine, all within one read transaction that it ends itself. The two choices are kept between
 * sessions in the settings store when the application allows it.
 */
#include "appeals/reception/ReceptionListRepForm.h"

#include "appeals/reception/Ofsr.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/RecordBoundLookUps.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/Registry.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/engine/Reportsengine.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kWindowCode = 0xA006;
constexpr std::uint32_t kExportMask = 0x77FF;
// The template mode of the application, the suffix tried first.
constexpr int kTemplateSuffix = 2;
// The lists are the first organisation's: the window offers no choice of another.
constexpr int kOrganisation = 1;
const QString kSettingsName = QStringLiteral("ReportParams\\ReceptionList");

// Names and texts are paired by index, and print addresses the queries by the same indexes, so a
// reordering must be made in all three places. Queries 0 and 1 take the official and the
// reception, 1 and 3 the department, and 2 has no parameters.
const char* const kDataSetNames[] = {"Official", "Data", "UserInfo", "DepartmentInfo"};
// In the first text the condition on R applies after the left join, so no row comes back unless
// the reception belongs to the official. In the second, the procedure is called for each
// pre-record with its own key. ON 1=1 adds no further condition, and the left join keeps a
// pre-record for which the procedure returns nothing.
const char* const kDataSetTexts[] = {
    "SELECT P.CODE,P.SHORTNAME,P.NAME AS FULLNAME,P.TELEPHONE,P.POST_NAME,P.WHAT_CONSIDER,C.CATEGORY_NAME,"
    "R.RECEPTION_DATE,R.RECEPTION_TIME_FROM,R.RECEPTION_TIME_TO,R.RECEPTION_PLACE FROM CITIZEN_PICKUPS_VIEW P LEFT JOIN "
    "CITIZEN_PICKUP_CATEGORIES_VIEW C ON C.CATEGORY_ID = P.CATEGORY_ID LEFT JOIN PRS_VIEW R ON R.CITIZEN_PICKUP_ID = "
    "P.ID WHERE P.ID=:OFFICIALID AND R.RECEPTION_SCHEDULE_ID=:RECEPTIONID",
    "SELECT R.*,Q.QUESTIONSLIST FROM RECEPTION_LIST_PRINT_VIEW R LEFT JOIN COMPL$GETPRERECORDQUESTIONSLIST("
    "R.PRERECORD_ID) Q ON 1=1 WHERE DEPARTMENT_INFO_ID=:DEPARTMENTID AND CITIZEN_PICKUP_ID=:OFFICIALID AND "
    "RECEPTION_SCHEDULE_ID=:RECEPTIONID ORDER BY SORT_ORDER, REGISTER_NUMBER",
    "SELECT * FROM SYS$GETACTIONIDENTIFICATION",
    "SELECT * FROM DEPARTMENT_INFO_SELECT_VIEW WHERE DEPARTMENT_INFO_ID=:DEPARTMENTID",
};

} // namespace

using rz::editors::NewLookUpEdit;

TReceptionListRepForm::TReceptionListRepForm(QWidget* owner, TIBDatabase* database)
    : TDBExtForm(owner, true, database, nullptr, -1, true, nullptr),
      Official(std::make_unique<TVariantLookUpData>(1)),
      Reception(std::make_unique<TVariantLookUpData>(1))
{
    setObjectName(QStringLiteral("ReceptionListRepForm"));
    setWindowTitle(Ofsr::_strReceptionListTitle);
    buildWindow();
    ReportEngine = std::make_unique<TRoradozuroReportEngine>(this, database, nullptr, kExportMask);
    ReportEngine->WindowCode = kWindowCode;
    OfficialEdit->SetData(Official.get());
    ReceptionEdit->SetData(Reception.get());
    if (LocalDataModule && LocalDataModule->Database()) {
        // The read parameters are set before any query of this window is opened, so the
        // transaction starts with them.
        LocalDataModule->GetTransaction()->Params() = rzreports::ReadTransactionParams();
        // Without a database this loop is skipped and queries_ stays empty, which DoOtherAction
        // tests through queries_[0].
        for (int i = 0; i < 4; ++i) {
            queries_[i] = LocalDataModule->AddQuery(true, true, 0);
            queries_[i]->Query()->SetSQLText(QString::fromUtf8(kDataSetTexts[i]));
            ReportEngine->AddDataSet(QString::fromLatin1(kDataSetNames[i]), queries_[i]->Query(), true);
        }
    }
}

TReceptionListRepForm::~TReceptionListRepForm()
{
    // The engine's data sets read the holder's queries, and the edits point at the selections.
    ReportEngine.reset();
    // The edits are child widgets and outlive the selections, which are members of this class, so
    // they must let go of them here.
    OfficialEdit->SetData(nullptr);
    ReceptionEdit->SetData(nullptr);
}

void TReceptionListRepForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    SettingsBox = new QGroupBox(Ofsr::_strSettingsBox, this);
    SettingsBox->setObjectName(QStringLiteral("SettingsBox"));
    auto* grid = new QGridLayout(SettingsBox);
    OrganizationLabel = new QLabel(Ofsr::_strOrganization, SettingsBox);
    OrganizationEdit = NewLookUpEdit(SettingsBox, "OrganizationEdit", Ofsr::_strOrganizationHint);
    OfficialLabel = new QLabel(Ofsr::_strListOfficial, SettingsBox);
    OfficialEdit = NewLookUpEdit(SettingsBox, "OfficialEdit", Ofsr::_strListOfficialHint);
    ReceptionLabel = new QLabel(Ofsr::_strListReception, SettingsBox);
    ReceptionEdit = NewLookUpEdit(SettingsBox, "ReceptionEdit", Ofsr::_strListReceptionHint);
    // A reception's date is read whole beside the edit's button.
    ReceptionEdit->HoldText(QStringLiteral("00.00.0000"));
    grid->addWidget(OrganizationLabel, 0, 0, 1, 2);
    grid->addWidget(OrganizationEdit, 1, 0, 1, 2);
    grid->addWidget(OfficialLabel, 2, 0);
    grid->addWidget(ReceptionLabel, 2, 1);
    grid->addWidget(OfficialEdit, 3, 0);
    grid->addWidget(ReceptionEdit, 3, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    // The organisation is always the first one: its row is not shown.
    OrganizationLabel->hide();
    OrganizationEdit->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SettingsBox, 1);
    Actions = std::make_unique<TReportDialogActions>(CreateReportDialogActions(this, layout));
    Actions->acPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Actions->acPrintPreview->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_P));
    resize(ScaleValue(352), ScaleValue(151 - 44));

    // Narrows the officials on offer with WhatConsider 1 and the extra condition PRERECORD=1.
    OfficialEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto officials = std::make_unique<TOfficialsLookUp>(this, Database, edit);
        officials->WhatConsider = 1;
        officials->ExtraCondition = QStringLiteral("PRERECORD=1");
        lookUp = std::move(officials);
    };
    // The handbook can be opened from the edit only where its window is registered. It receives
    // the current official's key in its filter.
    if (IsWindowRegistered(wcCategoryItems))
        OfficialEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
            TCategoryItemsSelectFilter filter;
            filter.CategoryKind = 1;
            filter.Key = Official->Key;
            OpenWindowByCode(wcCategoryItems, this, true, &filter, nullptr, nullptr, false);
        };
    ReceptionEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        // The list of receptions is built from the chosen official. Without one the message
        // appears and lookUp stays as it was passed, so this handler supplies no list.
        if (!Official->HasValue()) {
            ShowMessageBox(this, Ofsr::_strNoOfficial, MB_ICONERROR, OfficialEdit);
            return;
        }
        lookUp = std::make_unique<TReceptionsScheduleLookUp>(this, Database, edit, Official.get());
    };
}

QString TReceptionListRepForm::GetSettingsPath(bool forSaving)
{
    // The flag is passed on inverted: LoadSettings calls with false and so hands over true, while
    // SaveSettings does the opposite.
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, !forSaving);
}

void TReceptionListRepForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // Actions other than print and preview are ignored here.
    if (actionClass != TDBActionClass(typeid(TDBFPrint)) && actionClass != TDBActionClass(typeid(TDBFPrintPreview)))
        return;
    // The official is asked for before the reception, because the reception cannot be picked
    // without him.
    if (!Official->HasValue()) {
        ShowMessageBox(this, Ofsr::_strNoOfficial, MB_ICONERROR, OfficialEdit);
        return;
    }
    if (!Reception->HasValue()) {
        ShowMessageBox(this, Ofsr::_strNoReception, MB_ICONERROR, ReceptionEdit);
        return;
    }
    if (!queries_[0])
        return;
    // Whatever print throws is shown by RunShowingErrors. In that case done keeps its false, and
    // the window stays open with the choices intact.
    bool done = false;
    RunShowingErrors(this, [&] { done = print(actionClass); });
    if (done && GetApplicationSettings().CloseRepSettingsAfterPrint)
        FinishReportAction(this, true);
}

// Returns true only when the engine reports the action as done. Database errors while preparing
// are shown here and give false, while an exception from the engine itself is passed on to the
// caller after the transaction is rolled back.
bool TReceptionListRepForm::print(TDBActionClass actionClass)
{
    TIBTransaction* transaction = LocalDataModule->GetTransaction();
    try {
        // The queries may be open from an earlier print, so they are closed before their
        // parameters change. Opening them again below also makes the report read fresh data.
        for (TEXIBQuery* query : queries_)
            query->Query()->Close();
        for (int i : {0, 1}) {
            queries_[i]->Query()->ParamByName(QStringLiteral("OFFICIALID")).SetValue(Official->Key);
            queries_[i]->Query()->ParamByName(QStringLiteral("RECEPTIONID")).SetValue(Reception->Key);
        }
        for (int i : {1, 3})
            queries_[i]->Query()->ParamByName(QStringLiteral("DEPARTMENTID")).SetAsInteger(kOrganisation);
        // The template is loaded before the queries are opened, so a missing one costs no data
        // reads. A message appears only if the engine has an error text, and a transaction begun
        // in the meantime is rolled back.
        if (!ReportEngine->LoadTemplate(QStringLiteral("RECLIST001"), Variant(kTemplateSuffix), 3)) {
            const QString text = ReportEngine->GetErrorText();
            if (!text.isEmpty())
                ShowMessageBox(this, text, MB_ICONERROR);
            if (transaction->InTransaction())
                transaction->Rollback();
            return false;
        }
        // An optional hook that can adjust the engine once the template is loaded and before the
        // queries are opened.
        if (PrepareEngine)
            PrepareEngine(*ReportEngine);
        // All four queries are opened, including those whose data sets the template may not use,
        // so a failure in any of them stops the report before it starts.
        for (TEXIBQuery* query : queries_)
            query->Query()->Open();
    } catch (const EIBError& error) {
        // The rollback comes before the error is handled, so no transaction stays open while its
        // message is on screen.
        if (transaction->InTransaction())
            transaction->Rollback();
        ProcessDatabaseError(LocalDataModule, error, kWindowCode, this, {}, true);
        return false;
    }
    // A failed print leaves no read transaction open behind it.
    bool done = false;
    try {
        done = ReportEngine->ExecuteAction(actionClass, nullptr, TClearLastReport::Yes, -1.0);
    } catch (...) {
        // The engine may fail with any type of exception, hence the catch-all. The rethrow lets
        // RunShowingErrors in DoOtherAction display it.
        if (transaction->InTransaction())
            transaction->Rollback();
        throw;
    }
    // Reached also when the engine returned false without throwing. The data was only read, so the
    // commit serves to end the transaction.
    if (transaction->InTransaction())
        transaction->Commit();
    return done;
}

void TReceptionListRepForm::LoadSettings(TBaseRegistryController* store)
{
    TDBExtForm::LoadSettings(store);
    // With report settings switched off, what the base class loaded stays in force and both
    // choices are left alone.
    if (!GetApplicationSettings().SaveReportSettings)
        return;
    // Declared at method level so that a store placed in it by SettingsStoreAt lasts through all
    // the reads below.
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* s = SettingsStoreAt(store, GetSettingsPath(false), false, own);
    if (!s)
        return;
    // The key decides: the name is read only when a key was stored. It comes from the store and
    // not from the database, so the edit shows the name as it was when saved.
    Official->LoadFromStore(s, QStringLiteral("OfficialId"), Variant(), varInteger);
    if (Official->HasValue()) {
        Official->LoadValueFromStore(s, 0, Variant(), varUString, QStringLiteral("OfficialName"));
        Official->UpdateEditors(nullptr);
    }
    // The reception is restored in the same way, with its date as the shown text.
    Reception->LoadFromStore(s, QStringLiteral("ReceptionId"), Variant(), varInteger);
    if (Reception->HasValue()) {
        Reception->LoadValueFromStore(s, 0, Variant(), varUString, QStringLiteral("ReceptionDate"));
        Reception->UpdateEditors(nullptr);
    }
}

void TReceptionListRepForm::SaveSettings(std::uint8_t, TBaseRegistryController* store)
{
    if (!GetApplicationSettings().SaveReportSettings)
        return;
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* s = SettingsStoreAt(store, GetSettingsPath(true), true, own);
    if (!s)
        return;
    // The key and the shown text are saved together under the names LoadSettings reads, so a
    // rename must be made in both methods.
    Official->SaveToStore(s, QStringLiteral("OfficialId"));
    Official->SaveValueToStore(s, 0, QStringLiteral("OfficialName"));
    Reception->SaveToStore(s, QStringLiteral("ReceptionId"));
    Reception->SaveValueToStore(s, 0, QStringLiteral("ReceptionDate"));
}
