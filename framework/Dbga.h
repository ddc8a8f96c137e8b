#pragma once
// Texts of the data grid: the captions of the column summaries it shows.
#include "platform/ResourceString.h"

namespace Dbga {

extern const ResourceString _strColumnSummaCaption;
extern const ResourceString _strColumnMinCaption;
extern const ResourceString _strColumnAvgCaption;
extern const ResourceString _strColumnStdDevCaption;
extern const ResourceString _strColumnMaxCaption;

}
