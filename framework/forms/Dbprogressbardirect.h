#pragma once
// A holder of the progress bar that long operations drive. Every call is harmless while no bar
// is set, so list processing and exports run the same with or without a main window.
#include <QPointer>

class QProgressBar;

class TProgressBarDirect {
public:
    void SetProgressBar(QProgressBar* bar);
    bool IsAssigned() const;
    int GetMax() const;
    void SetMax(int max);
    int GetPosition() const;
    void SetPosition(int position);
    void SetVisible(bool visible);

private:
    QPointer<QProgressBar> bar_; // not owned
};

// The main window's progress bar, once the main window has put it here.
extern TProgressBarDirect GlobalProgressBar;
