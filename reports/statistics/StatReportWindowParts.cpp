/*
 * Sets up grids, buttons and edits on forms handed in by the caller, checks a typed year and asks
 * for the user's right to write. It keeps no state of its own. BindAccountableOrgEdit leaves
 * callbacks behind that run long after it has returned, so the objects they hold must outlive the
 * edit's use.
 */
#include "reports/statistics/StatReportWindowParts.h"

#include "framework/forms/DialogActions.h"
#include "framework/foundation/AdministratorRights.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/EntryControls.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "reports/engine/ReportListParts.h"
#include "reports/statistics/Stsr.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// Each pointer is dereferenced without a test, so the list must hold no null column.
void KeyByOrganisation(std::initializer_list<TDBExtGridColumn*> columns)
{
    for (TDBExtGridColumn* column : columns)
        column->IdFieldName = QStringLiteral("ACCOUNTABLE_ORGANIZATION_ID");
}

void AddReportStringColumns(TDBExtForm* form, TDBExtGrid* grid)
{
    // Titles and hints hold Ukrainian text and are read as UTF-8; field names are plain ASCII, for
    // which Latin-1 is enough.
    const auto column = [form, grid](int width, const char* title, const char* field, const char* hint, bool canHide) {
        return AddReportListColumn(form, grid, width, QString::fromUtf8(title), QString::fromLatin1(field),
                                   QString::fromUtf8(hint), canHide);
    };
    auto* identified = column(21, "І", "NOT_IDENTIFY", "Ідентифікований рядок", true);
    // The field says "not identified", so the meaning is turned round: "0" shows the tick and "1"
    // shows nothing.
    identified->KeyList = {QStringLiteral("0"), QStringLiteral("1")};
    identified->PickList = {QStringLiteral("√"), QString()};
    identified->Alignment = taCenter;
    // Equal limits pin the column at the width it was created with, and leaving it out of the
    // automatic fit keeps it from being stretched.
    identified->MinWidth = identified->MaxWidth = identified->Width();
    identified->AutoFitColWidth = false;
    column(70, "Складові", "ORGANIZATIONS_IN_STRING", "Кількість організацій", true)->Alignment = taCenter;
    auto* code = column(80, "Код", "DEP_IDENT_CODE", "ЄДРПОУ код організації", true);
    code->Alignment = taCenter;
    code->SetVisible(false);
    auto* name = column(250, "Назва організації", "ACCOUNTABLE_ORG_NAME", "Назва організації", false);
    name->EmptyText = Stsr::_strDontIdentifyOrgs;
    KeyByOrganisation({code, name});
    column(200, "Категорія", "DEP_CATEGORY_NAME", "Категорія за державним класифікатором", false);
    grid->ColumnsChanged(true);
}

TCommitCancelParts AddCardCommitCancel(TDBExtForm* form, QBoxLayout* layout)
{
    const TCommitCancelParts parts = AddCommitCancel(form, layout);
    parts.Commit->setProperty("HelpContext", 999);
    return parts;
}

// The organisation is held by reference and its key is read when the handbook is opened, so the
// handbook starts from the current choice and not from the one at binding time. The data must
// therefore live as long as the edit.
void BindAccountableOrgEdit(TDBExtForm* form, TLookUpEdit* edit, TLookUpEditData& organisation)
{
    edit->OnSelectData = [form](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TAccountableOrgsLookUp>(form, form->Database, e);
    };
    edit->OnLookUpDirectory = [form, &organisation](TLookUpEditData*) {
        TCategoryItemsSelectFilter f;
        f.Key = organisation.Key;
        f.CategoryKind = 3;
        OpenWindowByCode(wcCategoryItems, form, true, &f, nullptr, nullptr, false);
    };
}

bool CheckReportYear(QWidget* owner, QWidget* edit, int* year, TAllowEmpty allowEmpty)
{
    TIntegerLimits limits;
    // The minimum itself is excluded: 1900 is refused with the message and 1901 is the first year
    // accepted. No upper limit is set here.
    limits.CheckMin = true;
    limits.MinValue = 1900;
    limits.MinInclusive = false;
    limits.MinMessage = Stsr::_strRegistredStatReportEM2;
    return CheckIntegerEdit(owner, edit, QString(), year, allowEmpty, nullptr, limits);
}

bool StatSettingsWritable(TEXIBQuery* work)
{
    // A window without a database passes null and gets false before the transaction is touched.
    return work && CurrentUserHasFullRights(work->Transaction()->DefaultDatabase());
}
