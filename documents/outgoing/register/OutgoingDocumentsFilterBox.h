#pragma once
// The quick filter above the outgoing documents list: the registration term, the number, the
// number of the incoming document answered, the content, the correspondent and the signing
// official with the kind of signature, and the register's search, clear and extended-selection
// buttons. It reads into and shows a TOutgoingDocFilter.
//
// Guarantees: a date that does not read keeps the focus in its edit and stops the reading with
// the user told; the number edit takes digits, "_", "%" and blanks only; a correspondent or an
// official typed without a choice is searched by its name.
#include <QString>

#include <functional>

class QGroupBox;
class QToolButton;
class TDBExtForm;
class TLazyComboBox;
class TLazyEdit;
class TLookUpEdit;
class TOutgoingDocFilter;

class TOutgoingDocumentsFilterBox {
public:
    // filter answers the window's filters object (made after the box).
    TOutgoingDocumentsFilterBox(TDBExtForm& window, std::function<TOutgoingDocFilter&()> filter);

    QGroupBox* Box = nullptr;
    TLazyEdit* TermStartEdit = nullptr;
    TLazyEdit* TermStopEdit = nullptr;
    TLazyEdit* DocNumEdit = nullptr;
    TLazyEdit* MainDocNumEdit = nullptr;
    TLazyEdit* ContentEdit = nullptr;
    TLookUpEdit* CorrespondentEdit = nullptr;
    TLookUpEdit* OfficialEdit = nullptr;
    TLazyComboBox* SignTypeBox = nullptr;
    QToolButton* FindButton = nullptr;
    QToolButton* ClearFilterButton = nullptr;
    QToolButton* AdvFilteringButton = nullptr;

    // Binds the lookup edits to the filter's lookups (once the filter exists).
    void Bind();
    // The box into the filter; false at the first date that does not read (the user told).
    bool Read(TOutgoingDocFilter& filter);
    // The filter into the box.
    void Show(const TOutgoingDocFilter& filter);
    // The date edits take the mask of the dates typed in place.
    void SetDateMask(const QString& mask);
    // Whether a key typed into the number edit is kept.
    static bool NumberKeyAccepted(const QString& text);

private:
    void build();
    bool checkDate(TLazyEdit* edit, double& date, bool silent);

    TDBExtForm& window_;
    std::function<TOutgoingDocFilter&()> filter_;
};
