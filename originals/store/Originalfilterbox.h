#pragma once
// The filter box of the originals' handbook windows: the search edit is the name to search for,
// and a list of the original types ("Всі", images, files; its index is the filter's type)
// stands right of it, before the clear-conditions and find buttons.
#include <QString>

class QComboBox;
class QLabel;
class QToolButton;
class THandbookWindow;

struct TOriginalTypeFilter {
    QLabel* Label = nullptr;
    QComboBox* Box = nullptr;
    QToolButton* ClearFilterButton = nullptr;   // the clear-conditions action, as an image
};

// Names the search edit and adds the type list to the window's filter box.
TOriginalTypeFilter AddOriginalTypeFilter(THandbookWindow* window, const QString& nameHint);
// Places the type list once the window is laid out; the search edit gives it room.
void PlaceOriginalTypeFilter(THandbookWindow* window, const TOriginalTypeFilter& filter);
// The clear-conditions button does nothing while an action runs, as the find button does.
void ReleaseClearFilterButton(const TOriginalTypeFilter& filter);
void TakeClearFilterButtonBack(THandbookWindow* window, const TOriginalTypeFilter& filter);
