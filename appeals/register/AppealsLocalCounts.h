#pragma once
// The local counts of the registers of appeals (the appeals register and the pre-registration):
// the rows of the focused list, or, on the main list only, the sum of its rows' questions or of
// their declarants.
#include "framework/forms/DBExtActions.h"

#include <QString>

#include <optional>

struct TAppealsLocalCount {
    int Level = 0;          // the list counted: 0 the main list, else a detail list
    bool Records = false;
    bool Questions = false; // else the declarants

    // The count actionClass asks for on the list of level (0 the main list); none when it is no
    // count or a sum asked of a detail list.
    static std::optional<TAppealsLocalCount> Of(TDBActionClass actionClass, int level);
    // The select list of a count on the main list, its fields under prefix ("C." or none).
    QString MainListSelect(const QString& prefix) const;
};
