#pragma once
// The dialog in which the user picks the handbook records of a THardMultiSelector: on the left
// the records that are not chosen and match the search text, on the right the chosen ones.
// Everything about the handbook comes from the selector's settings. The dialog works on a copy
// of the selector's value list (SQL literals joined by ","; here with real commas inside
// quoted values), queries both lists again after every move, and writes the list back into
// the selector only when the user accepts: then it holds the keys that the chosen list still
// shows, in its order, with commas inside values as the comma code.
#include "framework/pickers/LineMultiSelectorForm.h"

#include <QPointer>
#include <QString>

class TField;
class THardMultiSelector;

namespace rz::multisel {

// A key field as an SQL literal for the working list: numbers plain, texts, dates and times
// quoted with inner quotes doubled; empty for no field, NULL and other types.
QString KeyLiteral(const TField* field);
// Appends a value ("," between values); an empty value is ignored.
void AddListValue(QString& list, const QString& value);
// Removes the first value equal to the given one with one comma (after it; before it for the
// last of several). Commas inside quoted literals do not end a value.
void RemoveListValue(QString& list, const QString& value);

} // namespace rz::multisel

class TMultiDataSelectorForm : public TLineMultiSelectorForm {
    Q_OBJECT
public:
    // selection: the selector's value list, written when the user accepts.
    TMultiDataSelectorForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                           THardMultiSelector* selector, QString* selection);
    ~TMultiDataSelectorForm() override;

    // The chosen keys as they stand in the dialog's queries.
    const QString& WorkingList() const { return workingList_; }
    // The texts of the two queries, as last built.
    QString PossibleQueryText() const;
    QString SelectedQueryText() const;

    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    QString GetSettingsPath(bool forSaving) override;
    void SelectChosen() override;
    void SelectAll() override;
    void DeselectChosen() override;
    void DeselectAll() override;
    void CloseSelector(QObject* sender, TCloseAction& action) override;

private:
    // The key field of the list's query while it has records, else null.
    const TField* listKey(TDBExtGrid* list) const;
    QStringList chosenValues(TDBExtGrid* list) const;
    QStringList allValues(TDBExtGrid* list) const;
    void runQueries(const QString& possibleText, const QString& selectedText);
    void enableMoves();

    QPointer<THardMultiSelector> selector_;
    QString* selection_;
    QString workingList_;
};
