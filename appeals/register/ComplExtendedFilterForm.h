/*
 * Shows and edits the extended conditions of a TComplexCQFilter in a tabbed dialog, with a sheet,
 * a group box and a command for each of its three subjects. The controls are public pointers that
 * start null, and the private build methods stand apart from the binding of handlers and the focus
 * order. Many narrow handlers, one for each selector or edit, sit in front of a few private
 * helpers that take the varying part as an argument. The filter pointer the controls work on,
 * filter_, comes from the base class, and the hooks that validate, apply and clear override that
 * base.
 */
#pragma once
// The dialog "Формування розширеної вибірки звернень": the extended part of an appeals filter
// (a TComplexCQFilter) on three pages, the conditions on the appeal, on its questions and on
// the tasks given on it. It builds no SQL; the copy it works on, its pages' checks and its
// buttons are those of every extended selection, "Очистити" clearing the current page's part.
#include "appeals/register/ComplExtendedFilterSelectors.h"
#include "filters/Localfilters.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/grid/DBExtFwd.h"
#include "framework/pickers/HardMultiSelector.h"
#include "lookups/ExtendedFilterDialog.h"
#include "tasks/registers/TaskConditionControls.h"

#include <QList>

#include <cstdint>

// Used only through pointers here, so declarations are enough; code that calls members of these
// widgets needs their full headers.
class QCheckBox;
class QLabel;
class QTabWidget;
class QWidget;
class TFlexMultiSelector;
class THardMultiSelector;

