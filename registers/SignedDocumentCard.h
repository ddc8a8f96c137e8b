#pragma once
// What the cards of outgoing and of dispositive documents share beyond every document card's
// parts: the window's frame (the titled group with the header, the content over the lists and the
// footer, the Originals button before OK and Cancel), the header's rows of the date, number and
// type, of the case and of the additional classification, the fixed width of their date entries,
// the journal's demand of the classification, the tabs shown, the free number the card holds,
// the originals of the document and the commands of its signatures lists. Each card makes its own entries, in its own order, and
// names its texts, statements and codes.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "settings/SettingsDialogParts.h"

#include "platform/Variants.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

class QAction;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class QWidget;
class ResourceString;
class TAddClassifyLookUp;
class TFreeNumberReservation;
class TIBQuery;
class TLookUpEdit;
class TRegJournalWorkParams;
class TVariantLookUpData;

namespace rz::documents {

struct TSignedCardFrame {
    QGroupBox* Group = nullptr;
    QSplitter* Splitter = nullptr;       // the top panel over the bottom one, which takes the growth
    TCommitCancelParts Buttons;
    QPushButton* OriginalsButton = nullptr;
};

// The panels are made in the order header, top, bottom, footer.
TSignedCardFrame BuildSignedCardFrame(TDBExtForm* card, const QString& caption, const char* groupName,
                                      const QString& originals, const std::function<QWidget*()>& header,
                                      const std::function<QWidget*()>& top, const std::function<QWidget*()>& bottom,
                                      const std::function<QWidget*()>& footer);

// The header's rows with their captions, the date's and the case's of one width, the case's code
// of a fixed width: the date, what stands after it (may be null), the number and the type on the
// first; the case's code and name on the second; the additional classification on the third. place
// puts each row (0 … 2) into the header; the classification's caption is answered.
QLabel* LayOutSignedCardHeader(TDBExtForm* card, QWidget* panel, const std::function<void(int row, QHBoxLayout*)>& place,
                               TLazyEdit* date, QWidget* afterDate, TLazyEdit* number, TLookUpEdit* type,
                               TLookUpEdit* caseCode, TLookUpEdit* caseName, TLookUpEdit* addClassify);

// The date entries (and others as wide) as wide as a date, centred.
void FixDateWidths(TDBExtForm* card, std::initializer_list<TLazyEdit*> entries);

// The classification shown as the journal asks for it, required in its mode 3; its mode.
std::int32_t ShowAddClassification(const TRegJournalWorkParams& journal, QLabel* label, TLookUpEdit* edit);

// The lower part of the card's splitter ("BottomPanel", at least 189 design pixels high) holding
// only the tabs of the card's lists ("PageControl"); the panel is answered, the tabs in tabs.
QWidget* BuildCardTabsPanel(TDBExtForm* card, QTabWidget*& tabs);

// The first lists tabs shown when the journal uses their list (listType of the tab), the others
// hidden; the shown tabs in order in pageMap; their count.
int ShowUsedListTabs(QTabWidget* tabs, const TRegJournalWorkParams& journal, int lists,
                     const std::function<std::int32_t(int page)>& listType, int* pageMap);

// The tabs' panel hidden when no tab is shown, else the first shown tab current.
void ShowCardTabs(QWidget* bottom, QTabWidget* tabs, int shown, int first);

// The free number of the year the card holds for the journal (-1 without a database or when none
// is given), and its release.
std::int32_t TakeCardNumber(TDBExtForm* card, TFreeNumberReservation& number, const Variant& journal,
                            std::int32_t year);
void ReleaseCardNumber(TDBExtForm* card, TFreeNumberReservation& number, const Variant& journal);

// The number not taken in the year by another document of the journal (counted as
// CountNumberTaken counts it): a taken one is refused with taken (its arguments the number and
// the year) on the number's entry, a database error handled under errorCode; false for both.
bool CheckNumberFree(TDBExtForm* card, TIBQuery* query, const QString& sql, const Variant& id, const Variant& journal,
                     std::int32_t year, std::int32_t number, const ResourceString& taken, QWidget* numberEntry,
                     std::int32_t errorCode);

// The originals of the stored document in their window, titled by the document's type, index (or
// number) and date; true when they changed. An error of reading the index is shown with code.
struct TCardOriginals {
    int Kind = 0;                        // the kind the originals know the documents by
    Variant DocumentId;
    QString IndexStatement;              // the document's index (:ID)
    std::int32_t Number = 0;
    double Date = 0;
    QString Type;
    QString TitleTemplate;               // "%s %s від %s"
    bool NamesDocument = false;          // the type is also the text of the document in the window
    bool ReadOnly = false;
    // The card cannot be accepted: the register gives its work transaction back, so the originals
    // the user's rights let him change are written in a transaction of their own.
    bool OwnTransaction = false;
    std::int32_t ErrorCode = 0;
};
bool OpenCardOriginals(TDBExtForm* card, TEXIBQuery* work, const TCardOriginals& originals);

// The add, duplicate and edit commands of one of the card's signatures lists, through the
// signature editor (nothing while it is not there): a duplicate asks first when the settings say
// so; a duplicate or an edit reads the current row, an edit read-only unless the journal lets its
// lists change and the card is editable; what the editor accepted (an edit only when changed) is
// stored by the insert or the update, the item's key then in stored. False for another command,
// a refusal, an error (told under the list's code) or nothing stored.
struct TSignatureListCommand {
    TDBExtForm* Card = nullptr;
    TIBQuery* Query = nullptr;           // the card's work query
    TDBExtGrid* Grid = nullptr;
    int List = 0;                        // the signature type of the list
    std::int32_t DocumentId = 0;
    bool HasRows = true;                 // a duplicate or an edit needs a row
    bool Editable = true;
    QString ReadStatement;               // the current row (:ID)
    QString InsertStatement;
    QString UpdateStatement;
    QString DuplicateQuestion;
    std::int32_t ReadCode = 0;
    std::int32_t InsertCode = 0;
    std::int32_t UpdateCode = 0;
};
bool RunSignatureListCommand(const TSignatureListCommand& command, TDBActionClass actionClass,
                             const TRegJournalWorkParams& journal, Variant& stored);

} // namespace rz::documents

