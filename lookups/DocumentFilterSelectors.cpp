/*
 * Defines, as constants, the conditions that several selection dialogs offer, so that their names
 * and wording agree wherever they are used. A flexible selector is described by texts alone, while
 * a hard one also names a database view with its key and name columns, from which the values are
 * picked. The dialogs only read these definitions. The one function builds the group of the
 * originals' two boxes and hands the boxes back through its reference parameters.
 */
#include "lookups/DocumentFilterSelectors.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/FilterBoxControls.h"

namespace {

// Puts every text under one resource group, so the definitions below state only the wording. The
// group name is part of each text's identity and has to stay the same for all of them.
constexpr ResourceString DS(const char* text) { return ResourceString{"DocumentFilterSelectors", text}; }

} // namespace

namespace DocumentFilterSelectors {

// A const object at namespace scope is private to its source unless it was declared extern before.
// The header's declarations give these definitions external linkage, so a new selector needs its
// extern line there too.
const TFlexSelectorDef DocContent{"DocContentSelector", DS(" Стислий зміст документа "),
                                  DS("Відбір за стислим змістом документа"), DS("Стислий зміст"),
                                  DS("Стислий зміст документа"), DS("Формування вибірки за стислим змістом документів")};
const TFlexSelectorDef Affirmations{"AffirmationSelector", DS(" Особи що засвідчили документ "),
                                    DS("Відбір за особами що засвідчили документ"), DS("ПІБ посадової особи"),
                                    DS("ПІБ посадової особи"), DS("Формування вибірки за особами що засвідчили документ")};
// TaskExecutives below carries the same component name, "ExecutiveSelector". The two differ in
// kind, one taking typed text and the other picking from a view, so code that searches by name
// alone cannot tell which it has found.
const TFlexSelectorDef Executives{"ExecutiveSelector", DS(" Особи що підготували документ "),
                                  DS("Відбір за особами що підготували документ"), DS("Виконавець"), DS("ПІБ виконавця"),
                                  DS("Формування вибірки за виконавцями")};
const TFlexSelectorDef Adjustments{"AdjustmentSelector", DS(" Особи що погодили документ "),
                                   DS("Відбір за особами що погодили документ"), DS("ПІБ посадової особи"),
                                   DS("ПІБ посадової особи"), DS("Формування вибірки за особами що погодили документ")};
// The source is a view followed by the alias D, not a bare view name, and has to stay valid where
// a table with an alias is expected. The other hard selectors name their views without an alias.
const THardSelectorDef DocumentTypes{"DocumentTypesSelector", DS(" Типи документів "), DS("Відбір за типами документів"),
                                     "DOCUMENT_TYPES_VIEW D", "ID", "NAME", TStateBox::Unused, 3,
                                     DS("Формування вибірки за типами документів"), 220, 260};
const THardSelectorDef Nomenclature{"NomenclatureSelector", DS(" Номенклатура справ "), DS("Відбір за номенклатурою справ"),
                                    "NOMENCLATURE_OF_AFFAIRS_VIEW", "ID", "NAME", TStateBox::Unused, 3,
                                    DS("Формування вибірки за номенклатурою справ"), 220, 260};

const TFlexSelectorDef TaskContents{"TaskContentSelector", DS(" Зміст доручення "), DS("Відбір за змістом доручень"),
                                    DS("Зміст"), DS("Зміст доручення"), DS("Формування вибірки за змістом доручень")};
// Managers and curators are picked from the same view by the same columns and differ only in name
// and wording. A change to that view's columns therefore concerns both definitions.
const THardSelectorDef TaskManagers{"ManagerSelector", DS(" Керівники "), DS("Відбір за керівниками"), "CITIZEN_PICKUPS_VIEW",
                                    "ID", "NAME", TStateBox::Passive, 3, DS("Формування вибірки за керівниками доручень"), 224, 240};
const THardSelectorDef TaskCurators{"CuratorSelector", DS(" Куратори "), DS("Відбір за кураторами"), "CITIZEN_PICKUPS_VIEW",
                                    "ID", "NAME", TStateBox::Passive, 3, DS("Формування вибірки за кураторами доручень"), 224, 240};
// Executives come from EXECUTIVES_VIEW, not from the view of managers and curators, so an ID
// chosen here is a key of that view and has to be matched against it.
const THardSelectorDef TaskExecutives{"ExecutiveSelector", DS(" Виконавці "), DS("Відбір за виконавцями"), "EXECUTIVES_VIEW",
                                      "ID", "NAME", TStateBox::Passive, 3, DS("Формування вибірки за виконавцями по доручень"), 224, 240};
// This view has its own column names, OBTAIN_TYPE_ID and OBTAIN_TYPE_NAME, where the other hard
// selectors use ID and NAME. It is also the only one here with TStateBox::None.
const THardSelectorDef ObtainingTypes{"ObtainingTypesSelector", DS(" Варіанти надходження "),
                                      DS("Відбір за варіантами надходження документів"), "OBTAINING_TYPES_VIEW",
                                      "OBTAIN_TYPE_ID", "OBTAIN_TYPE_NAME", TStateBox::None, 2,
                                      DS("Формування вибірки за варіантами надходження документів"), 221, 210};
const TFlexSelectorDef IncomingCorrespondents{"CorrespondentSelector", DS(" Кореспонденти  "), DS("Відбір за кореспондентами"),
                                              DS("Кореспондент"), DS("Кореспондент"),
                                              DS("Формування вибірки за кореспондентами")};
const TFlexSelectorDef IncomingAddresses{"AddressSelector", DS(" Адреси кореспондентів "),
                                         DS("Відбір за адресами кореспондентів"), DS("Адреси"), DS(""),
                                         DS("Формування вибірки за адресами кореспондентів")};
const TFlexSelectorDef IncomingDirectTo{"DirectToSelector", DS(" Документ адресований "), DS("Відбір за адресатами документа"),
                                        DS("ПІБ посадової особи"), DS("ПІБ посадової особи"),
                                        DS("Формування вибірки за адресатами документів")};
// Has the component name of DocContent but is a separate object, so a change of wording in one
// does not reach the other.
const TFlexSelectorDef IncomingDocContent{"DocContentSelector", DS(" Стислий зміст документа  "),
                                          DS("Відбір за стислим змістом документа"), DS("Стислий зміст"),
                                          DS("Стислий зміст документа"),
                                          DS("Формування вибірки за стислим змістом документів")};

} // namespace DocumentFilterSelectors

// The group's name is the caller's, while the two boxes always have the same names; a dialog with
// two such groups has to reach the boxes through the pointers or through their group. Both
// pointers are set by the time the group is returned, so the caller can use them at once.
TLazyGroupBox* MakeOriginalsGroup(QWidget* parent, const char* name, TLazyCheckBox*& exists, TLazyCheckBox*& notExists)
{
    TLazyGroupBox* group = MakeFilterGroup(parent, name, DS("Оригнали"), DS("Відбір за наявністю оригіналів"));
    exists = AddFilterCheck(group, "OriginalsExistsBox", DS("Є"));
    notExists = AddFilterCheck(group, "OriginalsNotExistsBox", DS("Нема"));
    return group;
}
