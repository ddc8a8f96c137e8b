#pragma once
// The executive of a pre-recorded question: the small modal editor of one of its rows, who
// prepares the question, a note on them and their own errands. It writes nothing: it checks,
// warns when the question already has that executive (the pair is not unique), and copies the
// entries into the caller's record; the question card stores the row. Its one statement runs in
// the question card's transaction, so it sees the rows the card wrote but did not commit.
#include "framework/grid/DBExtFwd.h"
#include "registers/DocumentItemEditor.h"

class QGroupBox;
class QPushButton;
class TLookUpEdit;
class TPrerecordExecutiveData;

class TPrerecordExecutiveEditorForm : public TDocumentItemEditorForm {
    Q_OBJECT
public:
    TPrerecordExecutiveEditorForm(TPrerecordExecutiveData& data, QWidget* owner, TIBDatabase* database,
                                  TIBTransaction* transaction);
    ~TPrerecordExecutiveEditorForm() override;

    QGroupBox* ExecutiveBox = nullptr;
    TLookUpEdit* ExecutiveEdit = nullptr;
    TLazyEdit* AddInfoEdit = nullptr;
    TLazyMemo* ErrandsMemo = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    // The checks of "Прийняти", the entries copied into the record as they pass.
    bool takeOver() override;

    TPrerecordExecutiveData& data_;
    TEXIBQuery* checkQuery_ = nullptr;
};
