#pragma once
// The editor of the global parameters: database-wide values every client of the database
// shares, named rows of SYS_GLOBAL_PARAMS. From opening to closing the dialog holds a write lock
// on every parameter row it read (a snapshot transaction that does not wait), so two
// administrators cannot edit them at once: the second one's dialog does not open. "Прийняти"
// writes all ten values, each in the column of its kind with the other two NULL, inserts the rows
// that are missing and commits; "Скасувати" or closing rolls back and releases the locks. A user
// without full rights sees the values read-only, holding no lock, and writes nothing (the
// database refuses his writes too).
#include "framework/forms/DBExtForm.h"
#include "shell/Taskstagesmap.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TEXIBQuery;

class TGlobalParamsEditorForm : public TDBExtForm {
    Q_OBJECT
public:
    TGlobalParamsEditorForm(QWidget* owner, TIBDatabase* database);

    QTabWidget* PageControl = nullptr;
    QComboBox* AffairRoradozurOtateBox = nullptr;
    QComboBox* HigherOrgsByCardBox = nullptr;
    QSpinBox* DeclAutoCompliteTermUpDown = nullptr;
    QSpinBox* MaxQuestExecTermByLawUpDown = nullptr;
    QLineEdit* CPFormatEdit = nullptr;
    QComboBox* AddComplClassifyBox = nullptr;
    QComboBox* AddCQClassifyBox = nullptr;
    QPushButton* CommitButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acExecutiveTaskStagesMap = nullptr;
    QAction* acManagerTaskStagesMap = nullptr;
    QAction* acManagerTermChangesMap = nullptr;

    TTaskStagesMap FExecutiveTaskStagesMap = DefaultExecutiveStagesMap;
    TTaskStagesMap FManagerTaskStagesMap = DefaultManagerStagesMap;
    TTaskStagesMap FManagerTermChangesMap = DefaultManagerTermChangesMap;

protected:
    bool CloseQuery() override;

private:
    enum TParamKind { pkInteger = 0, pkText = 1, pkBigInt = 2 };
    void buildWindow();
    void readParams();
    void writeParams();
    Variant ReadParam(const QString& name, TParamKind kind);
    void WriteParam(const QString& name, const Variant& text, const Variant& bigint, const Variant& integer);
    void WriteIntParam(const QString& name, std::int32_t value);
    void WriteTextParam(const QString& name, const QString& value);
    void WriteBigIntParam(const QString& name, TTaskStagesMap value);
    void editMap(QAction* action, TTaskStagesMap& map, TTaskStagesMap defaultMap, std::uint64_t fixedCells);

    const bool mayWrite_;
    TEXIBQuery* paramQuery_ = nullptr;
    TEXIBQuery* insertQuery_ = nullptr;
};
