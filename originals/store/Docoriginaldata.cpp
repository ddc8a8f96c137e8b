/*
 * Gives a new format record the file extension that matches its default JPEG subtype.
 */
#include "originals/store/Docoriginaldata.h"

TDocOriginalFormatData::TDocOriginalFormatData()
{
    CodecParams.Extension = QStringLiteral("JPEG");
}
