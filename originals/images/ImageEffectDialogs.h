#pragma once
// The dialogs an effect of the image viewer asks its values from before it runs: the correction
// dialog for brightness and contrast, saturation and levels, the size dialog for the size
// effect, the rotation dialog for the free rotation. Other effects need
// no values from the user and pass.
#include "originals/images/DocImageData.h"
#include "originals/images/ImageEffects.h"

class QWidget;

// False when the user cancels, leaves the size unchanged or both correction values at 0.
bool AskEffectValues(QWidget* owner, int tag, const TImageDataEx& image, TEffectValues& values);
