#pragma once
// The texts of the viewer's status bar: a page's size in a unit, its memory size.
#include <QString>

#include <cstdint>

// Width and height joined by " x ": unit 0 inches (one decimal), 1 millimetres (" мм"), 2
// centimetres (one decimal, " см"), 3 pixels; empty for another unit. A resolution below 1
// counts as 72.
QString ImageSizeText(int width, int height, int xDpi, int yDpi, int unit);
// "N Кб" below 1025 × 1024 bytes, else the megabytes to one decimal and " Мб".
QString MemorySizeText(int64_t bytes);
