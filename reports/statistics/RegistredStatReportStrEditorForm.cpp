/*
 * Edits one string of a report directly in the caller's record: both look-up edits are bound to
 * fields of data_, so what they choose lands there, while checkCount writes the count and takeOver
 * the mark. SetNotIdentified switches the form between naming an organisation and giving a count,
 * and keeps the record in step with the fields that are open. Closing goes through CloseQuery,
 * which hands takeOver to the shared closing helper as the check to pass. The form's own query
 * only counts the report's other strings for the chosen organisation.
 */
#include "reports/statistics/RegistredStatReportStrEditorForm.h"

#include "filters/CategoryItemsHandbook.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/ListLookUps.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/engine/ReportListParts.h"
#include "reports/statistics/StatReportWindowParts.h"
#include "reports/statistics/Stsr.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Cardclosing.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr std::int32_t kErrorCode = wcStatReportAccounting;

// The edit takes the window's colour when it is open for entry, the button face when not.
void paintEntry(QWidget* edit, bool open)
{
    // The colour comes from the application's palette because the edit's own Base may already have
    // been replaced by an earlier call; reading it back would never restore the entry colour.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(open ? QPalette::Base : QPalette::Button));
    edit->setPalette(palette);
}

} // namespace

// The order matters: controls first, then the binding to the record, then the starting state, and
// the handlers last, so that filling the form doesn't set them off.
TRegistredStatReportStrEditorForm::TRegistredStatReportStrEditorForm(TRegistredStatReportStrData& data, QWidget* owner,
                                                                     TIBDatabase* database, TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), data_(data)
{
    setObjectName(QStringLiteral("RegistredStatReportStrEditorForm"));
    SetBorderStyle(bsDialog);
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(QStringLiteral("Параметри рядка"), this);
    box->setObjectName(QStringLiteral("GroupBox"));
    auto* grid = new QGridLayout(box);
    OrganisationEdit = ReportLookUpEdit(box, "OrganisationEdit", QStringLiteral("Організація що подає дані"));
    OrganisationEdit->SetTextIndex(1);
    OrganisationEdit->SetDataNeeded(true);
    StateCategoryEdit = ReportLookUpEdit(box, "StateCategoryEdit",
                                         QStringLiteral("Категорія організації що подає дані за державним класифікатором"));
    StateCategoryEdit->SetDataNeeded(true);
    DontIdentifyBox = ReportCheckBox(box, "DontIdentifyBox", QStringLiteral("Неідентифікований рядок"),
                                     QStringLiteral("Ознака неідентифікованого рядка"));
    OrgsCountEdit = new TLazyEdit(box);
    OrgsCountEdit->setObjectName(QStringLiteral("OrgsCountEdit"));
    OrgsCountEdit->setToolTip(QStringLiteral("Кількість організацій що війшли до неідентифікованого рядку"));
    OrgsCountEdit->SetAlignment(taCenter);
    // The closed count and open organisation are the state of an identified string, which
    // SetNotIdentified takes as its starting point.
    OrgsCountEdit->setEnabled(false);
    paintEntry(OrgsCountEdit, false);
    const auto place = [grid](const char* caption, QWidget* control, int row, int column, int span) {
        PlaceCaptioned(grid, grid->parentWidget(), QString::fromUtf8(caption), control, row, column, span);
    };
    place("Підзвітна організація", OrganisationEdit, 0, 0, 2);
    place("Категорія за державним класифікатором", StateCategoryEdit, 2, 0, 2);
    grid->addWidget(DontIdentifyBox, 5, 0);
    place("Складові", OrgsCountEdit, 4, 1, 1);
    grid->setColumnStretch(0, 1);
    layout->addWidget(box);
    TakeCommitCancel(this, AddCardCommitCancel(this, layout));
    resize(ScaleValue(420), sizeHint().height());

    if (LocalDataModule && LocalDataModule->Database())
        query_ = LocalDataModule->AddQuery(false, true, 0);
    OrganisationEdit->SetData(&data_.ACCOUNTABLE_ORGANIZATION_ID);
    StateCategoryEdit->SetData(&data_.S_CATEGORY_ID);
    if (data_.HasId()) {
        setWindowTitle(Stsr::_strRegistredStatReportStrEdit);
        DontIdentifyBox->setChecked(data_.NOT_IDENTIFY != 0);
    } else {
        setWindowTitle(Stsr::_strRegistredStatReportStrAdd);
    }
    OrgsCountEdit->setText(QString::number(data_.ORGANIZATIONS_IN_STRING));
    // Called by hand because the toggled signal is connected only further down. For an identified
    // string it returns at once; for a non-identified one it opens the count and clears the
    // organisation.
    SetNotIdentified(DontIdentifyBox->isChecked());

    BindAccountableOrgEdit(this, OrganisationEdit, data_.ACCOUNTABLE_ORGANIZATION_ID);
    // The category follows the organisation chosen, as the handbook gives it.
    OrganisationEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        // With no organisation chosen the category stays as it was. The assignment changes the
        // record behind the edit, so its text has to be refreshed separately.
        if (data_.ACCOUNTABLE_ORGANIZATION_ID.HasValue()) {
            data_.S_CATEGORY_ID.Assign(data_.ACCOUNTABLE_ORGANIZATION_ID.Category);
            StateCategoryEdit->UpdateText();
        }
        canSet = true;
    };
    StateCategoryEdit->OnSelectData = [this](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto categories = std::make_unique<TDeptCategoriesLookUp>(this, Database, e);
        categories->ShowSelf = true;
        lookUp = std::move(categories);
    };
    StateCategoryEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        OpenListHandbook(this, wcDepartmentCategories, data_.S_CATEGORY_ID.Key);
    };
    connect(DontIdentifyBox, &QCheckBox::toggled, this, [this](bool on) { SetNotIdentified(on); });
    // The count passes the same check here as on closing, so the record already holds the typed
    // number before takeOver runs.
    OrgsCountEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = checkCount(); };
}