// Qt's moc needs the QObject-derived base to come first in the list, so TTaskConditionControls has
// to stay second and must not itself derive from QObject.
class TComplExtendedFilterForm : public TExtendedFilterDialogOf<TComplexCQFilter>, public TTaskConditionControls {
    Q_OBJECT
public:
    // filter: the caller's object, never owned; both callers pass no transaction.
    TComplExtendedFilterForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                             TDBFormFilter* filter);
    // The override compiles only because a base destructor is virtual, so deleting the dialog
    // through such a base pointer also runs this one.
    ~TComplExtendedFilterForm() override;

    // The working copy the controls show.
    TComplexCQFilter* WorkingFilter() const { return filter_; }

    // The page commands.
    QAction* acRoradozuroSelect = nullptr;
    QAction* acQuestionsSelect = nullptr;
    QAction* acTasksSelect = nullptr;

    // QTabWidget emits currentChanged after the page has already switched, so the veto in
    // FiltersControlChanging has to be asked for before that signal.
    QTabWidget* FiltersControl = nullptr;
    QWidget* RoradozuroFilterSheet = nullptr;
    QWidget* QuestionsFilterSheet = nullptr;
    QWidget* TasksFilterSheet = nullptr;
    TLazyGroupBox* RoradozuroBox = nullptr;
    TLazyGroupBox* ComplQuestionsBox = nullptr;
    TLazyGroupBox* TasksBox = nullptr;

    // Page "Звернення".
    TLazyGroupBox* RoradozurOtateBox = nullptr;
    // These are independent check boxes, not radio buttons: four of them give 16 combinations,
    // from none ticked to all ticked, and code reading them has to cope with each.
    TLazyCheckBox *CSDefinitionBox = nullptr, *CSConsiderationBox = nullptr, *CSAddControlBox = nullptr,
                  *CSClosedBox = nullptr;
    TLazyGroupBox* ComplaintExpiredBox = nullptr;
    TLazyCheckBox *CEYesBox = nullptr, *CENoBox = nullptr;
    TFlexMultiSelector* DeclarantNamesSelector = nullptr;
    THardMultiSelector* DeclarantCategoriesSelector = nullptr;
    THardMultiSelector* DeclarantSocialStatusSelector = nullptr;
    THardMultiSelector* AdminUnitsSelector = nullptr;
    TFlexMultiSelector* AddressSelector = nullptr;
    TLazyGroupBox* ThroughHigherOrgBox = nullptr;
    TLazyCheckBox *THOYesBox = nullptr, *THONoBox = nullptr;
    TLazyGroupBox* TallyBox = nullptr;
    TLazyCheckBox *TallyExistBox = nullptr, *TallyNotExistBox = nullptr;
    TLazyGroupBox* ComplKindBox = nullptr;
    TLazyCheckBox *CKVerbalBox = nullptr, *CKWrittenBox = nullptr, *CKTelegramBox = nullptr;
    TLazyGroupBox* ComplTypeBox = nullptr;
    TLazyCheckBox *CTSingleBox = nullptr, *CTCollectiveBox = nullptr, *CTAnonymousBox = nullptr;
    // A handbook selector like its neighbours, but no column or settings-path handler below bears
    // its name.
    THardMultiSelector* DirectedToSelector = nullptr;
    TLazyGroupBox* ComplModeBox = nullptr;
    TLazyCheckBox *CMPropositionBox = nullptr, *CMDeclarationBox = nullptr, *CMComplaintBox = nullptr,
                  *CMInfoQuestionBox = nullptr;
    THardMultiSelector* HighOrganizationSelector = nullptr;
    TLazyGroupBox* HighControlBox = nullptr;
    TLazyCheckBox *HCExistBox = nullptr, *HCNotExistBox = nullptr;
    THardMultiSelector* ObtainingTypesSelector = nullptr;
    // The TFlexMultiSelector fields have no column or settings-path handlers in this class; those
    // exist for handbook selectors only.
    TFlexMultiSelector* AdditionalInfoSelector = nullptr;
    THardMultiSelector* AddComplClassifySelector = nullptr;
    TLazyGroupBox* DeclarantSexBox = nullptr;
    TLazyCheckBox *SexMaleBox = nullptr, *SexFemaleBox = nullptr, *SexUnknownBox = nullptr;
    TLazyGroupBox* DocOriginalsBox = nullptr;
    TLazyCheckBox *OriginalsExistsBox = nullptr, *OriginalsNotExistsBox = nullptr;

    // Page "Порушені питання".
    TLazyGroupBox* QuestionStateBox = nullptr;
    // The same four suffixes as the CS boxes of the appeal page, but a separate set of controls
    // for the question; mixing the prefixes still compiles, as the types match.
    TLazyCheckBox *QSDefinitionBox = nullptr, *QSConsiderationBox = nullptr, *QSAddControlBox = nullptr,
                  *QSClosedBox = nullptr;
    TLazyGroupBox* QuestionExpiredBox = nullptr;
    TLazyCheckBox *QEYesBox = nullptr, *QENoBox = nullptr;
    THardMultiSelector* AddCQClassifySelector = nullptr;
    THardMultiSelector* QuestionsSelector = nullptr;
    TFlexMultiSelector* QuestionContentSelector = nullptr;
    TLazyGroupBox* RepeatBox = nullptr;
    TLazyCheckBox *InitiallyBox = nullptr, *RepeatedlyBox = nullptr, *ReiteratedBox = nullptr;
    THardMultiSelector* ControlTypeSelector = nullptr;
    THardMultiSelector* ConsiderationResultSelector = nullptr;
    TLazyGroupBox* SelfControlBox = nullptr;
    TLazyCheckBox *SCExistBox = nullptr, *SCNotExistBox = nullptr;
    TLazyGroupBox* ValidityBox = nullptr;
    TLazyCheckBox *ValidityYesBox = nullptr, *ValidityNoBox = nullptr;
    TLazyGroupBox* DirectlyByPersonalReceptionBox = nullptr;
    TLazyCheckBox *DPRYesBox = nullptr, *DPRNoBox = nullptr;
    TFlexMultiSelector* ConsiderationContentsSelector = nullptr;
    QLabel* ExpiredDaysMinLabel = nullptr;
    // The two day limits have their own handlers and are not dates, so the term-based helper
    // dateEditCanSetNextControl does not fit them.
    TLazyEdit* ExpiredDaysMinEdit = nullptr;
    QLabel* ExpiredDaysMaxLabel = nullptr;
    TLazyEdit* ExpiredDaysMaxEdit = nullptr;

    // Page "Доручення": the shared task conditions.

    // The hooks of the base form.
    bool ValidateFilters(TDBFormFilter* filters) override;
    // Returns nothing and so cannot refuse; a condition that should stop the user has to be caught
    // in ValidateFilters, which returns a bool. Both receive the general TDBFormFilter type, not
    // TComplexCQFilter.
    void ApplyFilters(TDBFormFilter* filters) override;

    // Event handlers.
    // Whether the page may change: only when the whole dialog passes its checks.
    void FiltersControlChanging(bool& allowChange);
    // These handlers are ordinary public methods, not declared as slots, so they have to be
    // connected by member pointer or lambda; the string-based SLOT() form would not find them at
    // run time.
    void acRoradozuroSelectExecute();
    void acQuestionsSelectExecute();
    void acTasksSelectExecute();
    // The answer goes back through canSet, not a return value, so the caller's variable already
    // holds a value on entry and keeps it unless the handler assigns one.
    void ExpiredDaysMinEditCanSetNextControl(QObject* sender, bool& canSet);
    void ExpiredDaysMaxEditCanSetNextControl(QObject* sender, bool& canSet);
    // The eight handlers from here to CSStopEdit come in start and stop pairs, one pair for each
    // term. Their edits are not fields of this class, even for the CS pair, whose prefix the
    // appeal page's boxes share.
    void TaskStartEditCanSetNextControl(QObject* sender, bool& canSet);
    void TaskStopEditCanSetNextControl(QObject* sender, bool& canSet);
    void ExecuteStartEditCanSetNextControl(QObject* sender, bool& canSet);
    void ExecuteStopEditCanSetNextControl(QObject* sender, bool& canSet);
    void ExecutedStartEditCanSetNextControl(QObject* sender, bool& canSet);
    void ExecutedStopEditCanSetNextControl(QObject* sender, bool& canSet);
    void CSStartEditCanSetNextControl(QObject* sender, bool& canSet);
    void CSStopEditCanSetNextControl(QObject* sender, bool& canSet);
    // No control enables, disables or fills another.
    void SetElementsState(QObject* sender);

    // Column handlers of the handbook selectors' dialogs.
    void DeclarantCategoriesSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    void AdminUnitsSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    // The official and executive selectors have handlers here but no field in this class, unlike
    // the other ten selectors served by this group.
    void OfficialSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    void HighOrganizationSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    void QuestionsSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    void ExecutiveSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    void DeclarantSocialStatusSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    void ObtainingTypesSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    void AddComplClassifySelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    void AddCQClassifySelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    void ControlTypeSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    void ConsiderationResultSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);

    // Settings-key handlers of the handbook selectors' dialogs.
    void DeclarantCategoriesSelectorGetSettingsPath(QString& path, bool forSaving);
    void AdminUnitsSelectorGetSettingsPath(QString& path, bool forSaving);
    void OfficialSelectorGetSettingsPath(QString& path, bool forSaving);
    void HighOrganizationSelectorGetSettingsPath(QString& path, bool forSaving);
    void ObtainingTypesSelectorGetSettingsPath(QString& path, bool forSaving);
    void AddComplClassifySelectorGetSettingsPath(QString& path, bool forSaving);
    void DeclarantSocialStatusSelectorGetSettingsPath(QString& path, bool forSaving);
    void QuestionsSelectorGetSettingsPath(QString& path, bool forSaving);
    void AddCQClassifySelectorGetSettingsPath(QString& path, bool forSaving);
    void ControlTypeSelectorGetSettingsPath(QString& path, bool forSaving);
    void ConsiderationResultSelectorGetSettingsPath(QString& path, bool forSaving);
    void ExecutiveSelectorGetSettingsPath(QString& path, bool forSaving);

