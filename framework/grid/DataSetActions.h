#pragma once
// The commands that move through the records of the focused grid's data set, as the edit
// commands act on the focused field: to the first, prior, next and last record. First and prior
// are enabled while the data set is open and not on its first record, next and last while it
// is not on its last one; the last record is the last of the whole data set, so the command
// fetches the rows not fetched yet, as Ctrl+End in the grid does. The grid shows the record
// the command moved to as its current row.
#include "framework/grid/DBExtGridActions.h"

class TIBQuery;

class TDataSetAction : public TDBGActions {
    Q_OBJECT
public:
    enum class TMove { First, Prior, Next, Last };
    TDataSetAction(TMove move, QObject* owner);

    void UpdateTarget(QObject* target) override;
    void ExecuteTarget(QObject* target) override;

private:
    TMove move_;
};

class TDataSetFirst : public TDataSetAction {
    Q_OBJECT
public:
    explicit TDataSetFirst(QObject* owner = nullptr) : TDataSetAction(TMove::First, owner) {}
};

class TDataSetPrior : public TDataSetAction {
    Q_OBJECT
public:
    explicit TDataSetPrior(QObject* owner = nullptr) : TDataSetAction(TMove::Prior, owner) {}
};

class TDataSetNext : public TDataSetAction {
    Q_OBJECT
public:
    explicit TDataSetNext(QObject* owner = nullptr) : TDataSetAction(TMove::Next, owner) {}
};

class TDataSetLast : public TDataSetAction {
    Q_OBJECT
public:
    explicit TDataSetLast(QObject* owner = nullptr) : TDataSetAction(TMove::Last, owner) {}
};
