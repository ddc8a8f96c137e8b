#include "support/WindowRowsImages.h"

#include "support/WindowRowMakers.h"

namespace windowtable {

void AddImagesRows(std::vector<TWindowRow>&) {}

void SeedImagesRecords(TWalkPlace&) {}

} // namespace windowtable
