#pragma once
// The filter box with which a user chooses several records of one handbook as a filter
// condition. A row of check boxes shows the choice: "Перелік" is checked exactly when keys are
// chosen (a click opens the two-list dialog), beside it the flags "Порожні", "Всі", "Виключити"
// and a free one. The owner exchanges the whole state as a THardMultiSelectorData and hears of
// list changes made in the dialog through OnChange. What the dialog lists, and how, comes from
// the box's THardMultiSelectorSettings.
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/HardMultiSelectorData.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class TDBExtGridColumn;
class TIBDatabase;
class TIBTransaction;

// The two lists of the selection dialog.
enum TSelectorGridType { sgtPossible, sgtSelected };

// Fills in a column of one of the dialog's lists (field name, caption, width).
using TOnGetColumnSettings = std::function<void(int index, TDBExtGridColumn* column, TSelectorGridType grid)>;
// The settings path of the dialog's window state.
using TOnGetSettingsPath = std::function<void(QString& path, bool forSaving)>;

// The design-time face of one check box: setting a value changes the check box when it differs.
class TCheckBoxSettings {
public:
    // Takes the check box's present text, font, hint, left, hint flag and width.
    explicit TCheckBoxSettings(QCheckBox* checkBox);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    const QFont& Font() const { return font_; }
    // Always copied into the check box.
    void SetFont(const QFont& font);
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint);
    int Left() const { return left_; }
    void SetLeft(int left);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);
    int Width() const { return width_; }
    void SetWidth(int width);

private:
    QCheckBox* checkBox_; // not owned
    QString caption_;
    QFont font_;
    QString hint_;
    int left_ = 0;
    bool showHint_ = false;
    int width_ = 0;
};

// What the selection dialog of a filter box takes from the box's settings whatever the box:
// its icon, caption, help topic and size.
class TSelectorDialogSettings {
public:
    int IconIndex = -1;
    QString WindowHeader;

    // 0 hides the dialog's help button; values below -1 are kept as -1.
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context);
    // The size the dialog gives its lists (or itself); negative values are kept as 0.
    int SelWinowHeight() const { return selWinowHeight_; }
    void SetSelWinowHeight(int height);
    int SelWinowWidth() const { return selWinowWidth_; }
    void SetSelWinowWidth(int width);

protected:
    TSelectorDialogSettings(int height, int width) : selWinowHeight_(height), selWinowWidth_(width) {}

private:
    int helpContext_ = 0;
    int selWinowHeight_;
    int selWinowWidth_;
};

// What the selection dialog lists and how.
class THardMultiSelectorSettings : public TSelectorDialogSettings {
public:
    THardMultiSelectorSettings() : TSelectorDialogSettings(256, 191) {}

    // An extra condition on the handbook table ("BIN_AND(COMPLAINT_KINDS,7)!=0").
    QString AddConditions;
    // The lists sort by their column titles.
    bool CanSorted = true;
    // The SQL type the search fields are cast to when SearchFieldCasting is set.
    QString CastType;
    QString StateBoxCaption;
    // Columns that OnGetColumnSettings fills in; 0: the lists show the key only.
    int DisplayedFieldsCount = 0;
    // The key field of the handbook table.
    QString IdFieldName;
    // The module code of the dialog's database errors.
    int ModuleId = 0;
    // Search fields separated by ";" ("NAME;OFFICIAL_SHORT_NAME").
    QString SearchFieldName;
    bool SearchFieldCasting = false;
    bool ShowStateBox = false;
    // The field compared with State while the dialog's state box is clear ("DONT_USE").
    QString StateFieldName;
    int State = 0;
    // The handbook table or view, an alias allowed.
    QString TableName;
};

// What the filter boxes of multi-value selections share: a row of check boxes owned by the
// box, among them the list check box ("Перелік") that only ever shows whether a list exists
// (its click opens the box's editor instead of toggling it), "Порожні", "Всі" and "Виключити";
// the list as text, the pop-up menu "Редагувати" / "Очистити", Enter on the check boxes, and
// the move of the focus to the next control.
class TMultiSelectorBox : public TLazyGroupBox {
    Q_OBJECT
public:
    ~TMultiSelectorBox() override;

