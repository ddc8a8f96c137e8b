/*
 * Holds the Ukrainian texts for the storage formats of document originals and the caption of an
 * originals list, each built with the name "Disr".
 */
#include "lookups/Disr.h"

namespace Disr {
const ResourceString _strDocOriginalFormatsDFC{"Disr", "Формати зберігання оригіналів"};
const ResourceString _strDocOriginalFormatsDBC{"Disr", "Перелік форматів зберігання"};
const ResourceString _strDocOriginalFormatLEM1{"Disr", "Формат зберігання оригіналів \"%s\" не знайдено у довіднику"};
const ResourceString _strDocOriginalFormatNCHH{"Disr", "Назва формату зберігання оригіналів документів"};
const ResourceString _strDocOriginalFormatTCH{"Disr", "Т"};
const ResourceString _strDocOriginalFormatTCHH{"Disr", "Тип оригіналів документів"};
// Two one-letter lines in one string: the line break is part of the value and has to survive an
// edit.
const ResourceString _strDocOriginalFormatTKeyList{"Disr", "О\nФ"};
const ResourceString _strDocOriginalFormatCCHH{"Disr", "Код формату зберігання оригіналів документів"};
const ResourceString _strDocOriginalCaption{"Disr", "%s - оригінали"};
}
