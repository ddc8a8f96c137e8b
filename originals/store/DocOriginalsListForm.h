#pragma once
// The list of the originals of one document (window code 0xF028), opened modally by the
// registers and cards with a TDocOriginalsFilter that names the document and its kind. Opened
// without a transaction it works in transactions of its own and commits each change at once;
// with the caller's transaction each change is a released savepoint "OriginalState" in it, kept
// or dropped with the caller's work. From here originals are added (the record through the
// editor, then the file), opened, edited, replaced, exported and deleted; the caller reads
// Changed and OriginalsCount from its filter afterwards.
#include "framework/foundation/RecordLock.h"
#include "framework/pickers/SimpleListHandbookForm.h"
#include "originals/store/Docoriginaldata.h"
#include "originals/store/Originalfilterbox.h"

#include <QString>

#include <cstdint>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QToolButton;
class TDocOriginalsFilter;
class TImageOriginalPages;
struct TOriginalWork;

// The text of a size in bytes: below 1000 the number, up to 1000 kilobytes "N Кб", beyond "N Мб",
// rounded to a tenth (halves to even) in the user's decimal form; 0 shows nothing.
QString FormatOriginalSize(double bytes);

class TDocOriginalsListForm : public TSimpleListHandbookForm {
    Q_OBJECT
public:
    TDocOriginalsListForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                          TDBFormFilter* openParams);
    ~TDocOriginalsListForm() override;

    static constexpr std::int32_t kWindowCode = 0xF028;
    static constexpr std::int32_t kAddCode = 0x1F028;
    static constexpr std::int32_t kEditCode = 0x1F029;
    static constexpr std::int32_t kDeleteCode = 0x1F02A;

    // Controls and actions of the window besides those of the handbook windows.
    TLazyEdit* NameEdit = nullptr;       // the search edit of the filter box
    QLabel* TypeLabel = nullptr;
    QComboBox* TypeBox = nullptr;
    QToolButton* ClearFilterButton = nullptr;
    QPushButton* OriginalButton = nullptr;
    QAction* acOriginals = nullptr;
    QAction* acOriginalFileUpdate = nullptr;
    QAction* acOriginalFileExport = nullptr;
    QAction* acOriginalEMailExport = nullptr;

    TDocOriginalsFilter* OriginalsFilter() const;
    bool ReadOnly() const;
    bool OwnTransaction() const { return ownTransaction_; }
    // The working records, shared by the actions and cleared when each ends.
    TDocOriginalData& WorkingOriginal() { return original_; }
    TDocOriginalFormatData& WorkingFormat() { return format_; }
    // What the routines of originals need of the window for an action of that code.
    TOriginalWork work(std::int32_t code);

    // Opens the current original: a file in its program, stored back when changed.
    void acOriginalsExecute();
    // Replaces the file of the current file original by a chosen one.
    void acOriginalFileUpdateExecute();
    // Writes the current original out to a file the user names.
    void acOriginalFileExportExecute();
    // The working image original in the image viewer, its pages stored in the unit at hand; the
    // viewer's modal result (1 confirmed), and whether page data changed.
    int OpenImageOriginal(bool readOnly, bool* modified);
    // Called with the viewer's pages before each opening (tests adjust the parameters).
    std::function<void(TImageOriginalPages& pages)> ImageViewerOpening;

    // The file dialogs, replaceable by tests: the file to read, the file to write (empty: cancelled).
    std::function<QString(const QString& title, const QString& filter)> ChooseOpenFile;
    std::function<QString(const QString& title, const QString& filter, const QString& name)> ChooseSaveFile;

    // Hooks.
    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    void ApplyFilters(TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    QString GetSettingsPath(bool forSaving) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DefineColumns() override;
    void UpdateRecordActions(TIBQuery* dataSet) override;
    void DataAfterScroll(TIBQuery* dataSet) override;
    void FormClosing() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TOriginalTypeFilter typeFilter_;
    void buildOwnControls();
    void buildOwnActions();
    void layOutOwnControls();
    bool currentIsOwn();
    Variant currentId();
    bool openingIsReadOnly();
    void runUpdateStatement();
    void markChanged();
    // The unit "OriginalState" of one change: begun (a database error shown with the code) or
    // rolled back quietly.
    bool beginUnit(std::int32_t code);
    void rollbackUnit();
    // The statements of the unit, then its commit; when the statements answer false, or on a
    // database error (shown with the code), the unit is rolled back and the answer is false.
    bool commitUnit(std::int32_t code, const std::function<bool()>& statements = {});
    bool readCurrent(bool restricted, std::int32_t code);
    // Holds the current original's row in the work query's transaction while the user changes it,
    // as a card holds its record, so that a second window cannot overwrite the change unseen: a
    // row another user holds answers ReadOnly after the lock message; on any other database
    // error `undo` runs before the error is shown.
    TRecordLock holdCurrent(std::int32_t code, const std::function<void()>& undo = {});
    void clearWorking();
    void addOriginal();
    void editOriginal();
    void deleteOriginals();
    bool addFileElement();
    bool addImageElements();
    void gridDoubleClicked(Qt::KeyboardModifiers modifiers);

    // Clears the working original and format when the command ends, however it ends.
    struct TClearWorking {
        TDocOriginalsListForm* window;
        ~TClearWorking();
    };

    TDocOriginalData original_;
    TDocOriginalFormatData format_;
    bool ownTransaction_ = true;
};