    QMenu* PopupMenu() const { return popupMenu_; }
    QAction* EditItem() const { return editItem_; }
    QAction* ClearItem() const { return clearItem_; }

    // The design-time faces of the check boxes the boxes share, and the boxes themselves.
    TCheckBoxSettings* SelectorBox() const { return selectorSettings_; }
    TCheckBoxSettings* EmptyBox() const { return emptySettings_; }
    TCheckBoxSettings* AllBox() const { return allSettings_; }
    TCheckBoxSettings* ExcludeBox() const { return excludeSettings_; }
    TLazyCheckBox* SelectorCheckBox() const { return selectorBox_; }
    TLazyCheckBox* EmptyCheckBox() const { return emptyBox_; }
    TLazyCheckBox* AllCheckBox() const { return allBox_; }
    TLazyCheckBox* ExcludeCheckBox() const { return excludeBox_; }

    QString Selection() const { return selection_; }
    // A text equal to the present one changes nothing; another one ticks the list check box
    // exactly when it is not empty.
    void SetSelection(const QString& selection);

    // Where Enter moves the focus when no handler decides; cleared when that control goes.
    QWidget* NextControl() const { return nextControl_; }
    void SetNextControl(QWidget* control) { nextControl_ = control; }
    // While the owning form is being loaded, showing a check box does not widen the box: the
    // stored width already counts it.
    bool Loading() const { return loading_; }
    void SetLoading(bool loading) { loading_ = loading; }

    TOnCanSetNextControl OnCanSetNextControl;
    TOnGetNextControl OnGetNextControl;
    // The list was changed through the editor.
    TNotifyEvent OnChange;

    // Opens the editor of the list (the click of the list check box and "Редагувати").
    virtual void EditSelection(QObject* sender) = 0;
    // Asks, then clears the list and the flags ("Очистити").
    void ClearSelection(QObject* sender);
    // Enter on one of the check boxes: the focus moves on unless the box moves it within itself.
    void BoxKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift);
    // The handlers may forbid the move or name the control; else NextControl takes the focus.
    void GoToNextControl();

protected:
    explicit TMultiSelectorBox(QWidget* owner);

    // A check box of the row, owned by the box, with its design-time face (owned by the box
    // too); one not placed waits hidden until it is shown.
    TLazyCheckBox* MakeCheckBox(const char* name, const QString& caption, int left, int width, bool placed,
                                TCheckBoxSettings*& settings);
    // The check box whose click opens the editor.
    void SetListCheckBox(TLazyCheckBox* box);
    // The box's left: the right edge of the other plus the gap.
    static void PlaceAfter(QCheckBox* box, const QCheckBox* after);
    // The group box grows or shrinks by the check box's width and the gap.
    void Widen(const QCheckBox* box, bool wider);
    // Shows or hides a check box of the row (shown: its flag), the box growing with it unless
    // the form is loading, and places the check boxes that follow it again.
    void ShowBox(TLazyCheckBox* box, bool& shown, bool show);
    // After a check box was shown or hidden: the check boxes it moves take their places. Here
    // each shown box after the list check box starts the gap after the shown box before it, in
    // the order they were made; a hidden box takes no room.
    virtual void PlaceRow(const TLazyCheckBox* changed);
    // Checks the list check box without running its click.
    void SetListChecked(bool checked);
    // Keeps the list check box's clicks from opening the editor until the scope ends.
    class ClickSuppression {
    public:
        explicit ClickSuppression(TMultiSelectorBox* box) : flag_(box->clicksSuppressed_), saved_(flag_) { flag_ = true; }
        ~ClickSuppression() { flag_ = saved_; }
        ClickSuppression(const ClickSuppression&) = delete;
        ClickSuppression& operator=(const ClickSuppression&) = delete;

    private:
        bool& flag_;
        bool saved_;
    };
    // The first form among the box's owners.
    QWidget* OwnerForm() const;
    // "Очистити" goes on only with a list, once the user agrees.
    bool ClearingAgreed() const;
    // The list and the flags at their defaults, with no OnChange.
    virtual void ClearData() = 0;
    // After the editor: the list check box shows again whether there is a list; OnChange when
    // the editor changed it.
    void ListEdited(bool changed);
    // Enter on the check box: true when the box placed or kept the focus itself.
    virtual bool EnterStaysInBox(QObject* sender) = 0;

    QString selection_;
    TLazyCheckBox* selectorBox_ = nullptr;
    TLazyCheckBox* emptyBox_ = nullptr;
    TLazyCheckBox* allBox_ = nullptr;
    TLazyCheckBox* excludeBox_ = nullptr;
    TCheckBoxSettings* selectorSettings_ = nullptr;
    TCheckBoxSettings* emptySettings_ = nullptr;
    TCheckBoxSettings* allSettings_ = nullptr;
    TCheckBoxSettings* excludeSettings_ = nullptr;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QCheckBox*> boxes_;
    std::vector<std::unique_ptr<TCheckBoxSettings>> faces_;
    TLazyCheckBox* listBox_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    QAction* editItem_ = nullptr;
    QAction* clearItem_ = nullptr;
    QPointer<QWidget> nextControl_;
    bool loading_ = false;
    // Set while the list check box is being put back in step with the list.
    bool clicksSuppressed_ = false;
};

