#include "shell/Windowdispatcher.h"

#include "framework/forms/DBExtForm.h"
#include "framework/foundation/Windowservice.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "shell/Maindatamodule.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVariant>

#include <exception>
#include <map>

namespace {

constexpr const char* kTagProperty = "Tag";

// Codes whose window is always modal, whatever the caller asks.
constexpr TWindowCode kModalCodes[] = {
    wcFreeNumbers, wcBreachRoradozuroRep, wcBreachDocumentsRep, wcTasksAnalysis, wcDepartmentInfo,
    wcFormTemplates, wcHBDataReport, wcStatReport, wcApplicationSettingsEditor, wcTaskStagesList,
    wcTaskDocuments, wcTaskDocumentsRegistry, wcObtainWaysAndExtTasksEditor, wcTaskAccomplices,
};

// Codes whose window is modal only when the caller asks for it.
constexpr TWindowCode kCallerCodes[] = {
    wcReceptionListRep, wcComplaintAccounting, wcUserActions, wcStatReportAccounting, wcRegistredStatRepParams,
    wcStatReportSettings, wcReportParams, wcParamReportSettings, wcRoradozuroExport, wcGlobalParamsEditor,
    wcIncomingDocumentsAcc, wcOutgoingDocuments, wcIncomingDocExport, wcPrerecordComplaintAcc,
    wcDispositiveDocumentsAcc, wcTasksAcc,
    // list handbooks
    wcDeclarantCategories, wcResolutionTemplates, wcAnalysisGroupPacks, wcAnalysisDataGroups, wcAddressTypes,
    wcAddComplClassify, wcRegistrationJournals, wcObtainingTypes, wcPosts, wcAddComplQuestionClassify,
    wcDeclarantSocialStatuses, wcComplControlTypes, wcConsiderationResults, wcAddIncomingDocClassify,
    wcAddOutgoingDocClassify, wcAddDispositiveDocClassify, wcMailingListsTemplates, wcDispositiveMailingList,
    wcAddPropertiesInfo, wcDepartmentCategories,
    // category trees
    wcExecutiveCategories, wcAccountableOrgsCategories, wcReceptionCategories, wcQuestionCategories,
    wcAdminUnitCategories, wcHighOrgCategories, wcDocTypeCategories, wcNomAffairCategories,
    wcCategoryItems, wcAddressesHB, wcDocOriginalFormatsHB, wcDocOriginalsList,
};

std::map<TWindowCode, TWindowFactory>& factories()
{
    static std::map<TWindowCode, TWindowFactory> map;
    return map;
}

std::map<TWindowCode, TWindowCommandGuard>& guards()
{
    static std::map<TWindowCode, TWindowCommandGuard> map;
    return map;
}

template <class Entry> bool install(std::map<TWindowCode, Entry>& map, TWindowCode code, Entry entry)
{
    if (WindowCodeMode(code) == TWindowMode::None)
        return false;
    if (entry)
        map[code] = std::move(entry);
    else
        map.erase(code);
    return true;
}

// The components the owner owns, in the order of its tree: data windows made with it as their
// owner (an MDI child sits under the MDI area, not under the owner) and its direct children.
// A window that reopens itself from its destructor (closed by a reset of its state) asks while
// its MDI frame frees its children: the frame's list then holds the places of those already
// freed as nulls, which the walk passes over.
void collectOwned(QWidget* owner, const QObject* parent, QList<QObject*>& owned)
{
    for (QObject* child : parent->children()) {
        if (!child)
            continue;
        if (auto* form = qobject_cast<TDBExtForm*>(child)) {
            if (form->OwnerForm() == owner)
                owned << child;
        } else if (child->parent() == owner) {
            owned << child;
        }
        collectOwned(owner, child, owned);
    }
}

QList<QObject*> ownedComponents(QWidget* owner)
{
    QList<QObject*> owned;
    if (owner)
        collectOwned(owner, owner, owned);
    return owned;
}

void bringToFront(QObject* component)
{
    auto* widget = qobject_cast<QWidget*>(component);
    if (!widget)
        return;
    auto* form = qobject_cast<TDBExtForm*>(widget);
    if (QMdiSubWindow* sub = form ? form->MdiSubWindow() : nullptr) {
        sub->show();
        widget->show();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        sub->raise();
        return;
    }
    widget->show();
    widget->raise();
    widget->activateWindow();
}

void repaintNow(QWidget* widget)
{
    if (widget && widget->isVisible())
        widget->repaint();
}

// The opening parameters live only as long as the call: a window that outlives it keeps its own
// copy of them, which RecreateWindow hands to the window made in its place.
void keepOpenParams(const QPointer<TDBExtForm>& form, TDBFormFilter* params)
{
    if (form && params && form->OpenParams == params)
        form->KeepOwnOpenParams();
}

} // namespace

int ComponentTag(const QObject* component)
{
    return component ? component->property(kTagProperty).toInt() : 0;
}

void SetComponentTag(QObject* component, int tag)
{
    if (component)
        component->setProperty(kTagProperty, tag);
}

TWindowMode WindowCodeMode(TWindowCode code)
{
    for (TWindowCode c : kModalCodes)
        if (c == code)
            return TWindowMode::Modal;
    for (TWindowCode c : kCallerCodes)
        if (c == code)
            return TWindowMode::Caller;
    return TWindowMode::None;
}

bool RegisterWindow(TWindowCode code, TWindowFactory factory)
{
    return install(factories(), code, std::move(factory));
}

bool IsWindowRegistered(TWindowCode code)
{
    return factories().count(code) != 0;
}

bool RegisterWindowGuard(TWindowCode code, TWindowCommandGuard guard)
{
    return install(guards(), code, std::move(guard));
}

