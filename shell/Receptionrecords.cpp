#include "shell/Receptionrecords.h"

TDateTime DefaultPrerecordRegisterDate()
{
    const TPrerecordEditorDefaults& defaults = CurrentEditorsSettings().PrerecordEditor;
    // The fixed date as it is kept, with its time of day, when asked for; else today.
    return defaults.DefRegDate != 0 ? defaults.DefRegDateTime : Date();
}