protected:
    // "Очистити" clears the part of the current page: the appeal's, the questions' or the tasks'.
    void ClearConditions(bool all) override;

private:
    // The control pointers are null until created, so the selectors must exist before
    // bindSelectorHandlers uses them, and the controls before setNextControls links them.
    void buildWindow();
    void buildActions();
    void buildComplaintsPage();
    void buildQuestionsPage();
    void buildTasksPage();
    void bindSelectorHandlers();
    void setNextControls();
    // Has no grid parameter, so a layout that should differ between the selector's grids must be
    // chosen by the handler before it calls this.
    void columnSettings(rz::complfilter::TSelectorLayout layout, int index, TDBExtGridColumn* column);
    // One helper serves reading and saving, told apart by forSaving; the selector's name is what
    // separates one dialog's settings from another's.
    void settingsPath(const char* selectorName, QString& path, bool forSaving);
    // Takes the term by non-const reference, so it can change the caller's term; start tells which
    // end the edit stands for, letting one body serve both edits of a pair.
    void dateEditCanSetNextControl(TLazyEdit* edit, TTerm& term, bool start, bool& canSet);
    THardMultiSelector* hardSelector(QWidget* parent, const char* name);
    TFlexMultiSelector* flexSelector(QWidget* parent, const char* name);
};
