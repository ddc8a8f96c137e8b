/*
 * Edits one analysis column's parameters directly in the caller's TAnalyticalColumnData. The
 * constructor builds the controls, reads the column's pack from the database and only then fills
 * the controls; choosing another pack updates the level box, and accepting writes the name and
 * level back. ShowAnalysisColumnAddParams runs the sequence and must check PackRead before showing
 * the dialog, because a failed read is signalled by that flag and not by an exception.
 */
#include "reports/export/AnalysisColumnAddParamsForm.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CommonListLookUps.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "reports/engine/Reportsengine.h"
#include "reports/export/ExportColumnParams.h"
#include "reports/export/Expsr.h"
#include "shell/Handbookrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TAnalysisColumnAddParamsForm::TAnalysisColumnAddParamsForm(QWidget* owner, TAnalyticalColumnData& data,
                                                           TIBDatabase* database)
    : TDBExtForm(owner, true, database, nullptr, -1, true, nullptr), data_(data)
{
    setWindowTitle(Expsr::_strColumnParamsCaption);
    auto* box = new QGroupBox(Expsr::_strParamsBox, this);
    auto* grid = new QGridLayout(box);
    AnalysisGroupPackEdit = new TLookUpEdit(box);
    AnalysisGroupPackEdit->setObjectName(QStringLiteral("AnalysisGroupPackEdit"));
    UnknownGroupEdit = new QLineEdit(box);
    UnknownGroupEdit->setObjectName(QStringLiteral("UnknownGroupEdit"));
    UnknownGroupEdit->setMaxLength(150);
    LevelBox = new QComboBox(box);
    // The first item keeps the original level, so an index is one more than the level it shows:
    // index 0 is the original level, index 4 is level 3. GroupingLevel holds the index, not the
    // level.
    LevelBox->setObjectName(QStringLiteral("LevelBox"));
    LevelBox->addItem(Expsr::_strOriginalLevel);
    for (int level = 0; level <= 10; ++level)
        LevelBox->addItem(QString::number(level));
    grid->addWidget(new QLabel(Expsr::_strGroupPack, box), 0, 0, 1, 2);
    grid->addWidget(AnalysisGroupPackEdit, 1, 0, 1, 2);
    grid->addWidget(new QLabel(Expsr::_strUnknownGroup, box), 2, 0, 1, 2);
    grid->addWidget(UnknownGroupEdit, 3, 0, 1, 2);
    grid->addWidget(new QLabel(Expsr::_strGroupingLevel, box), 4, 0);
    grid->addWidget(LevelBox, 4, 1);

    // Accepting ends with result 1 and cancelling with 2; the caller takes only 1 as accepted.
    rz::exportdata::LayOutColumnParamsDialog(this, box, [this] { acCommitExecute(); }, [this] { done(2); });
    SetBorderStyle(bsDialog);

    // Comes before the controls are filled, since it sets the pack's name and the flag that the
    // level box depends on.
    readPack();
    AnalysisGroupPackEdit->SetData(&data_.GroupId);
    AnalysisGroupPackEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TAnalysisGroupPacksLookUp>(this, Database, edit,
                                                              QStringLiteral("0,1,2,4,5,101,102,103,104,105,106"));
    };
    // Another pack can have another classifier flag, so the level box is checked again after each
    // selection.
    AnalysisGroupPackEdit->OnAfterSelectData = [this](auto&&...) { UpdateLevelBox(); };
    // The packs' handbook opens on the pack of the column; nothing is taken back from it.
    AnalysisGroupPackEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        TDBFormFilter params(nullptr, false);
        params.Key = data_.GroupId.Key;
        OpenWindowByCode(wcAnalysisGroupPacks, this, true, &params, nullptr, nullptr, false);
    };
    UnknownGroupEdit->setText(data_.UnknownGroupName);
    // There are 12 items, so a stored value is held within 0 to 11: 15 selects the last item and
    // -3 the first.
    LevelBox->setCurrentIndex(std::clamp(data_.GroupingLevel, 0, LevelBox->count() - 1));
    UpdateLevelBox();
}

// Refreshes the pack's name, session and classifier flag by its key. An empty key, no database or
// no matching row clears the pack; a database error returns early and leaves it unchanged.
void TAnalysisColumnAddParamsForm::readPack()
{
    TAnalysisGroupPackLUData& pack = data_.GroupId;
    const Variant key = pack.Key;
    bool found = false;
    if (!key.IsEmptyOrNull() && LocalDataModule && LocalDataModule->Database()) {
        // Its own read-only transaction: "read", "read_committed", "rec_version", "nowait".
        LocalDataModule->GetTransaction()->Params() = rzreports::ReadTransactionParams();
        TEXIBQuery* holder = LocalDataModule->AddQuery(false, true, 0);
        TIBQueryEx* query = holder->Query();
        query->SetSQLText(QStringLiteral("SELECT * FROM ANALYSIS_GROUP_PACKS_VIEW WHERE GROUP_PACK_ID=:ID"));
        holder->ParamByName(QStringLiteral("ID")).SetAsInteger(key.ToQVariant().toInt());
        try {
            query->Open();
            if (!query->IsEmpty()) {
                found = true;
                pack.Text = query->FieldByName(QStringLiteral("GROUP_PACK_NAME")).AsString();
                pack.Number = query->FieldByName(QStringLiteral("GROUPING_SESSION")).AsInteger();
                // Any nonzero value becomes 1, so the flag is 0 or 1.
                pack.Flag = query->FieldByName(QStringLiteral("BY_MAIN_CLASSIFIER")).AsInteger() != 0 ? 1 : 0;
            }
            query->Close();
            holder->Commit(QString(), true);
        } catch (const EIBError& error) {
            // The pack is left as the column gave it: an OK over an unread pack would store it
            // without its name and session.
            query->Close();
            // The error may have come before the transaction started or after it ended, so it is
            // rolled back only if active.
            if (holder->Transaction()->InTransaction())
                holder->Transaction()->Rollback();
            packRead_ = false;
            ProcessDatabaseError(LocalDataModule, error, 0, parentWidget() ? parentWidget() : this, nullptr, true);
            return;
        }
    }
    if (!found)
        pack.Clear(false);
}

// Sets the enabled state and repaints the box in the button colour while disabled, so it looks
// inactive too. The selected index is left alone.
void TAnalysisColumnAddParamsForm::UpdateLevelBox()
{
    const bool enabled = data_.GroupId.HasValue() && data_.GroupId.Flag != 0;
    LevelBox->setEnabled(enabled);
    QPalette palette = LevelBox->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(enabled ? QPalette::Base : QPalette::Button));
    LevelBox->setPalette(palette);
}

void TAnalysisColumnAddParamsForm::acCommitExecute()
{
    // Surrounding spaces are dropped, so a name of spaces alone is stored as empty.
    data_.UnknownGroupName = UnknownGroupEdit->text().trimmed();
    // Stored even while the box is disabled, so the index survives for a pack that does not use
    // it.
    data_.GroupingLevel = LevelBox->currentIndex();
    done(1);
}

namespace rz::exportdata {

bool ShowAnalysisColumnAddParams(QWidget* owner, TAnalyticalColumnData& data, TIBDatabase* database)
{
    auto* dialog = CreateDBExtForm<TAnalysisColumnAddParamsForm>(owner, data, database);
    // The constructor has already tried the read; after a failure the dialog is deleted unshown
    // and the result is the same false as for a cancel.
    if (!dialog->PackRead()) {
        delete dialog;
        return false;
    }
    return dialog->Execute() == 1;
}

} // namespace rz::exportdata
