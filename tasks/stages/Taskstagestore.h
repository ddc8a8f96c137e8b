#pragma once
// What the stage editor checks and writes that does not depend on its controls: the limits of
// the stage date and of the new term, the text and documents a target stage demands, and the
// first write of the stage rows, one per task part, inside the editor's savepoint of the
// transaction it was given. The rows are written as soon as a document of the stage needs
// their identifiers; the editor releases the savepoint when the user accepts and rolls back to
// it otherwise.
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"
#include "shell/Windowcodes.h"

#include <QList>
#include <QString>

#include <cstdint>

class QWidget;
class TEXIBQuery;
class TLocalDataModule;
class TTaskStageData;

// The code under which the stage editor's database errors are reported and logged.
inline constexpr std::int32_t TaskStagesWindowCode = wcTaskStagesList;

// A failed check: the message to show (formatted), or an empty one when the entry passes.
struct TStageEntryCheck {
    QString message;
    bool Passed() const { return message.isEmpty(); }
};

// Item i of a "," list of identifiers as an integer, or Null for "NULL" where a missing part
// is allowed; anything else raises before it can reach a statement.
Variant StageListItem(const QString& list, int index, bool nullAllowed);
// The first count items of such a list, read in one pass, so that a long list costs in
// proportion to its length; a missing item raises as a faulty one does.
QList<Variant> StageListItems(const QString& list, int count, bool nullAllowed);
int StageListCount(const QString& list);

// The date as the messages show it: with its time of day when dates carry one.
QString StageDateText(TDateTime date, bool withTime);

// The stage date against the earliest and latest stage date and against the date restriction
// relative to the server time of the change. Without on-line accounting whole days are
// compared, and a restriction's days count up to whole days.
TStageEntryCheck CheckStageDate(const TTaskStageData& data);
// A new term (0: unchanged, always passes) against its earliest and latest date.
TStageEntryCheck CheckNewExecuteDate(const TTaskStageData& data);
// Stages 2 and 4 always need a text, stage 3 when the parts demand a text report.
bool StageTextRequired(const TTaskStageData& data, std::int32_t stageType);
// Stage 3 of parts that demand documents, with none given.
bool StageDocumentsMissing(const TTaskStageData& data, std::int32_t stageType, bool hasDocuments);

class TTaskStageStore {
public:
    static const QString SavepointName;  // "InsTaskStage"
    static const QString InsertStatement;

    // The write query belongs to the data module, whose error handling the store uses; the
    // owner owns the message boxes.
    TTaskStageStore(TLocalDataModule* dataModule, TEXIBQuery* writeQuery, QWidget* owner);

    // Sets the savepoint the first time and answers whether it is set; a database error is
    // reported and the next call tries again.
    bool SetSavepointOnce();
    bool SavepointSet() const { return savepointSet_; }

    // Inserts one row per task part unless the stage is stored already (it has its key): the
    // key becomes the first row's identifier and FNewStageIds lists them all. A database error
    // undoes every row of this store, leaves the stage not stored and is reported; false.
    bool StoreStage(TTaskStageData& data);

private:
    TLocalDataModule* dataModule_;
    TEXIBQuery* writeQuery_;
    QWidget* owner_;
    bool savepointSet_ = false;
};
