/*
 * Holds the texts that the template list and the template editor show, as inline constants with
 * one definition for all files that include them. Texts for a list of types carry their items in
 * one string, parted by line breaks.
 */
#pragma once
// The texts of the form-layout templates: the list of a window's templates and the editor.
#include "platform/ResourceString.h"

inline constexpr ResourceString _strFormTemplateCaption{"FormTemplates", " - шаблони"};
// The letters stand in type order: 0 general, 1 personal, 2 typical.
inline constexpr ResourceString _strFormTemplateTypePL{"FormTemplates", "З\nО\nТ"};
// The full names follow the same order as the letters above and must be kept in step with them.
inline constexpr ResourceString _strFormTemplateTypePLH{"FormTemplates", "Загальний\nОсобистий\nТиповий"};
inline constexpr ResourceString _strFormTemplateAdd{"FormTemplates", "Додавання шаблона"};
inline constexpr ResourceString _strFormTemplateEdit{"FormTemplates", "Редагування шаблона"};
inline constexpr ResourceString _strFormTemplateEM1{"FormTemplates", "Невірна назва шаблона."};
inline constexpr ResourceString _strFormTemplateEM2{"FormTemplates", "Не визначено жодного елемента шаблона."};
inline constexpr ResourceString _strFormTemplateEM3{"FormTemplates", "Шаблон із зазначеною назвою вже існує."};
// The one placeholder takes the whole size, such as 1920x1080.
inline constexpr ResourceString _strFormTemplateEM7{"FormTemplates", "Для розміру робочого стола %1 типовий шаблон вже існує."};
inline constexpr ResourceString _strFormTemplateCM1{"FormTemplates",
                                                    "Шаблон із зазначеною назвою вже існує. Замінити існуючий шаблон?"};
// Width and height are separate placeholders here, so the text needs two arguments.
inline constexpr ResourceString _strFormTemplateCM2{
    "FormTemplates",
    "Шаблон створений для робочого стола з розміром %1x%2 та більше. Ви дійсно бажаєте застосувати цей шаблон?"};
inline constexpr ResourceString _strFormTemplateCM3{"FormTemplates", "Ви бажаєте зберегти поточний шаблон?"};
inline constexpr ResourceString _strFormTemplateDC{"FormTemplates", "Ви дійсно бажаєте видалити обраний шаблон?"};
inline constexpr ResourceString _strFormTemplateMDC{"FormTemplates", "Ви дійсно бажаєте видалити обрані шаблони?"};
