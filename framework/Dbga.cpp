/*
 * Supplies the Ukrainian captions for a column's sum, minimum, average, deviation and maximum,
 * each a ResourceString built from "Dbga" and its text.
 */
#include "framework/Dbga.h"

namespace Dbga {

const ResourceString _strColumnSummaCaption{"Dbga", "Сума по стовпцю"};
const ResourceString _strColumnMinCaption{"Dbga", "Мінімум по стовпцю"};
const ResourceString _strColumnAvgCaption{"Dbga", "Середнє по стовпцю"};
const ResourceString _strColumnStdDevCaption{"Dbga", "Відхилення по стовпцю"};
const ResourceString _strColumnMaxCaption{"Dbga", "Максимум по стовпцю"};

}