bool WindowCommandAllowed(TWindowCode code, QWidget* owner)
{
    const auto found = guards().find(code);
    return found == guards().end() || found->second(owner);
}

int OpenWindowByCode(TWindowCode code, QWidget* owner, bool modal, TDBFormFilter* openParams,
                     TIBTransaction* transaction, QWidget** outForm, bool silent)
{
    QPointer<TDBExtForm> handled;
    try {
        for (QObject* component : ownedComponents(owner)) {
            // Untagged components are no windows of the dispatcher.
            if (code == 0 || ComponentTag(component) != code)
                continue;
            bringToFront(component);
            auto* form = qobject_cast<TDBExtForm*>(component);
            if (outForm)
                *outForm = form;
            if (!form)
                return 0;
            if (openParams) {
                handled = form;
                form->SetOpenParams(openParams);
                keepOpenParams(handled, openParams);
            }
            return form->ExecResult;
        }

        const TWindowMode mode = WindowCodeMode(code);
        const auto found = factories().find(code);
        if (mode == TWindowMode::None || found == factories().end())
            return 0;
        const TWindowFactory factory = found->second;
        const bool treatedModal = mode == TWindowMode::Modal || modal;

        TWindowOpenArgs args;
        args.Code = code;
        args.Owner = owner;
        args.Database = AppDataModule ? AppDataModule->AppDatabase : nullptr;
        args.Transaction = transaction;
        args.Modal = treatedModal;
        args.OpenParams = openParams;

        int result = 0;
        for (;;) {
            handled = factory(args);
            if (!handled)
                return 0;
            SetComponentTag(handled, code);
            if (!treatedModal && outForm)
                *outForm = handled;
            result = handled->Execute();
            if (!treatedModal)
                break;
            repaintNow(owner);
            repaintNow(GetMainForm());
            if (!handled)
                break;
            // Closed, it only waits for its deletion: no later call may find it.
            SetComponentTag(handled, 0);
            // Closed to apply a settings reset or a template: shown again at once.
            if (!handled->ClosedByReset)
                break;
        }
        keepOpenParams(handled, openParams);
        return result;
    } catch (const std::exception& error) {
        keepOpenParams(handled, openParams);
        const QString message = ErrorMessage(error);
        if (!message.isEmpty() && !silent)
            ShellMessageBox(owner, message, MB_OK | MB_ICONERROR);
        return wrException;
    } catch (...) {
        keepOpenParams(handled, openParams);
        return wrException;
    }
}

int RecreateWindow(TDBExtForm* form)
{
    if (!form)
        return 0;
    const int code = ComponentTag(form);
    SetComponentTag(form, 0);
    if (QMdiSubWindow* sub = form->MdiSubWindow())
        sub->hide();
    form->hide();
    QWidget* owner = form->OwnerForm();
    repaintNow(owner);
    return OpenWindowByCode(TWindowCode(code), owner, form->Modal, form->OpenParams, form->Transaction,
                            nullptr, false);
}

namespace {
TDataExportSettingsDialog& dataExportSettingsDialog()
{
    static TDataExportSettingsDialog dialog;
    return dialog;
}
} // namespace

void RegisterDataExportSettingsDialog(TDataExportSettingsDialog dialog)
{
    dataExportSettingsDialog() = std::move(dialog);
}

bool IsDataExportSettingsRegistered()
{
    return bool(dataExportSettingsDialog());
}

void ShowDataExportSettings(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, TDBExtGrid* grid,
                            TQueryTextBuilder buildQueryText, int exportOptions, TQueryParamsFiller setQueryParams)
{
    const TDataExportSettingsDialog& dialog = dataExportSettingsDialog();
    if (!dialog)
        return;
    TDataExportSettingsArgs args;
    args.Owner = owner;
    args.Database = database;
    args.Transaction = transaction;
    args.Grid = grid;
    args.BuildQueryText = std::move(buildQueryText);
    args.ExportOptions = exportOptions;
    args.SetQueryParams = std::move(setQueryParams);
    args.ExportsFolder = TApplicationSettings::GetExportsFolder();
    if (AppDataModule)
        args.ExportResult = [module = QPointer<TAppDataModule>(AppDataModule)](const QString& text) {
            if (module)
                module->IgnoreText(text);
        };
    // A modal data window runs its owner's BeforeAction and AfterAction around its showing.
    if (TDBExtForm* form = dialog(args))
        form->Execute();
    // The owner takes the focus back as a window does: in the control that held it, the list
    // exported, not the window itself, which would leave the list's commands without a list.
    if (owner) {
        QWidget* control = owner->focusWidget();
        (control ? control : owner)->setFocus(Qt::OtherFocusReason);
    }
}

TQueryTextBuilder FormQueryTextBuilder(TDBExtForm* form)
{
    return [form](const QString& fields, TOrderBy orderBy, TQueryKind kind, TFilterConditions conditions, TJoins joins,
                  const QString& extra) { return form->BuildQueryText(fields, orderBy, kind, conditions, joins, extra); };
}

TQueryParamsFiller FormQueryParamsFiller(TDBExtForm* form)
{
    return [form](TIBQuery* query, TQueryKind kind, const Variant& value1, const Variant& value2) {
        form->SetQueryParams(query, kind, value1, value2);
    };
}

void ShowFormGridDataExport(TDBExtForm* form, TDBExtGrid* grid)
{
    if (!form || !grid || !form->ValidateFilters(form->Filters))
        return;
    // The grid's tag names its list among the window's statements.
    ShowDataExportSettings(form, form->Database, nullptr, grid, FormQueryTextBuilder(form), ComponentTag(grid),
                           FormQueryParamsFiller(form));
}
