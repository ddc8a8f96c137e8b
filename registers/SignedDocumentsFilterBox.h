#pragma once
// What the quick filters above the registers of outgoing and of dispositive documents share: the
// registration term, the number, the content, the signing official with the kind of signature,
// and the register's search, clear and extended-selection buttons, with the reading and showing
// of those values. Each register's box makes its controls in its own order with these makers,
// lays them out and adds its own.
//
// Guarantees: a date that does not read keeps the focus in its edit and stops the reading with
// the user told; the number edit takes digits, "_", "%" and blanks only; an official typed
// without a choice is searched by its name.
#include "registers/RegisterFilterBox.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class TDirectoryLookUp;
class TLazyComboBox;
class TLookUpEdit;
class TTerm;
class TVariantLookUpData;

class TSignedDocumentsFilterBox : public TRegisterFilterBox {
public:
    TLazyEdit* TermStartEdit = nullptr;
    TLazyEdit* TermStopEdit = nullptr;
    TLazyEdit* DocNumEdit = nullptr;
    TLazyEdit* ContentEdit = nullptr;
    TLookUpEdit* OfficialEdit = nullptr;
    TLazyComboBox* SignTypeBox = nullptr;

    // Whether a key typed into the number edit is kept.
    static bool NumberKeyAccepted(const QString& text);

protected:
    // term answers the registration term of the window's filters object (made after the box).
    TSignedDocumentsFilterBox(TDBExtForm& window, std::function<TTerm&()> term);
    ~TSignedDocumentsFilterBox() = default;
    TSignedDocumentsFilterBox(const TSignedDocumentsFilterBox&) = delete;
    TSignedDocumentsFilterBox& operator=(const TSignedDocumentsFilterBox&) = delete;

    // The titled box with its grid.
    QGridLayout* makeBox(const QString& caption);
    // A control of the box under its object name, with its hint and, above 0, its widest width.
    template <class Control> Control* named(Control* control, const char* name, const QString& hint, int width)
    {
        shape(control, name, hint, width);
        return control;
    }
    // The two date edits and the number edit, in that order.
    void makeTermEdits();
    void makeContentEdit();
    // A lookup edit that shows "%" when empty and takes typed text.
    TLookUpEdit* makeLookUpEdit(const char* name, const QString& hint);
    void makeOfficialEdit();
    void makeSignTypeBox(const QStringList& types);
    // The search, clear and extended-selection buttons.
    void makeTools();
    // The row of the term and the number, from the grid's first column on.
    void addTermRow(QGridLayout* grid);
    // The official with the kind of signature on one row of the grid.
    void addOfficialRow(QGridLayout* grid, int row);
    // Each date is checked as its edit is left, into the filter's term.
    void bindTermChecks();
    // The official's lookups: the officials within the user's rights under the register's mask,
    // by full names.
    void bindOfficial(TVariantLookUpData& official, std::int32_t accessMask);
    // A lookup edit on the filter's value: LookUp chooses the record, the directory request opens
    // the handbook of the kind on it.
    template <class LookUp> void bindHandbookEdit(TLookUpEdit* edit, TVariantLookUpData& value, std::int32_t kind)
    {
        bindHandbookEdit(edit, value, kind, [](TDBExtForm* form, TLookUpEdit* e) -> std::unique_ptr<TDirectoryLookUp> {
            return std::make_unique<LookUp>(form, form->Database, e);
        });
    }
    // The same with the records within the user's rights under the mask.
    template <class LookUp>
    void bindHandbookEdit(TLookUpEdit* edit, TVariantLookUpData& value, std::int32_t kind, std::int32_t accessMask)
    {
        bindHandbookEdit(edit, value, kind, [accessMask](TDBExtForm* form, TLookUpEdit* e) -> std::unique_ptr<TDirectoryLookUp> {
            auto lookUp = std::make_unique<LookUp>(form, form->Database, e);
            lookUp->AccessMask = accessMask;
            return lookUp;
        });
    }
    // The shared values into the filter, the term last; false at the first date that does not read.
    void readCommon(QString& number, QString& content, TVariantLookUpData& official, std::int32_t& signType);
    bool readTerm(TTerm& term);
    void showCommon(const TTerm& term, const QString& number, const QString& content, std::int32_t signType,
                    const TVariantLookUpData& official);
    // The official and the kind of signature, usable while no signer is chosen in the extended selection.
    void enableOfficial(bool enabled);

private:
    using TMakeLookUp = std::function<std::unique_ptr<TDirectoryLookUp>(TDBExtForm*, TLookUpEdit*)>;
    void bindHandbookEdit(TLookUpEdit* edit, TVariantLookUpData& value, std::int32_t kind, const TMakeLookUp& make);
    void shape(QWidget* control, const char* name, const QString& hint, int width) const;

    std::function<TTerm&()> term_;
};
