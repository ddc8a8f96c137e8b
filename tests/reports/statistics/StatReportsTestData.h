#pragma once
// A database of its own with the schema for the statistical reports' windows: a department, a
// category, two accountable organisations and helpers to register reports of the sample kind
// (ЗГ-1, key 100) with their strings and values, all committed as the register commits; and the
// clerk's hand on a list and on the edge between two panels.
#include "platform/IBDatabase.h"
#include "support/TempFolder.h"

#include <QString>
#include <QVariant>

#include <memory>

class QSplitter;
class TDBExtGrid;

namespace stattest {

inline constexpr int kSampleKind = 100;

class StatReportsData {
public:
    StatReportsData();
    ~StatReportsData();

    // A report of the sample kind for the organisation, year and period; its key.
    int AddReport(int organisation, int year, int period);
    // A string (an identified one for an organisation, a cumulative one of `count` without)
    // with the values RECEIVED, SOLVED, REJECTED; its key.
    int AddString(int report, int organisation, int count, int received, int solved, int rejected);
    QVariant Scalar(const QString& sql, const QVariantList& values = {});
    void Exec(const QString& sql, const QVariantList& values = {});

    testsupport::TempFolder Folder;
    std::unique_ptr<TIBDatabase> Database;
    int Department = 0;
    int Category = 0;
    int School = 0;       // "Школа №1"
    int Lyceum = 0;       // "Ліцей «Світанок»"
};

// A click on the grid's row whose `field` shows `text`, in the grid's window made active (a
// failure when there is none).
void ClickRow(TDBExtGrid* grid, const QString& field, const QString& text);
// The edge between the splitter's two panes pulled by the mouse `by` pixels down (or right).
void DragSplitter(QSplitter* splitter, int by);

}
