#pragma once
// The dispositive document card: the modal window in which an order is registered, viewed or
// changed in a journal of dispositive documents, with its validity, copies, four signature lists
// and mailing list. It works in the register's transaction, which it never ends: a new document
// is inserted the first time a list, the template fill, the originals or the acceptance needs its
// key, and every write of the lists marks the record changed. A free number is held for the
// document's year in a short transaction of its own; on OK the card leaves it in the record for
// the register to give back once its commit or rollback has settled the document, any other
// close gives it back at once. A card the user may not change opens read-only and passes every
// check.
#include "documents/dispositive/DispositiveDocLists.h"
#include "framework/foundation/FreeNumberReservation.h"
#include "framework/grid/DBExtFwd.h"
#include "registers/SignedDocumentCard.h"

#include <array>
#include <cstdint>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class TAddPropertiesEditFrame;
class TDispositiveDocData;
class TIBDatabase;
class TIBTransaction;
class TLookUpEdit;

class TDispositiveDocEditorForm : public TSignedDocumentCardForm {
    Q_OBJECT

public:
    TDispositiveDocEditorForm(TDispositiveDocData& data, QWidget* owner, TIBDatabase* database,
                              TIBTransaction* transaction);
    ~TDispositiveDocEditorForm() override;

    QGroupBox* GroupBox = nullptr;
    QWidget* FooterPanel = nullptr;
    TLazyEdit* TermStartEdit = nullptr;
    TLazyEdit* TermStopEdit = nullptr;
    TLazyEdit* CopiesEdit = nullptr;
    // The working query of the checks, the inserts and the record actions, in the card's
    // transaction.
    TEXIBQuery* WorkQuery = nullptr;
    // The five lists below the top panel and their record actions.
    TDispositiveDocLists Lists;
    // The additional properties of the last tab; null without a database.
    TAddPropertiesEditFrame* PropertiesFrame = nullptr;

    // The page of each visible tab in tab order, -1 past the last; Alt+1 ... Alt+6 go there.
    std::array<int, 6> PageMap{-1, -1, -1, -1, -1, -1};

    TDispositiveDocData& Data() { return data_; }
    std::int32_t HeldNumber() const { return number_.Number(); }
    std::int32_t HeldYear() const { return number_.Year(); }
    // Whether the user may change the document (the register's right for a new one, the edit
    // right for a stored one).
    bool Editable() const;

    // The number held for the year: the held one for the same year, else a new one (the old
    // one given back first); -1 when none could be had.
    std::int32_t TakeFreeDispositiveNumber(std::int32_t year);
    void ReleaseFreeDispositiveNumber();
    // The checks of the entries in order, copying them into the record: mode 2 the header and
    // the insert of a new document, mode 3 also the copies, the lists the journal wants and the
    // copies against the mailing list.
    bool ValidateCard(int mode);
    // Inserts a new document; true when the record has a key.
    bool RegisterDocument();
    // Ctrl+Enter in the number of a new document: the number held for the date's year.
    bool TakeNumberForDate();
    // Opens the originals of the document (registered first).
    void acOriginalsExecute();
    // Goes to the n-th visible tab (0 based), as Alt+1 ... Alt+6 do.
    void ChangeActivePage(int n);
    // The copies shown in CopiesEdit (what the clerk typed there) changed by delta, never below
    // 0, into the record and back into CopiesEdit.
    void ChangeCopies(std::int32_t delta);

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;

protected:
    bool CloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void BeforeAction() override;
    void AfterAction() override;
    QString GetSettingsPath(bool forSaving) override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

private:
    void buildWindow();
    QWidget* buildHeader();
    QWidget* buildTop();
    QWidget* buildBottom();
    QWidget* buildFooter();
    void buildActions();
    void shapeCard();
    void applyDefaults();
    void showRecord();
    void ApplyAccessState();
    bool refuse(const QString& message, QWidget* focus);
    bool checkHeader();
    bool checkLists();
    std::int32_t errorCode() const;

    TDispositiveDocData& data_;
    TFreeNumberReservation number_;
};
