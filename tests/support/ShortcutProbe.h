#pragma once
// Records the shortcut events that reach the actions it watches, without running them, with
// whether Qt found the key ambiguous.
#include <QEvent>
#include <QObject>
#include <QShortcutEvent>

#include <vector>

class ShortcutProbe : public QObject {
public:
    struct Hit {
        QObject* action;
        bool ambiguous;
        bool operator==(const Hit&) const = default;
    };
    void Watch(QObject* action) { action->installEventFilter(this); }
    std::vector<Hit> Hits;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        Hits.push_back({watched, static_cast<QShortcutEvent*>(event)->isAmbiguous()});
        return true;
    }
};
