#pragma once
// Notification of database events (POST_EVENT) by name. The engine reports on a thread of its
// own; the counts are handed to the thread that owns this object (the main thread) through a
// queued call, and reported there as the EventAlert signal and the OnEventAlert callback, once
// per name whose count grew, with the number of posts since the last report.
#include "platform/IBDatabase.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TIBEvents : public QObject, private ibx::DatabaseObserver {
    Q_OBJECT
public:
    explicit TIBEvents(QObject* parent = nullptr);
    ~TIBEvents() override;

    TIBDatabase* Database() const { return database_; }
    void SetDatabase(TIBDatabase* database);
    // The names to listen for; a change takes effect at the next RegisterEvents.
    QStringList& Events() { return events_; }

    // Starts listening on the connected database (raises EIBError when it is not connected).
    void RegisterEvents();
    void UnRegisterEvents();
    bool Registered() const { return !queues_.empty(); }

    std::function<void(const QString& name, int count)> OnEventAlert;

signals:
    void EventAlert(const QString& name, int count);

private:
    struct Queue;
    void DatabaseClosing(TIBDatabase* database, bool destroyed) override;
    void delivered(Queue* queue, const QByteArray& counts);
    void queue(Queue* q);
    void takeBaseline(Queue* q);

    TIBDatabase* database_ = nullptr;
    QStringList events_;
    std::vector<std::shared_ptr<Queue>> queues_;
};
