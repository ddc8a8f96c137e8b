#pragma once
// The edit through which cards, filter boxes and settings pages pick a handbook record: a lazy
// edit with a small button inside its right edge that shows a TLookUpEditData. While the data
// has a value the edit shows its text, otherwise its default text ("%", the search wildcard).
//
// In lookup mode (LookUp on) Enter, the button or a double click ask the owner, through
// OnSelectData, for a directory lookup and run it: the lookup searches the handbook for the
// typed text, takes the only match or opens its window, and fills the data. In edit mode the
// button and Enter call OnEditData instead. Typing detaches the text from the data: the key is
// dropped and the typed text becomes the search text of the next lookup. A required lookup
// that finds nothing to choose offers the handbook of OnLookUpDirectory, and takes what the
// user added there.
//
// TDBLRelDirectory opens the handbook that belongs to the focused lookup edit.
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/TargetedAction.h"

#include <QAction>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QToolButton;
class TDirectoryLookUp;
class TLookUpEdit;
class TLookUpEditData;

// Edit mode: (edit, data, DataNeeded).
using TEditEvent = std::function<void(TLookUpEdit* edit, TLookUpEditData* data, bool dataNeeded)>;
// Opens the handbook window of the data.
using TLookUpDirectoryEvent = std::function<void(TLookUpEditData* data)>;
// The handler makes a lookup for the edit, or leaves it empty; the edit runs and frees it.
using TLookUpEvent = std::function<void(TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp)>;
// After either mode: whether the key changed.
using TAfterLookUpEvent = std::function<void(TLookUpEdit* edit, bool changed)>;

class TLookUpEdit : public TLazyEdit {
    Q_OBJECT
public:
    explicit TLookUpEdit(QWidget* owner = nullptr);
    ~TLookUpEdit() override;

    // The button is enabled only when this and the edit itself are.
    bool ButtonEnabled() const { return buttonEnabled_; }
    void SetButtonEnabled(bool enabled);
    // The button's own picture in edit mode, with ButtonNumGlyphs images side by side.
    const QPixmap& ButtonGliph() const { return ownGlyph_; }
    void SetButtonGliph(const QPixmap& glyph);
    std::int32_t ButtonNumGlyphs() const { return buttonNumGlyphs_; }
    void SetButtonNumGlyphs(std::int32_t count);
    // Width of the button in pixels; 0 hides it.
    std::int32_t ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(std::int32_t width);
    // The edit is done only when the data has a value.
    bool DataNeeded() const { return dataNeeded_; }
    void SetDataNeeded(bool needed) { dataNeeded_ = needed; }
    // On: typed text stays and becomes the search text; off: typing resets the edit.
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool enabled);
    // Shown while the data has no value.
    const QString& DefaultText() const { return defaultText_; }
    void SetDefaultText(const QString& text);
    bool LookUp() const { return lookUp_; }
    void SetLookUp(bool lookUp);
    // The value index passed to the data's GetText.
    std::int32_t TextIndex() const { return textIndex_; }
    void SetTextIndex(std::int32_t index) { textIndex_ = index; }
    // On: Ctrl+Enter looks up the typed text instead of the whole list, and a lookup that chose
    // nothing gives the edit back the text it held (a filter's text is the clerk's search).
    bool TypedTextSearch() const { return typedTextSearch_; }
    void SetTypedTextSearch(bool on) { typedTextSearch_ = on; }

    TEditEvent OnEditData;
    TLookUpDirectoryEvent OnLookUpDirectory;
    TLookUpEvent OnSelectData;
    TAfterLookUpEvent OnAfterSelectData;

    TLookUpEditData* Data() const { return data_; }
    // Detaches from the old data and attaches to the new one; a refused edit has no data.
    void SetData(TLookUpEditData* data);
    // Whether the lookup in progress was started to show the whole list.
    bool FullListRequested() const { return fullListRequested_; }

    // Shows the data's text, or the default text without a value.
    void UpdateText();
    // The same, but without a value the name typed by hand is shown again (the default text
    // when none was typed): a filter that searches such a name keeps showing it.
    void UpdateText(const QString& typedName);
    // Edit mode without an own picture: the button shows whether the data has a value.
    void UpdateButtonGlyph();
    // Never narrower than a text like `sample` (a date, a code) needs beside the button.
    void HoldText(const QString& sample);
    // Runs the lookup (lookup mode) or the edit (edit mode); false when nothing ran.
    virtual bool ExecuteLookUp(bool showAll);
    // A text typed and left without Enter holds no value; a card calls this before it stores,
    // so that the text is looked up as Enter would. Answers false when text is still shown
    // over no value (the look-up has told the user why).
    bool ResolveTypedText();

    QToolButton* Button() const { return button_; }
    // The resource name of the picture the button shows ("LookUp", "FullEdit", "EmptyEdit"),
    // empty while it shows ButtonGliph.
    const QString& ButtonGlyphName() const { return glyphName_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void textChangedHandler();
    void buttonClicked();
    void applyEditModeButton();
    void setGlyph(const QString& name);
    void relayout();
    // Runs the lookup for a user's action, shows its failure there, and moves on afterwards;
    // false when nothing ran.
    bool runForUser(bool showAll);
    void moveOnAfterLookUp();
    void setOwnText(const QString& text);

    QWidget* container_ = nullptr;
    QToolButton* button_ = nullptr;
    QPixmap ownGlyph_;
    QString glyphName_;
    TLookUpEditData* data_ = nullptr;
    QString defaultText_;
    std::int32_t buttonWidth_ = 15;
    std::int32_t buttonNumGlyphs_ = 1;
    std::int32_t textIndex_ = 0;
    bool buttonEnabled_ = true;
    bool dataNeeded_ = false;
    bool editorEnabled_ = true;
    bool lookUp_ = true;
    bool fullListRequested_ = false;
    bool typedTextSearch_ = false;
    bool updating_ = false;
};

// Opens the handbook of a lookup edit through its OnLookUpDirectory. Unbound it follows the
// focus: it offers itself to the focused edit in lookup mode.
class TDBLRelDirectory : public TTargetedAction {
    Q_OBJECT
public:
    explicit TDBLRelDirectory(QObject* owner = nullptr);
    ~TDBLRelDirectory() override;

    // The bound edit; cleared when that edit is destroyed.
    TLookUpEdit* TargetEdit() const { return targetEdit_; }
    void SetTargetEdit(TLookUpEdit* edit);

    // The target as a lookup edit in lookup mode, else null.
    virtual TLookUpEdit* GetTargetEdit(QObject* target) const;
    // Bound: exactly the bound edit; unbound: a focused lookup edit in lookup mode.
    bool HandlesTarget(QObject* target) const override;
    // Enabled when the target edit has an OnLookUpDirectory handler.
    void UpdateTarget(QObject* target) override;
    void ExecuteTarget(QObject* target) override;

    // The bound edit, else the focused widget.
    QObject* CurrentTarget() const override;

private:
    QPointer<TLookUpEdit> targetEdit_;
};

// A free-text field's own ways to its handbook, for the window's event filter on the edit: a
// double click looks up every record ("%"), Ctrl+Enter the typed text. True when the event was
// one of them: the lookup has run (its failure shown over the owner) and the event is consumed.
bool HandleFreeTextLookUpEvent(QWidget* owner, TLookUpEdit* edit, QEvent* event,
                               const std::function<void(const QString& searchText)>& lookUp);
