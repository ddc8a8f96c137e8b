#pragma once
// What the card benches share: the data of a new card, a script that acts on each modal window
// of a class as it comes up, and one statement of a card run bare in a transaction.
#include "framework/forms/DBExtStandardActions.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "shell/Appealrecords.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QVariant>

#include <functional>

// A new card's data, in the bench's journal 1.
struct TNewCardData : TSimpleDocEditData {
    TNewCardData()
    {
        Action = TDBActionClass(typeid(TDBFAddRecord));
        RegJournal.Key = Variant(1);
    }
};

// The statement of a card bench's fill naming the registering user 1, whom the new cards record.
inline QString CardBenchUser()
{
    return QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                          "VALUES (1, 'bench', 'Вимір') MATCHING (USER_ID); ");
}

// Acts once on each window of the class that comes up modally, checking at every turn of the
// event loop so that the wait adds nothing measurable; message boxes are recorded and closed.
template <class Window> class ModalScript {
public:
    explicit ModalScript(std::function<void(Window*)> act) : act_(std::move(act))
    {
        // Message boxes have a timer of their own: one that comes up inside the act would
        // otherwise wait for the act to end.
        QObject::connect(&boxes_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Messages << box->text();
                box->reject();
            }
        });
        boxes_.start(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<Window*>(w);
                if (window && window->isVisible() && !window->property("rzBenchHandled").toBool()) {
                    window->setProperty("rzBenchHandled", true);
                    act_(window);
                    return;
                }
            }
        });
        timer_.start(0);
    }
    QStringList Messages;

private:
    std::function<void(Window*)> act_;
    QTimer timer_;
    QTimer boxes_;
};

// One statement of a card run bare in the transaction: the milliseconds; the first column of its
// first row (when it gives one) in value.
inline double BareStatement(TIBDatabase& db, TIBTransaction& tr, const QString& sql, int* value = nullptr)
{
    TIBSQL q(&db);
    q.SetTransaction(&tr);
    q.SetSQLText(sql);
    QElapsedTimer t;
    t.start();
    q.ExecQuery();
    if (value && !q.Eof())
        *value = q.Fields(0).AsInteger();
    q.Close();
    return double(t.nsecsElapsed()) / 1e6;
}
