#pragma once
// The parameters of an analysis column of the appeals export: the analysis group pack that
// groups the rows, the level the grouping is rolled up to (only for a pack by the main
// classifier) and the name of the rows in none of the pack's groups. The dialog reads the pack
// once, when it opens: a pack that no longer exists shows as none; a read that fails goes to the
// database-error handling, and the dialog is then not shown, so the column keeps its parameters.
#include "framework/forms/DBExtForm.h"

class QComboBox;
class QLineEdit;
class TAnalyticalColumnData;
class TLookUpEdit;

class TAnalysisColumnAddParamsForm : public TDBExtForm {
    Q_OBJECT
public:
    TAnalysisColumnAddParamsForm(QWidget* owner, TAnalyticalColumnData& data, TIBDatabase* database);

    TLookUpEdit* AnalysisGroupPackEdit = nullptr;
    QLineEdit* UnknownGroupEdit = nullptr;
    QComboBox* LevelBox = nullptr;

    void acCommitExecute();
    // The level is enabled only for a chosen pack by the main classifier.
    void UpdateLevelBox();
    // False when the pack could not be read (the error was handled).
    bool PackRead() const { return packRead_; }

private:
    void readPack();

    TAnalyticalColumnData& data_;
    bool packRead_ = true;
};

namespace rz::exportdata {
// Shows the dialog on the data; true when accepted.
bool ShowAnalysisColumnAddParams(QWidget* owner, TAnalyticalColumnData& data, TIBDatabase* database);
} // namespace rz::exportdata
