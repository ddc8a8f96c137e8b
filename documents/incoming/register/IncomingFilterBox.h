#pragma once
// The filter box above the incoming documents register's list: the registration and execution
// terms, the number, correspondent, correspondent's number and content, the three document
// states and the current documents only, with the register's search, clear and extended-filter
// buttons. It reads into and shows a TIncomeDocumentsFilter; the parts the extended selection
// fixes are disabled while it does.
//
// Guarantees: the number takes digits, "_", "%" and blanks only; a date that does not read keeps
// the focus in its edit and stops the reading with the user told; the state boxes never end all
// unchecked.
#include "framework/grid/DBExtFwd.h"
#include "registers/RegisterFilterBox.h"

#include <QString>

#include <functional>

class QGroupBox;
class QToolButton;
class TIncomeDocumentsFilter;
class TLookUpEdit;

class TIncomingFilterBox : public TRegisterFilterBox {
public:
    // filter answers the window's filters object (made after the box).
    TIncomingFilterBox(TDBExtForm& window, std::function<TIncomeDocumentsFilter&()> filter);

    TLazyEdit* TermStartEdit = nullptr;
    TLazyEdit* TermStopEdit = nullptr;
    TLazyEdit* DocNumEdit = nullptr;
    TLazyEdit* ExecutionStartEdit = nullptr;
    TLazyEdit* ExecutionStopEdit = nullptr;
    // Double click and Ctrl+Enter pick a correspondent of the handbook into the text.
    TLookUpEdit* CorrespondentEdit = nullptr;
    TLazyEdit* CorrDocNumEdit = nullptr;
    TLazyEdit* ContentEdit = nullptr;
    TLazyCheckBox* DefinitionBox = nullptr;
    TLazyCheckBox* ExecutionBox = nullptr;
    TLazyCheckBox* ClosedBox = nullptr;
    TLazyCheckBox* OnlyCurrentDocumentsBox = nullptr;

    // The box into the filter; false at the first date that does not read (the user told; the
    // dates after it keep their values).
    bool Read(TIncomeDocumentsFilter& filter);
    // The filter into the box.
    void Show(const TIncomeDocumentsFilter& filter);

private:
    void build();

    std::function<TIncomeDocumentsFilter&()> filter_;
};
