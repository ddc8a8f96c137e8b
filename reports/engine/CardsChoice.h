#pragma once
// The choice of the records a card dialog prints, as a part the dialogs hold: the grid's current
// record, its selected rows, or the records whose registration numbers the user types
// ("1, 3-5, 7.2018"). It holds the group box with its three radio buttons and the number list
// with its key rules (Enter moves on, only digits and ",-." are typed), and turns the choice into
// one text of record identifiers separated by ",", finding the numbers through the register's
// own statement. A list that cannot be read, numbers that cannot be converted and numbers that
// find nothing are told to the user with the focus on the list.
#include "framework/foundation/QueryDescription.h"
#include "framework/grid/DBExtFwd.h"
#include "platform/ResourceString.h"

#include <QObject>
#include <QString>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TIBQuery;
class Variant;

// The captions and hints of the part.
struct TCardsChoiceTexts {
    QString GroupBox;
    QString Current;
    QString CurrentHint;
    QString Selected;
    QString SelectedHint;
    QString Numbers;
    QString NumbersHint;
    QString ListLabel;
    QString ListHint;
};

// Where the part finds the numbers: the register's statement over its records.
struct TCardsNumbersSearch {
    TDBExtGrid* Grid = nullptr;
    QString Alias;             // without "."
    QString IdField;
    QString NumberField;
    QString DateField;
    QString BaseCondition;     // added with AND to the numbers' condition; empty for none
    std::function<QString(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                          TJoins joins, const QString& extraCondition)>
        QueryTextBuilder;
    std::function<void(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2)> QueryParamsSetter;
    TQueryKind QueryFlags = qkList;
};

class TCardsChoice : public QObject {
    Q_OBJECT
public:
    // The group box goes into the layout; the window code names the caller of database errors.
    TCardsChoice(TDBExtForm* form, QVBoxLayout* layout, const TCardsChoiceTexts& texts, std::int32_t windowCode);

    QGroupBox* PrintCardsGroupBox = nullptr;
    QRadioButton* CurrentButton = nullptr;
    QRadioButton* SelectedButton = nullptr;
    QRadioButton* NumbersButton = nullptr;
    QLabel* CardsListLabel = nullptr;
    TLazyEdit* CardsListEdit = nullptr;

    // Enter on the current or selected button moves the focus there.
    void SetPrintButton(QPushButton* button) { printButton_ = button; }
    // Checks the selected button when enabled, else the current one.
    void StartFrom(bool selectedEnabled);
    // Runs after every change of the radio buttons (the list's colour is set before).
    std::function<void()> OnChanged;
    // The list's colour when enabled: the window colour, or white.
    bool WhiteList = false;

    // The grid's current record as text, or empty.
    static QString CurrentId(TDBExtGrid* grid);
    // The ids of the numbers typed; false (the message shown) when the list cannot be read,
    // cannot be converted or finds nothing. Database errors are shown and give false.
    bool NumbersIds(const TCardsNumbersSearch& search, QString& ids);
    // The ids of the choice: current, selected or numbers.
    bool ChosenIds(const TCardsNumbersSearch& search, QString& ids);
    void UpdateListState();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDBExtForm* form_;
    std::int32_t windowCode_;
    TEXIBQuery* query_ = nullptr;
    QPushButton* printButton_ = nullptr;
};
