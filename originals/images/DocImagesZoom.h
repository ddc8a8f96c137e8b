#pragma once
// The zoom of the viewer's picture: the mode the user chose (0 a scale of his own, 1 the page
// fitted to the window, 2 to its width, 3 the original size at the screen's resolution), the
// zoom box with its typed percentages and the three fit commands. The box changes its scale
// itself as it is resized to fit; only the user's own changes leave the fit modes.
#include <QObject>

#include <functional>

class QAction;
class QComboBox;
class QKeyEvent;
class TImageBox;

class TDocImagesZoom : public QObject {
public:
    // `originalScale` gives the scale of the original size for the current page.
    TDocImagesZoom(TImageBox* box, QComboBox* zoomBox, std::function<int()> originalScale);

    void SetFitActions(QAction* fitToImage, QAction* fitToWidth, QAction* fitToOriginal);
    int Mode() const { return FMode; }
    // The chosen mode again, for a new page or a changed size.
    void Apply();
    // The box's scale shown in the zoom box; a change of the user's leaves the fit modes.
    void ScaleChanged();
    // The zoom box's item (or its typed text when `index` is -1).
    void ApplyBox(int index = -1);
    void FitToImage();
    void FitToWidth();
    void FitToOriginal();
    void ZoomIn();
    void ZoomOut();
    // A scale of the user's own, as the settings keep it.
    void SetOwnScale(int scale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The zoom box's keys: Enter brings the number into the scale's range and applies the box; a
    // typed character that would not leave a percentage of the range is spent unused.
    bool zoomBoxKey(const QKeyEvent& key);
    void uncheckFits();
    template <class Change> void bySystem(Change&& change)
    {
        FScaleByUser = false;
        change();
        FScaleByUser = true;
    }

    TImageBox* FBox;
    QComboBox* FZoomBox;
    std::function<int()> FOriginalScale;
    QAction* FFits[3] = {nullptr, nullptr, nullptr};
    int FMode = 1;
    bool FScaleByUser = false;
};