// The controls and commands both cards have under the same names, with what they do alike.
class TSignedDocumentCardForm : public TDBExtForm {
public:
    using TDBExtForm::TDBExtForm;

    QWidget* HeaderPanel = nullptr;
    QWidget* TopPanel = nullptr;
    QSplitter* Splitter = nullptr;
    QWidget* BottomPanel = nullptr;
    QTabWidget* PageControl = nullptr;
    TLazyEdit* DocDateEdit = nullptr;
    TLazyEdit* DocNumberEdit = nullptr;
    TLookUpEdit* DocTypeEdit = nullptr;
    TLookUpEdit* NomenclatureCodeEdit = nullptr;
    TLookUpEdit* NomenclatureNameEdit = nullptr;
    QLabel* AddClassifyLabel = nullptr;
    TLookUpEdit* AddClassifyEdit = nullptr;
    TLazyMemo* ContentMemo = nullptr;
    TLazyEdit* PagesEdit = nullptr;
    TLazyEdit* AddinsEdit = nullptr;
    QPushButton* OriginalsButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acOriginals = nullptr;

protected:
    // The splitter, the buttons and the commit and cancel commands of the card's frame.
    void takeFrame(const rz::documents::TSignedCardFrame& frame);
    // The commands the card supports whatever its rights: refresh, the settings' save and reset,
    // the record's action log and the count.
    void addCardActions();
    // The header's lookups on the record's type, case and additional classification, each searched
    // within the journal (the record's, which outlives the card's edits); Classify is the kind's
    // classification.
    template <class Classify>
    void bindHeaderLookUps(const TRegJournalWorkParams& journal, TVariantLookUpData& type,
                           TVariantLookUpData& nomenclature, TVariantLookUpData& classify)
    {
        bindHeaderLookUps(journal, type, nomenclature, classify,
                          [this](TLookUpEdit* e) -> std::unique_ptr<TAddClassifyLookUp> {
                              return std::make_unique<Classify>(this, Database, e);
                          });
    }

private:
    using TMakeClassifyLookUp = std::function<std::unique_ptr<TAddClassifyLookUp>(TLookUpEdit*)>;
    void bindHeaderLookUps(const TRegJournalWorkParams& journal, TVariantLookUpData& type,
                           TVariantLookUpData& nomenclature, TVariantLookUpData& classify,
                           const TMakeClassifyLookUp& makeClassify);
};