TRegistredStatReportStrEditorForm::~TRegistredStatReportStrEditorForm()
{
    // The edits are child widgets and outlive this body, being destroyed by the base class.
    // Unbinding them first leaves no pointer into the caller's record during that time.
    OrganisationEdit->SetData(nullptr);
    StateCategoryEdit->SetData(nullptr);
}

void TRegistredStatReportStrEditorForm::SetNotIdentified(bool notIdentified)
{
    // The enabled state of the count edit doubles as the current mode. A repeated call with the
    // same mode changes nothing and so keeps a count already typed.
    if (OrgsCountEdit->isEnabled() == notIdentified)
        return;
    OrgsCountEdit->setEnabled(notIdentified);
    OrganisationEdit->setEnabled(!notIdentified);
    paintEntry(OrgsCountEdit, notIdentified);
    paintEntry(OrganisationEdit, !notIdentified);
    if (notIdentified) {
        // A string has either an organisation or a count of several, so the organisation is
        // dropped here; the category stays, as both kinds need it.
        data_.ACCOUNTABLE_ORGANIZATION_ID.Clear(true);
        OrgsCountEdit->setText(QString::number(data_.ORGANIZATIONS_IN_STRING));
    } else {
        // An identified string stands for one organisation. A count of 5 becomes 1 when the mark
        // is removed, and setting the mark again shows 1, not 5.
        data_.ORGANIZATIONS_IN_STRING = 1;
        OrgsCountEdit->setText(QStringLiteral("1"));
    }
}

bool TRegistredStatReportStrEditorForm::checkCount()
{
    // An empty edit is refused and so is any number below 1. The helper is given the address of
    // the record's field, so the count needs no separate copying on acceptance.
    TIntegerLimits limits;
    limits.CheckMin = true;
    limits.MinValue = 1;
    limits.MinMessage = Stsr::_strRegistredStatReportStrEM6;
    return CheckIntegerEdit(this, OrgsCountEdit, QString(), &data_.ORGANIZATIONS_IN_STRING, TAllowEmpty::No, nullptr, limits);
}

