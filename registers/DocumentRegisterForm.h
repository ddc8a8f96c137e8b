#pragma once
// What the registers of outgoing and of dispositive documents share: the frame of the documents
// list over the signatures and the mailing list, the window's commands, the journals it works
// over and the record actions run on the work query, the originals of the current document,
// the count of the focused list, the users' action log of its current row, and the window's
// stored state (the details shown, their sizes and the signature types, a window without a saved
// state taking the database's default template). Each register names its table, texts, codes
// and statements in its description and builds its own quick filter, columns and queries.
#include "framework/forms/DetailPanels.h"
#include "framework/grid/DBExtFwd.h"
#include "framework/pickers/LookUpEditData.h"
#include "registers/DocumentRegisterFrame.h"
#include "registers/JournalRegisterForm.h"
#include "registers/RegisterJournals.h"
#include "registers/RegisterRecordActions.h"
#include "platform/ResourceString.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

class QAction;
class QGroupBox;
class QKeySequence;
class QMenu;
class QPushButton;
class QSplitter;
class QTimer;
class QToolButton;
class QWidget;
class TIBQuery;
class TTextLUData;
class TUserActionsSelectorFilter;
struct TFreeNumberProcedures;
struct TJournalTransferDescription;

struct TDocumentRegisterDescription {
    rz::lookups::TRegisterJournalsDescription Journals;
    rz::lookups::TRegisterRecordDescription Records; // its CheckCode is the window's caller code
    QString SettingsName;               // the window's settings key
    QString TemplatesName;              // the name of its layout templates
    QString MailingListObject;          // the mailing list's name in the users' action log
    // The originals: the statement of the current document's rights, type, index and date (:ID),
    // its index and date columns and the kind of document the originals list is opened for.
    QString OriginalsStatement;
    QString OriginalsIndexField;
    QString OriginalsDateField;
    int OriginalsKind = 0;
    QString OriginalsSign = QString(QChar(0x221A)); // what the list shows for a document with originals
    int DefaultSignatureFilter = 1;     // the signature types shown without a stored choice
    // A choice of additional journals hands the focus to the documents list, as the choice of
    // the current journal always does; off, the focus stays where the clerk left it.
    bool AdditionalJournalsFocusList = false;
    // The query kinds of the lists and of the card statements.
    int DocumentsKind = 0;
    int SignaturesKind = 0;
    int MailingListKind = 0;
    int CardDataKind = 0;
    int InsertKind = 0;
    int UpdateKind = 0;
    // The register's own texts.
    ResourceString Title{"", ""};      // the caption without the journals
    ResourceString AddRefused{"", ""};
    ResourceString EditRefused{"", ""};
    ResourceString OriginalCaption{"", ""};
    ResourceString DocTitleTemplate{"", ""};
};

class TDocumentRegisterForm : public TJournalRegisterForm {
    Q_OBJECT
public:
    TDocumentRegisterForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                          TDBFormFilter* openParams, TDocumentRegisterDescription description);
    ~TDocumentRegisterForm() override;

    // ---- Layout ----
    QWidget* DocumentsPanel = nullptr;
    QGroupBox* DocumentsBox = nullptr;
    TDBExtGrid* DocumentsGrid = nullptr;
    QSplitter* DetailSplitter = nullptr;
    QWidget* DetailPanel = nullptr;
    QWidget* SignaturesPanel = nullptr;
    QGroupBox* SignaturesBox = nullptr;
    TDBExtGrid* SignaturesGrid = nullptr;
    QWidget* MailingListPanel = nullptr;
    QGroupBox* MailingListBox = nullptr;
    TDBExtGrid* MailingListGrid = nullptr;
    QPushButton* OriginalsButton = nullptr;
    QMenu* DocumentsListPopupMenu = nullptr;
    QMenu* SignaturesListPopupMenu = nullptr;
    QMenu* MailingListPopupMenu = nullptr;

    // ---- Commands ----
    TDBFDuplicateRecord* acDuplicateRecord = nullptr;
    TDBGDataExportAction* acDataExport = nullptr;       // enabled while the data export is there
    TDBGDataAggregateAction* acDataAggregate = nullptr; // enabled while the data analysis is there
    QAction* acTermFiltering = nullptr;
    QAction* acNumberFiltering = nullptr;
    QAction* acContentFiltering = nullptr;
    QAction* acUserActionsSelector = nullptr;
    QAction* acOriginals = nullptr;
    QAction* acDetailsView = nullptr;
    QAction* acShowAffirmationSign = nullptr;
    QAction* acShowExecutivesSign = nullptr;
    QAction* acShowAdjustmentSign = nullptr;

    // ---- State ----
    std::unique_ptr<TUserActionsSelectorFilter> UserActionsFilter; // never filled here
    QString& LastJournals = Journals.List;
    TEXIBQuery* DocumentsQuery = nullptr;
    TEXIBQuery* SignaturesQuery = nullptr;
    TEXIBQuery* MailingListQuery = nullptr;
    TEXIBQuery* ServiceQuery = nullptr;
    bool OriginalsEnabled = false;
    double Today = 0;                                // the server's date of the last documents read

    // ---- Hooks ----
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    QString GetTemplatesName() override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;

    // ---- Operations ----
    // Checks the journals against the database and writes the caption; a database error goes on
    // with the first journal of the register's type.
    void ApplyRegJournals();
    // The move of the chosen documents into another journal of the register's type.
    virtual void ChangeDocRegJournal() = 0;
    // Shows or hides the signatures and the mailing list.
    void SetDetailsVisible(bool show);
    // The detail lists re-read at once for the current document (what the delay does); without
    // the signatures, the mailing list alone.
    void RefreshDetails(bool signatures = true);
    // The originals of the current document.
    void acOriginalsExecute();
    void DocumentsGridDblClick();
    // The signature types the signatures list shows, one bit a type.
    virtual int SignatureFilter() const = 0;
    virtual void SetSignatureFilter(int bits) = 0;
    rz::lookups::TRegisterRecordActions& RecordActions() { return records_; }

