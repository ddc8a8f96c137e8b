#pragma once
// The dialog in which the user chooses the records a register prints a card (or another
// per-record report) for: the grid's current record, its selected rows, or the records whose
// registration numbers the user types ("1, 3-5, 7.2018"). The choice becomes one text of record
// identifiers separated by ",", which goes with the chosen action (print or preview) to the
// register's print routine; for numbers, the register's own query finds the identifiers.
#include "framework/foundation/QueryDescription.h"
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "reports/engine/CardsChoice.h"
#include "reports/engine/ReportDialogParts.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QRadioButton;

struct TCardsSelectorParams {
    QString BaseCondition;     // added with AND to the numbers' condition; empty for none
    TDBExtGrid* Grid = nullptr;
    QString DateField;         // without alias
    QString IdField;
    QString NumberField;
    QString Alias;             // without "."
    QString Caption;
    std::int32_t HelpContext = 0;
    std::optional<TDBActionClass> ReportActionClass;   // the register's own, not read here
    // (dialog, action class, identifiers joined by ",") -> printed
    std::function<bool(QWidget*, TDBActionClass, const QString&)> PrintRoutine;
    // The register's BuildQueryText and SetQueryParams.
    std::function<QString(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                          TJoins joins, const QString& extraCondition)>
        QueryTextBuilder;
    std::function<void(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2)> QueryParamsSetter;
    bool NumbersAllowed = true;
    // The statement of the register that lists the cards.
    TQueryKind QueryFlags = qkList;
};

// All texts empty, no grid, help context 0, no routines, numbers allowed.
void InitCardsSelectorParams(TCardsSelectorParams& params);

class TCardsSelectorForm : public TDBExtForm {
    Q_OBJECT
public:
    TCardsSelectorForm(QWidget* owner, TIBDatabase* database, TCardsSelectorParams& params);
    ~TCardsSelectorForm() override;

    QGroupBox* PrintCardsGroupBox = nullptr;
    QRadioButton* CurrentButton = nullptr;
    QRadioButton* SelectedButton = nullptr;
    QRadioButton* NumbersButton = nullptr;
    QLabel* CardsListLabel = nullptr;
    TLazyEdit* CardsListEdit = nullptr;
    TReportDialogActions Actions;

    // The identifiers of the current choice; false (a message shown) when the numbers do not
    // make a list, cannot be converted or find no record, or the search failed.
    bool ChosenIds(QString& ids);

    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;

private:
    TCardsNumbersSearch search() const;

    TCardsSelectorParams& params_;
    TCardsChoice* choice_ = nullptr;
};
