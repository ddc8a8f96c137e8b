#pragma once
// Texts of the report engine: the results of loading a template and the saving of templates.
#include "platform/ResourceString.h"

namespace Resr {
extern const ResourceString _strNoReportTemplates;
extern const ResourceString _strReportTemplatesIsEmpty;
extern const ResourceString _strReportLoadError;
extern const ResourceString _strTemplateSaveDirection;
extern const ResourceString _strSaveReportTemplate;
extern const ResourceString _strNoLocalTemplateFile;
}
