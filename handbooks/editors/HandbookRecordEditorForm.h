#pragma once
// The common frame of the editors of records kept by categories (correspondents, document
// types, questions, executives, affairs of the nomenclature): one modal dialog on the caller's
// record, in one of three modes taken from it (add: no key; edit: a key; batch edit: a key and
// BatchEdit set), with the category first, the period of use and the comment last, and OK,
// Cancel and a hidden, inert personification button.
//
// What it guarantees to the caller: every check runs in the caller's transaction (so it sees
// the caller's uncommitted work) and the first failure shows its message and keeps the dialog
// open with the focus on the field at fault. A new record is inserted by the editor itself
// through its kind's insert-or-save procedure with a NULL key, in the caller's transaction, and
// its key goes into the record; the editor never commits. A stored record (or a batch) is
// only handed back: the caller writes it. Cancel, Esc and the close box validate nothing.
//
// An heir builds its fields, shows its values, then calls ApplyModes; its checks go into
// CheckFields, in the order of its handbook, and its insert into InsertRecord.
#include "handbooks/editors/RecordEditorForm.h"
#include "framework/grid/DBExtFwd.h"
#include "shell/Windowcodes.h"

#include <functional>
#include <initializer_list>

class QAction;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class ResourceString;
class TBaseDataByCategory;
class TIBQuery;
class TLookUpEdit;

// What tells one kind of record from another in the frame.
struct THandbookRecordKind {
    const char* ObjectName;
    const ResourceString* BoxCaption;
    const ResourceString* AddCaption;
    const ResourceString* EditCaption;
    const ResourceString* BatchCaption;
    TWindowCode CategoryTree;   // the kind's category tree, for the lookup and its window
    QString View;               // the view of the uniqueness counts
    std::int32_t CheckErrorCode; // the error-log code of a failed count
};


class THandbookRecordEditorForm : public TRecordEditorForm {
    Q_OBJECT
public:
    ~THandbookRecordEditorForm() override;

    QGroupBox* RecordBox = nullptr;
    TLookUpEdit* CategoryEdit = nullptr;
    TLazyEdit* MaxExecuteTermEdit = nullptr;   // only in the kinds with an execution term
    TLazyComboBox* TermUnitsBox = nullptr;     // likewise
    TLazyMemo* DescriptionMemo = nullptr;
    TLazyEdit* StartTermEdit = nullptr;
    TLazyEdit* StopTermEdit = nullptr;
    QPushButton* PersonificationButton = nullptr;
    QAction* acPersonification = nullptr;

    // The whole input checked; with save set a passed check ends in SaveData(true).
    bool CheckData(bool save);
    // Inserts a new record (a stored one is handed back untouched), checking it first unless
    // told the checks are done.
    bool SaveData(bool validated);

protected:
    THandbookRecordEditorForm(TBaseDataByCategory& data, const THandbookRecordKind& kind, QWidget* owner, TIBDatabase* database,
                              TIBTransaction* transaction);

    // ---- Building (fields go into RecordBox's grid, each with its label above it) ----
    QGridLayout* Grid() const { return grid_; }
    // A label above the control, at the given row pair and columns.
    void Place(QWidget* control, const QString& label, int row, int column, int span = 1);
    TLazyEdit* AddEdit(const char* name, const QString& hint, int maxLength, bool centred = false);
    // A memo that keeps at most maxLength characters.
    TLazyMemo* AddMemo(const char* name, const QString& hint, int maxLength);
    // The category lookup, the comment memo (1000 characters), the period edits (10 characters,
    // centred, the date mask when the settings ask for it), and the execution term with its
    // units; the heir places them.
    void MakeExecuteTerm();
    // Digits and Backspace only.
    void AcceptDigitsOnly(QLineEdit* edit);
    // Enter in the edit moves on only with a non-blank text in the checked edit (itself unless
    // another is named); otherwise the message, and the focus stays in the edit.
    void RequireOnEnter(TLazyEdit* edit, const QString& message, TLazyEdit* checked = nullptr);
    // Enter in the execution term runs its closing check.
    void CheckTermOnEnter(const std::function<bool()>& check);
    // In the comment, Shift+Tab goes to the start of the period (off: Tab is typed).
    void SetMemoBacktabToStart(bool on) { memoBacktabToStart_ = on; }
    // The buttons under the box, the modes applied: the caption by mode; read-only fields; in a
    // batch edit the first edit and the followers disabled and greyed; OK off when read-only.
    void ApplyModes(QWidget* first, std::initializer_list<QWidget*> followers);
    // Shows the record's execution term (0 as an empty field unless showZero) and its units;
    // the units box snaps back to the record's units while read-only, and its index goes into
    // units at the check.
    void BindExecuteTerm(std::int32_t term, std::int32_t& units, bool showZero);

    // ---- Checks (each false after its message) ----
    virtual bool CheckFields() = 0;
    // The statement and parameters of the kind's insert into the query; returns the name of the
    // returned key field.
    virtual QString PrepareInsert(TIBQuery* query) = 0;

    bool Refuse(const QString& message, QWidget* focus);
    bool RequireCategory(const QString& message);
    // The trimmed text into member, or the message when it is blank.
    bool RequireText(QLineEdit* edit, const QString& message, QString& member);
    bool RequireText(TLazyMemo* memo, const QString& message, QString& member);
    // The execution term into member: empty is 0 when allowed; below the minimum the message.
    bool CheckExecuteTerm(std::int32_t& member, bool emptyAllowed, std::int32_t minimum, const QString& message);
    // The start required, the stop optional, both without time.
    bool CheckPeriodDates();
    // A stop date on or before the start date is refused.
    bool CheckPeriodOrder();
    // START_DATE as a date, STOP_DATE Null when not set.
    void BindPeriod(TIBQuery* query) const;
    // The code in use by another record of the view in an overlapping period: refused with the
    // message, its %s the code.
    bool CheckCodeInPeriod(const QString& code, const QString& message, QWidget* focus);
    // Another record answering the name condition: the question (its %s the name), Yes only
    // goes on.
    bool AcceptNameInUse(const QString& condition, const QString& name, const QString& question, QWidget* focus);
    // RESULT of the view's count with the record's key and the condition, one text parameter.
    std::int32_t Count(const QString& condition, const QString& parameter, const QString& value);

    // The checks at OK with the insert of a new record; a failed insert keeps the dialog open.
    bool takeOver() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    TEXIBQuery* CheckQuery = nullptr;

private:
    void buildFrame();

    TBaseDataByCategory& base_;
    THandbookRecordKind kind_;
    QGridLayout* grid_ = nullptr;
    bool memoBacktabToStart_ = true;
    std::int32_t* units_ = nullptr;
};
