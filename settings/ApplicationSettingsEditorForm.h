#pragma once
// The modal dialog "Настроювання системи" (window code wcApplicationSettingsEditor): a tree of
// setting groups beside their pages, over a working copy of the application settings and of the
// default filters of seven registers (TFullAppSettingsFilter). "Прийняти" reads every page back
// with its checks, then replaces the live settings, stores the record, the filters, the folder
// overrides and the style, and asks the application to apply them (message 2024). "Скасувати"
// and "За умовчуванням" followed by "Скасувати" store nothing.
#include "framework/forms/DBExtForm.h"
#include "shell/ApplicationSettings.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class TActiveEditorColorBox;
class TCitizenPickUpLUData;
class TFoldersSettingsPage;
class TFullAppSettingsFilter;
class TInterfaceStyleRow;
class TLazyEdit;
class TLookUpEdit;
class TSettingsLookUpEdits;
class TTerm;
class TVariantLookUpData;

class TApplicationSettingsEditorForm : public TDBExtForm {
    Q_OBJECT
    friend class TSettingsLookUpEdits;
    friend class TRegisterFilterPages;

public:
    TApplicationSettingsEditorForm(QWidget* owner, TIBDatabase* database);
    ~TApplicationSettingsEditorForm() override;

    // The handbooks whose stored codes the editor pages resolve.
    enum THandbookKind { hkAdminUnits, hkObtainingTypes, hkControlTypes, hkConsiderationResults, hkDocumentTypes,
                         hkNomenclature };

    QTreeWidget* SettingsTreeView = nullptr;
    QStackedWidget* PageControl = nullptr;
    QGroupBox* PageFrame = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acClearFilters = nullptr;
    QAction* acContextHelp = nullptr;

    TFullAppSettingsFilter* Holder() const;
    // The page of that number, and the number of the page shown.
    QWidget* Page(int number) const { return pages_.value(number); }
    int CurrentPage() const;
    // Shows the page of the tree node carrying that number.
    void ShowPage(int number);

    // A control of the dialog by its name.
    template <class T> T* Control(const char* name) const { return findChild<T*>(QString::fromLatin1(name)); }

    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    void ClearFilters() override;
    void ApplyFilters(TDBFormFilter* filters) override;

    // The stored code of a handbook record into its data (key and values); a code naming no
    // record is emptied. False when the handbook cannot be read: the caller disables its edit
    // and keeps the code.
    bool ResolveHandbookCode(THandbookKind kind, QString& code, TVariantLookUpData& data);
    bool ResolveOfficialCode(QString& code, TCitizenPickUpLUData& data, bool shortName);

    // The colour of an entry of "Колір активного елемента".
    TColorValue GetEditorColor(int index) const;
    void SetOtherColor(const QColor& color);

protected:
    bool CloseQuery() override;

private:
    // What the dialog reads back, in the order of its checks.
    enum TStep { stGeneral, stFolders, stGeneralRest, stComplaint, stQuestion, stPrerecord, stIncoming, stOutgoing,
                 stDispositive, stMail, stCategoryFilter, stRoradozuroFilter, stTasksFilter, stPrerecordsFilter,
                 stIncomeFilter, stOutgoingFilter, stDispositiveFilter, stStepCount };
    struct TBinding {
        std::function<void()> load;
        std::function<bool()> read;
    };

    void buildTree();
    QWidget* addPage(int number, const QString& caption = {}, int helpContext = 0);
    QVBoxLayout* pageLayout(int number) const;
    // A framed group of a page, filled as a page of its own number; showing it shows its page.
    void addSection(int page, int number, const QString& caption);
    void bind(TStep step, std::function<void()> load, std::function<bool()> read);
    // Controls that follow a check box: apply runs whenever it toggles and when the step loads.
    void follow(QCheckBox* box, TStep step, const std::function<void()>& apply);

    // Controls bound to a setting.
    QCheckBox* box(int page, const char* name, const QString& caption, TStep step, bool& field, QWidget* parent = nullptr);
    QSpinBox* count(int page, const char* name, const QString& label, TStep step, std::int32_t& field, int low = 1,
                    int high = 100);
    QComboBox* index(int page, const char* name, const QString& label, const QStringList& items, TStep step,
                     std::int32_t& field);
    TLazyEdit* text(int page, const char* name, const QString& label, TStep step, QString& field);
    void period(int page, const char* startName, const char* stopName, const QString& startLabel,
                const QString& stopLabel, TStep step, TTerm& field);
    TLazyEdit* number(int page, const char* name, const QString& label, TStep step, std::int32_t& field);
    void datePair(int page, const char* current, const char* other, const char* edit, const QString& label, TStep step,
                  std::int32_t& flag, TDateTime& value, bool time, bool dropTime);
    QLabel* labelled(int page, const QString& label, QWidget* control);

    void buildGeneralPages();
    void buildFoldersPage();
    void buildMailPages();
    void buildEditorPages();

    void fillKeyboardLayouts();
    void commit();

    std::vector<TBinding> bindings_[stStepCount];
    QMap<int, QWidget*> pages_;
    QMap<int, int> sectionPages_;
    QMap<int, QString> pageCaptions_;
    std::vector<platform::KeyboardLayoutHandle> keyboardLayouts_;
    TSettingsLookUpEdits* lookUps_ = nullptr;
    TFoldersSettingsPage* folders_ = nullptr;
    TInterfaceStyleRow* styleRow_ = nullptr;
    TActiveEditorColorBox* colorBox_ = nullptr;
};
