/*
 * Turns rows of constant tables into ready selectors. A caller finds a row by name or walks the
 * spans, then passes it with a selector to ConfigureHardSelector or ConfigureFlexSelector, both of
 * which start with describeSelector for the parts the two kinds share. The columns come later and
 * separately: the row's Layout picks an entry of kLayouts, and SetSelectorColumn applies it to one
 * column at a time. The tables are constant and nothing here keeps state, so calls do not affect
 * one another except through the selector, column or grid they are given.
 */
#include "appeals/register/ComplExtendedFilterSelectors.h"

#include "appeals/register/Cefsr.h"
#include "filters/Fsr.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/Dbmsr.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "framework/pickers/HardMultiSelector.h"
#include "lookups/Lusr.h"
#include "lookups/SelectorColumns.h"
#include "lookups/Shsr.h"
#include "shell/ApplicationSettings.h"
#include "shell/Csr.h"

#include <QWidget>

#include <cstring>
#include <stdexcept>

namespace rz::complfilter {

namespace {

using K = TSelectorColumnKind;

// Builds a text of the "Cefsr" group. The texts borrowed from Csr, Fsr, Lusr and Shsr further down
// are not made here but pointed to.
constexpr ResourceString S(const char* text) { return ResourceString{"Cefsr", text}; }
const ResourceString kNoHint = S("");
const ResourceString kOther = S("Інше");
const ResourceString kGuiltyCuratorsOnly = S("Тільки по винних кураторах");
const ResourceString kPassiveRows = S("Включаючи пасивні");

// The help topic of every handbook selector's dialog.
// Design width of the state column, and the code and manager columns' own widths.
constexpr int kStateWidth = 19;
// Stands in when a layout gives a code column no width of its own: the AdminUnits code column
// becomes 45 wide, while AddCQClassify asks for 60 and gets it.
constexpr int kCodeWidth = 45;
constexpr int kManagerWidth = 100;

// Names the kind alone, because SetSelectorColumn takes neither field, width nor texts from the
// entry of a state column.
constexpr TSelectorColumnDef State() { return {K::State}; }
constexpr TSelectorColumnDef Code(const char* field, const ResourceString* hint, int width = 0)
{
    // The nullptr is the title: SetSelectorColumn does not read one for a code column. A width
    // left at 0 means kCodeWidth.
    return {K::Code, field, width, false, nullptr, hint};
}
constexpr TSelectorColumnDef Name(const char* field, int width, const ResourceString* title,
                                   const ResourceString* hint, bool fit = false)
{
    // Unlike a code column, a name column has no fallback width, so the width is a required
    // argument and is handed on even if it is 0. Passing fit as true affects the whole grid and
    // not just this column.
    return {K::Name, field, width, fit, title, hint};
}
constexpr TSelectorColumnDef Manager() { return {K::Manager}; }

// The rows must stand in the order of the TSelectorLayout enumerators, since SelectorColumnLayout
// uses the enumerator's number as the index; a row put in the wrong place gives a selector another
// one's columns without an error. A layout has four slots, and those not listed default to the
// kind None, which leaves the column alone. Titles and hints are kept as addresses, so their text
// is not read until a column is set up.
const TSelectorColumnLayout kLayouts[] = {
    // DeclarantCategories
    {State(), Name("CATEGORY_FULL_NAME", 100, &Csr::_strNameCH, &Shsr::_strDeclarantCategoriesFNCHH, true)},
    // AdminUnits
    {State(), Code("CODE", &Cefsr::_strAdminUnitCodeCHH),
     Name("NAME", 208, &Csr::_strNameCH, &Lusr::_strAdminUnitNameCHH)},
    // Official
    {State(), Code("CODE", &Fsr::_strOfficialCodeCHH),
     Name("NAME", 199, &Cefsr::_strOfficialNameCH, &Fsr::_strOfficialNameCHH)},
    // HighOrganization
    {State(), Code("CODE", &Cefsr::_strCorrespondentsCodeCHH),
     Name("NAME", 209, &Csr::_strFullNameCH, &Fsr::_strCorrespondentNCHH), Manager()},
    // Questions
    {State(), Code("CODE", &Fsr::_strQuestionCodeCHH),
     Name("NAME", 239, &Cefsr::_strQuestionNameCH, &Fsr::_strQuestionContentCHH)},
    // Executive
    {State(), Code("CODE", &Fsr::_strExecutiveCodeCHH),
     Name("NAME", 199, &Csr::_strNameCH, &Fsr::_strExecutiveNameCHH)},
    // DeclarantSocialStatus
    {State(), Name("SOCIAL_STATUS_NAME", 100, &Csr::_strNameCH, &Shsr::_strSocialStatusNCHH, true)},
    // ObtainingTypes
    {Code("OBTAIN_TYPE_CODE", &Lusr::_strObtainTypeCodeCHH),
     Name("OBTAIN_TYPE_NAME", 180, &Csr::_strNameCH, &Lusr::_strObtainTypeNameCHH)},
    // AddComplClassify
    {Code("CODE", &Shsr::_strAddClassifyCategoryCodeCHH),
     Name("NAME", 230, &Csr::_strNameCH, &Shsr::_strAddClassifyCategoryNCHH)},
    // AddCQClassify
    {Code("CODE", &Shsr::_strAddClassifyCategoryCodeCHH, 60),
     Name("NAME", 239, &Csr::_strNameCH, &Shsr::_strAddClassifyCategoryNCHH)},
    // ControlType
    {Code("COMPL_CONTROL_TYPE_CODE", &Shsr::_strComplControlTypeCCHH),
     Name("COMPL_CONTROL_TYPE_NAME", 239, &Csr::_strNameCH, &Shsr::_strComplControlTypeNCHH)},
    // ConsiderationResult
    {Code("CONSIDERATION_RESULT_CODE", &Shsr::_strConsiderationResultCCHH),
     Name("CONSIDERATION_RESULT_NAME", 239, &Csr::_strNameCH, &Shsr::_strConsiderationResultNCHH)},
};

using L = TSelectorLayout;

// Each row is filled by position in the order of THardSelectorConfig's fields, and neighbours of
// one type can be swapped without the compiler noticing. Two rules tie a row to its layout:
// DisplayedFieldsCount equals the number of columns listed there, and PassiveRows is true exactly
// where the layout begins with a state column. HighOrganization, for example, lists state, code,
// name and manager, so it has 4 and true. DirectedTo, Manager and Curator share one settings key,
// and so one stored set of dialog settings.
const THardSelectorConfig kHardSelectors[] = {
    {"DeclarantCategoriesSelector", fpComplaints, S(" Категорії заявників "), S("Відбір за категоріями заявників"),
     "DECLARANT_CATEGORIES_VIEW", "DECLARANT_CATEGORY_ID", "CATEGORY_FULL_NAME", true, 2, kOther, kNoHint,
     S("Формування вибірки за категоріями заявників"), 240, 221, L::DeclarantCategories,
     "MultiSelectors\\DeclarantCategories"},
    {"DeclarantSocialStatusSelector", fpComplaints, S(" Соціальний статус заявників "),
     S("Відбір за соціальним статусом заявників"), "DECLARANT_SOCIAL_STATUSES_VIEW", "DECLARANT_SOCIAL_STATUS_ID",
     "SOCIAL_STATUS_NAME", true, 2, kOther, kNoHint, S("Формування вибірки за соціальним станом заявників"), 240,
     221, L::DeclarantSocialStatus, "MultiSelectors\\DeclarantSocialStatuses"},
    {"AdminUnitsSelector", fpComplaints, S(" Адмінистративні одиниці "), S("Відбір за адміністративними одиницями"),
     "ADMINISTRATIVE_UNITS_VIEW", "ID", "NAME", true, 3, kOther, kNoHint,
     S("Формування вибірки за адмінистративними одиницями"), 240, 224, L::AdminUnits, "MultiSelectors\\AdminUnits"},
    {"DirectedToSelector", fpComplaints, S(" Адресоване "),
     S("Відбір за посадовими особами, до яких адресоване звернення"), "CITIZEN_PICKUPS_VIEW", "ID", "NAME", true, 3,
     kOther, kNoHint, S("Формування вибірки за особами, на яких адресоване звертання"), 240, 224, L::Official,
     "MultiSelectors\\CitizenPickups"},
    {"HighOrganizationSelector", fpComplaints, S(" Кореспонденти "),
     S("Відбір за кореспондентами, від яких надійшло звернення"), "HIGHER_ORGANIZATIONS_VIEW", "ID",
     "NAME;OFFICIAL_SHORT_NAME", true, 4, S("Безпосередньо"), S("Безпосередньо з вказаних організацій"),
     S("Формування вибірки за кореспондентами"), 250, 224, L::HighOrganization, "MultiSelectors\\Correspondents"},
    {"ObtainingTypesSelector", fpComplaints, S(" Варіанти надходження "),
     S("Відбір за варіантами надходження звернень"), "OBTAINING_TYPES_VIEW", "OBTAIN_TYPE_ID", "OBTAIN_TYPE_NAME",
     false, 2, kOther, kNoHint, S("Формування вибірки за варіантами надходження звернень"), 210, 221,
     L::ObtainingTypes, "MultiSelectors\\ObtainingTypes"},
    {"AddComplClassifySelector", fpComplaints, S(" Додаткова класифікація "),
     S("Відбір за додатковою класифікацією звернень"), "ADD_COMPL_CLASSIFY_VIEW", "ADD_COMPL_CLASSIFY_ID", "NAME",
     false, 2, kOther, kNoHint, S("Формування вибірки за додатковою класифікацією звернень"), 240, 221,
     L::AddComplClassify, "MultiSelectors\\AddComplClassify"},
    {"AddCQClassifySelector", fpQuestions, S(" Додаткова класифікація "),
     S("Відбір за додатковою класифікацією питань"), "ADD_CQ_CLASSIFY_VIEW", "ADD_CQ_CLASSIFY_ID", "NAME", false, 2,
     kOther, kNoHint, S("Формування вибірки за додатковою класифікацією порушених питань"), 280, 224,
     L::AddCQClassify, "MultiSelectors\\AddCQClassify"},
    {"QuestionsSelector", fpQuestions, S(" Базові питання "), S("Відбір по базових питаннях"), "QUESTIONS_VIEW", "ID",
     "NAME", true, 3, kOther, kNoHint, S("Формування вибірки за базовими питаннями"), 280, 224, L::Questions,
     "MultiSelectors\\BaseQuestions"},
    {"ControlTypeSelector", fpQuestions, S(" Перевірка та розгляд "), S("Відбір за варіантами перевірки та розгляду"),
     "COMPL_CONTROL_TYPES_VIEW", "COMPL_CONTROL_TYPE_ID", "COMPL_CONTROL_TYPE_NAME", false, 2, kOther, kNoHint,
     S("Формування вибірки за варіантами перевірки та розгляду"), 280, 224, L::ControlType,
     "MultiSelectors\\ComplControlTypes"},
    {"ConsiderationResultSelector", fpQuestions, S(" Результати розгляду "),
     S("Відбір за результатами розгляду питань"), "CONSIDERATION_RESULTS_VIEW", "CONSIDERATION_RESULT_ID",
     "CONSIDERATION_RESULT_NAME", false, 2, S("Остаточні"), kNoHint,
     S("Формування вибірки за результатами розгляду звернень"), 280, 224, L::ConsiderationResult,
     "MultiSelectors\\ConsiderationResults"},
    {"ManagerSelector", fpTasks, S(" Керівники "), S("Відбір за керівниками"), "CITIZEN_PICKUPS_VIEW", "ID", "NAME",
     true, 3, kOther, kGuiltyCuratorsOnly, S("Формування вибірки за керівниками доручень"), 240, 224, L::Official,
     "MultiSelectors\\CitizenPickups"},
    {"CuratorSelector", fpTasks, S(" Куратори "), S("Відбір за кураторами"), "CITIZEN_PICKUPS_VIEW", "ID", "NAME",
     true, 3, kOther, kGuiltyCuratorsOnly, S("Формування вибірки за кураторами доручень"), 240, 224, L::Official,
     "MultiSelectors\\CitizenPickups"},
    {"ExecutiveSelector", fpTasks, S(" Виконавці "), S("Відбір за виконавцями"), "EXECUTIVES_VIEW", "ID", "NAME", true,
     3, kOther, kNoHint, S("Формування вибірки за виконавцями по доручень"), 240, 224, L::Executive,
     "MultiSelectors\\Executives"},
};

// These rows name no table, key or layout, because their selectors hold typed texts instead of
// handbook rows. AdditionalInfoSelector is the one row with Visible false: it is configured like
// the others and then hidden.
const TFlexSelectorConfig kFlexSelectors[] = {
    {"DeclarantNamesSelector", fpComplaints, S(" ПІБ чи назва заявників "), S("Відбір за заявниками"),
     S("ПІБ чи назва заявників"), kNoHint, S("Формування вибірки за ПІБ чи назвою заявників"), 265, 264, true},
    {"AddressSelector", fpComplaints, S(" Адреси "), S("Відбір за адресами заявників"), S("Адреси"), kNoHint,
     S("Формування вибірки за адресами заявників"), 265, 264, true},
    {"AdditionalInfoSelector", fpComplaints, S(" Додаткова інформація "), S("Відбір за змістом додаткової інформації"),
     S("Додаткова інформація"), kNoHint, S("Формування вибірки за додатковою інформацією"), 265, 264, false},
    {"QuestionContentSelector", fpQuestions, S(" Зміст питань "), S("Відбір за змістом питань"), S("Зміст питання"),
     kNoHint, S("Формування вибірки за змістом питань"), 350, 264, true},
    {"ConsiderationContentsSelector", fpQuestions, S(" Зміст результатів розгляду "),
     S("Відбір за змістом результатів розгляду"), S("Зміст результатів розгляду"), kNoHint,
     S("Формування вибірки за змістом результатів розгляду"), 350, 264, true},
    {"TaskContentSelector", fpTasks, S(" Зміст доручення "), S("Відбір за змістом доручень"), S("Зміст"),
     S("Зміст доручення"), S("Формування вибірки за змістом доручень"), 265, 264, true},
};

} // namespace

const TSelectorColumnLayout& SelectorColumnLayout(TSelectorLayout layout)
{
    // The index is not checked, so the argument has to be one of the enumerators. The reference
    // points into a static table and stays valid for the life of the program.
    return kLayouts[static_cast<int>(layout)];
}

// Finds the entry for the index and sets the column by its kind. Field names, titles and hints
// come from the entry or are fixed for the kind, and each width passes through scale on its way to
// the column.
void SetSelectorColumn(TSelectorLayout layout, int index, TDBExtGridColumn* column,
                       const std::function<int(int)>& scale)
{
    const TSelectorColumnLayout& columns = SelectorColumnLayout(layout);
    // The size is four for every layout, so an index of 4 or more stops here, while a lower one
    // beyond the listed columns goes on and ends in the None case.
    if (!column || index < 0 || index >= int(columns.size()))
        return;
    const TSelectorColumnDef& entry = columns[std::size_t(index)];
    // An empty function is accepted and means no scaling: 45 stays 45. Calling it unchecked would
    // throw std::bad_function_call.
    const auto scaled = [&scale](int value) { return scale ? scale(value) : value; };
    switch (entry.Kind) {
    case K::None:
        return;
    case K::State:
        StateColumn(column, scaled(kStateWidth));
        return;
    case K::Code:
        // A missing hint becomes an empty string, and a width of 0 becomes kCodeWidth before
        // scaling, so the fallback is scaled like a given width.
        CodeColumn(column, entry.FieldName, entry.Hint ? entry.Hint->toString() : QString(),
                   scaled(entry.Width > 0 ? entry.Width : kCodeWidth));
        return;
    case K::Name:
        NameColumn(column, entry.FieldName, entry.Title ? entry.Title->toString() : QString(),
                   entry.Hint ? entry.Hint->toString() : QString(), scaled(entry.Width));
        // Fitting is a property of the grid, reached through the column's collection; a column
        // that does not belong to a grid yet skips this step. The declarant category and social
        // status layouts ask for it, each having a name column 100 wide beside the state column.
        if (entry.FitGrid && column->Collection() && column->Collection()->Grid())
            column->Collection()->Grid()->SetAutoFitColWidths(true);
        return;
    case K::Manager:
        // Used by the HighOrganization layout alone. The properties are set one by one here
        // because the entry carries nothing but the kind. The field is also the second of that
        // selector's search fields, so a row may be found by a value whose column is hidden at
        // first.
        column->SetCanBeHide(true);
        column->SetVisible(false);
        column->FieldName = QStringLiteral("OFFICIAL_SHORT_NAME");
        column->SetWidth(scaled(kManagerWidth));
        column->Title.Caption = Cefsr::_strExecutiveOfficialCH;
        column->Title.Hint = Cefsr::_strExecutiveOfficialCHH;
        column->AutoFitColWidth = false;
        return;
    }
}

// The spans look straight into the static tables: nothing is copied, and references to the rows
// may be kept.
std::span<const THardSelectorConfig> HardSelectorConfigs() { return kHardSelectors; }
std::span<const TFlexSelectorConfig> FlexSelectorConfigs() { return kFlexSelectors; }

// Compares the names letter by letter, case included, and returns the first match, so names must
// stay unique within the table. An unknown name throws std::out_of_range instead of giving a null
// result; the name itself must not be null, because strcmp reads it.
const THardSelectorConfig& HardSelectorConfig(const char* name)
{
    for (const THardSelectorConfig& config : kHardSelectors)
        if (std::strcmp(config.Name, name) == 0)
            return config;
    throw std::out_of_range(name);
}

// Searches the text-list table alone, so the name of a handbook selector throws here, just as one
// of these names throws in HardSelectorConfig.
const TFlexSelectorConfig& FlexSelectorConfig(const char* name)
{
    for (const TFlexSelectorConfig& config : kFlexSelectors)
        if (std::strcmp(config.Name, name) == 0)
            return config;
    throw std::out_of_range(name);
}

namespace {

// What a selector of either kind takes from its row alike: its name, title and hint, the captions
// of the boxes both kinds hold, and its dialog's header and size, without an icon.
template <class Selector, class Config> void describeSelector(Selector* selector, const Config& config)
{
    // The object name is the same string the row is looked up by, so a selector can be led back to
    // its row through its objectName.
    selector->setObjectName(QString::fromLatin1(config.Name));
    selector->setTitle(config.Caption);
    selector->setToolTip(config.Hint);
    selector->SelectorBox()->SetCaption(Dbmsr::_strItemsList);
    selector->EmptyBox()->SetCaption(Dbmsr::_strItemsEmpty);
    selector->AllBox()->SetCaption(Dbmsr::_strItemsAll);
    selector->ExcludeBox()->SetCaption(Dbmsr::_strItemsExclude);
    // Bound as a reference to the part of the settings that both kinds of selector share, so one
    // template can fill it. A copy would lose the values at the end of the function.
    TSelectorDialogSettings& s = selector->Settings();
    s.IconIndex = -1;
    s.WindowHeader = config.WindowHeader;
    s.SetSelWinowWidth(config.DialogWidth);
    s.SetSelWinowHeight(config.DialogHeight);
}

} // namespace

void ConfigureHardSelector(THardMultiSelector* selector, const THardSelectorConfig& config)
{
    // Comes first because it gives the parts common to both kinds; the lines below add the box for
    // other items and the source of the list.
    describeSelector(selector, config);
    selector->OtherBox()->SetCaption(config.OtherCaption);
    // Converted once, because the text is both tested and used. The correspondents, managers and
    // curators have a hint here; the other selectors leave the box's hint settings untouched.
    const QString otherHint = config.OtherHint;
    if (!otherHint.isEmpty()) {
        selector->OtherBox()->SetShowHint(true);
        selector->OtherBox()->SetHint(otherHint);
    }
    selector->SetShowEmptyCheckBox(true);
    selector->SetShowOtherCheckBox(true);

    THardMultiSelectorSettings& s = selector->Settings();
    s.TableName = QString::fromLatin1(config.TableName);
    s.IdFieldName = QString::fromLatin1(config.IdFieldName);
    // May hold several names separated by semicolons, as in the correspondents'
    // "NAME;OFFICIAL_SHORT_NAME".
    s.SearchFieldName = QString::fromLatin1(config.SearchFieldName);
    s.DisplayedFieldsCount = config.DisplayedFieldsCount;
    s.CanSorted = true;
    // For a handbook without passive rows the state field and its box keep the defaults of the
    // selector, and its layout has no state column to match.
    if (config.PassiveRows) {
        s.StateFieldName = QStringLiteral("DONT_USE");
        s.ShowStateBox = true;
        s.StateBoxCaption = kPassiveRows;
    }
}

void ConfigureFlexSelector(TFlexMultiSelector* selector, const TFlexSelectorConfig& config)
{
    // Does the shared part first, as for the handbook selectors. What differs is the box offered
    // beside the one for empty values: all items here, other items there.
    describeSelector(selector, config);
    selector->AsLikeBox()->SetCaption(Dbmsr::_strItemsLike);
    selector->SetShowEmptyCheckBox(true);
    selector->SetShowAllCheckBox(true);

    TFlexMultiSelectorSettings& s = selector->Settings();
    s.ColumnHeader = config.ColumnHeader;
    s.ColumnHint = config.ColumnHint;
    // Asks for trimming on both sides, so blanks around a typed text do not count in the
    // comparison.
    s.Triming = TSqlTrimMode::Both;
    // Left to the end, when the selector is complete. Qt shows a widget without a parent as a
    // window of its own at this call, so a visible selector should already sit in its page.
    selector->setVisible(config.Visible);
}

QString SelectorSettingsPath(const char* settingsKey, bool forSaving)
{
    // The second argument has the opposite sense of forSaving: a path for saving passes false, a
    // path for loading passes true.
    return GetApplicationSettings().GetWindowSettingsPath(QString::fromLatin1(settingsKey), !forSaving);
}

} // namespace rz::complfilter
