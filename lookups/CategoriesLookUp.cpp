/*
 * Offers one category tree out of a table of eight, chosen by a numeric code when the look-up is
 * constructed. The constructor copies that table row into the inherited tree structure, captions
 * and settings paths; the not-found message and the node images are read from the row later, by
 * looking the code up again. A code outside the table is tolerated: each place that looks it up
 * tests for null first. A picked row travels the other way, from the query into whichever of two
 * data classes the edit holds.
 */
#include "lookups/CategoriesLookUp.h"

#include "framework/forms/DBExtForm.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/LookUpEditData.h"
#include "framework/pickers/TreeStructure.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "shell/ApplicationSettings.h"
#include "shell/Lookupresultdata.h"

#include <exception>

namespace {

const ResourceString _strCategoriesCB{"CategoriesLookUp", "Включаючи категорії, які не використовуються"};

const ResourceString _strExecutiveCategoriesDFC{"CategoriesLookUp", "Категорії виконавців"};
const ResourceString _strExecutiveCategoriesDBC{"CategoriesLookUp", "Структура категорій виконавців"};
// The %s in this and the other LEM1 strings is a plain marker that NotFound replaces with the
// typed text. It must survive any rewording, or the message no longer shows what was searched for.
const ResourceString _strExecutiveCategoriesLEM1{"CategoriesLookUp", "Категорію виконавців «%s» не знайдено у довіднику."};
const ResourceString _strAccountableOrgCategoriesDFC{"CategoriesLookUp", "Категорії підзвітних установ"};
const ResourceString _strAccountableOrgCategoriesDBC{"CategoriesLookUp", "Структура категорій підзвітних установ"};
const ResourceString _strAccountableOrgCategoriesLEM1{"CategoriesLookUp",
                                                      "Категорію підзвітних установ «%s» не знайдено у довіднику."};
const ResourceString _strCitizenPickupCategoriesDFC{"CategoriesLookUp", "Категорії посадових осіб"};
const ResourceString _strCitizenPickupCategoriesDBC{"CategoriesLookUp", "Структура категорій посадових осіб"};
const ResourceString _strCitizenPickupCategoriesLEM1{"CategoriesLookUp",
                                                     "Категорію посадових осіб «%s» не знайдено у довіднику."};
const ResourceString _strQuestionCategoriesDFC{"CategoriesLookUp", "Категорії базових питань"};
const ResourceString _strQuestionCategoriesDBC{"CategoriesLookUp", "Структура категорій базових питань"};
const ResourceString _strQuestionCategoriesLEM1{"CategoriesLookUp", "Категорію базових питань «%s» не знайдено у довіднику."};
const ResourceString _strAdminUnitCategoriesDFC{"CategoriesLookUp", "Категорії адміністративних одиниць"};
const ResourceString _strAdminUnitCategoriesDBC{"CategoriesLookUp", "Структура категорій адміністративних одиниць"};
const ResourceString _strAdminUnitCategoriesLEM1{"CategoriesLookUp",
                                                 "Категорію адміністративних одиниць «%s» не знайдено у довіднику."};
const ResourceString _strHighOrgCategoriesDFC{"CategoriesLookUp", "Категорії кореспондентів"};
const ResourceString _strHighOrgCategoriesDBC{"CategoriesLookUp", "Структура категорій кореспондентів"};
const ResourceString _strHighOrgCategoriesLEM1{"CategoriesLookUp", "Категорію кореспондентів «%s» не знайдено у довіднику."};
const ResourceString _strDocTypeCategoriesDFC{"CategoriesLookUp", "Категорії документів"};
const ResourceString _strDocTypeCategoriesDBC{"CategoriesLookUp", "Структура категорій документів"};
const ResourceString _strDocTypeCategoriesLEM1{"CategoriesLookUp", "Категорію документів «%s» не знайдено у довіднику."};
const ResourceString _strNomAffairCategoriesDFC{"CategoriesLookUp", "Категорії справ за номенклатурою"};
const ResourceString _strNomAffairCategoriesDBC{"CategoriesLookUp", "Структура категорій справ"};
const ResourceString _strNomAffairCategoriesLEM1{"CategoriesLookUp", "Категорію справ «%s» не знайдено у довіднику."};

// What a kind of category tree is.
struct TCategoryKind {
    // The search key of findKind. It has to be unique in kKinds, because the first match wins.
    std::int32_t Code;
    const char* Table;
    std::int32_t RootId;
    // The three string pointers refer to constants of this file, which live as long as the
    // program, so nothing here is owned or freed.
    const ResourceString* Caption;
    const ResourceString* TreeCaption;
    const char* SettingsKey;
    const ResourceString* NotFound;
    // Both images are indexes into DefaultFormSettings.ImageList, the list the constructor assigns
    // to Images.
    int UsedImage;
    int UnusedImage;
};

// Rows are filled by position, so a field added to TCategoryKind must be added at the same place
// in each row. For example, code 0xF004 gives QUESTION_CATEGORIES_VIEW with root 5 and images 28
// and 29. The view, root and first image of each row also stand in the kinds of
// CategoryLookUps.cpp and have to be changed in both places.
const TCategoryKind kKinds[] = {
    {0xF001, "SELF_EXECUTIVE_CATEGORIES_VIEW", 2, &_strExecutiveCategoriesDFC, &_strExecutiveCategoriesDBC,
     "ExecutiveCategories", &_strExecutiveCategoriesLEM1, 26, 27},
    {0xF002, "CHILD_EXECUTIVE_CATEGORIES_VIEW", 3, &_strAccountableOrgCategoriesDFC, &_strAccountableOrgCategoriesDBC,
     "AccountableOrgCategories", &_strAccountableOrgCategoriesLEM1, 36, 37},
    {0xF003, "CITIZEN_PICKUP_CATEGORIES_VIEW", 1, &_strCitizenPickupCategoriesDFC, &_strCitizenPickupCategoriesDBC,
     "CitizenPickupCategories", &_strCitizenPickupCategoriesLEM1, 24, 25},
    {0xF004, "QUESTION_CATEGORIES_VIEW", 5, &_strQuestionCategoriesDFC, &_strQuestionCategoriesDBC,
     "QuestionCategories", &_strQuestionCategoriesLEM1, 28, 29},
    {0xF014, "ADMIN_UNIT_CATEGORIES_VIEW", 4, &_strAdminUnitCategoriesDFC, &_strAdminUnitCategoriesDBC,
     "AdminUnitCategories", &_strAdminUnitCategoriesLEM1, 46, 47},
    {0xF016, "HIGH_ORG_CATEGORIES_VIEW", 6, &_strHighOrgCategoriesDFC, &_strHighOrgCategoriesDBC, "HighOrgCategories",
     &_strHighOrgCategoriesLEM1, 49, 50},
    {0xF01D, "DOC_TYPES_CATEGORIES_VIEW", 7, &_strDocTypeCategoriesDFC, &_strDocTypeCategoriesDBC, "DocTypeCategories",
     &_strDocTypeCategoriesLEM1, 53, 54},
    {0xF024, "NOM_OF_AFFAIR_CATEGORIES_VIEW", 8, &_strNomAffairCategoriesDFC, &_strNomAffairCategoriesDBC,
     "NomOfAffairCategories", &_strNomAffairCategoriesLEM1, 58, 59},
};

// Scans the table from the top. The result points into the constant table, so it can be kept
// without copying.
const TCategoryKind* findKind(std::int32_t code)
{
    for (const TCategoryKind& kind : kKinds)
        if (kind.Code == code)
            return &kind;
    return nullptr;
}

} // namespace

