#pragma once
// The dialog "Додаткові параметри стовпця" of a spare column: the kind of object (only when the
// window admits two or more), the property from the handbook restricted to that kind and to the
// window's journals, and whether a list with substitution shows its texts. It edits the record
// it is given; OK without a property unbinds the column.
#include "framework/forms/DBExtForm.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TAddPropertyColumnData;
class TLazyComboBox;
class TLookUpEdit;

class TAddPropertyColumnParamsEditForm : public TDBExtForm {
    Q_OBJECT
public:
    TAddPropertyColumnParamsEditForm(TAddPropertyColumnData& data, QWidget* owner, TIBDatabase* database);

    QGroupBox* GroupBox = nullptr;
    QLabel* ObjectLabel = nullptr;
    TLazyComboBox* ObjectBox = nullptr;
    QLabel* PropertyNameLabel = nullptr;
    TLookUpEdit* PropertyNameEdit = nullptr;
    QCheckBox* SubstitutionBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

    // The admitted object types, in ascending order: item i of ObjectBox stands for entry i.
    const QList<std::int32_t>& ObjectTypes() const { return objectTypes_; }

    void ObjectBoxChange();
    void UpdateSubstitutionBox();

protected:
    bool CloseQuery() override;

private:
    std::int32_t selectedType() const;
    std::int32_t lookUpMask() const;

    TAddPropertyColumnData& data_;
    QList<std::int32_t> objectTypes_;
};
