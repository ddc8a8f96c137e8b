#pragma once
// The pick list of base addresses under a card's full-address edit: a window of its own that
// never takes the focus, steered from the edit while it is shown (Up, Down, the pages, Ctrl+Home
// and Ctrl+End move in it, Enter or a click takes the row, Esc closes it, all before the card's
// shortcuts see the keys). A pause in the typing refreshes it, or opens it from the fourth
// letter when the automatic opening is on; deleting never opens it. A tone tells the narrowing:
// 660 Hz when one address is left, 440 Hz when none. The first rows fill the list at once and
// the rest follow in batches between events, so that a short beginning typed over a large
// handbook shows at once.
#include "platform/Variants.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class EIBError;
class QAction;
class QKeyEvent;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QTimer;
class TIBDatabase;
class TIBSQL;
class TIBTransaction;
class TLocalDataModule;

class TAddressPickList : public QObject {
    Q_OBJECT
public:
    // The row taken: the base address and its administrative unit.
    struct TPick {
        Variant AddressId;
        QString Address;
        Variant AdminUnitId;
        QString AdminUnitName;
    };

    TAddressPickList();
    ~TAddressPickList() override;

    // Builds the list under the edit; errors are reported under the caller code, over the edit's
    // window. `autoPopup` tells, at each pause, whether the typing may open the list.
    void Attach(QLineEdit* edit, TIBDatabase* database, TLocalDataModule* module, std::int32_t errorCode,
                std::function<bool()> autoPopup);

    QTableView* List = nullptr;
    QTimer* RefreshTimer = nullptr;
    // The edit's button that opens the list.
    QAction* EditButton = nullptr;
    std::function<void(int frequency, int milliseconds)> Beep;
    // Takes the chosen row into the card's record, before the edit gets the address.
    std::function<void(const TPick&)> OnTake;
    // The list's rows and width as the user last had them (width 0: the edit's own).
    int Rows = 7;
    int Width = 0;
    // Where the card searches the text trimmed at both ends, a leading blank no longer stands for
    // any run of characters.
    bool TrimmedSearch = false;

    bool IsShown() const;
    // Where the base address comes from the handbook alone: the list never opens, neither by the
    // typing nor by a button, and the edit is a plain one.
    void SwitchOff();
    // Where the edit has no button: the button is hidden, and Enter in a text the clerk changed,
    // or a double click, opens the list instead, whatever the automatic opening.
    void OpenByEnterOrDoubleClick();
    // Writes the edit's text as the card's own (the stored address a card shows when it loads):
    // no pause starts, so the list does not open over it by itself.
    void SetText(const QString& text);
    void Show();
    // Fills the list for the text; false when the query failed (the error was shown).
    bool Refresh(const QString& text);
    // Hides the list; with take, its current row becomes the base address.
    void Close(bool take);
    void RefreshTimerTimer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list's keys while it is shown; true when the key is the list's.
    bool key(QKeyEvent* event);
    // Hides the list; takeFocus off when the edit is being left, so the focus goes on.
    void close(bool take, bool takeFocus);
    // Appends up to the count of rows; false once the statement has no more (it is then closed).
    bool fetchRows(int count);
    void closeQuery();
    void reportError(const EIBError& e);

    QLineEdit* edit_ = nullptr;
    TIBDatabase* database_ = nullptr;
    TLocalDataModule* module_ = nullptr;
    std::int32_t errorCode_ = 0;
    std::function<bool()> autoPopup_;
    QStandardItemModel* rows_ = nullptr;
    std::unique_ptr<TIBTransaction> transaction_;
    std::unique_ptr<TIBSQL> query_;
    QTimer* fetchTimer_ = nullptr;
    char16_t lastChar_ = 0;
    bool oneMatch_ = false;
    bool byEnterOrDoubleClick_ = false;
    // Set while the list or the card writes the edit's text: such a change starts no pause.
    bool ownText_ = false;
};