TCategoriesLookUp::TCategoriesLookUp(std::int32_t kind, TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TCustomTreeLookUp(ownerForm, database, edit, nullptr), Kind(kind)
{
    HasStateFilter = true;
    TTreeStructure& s = *TreeStructure();
    // The common description of category trees is applied first; the calls after it, including the
    // table and root below, set what is particular to this look-up.
    rz::pickers::DescribeCategoryTree(s);
    s.SetShowRoot(true);
    s.SetState(Variant(0));
    StateFilterCaption = _strCategoriesCB;

    QString key;
    // With an unknown code the table, root and both captions are left as they were, and the
    // settings key stays empty.
    if (const TCategoryKind* k = findKind(Kind)) {
        s.SetTable(QString::fromLatin1(k->Table));
        s.SetRootId(Variant(k->RootId));
        FormCaption = *k->Caption;
        TreeCaption = *k->TreeCaption;
        key = QString::fromLatin1(k->SettingsKey);
    }
    // Code 0xF001 gives the name Lookups\ExecutiveCategories. Both paths are made from this one
    // name and differ only in the flag passed.
    const QString name = QStringLiteral("Lookups\\") + key;
    SettingsPath = GetApplicationSettings().GetWindowSettingsPath(name, true);
    SaveSettingsPath = GetApplicationSettings().GetWindowSettingsPath(name, false);
    Images = DefaultFormSettings.ImageList;
}

TCategoriesLookUp::~TCategoriesLookUp() = default;

bool TCategoriesLookUp::SelectRecord(TIBQuery* dataSet)
{
    // A dynamic_cast of a null pointer gives null, so missing data and data of a foreign class end
    // in the same test below. At most one of the two pointers is set.
    auto* values = dynamic_cast<TVariantLookUpData*>(Data);
    auto* text = values ? nullptr : dynamic_cast<TTextLUData*>(Data);
    if (!dataSet || (!values && !text))
        return false;
    Variant key, name;
    try {
        // Both are read before either is written: a row that cannot be read leaves the data as it was.
        key = dataSet->FieldByName(QStringLiteral("CATEGORY_ID")).Value();
        name = dataSet->FieldByName(QStringLiteral("CATEGORY_NAME")).Value();
    } catch (const std::exception&) {
        // A missing column or a failed read becomes a plain refusal here, so the caller sees false
        // and no exception.
        return false;
    }
    if (values) {
        values->Key = key;
        values->SetValue(0, name);
    } else {
        // This class keeps its text as a string, so the name is converted, while the value list
        // takes the Variant as it is.
        text->Key = key;
        text->Text = name.ToString();
    }
    return true;
}

void TCategoriesLookUp::NotFound()
{
    // Missing data counts as having no value. An edit that may stay empty gets no message at all.
    if ((Data && Data->HasValue()) || !DataNeeded)
        return;
    const TCategoryKind* kind = findKind(Kind);
    // The replacement works on a copy, so the resource keeps its marker for the next call. An
    // unknown code leads to a box with an empty message.
    const QString message = kind ? QString(*kind->NotFound).replace(QStringLiteral("%s"), SearchText) : QString();
    ShowMessageBox(OwnerForm, message, MB_ICONERROR | MB_OK);
}

void TCategoriesLookUp::BuildNode(TDBTreeNode* node, TIBQuery* dataSet)
{
    // A node is left without image changes when the kind is unknown or either argument is null.
    const TCategoryKind* kind = findKind(Kind);
    if (!kind || !node || !dataSet)
        return;
    const bool inUse = dataSet->FieldByName(QStringLiteral("DONT_USE")).AsInteger() == 0;
    node->SetImageIndex(inUse ? kind->UsedImage : kind->UnusedImage);
    // The selected image repeats the normal one, so a node keeps its in-use or not-in-use picture
    // while it is selected.
    node->SetSelectedIndex(node->ImageIndex());
}