class THardMultiSelector : public TMultiSelectorBox {
    Q_OBJECT
public:
    explicit THardMultiSelector(QWidget* owner = nullptr);

    TCheckBoxSettings* OtherBox() const { return otherSettings_; }
    TLazyCheckBox* OtherCheckBox() const { return otherBox_; }

    bool ShowEmptyCheckBox() const { return showEmpty_; }
    void SetShowEmptyCheckBox(bool show);
    bool ShowAllCheckBox() const { return showAll_; }
    void SetShowAllCheckBox(bool show);
    bool ShowOtherCheckBox() const { return showOther_; }
    void SetShowOtherCheckBox(bool show);

    THardMultiSelectorSettings& Settings() { return settings_; }
    const THardMultiSelectorSettings& Settings() const { return settings_; }

    // The box can be edited only while it has a database.
    TIBDatabase* IBDatabase() const { return database_; }
    void SetIBDatabase(TIBDatabase* database);
    bool Editable() const { return databaseSet_; }
    TIBTransaction* IBTransaction() const { return transaction_; }
    void SetIBTransaction(TIBTransaction* transaction) { transaction_ = transaction; }

    TOnGetColumnSettings OnGetColumnSettings;
    TOnGetSettingsPath OnGetSettingsPath;

    // The flags from the check boxes (hidden ones too), the value list, the case switch as
    // after Clear.
    THardMultiSelectorData GetData() const;
    // Sets the check boxes and the list; raises no OnChange.
    void SetData(const THardMultiSelectorData& data);
    void SetAllChecked(bool checked);
    void SetEmptyChecked(bool checked);
    void SetExcludeChecked(bool checked);
    void SetOtherChecked(bool checked);

    // Opens the two-list dialog on the value list; the list changes only when a dialog is
    // accepted, and a dialog closed by a reset of its state opens again at once.
    void EditSelection(QObject* sender) override;

protected:
    void ClearData() override;
    bool EnterStaysInBox(QObject* sender) override;
    // "Всі" after "Порожні" (or the list check box), "Виключити" after the last shown of them,
    // "Інше" after "Виключити": each only when a check box before it changed.
    void PlaceRow(const TLazyCheckBox* changed) override;

private:
    TLazyCheckBox* otherBox_ = nullptr;
    TCheckBoxSettings* otherSettings_ = nullptr;
    THardMultiSelectorSettings settings_;
    TIBDatabase* database_ = nullptr;
    TIBTransaction* transaction_ = nullptr;
    bool databaseSet_ = false;
    bool showEmpty_ = false;
    bool showAll_ = false;
    bool showOther_ = false;
};