protected:
    TDBExtGrid* mainGrid() const override;
    TEXIBQuery* workQuery() const override;
    QList<QPushButton*> mainButtons() const override;
    std::unique_ptr<TBaseRegistryController> defaultTemplate(TBaseRegistryController& store) override;
    void readRegisterSettings(TBaseRegistryController& store) override;
    void writeRegisterSettings(std::uint8_t flags, TBaseRegistryController& store) override;
    void refreshJournals() override;
    void journalsChanged(bool currentChosen) override;
    void transferChosenDocuments() override;

    // The register's card: a new document in the current journal, the current one.
    virtual void addRecord() = 0;
    virtual void editRecord() = 0;

    // Told once the details were shown or hidden.
    virtual void detailsShownChanged() {}
    // The commands over the current document, as the list has one and the card is there.
    void updateRecordCommands(bool present, bool cardRegistered);
    // Opens a detail list over the current document (nothing without its statement).
    void openDetail(TEXIBQuery* detail);
    // The frame with the three titled lists, the grids made by grids once their boxes stand.
    rz::grid::TDocumentRegisterFrame buildFrame(QGroupBox* filterBox, const QString& documents, const QString& signatures,
                                                const QString& mailingList, const std::function<void()>& grids);
    // The commands every register has, up to the details' one; the register adds its own after.
    void buildCommands();
    // A checkable command of one signature type: a change re-reads the lists.
    QAction* signAction(const char* name, const QString& caption, const QString& hint, bool checked);
    // The context menus of the three lists, the signatures' one with the signature types; the
    // details' command before the managers of the documents list when detailsFirst.
    void buildMenus(std::initializer_list<QAction*> signatureTypes, bool detailsFirst = false);
    // The last steps of the register's making, its filters and statements made: the export and
    // the analysis over its list, its commands and lists (bindLists), the restored journals.
    void startRegister(const QString& keyField, const QString& mailingKeyField);
    // The register's commands, its lists over the grids and the record actions over them.
    void bindLists(const QString& keyField, const QString& mailingKeyField);
    // The lists let go of their grids before the window goes.
    void detachLists();
    // Moves the chosen documents into another journal of the register.
    void transferDocuments(const TJournalTransferDescription& described);
    void showRecordLog();
    // The journal's work parameters for a new document, its creation time with them; null (told,
    // rolled back) on an error or without the right to register.
    TIBQuery* openJournalParams();
    // The lock the card of the current document takes when its row allows editing; false when the
    // command ends.
    bool lockForCard(const Variant& id, bool& readOnly, bool& lockRefused);
    // The full record of the document for its card; null (told, rolled back) on an error.
    TIBQuery* openCardData(const Variant& id);
    // The rights the card works with: the journal's and the document's, no writing without the lock.
    static std::uint32_t cardRights(std::uint32_t journalRights, TIBQuery* card, bool lockRefused);
    // Runs the insert or the update the card asked for and commits it; true when committed.
    bool storeDocument(bool adding, const std::function<void(TIBQuery& query)>& setParams);
    // Gives back the number a card held once its document was committed or rolled back.
    void releaseHeldNumber(std::int32_t& number, std::int32_t& year, const Variant& journal,
                           const TFreeNumberProcedures& procedures);

    rz::lookups::TRegisterRecordActions records_;
    rz::forms::TDetailPanel details_{nullptr, nullptr};
    rz::forms::TDetailPanel mailing_{nullptr, nullptr};
    QTimer* detailTimer_ = nullptr;

private:
    TDocumentRegisterDescription description_;
};
