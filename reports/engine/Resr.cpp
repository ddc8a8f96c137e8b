/*
 * Defines the template loading and saving texts under the key "Resr".
 */
#include "reports/engine/Resr.h"

namespace Resr {
// A missing template, an empty one and a failed load have separate texts, so the user can tell
// them apart.
const ResourceString _strNoReportTemplates{"Resr", "Відсутній шаблон звіту."};
const ResourceString _strReportTemplatesIsEmpty{"Resr", "Шаблон звіту порожній."};
const ResourceString _strReportLoadError{"Resr", "Помилка при завантаженні шаблона звіту."};
const ResourceString _strTemplateSaveDirection{"Resr", "Ви бажаєте зберегти шаблон звіту як локальний?"};
const ResourceString _strSaveReportTemplate{"Resr", "Збереження шаблону звіту"};
const ResourceString _strNoLocalTemplateFile{"Resr", "Шаблон цього звіту не має локального файла; його буде збережено в базі даних."};
}