// Runs the checks one by one and stops at the first that fails, with the cursor sent to the field
// concerned where there is one to correct. A refusal doesn't undo what the record has already
// taken, such as the mark or the count.
bool TRegistredStatReportStrEditorForm::takeOver()
{
    data_.NOT_IDENTIFY = DontIdentifyBox->isChecked() ? 1 : 0;
    if (data_.NOT_IDENTIFY) {
        if (!checkCount()) {
            OrgsCountEdit->setFocus();
            return false;
        }
        // A count of 1 is allowed but questioned: Yes goes back to the count, any other answer
        // accepts it.
        if (data_.ORGANIZATIONS_IN_STRING == 1
            && ShowMessageBox(this, Stsr::_strRegistredStatReportStrEM1, MB_YESNO | MB_ICONWARNING) == IDYES) {
            OrgsCountEdit->setFocus();
            return false;
        }
    } else if (!data_.ACCOUNTABLE_ORGANIZATION_ID.HasValue()) {
        ShowMessageBox(this, Stsr::_strRegistredStatReportStrEM2, MB_ICONERROR, OrganisationEdit);
        return false;
    }
    if (!data_.S_CATEGORY_ID.HasValue()) {
        ShowMessageBox(this, Stsr::_strRegistredStatReportStrEM3, MB_ICONERROR, StateCategoryEdit);
        return false;
    }
    // The remaining checks compare against an organisation, which a non-identified string doesn't
    // have.
    if (data_.NOT_IDENTIFY)
        return true;
    // The question appears only if the organisation has no category or another one: keys 7 and 7
    // pass silently, 7 and 9 ask. Here only Yes goes on, and No is the default button, the reverse
    // of the question about the count.
    if (!(data_.ACCOUNTABLE_ORGANIZATION_ID.Category.HasValue()
          && data_.ACCOUNTABLE_ORGANIZATION_ID.Category.Key == data_.S_CATEGORY_ID.Key)
        && ShowMessageBox(this, Stsr::_strRegistredStatReportStrEM4, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        StateCategoryEdit->setFocus();
        return false;
    }
    // Without a query a second string for the organisation can't be ruled out, so the string isn't
    // accepted.
    if (!query_)
        return false;
    try {
        // The string being edited is left out of the count, otherwise saving it with its
        // organisation unchanged would be refused as a duplicate of itself.
        const std::int64_t others = CountReportListRecords(
            query_,
            QStringLiteral("SELECT COUNT(*) AS RESULT FROM REGISTRED_STAT_REPORT_STRS_VIEW WHERE REGISTRED_STAT_REPORT_ID=:REPORTID "
                           "AND STAT_REPORT_STRING_ID!=:STRINGID AND ACCOUNTABLE_ORGANIZATION_ID=:ORGID"),
            [this](TIBQuery* q) {
                q->ParamByName(QStringLiteral("REPORTID")).SetAsInteger(data_.REPORTID);
                // A new string has no id and passes 0. A null would make the SQL comparison
                // unknown, and the count would be 0 whatever the report holds.
                q->ParamByName(QStringLiteral("STRINGID")).SetAsInteger(VarToIntDef(data_.Id, 0));
                q->ParamByName(QStringLiteral("ORGID")).SetAsInteger(VarToIntDef(data_.ACCOUNTABLE_ORGANIZATION_ID.Key, 0));
            });
        if (others != 0) {
            ShowMessageBox(this, Format(Stsr::_strRegistredStatReportStrEM5, QStringList{data_.ACCOUNTABLE_ORGANIZATION_ID.Name}),
                           MB_ICONERROR, OrganisationEdit);
            return false;
        }
    } catch (const EIBError& e) {
        // The query is kept for the life of the form, so it is closed after an error before the
        // next attempt uses it.
        query_->Query()->Close();
        ProcessDatabaseError(LocalDataModule, e, kErrorCode, this, nullptr, true);
        return false;
    }
    return true;
}

bool TRegistredStatReportStrEditorForm::CloseQuery()
{
    // The second function reports changes only for a record that came with an id; for a new string
    // it is false, however much was entered.
    return AcceptCardClosing(this, ExecResult, [this] { return takeOver(); },
                             [this] { return data_.HasOriginalId() && data_.IsModified(); });
}
