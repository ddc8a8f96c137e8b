/*
 * Connects the appeal card's controls to its record, complaint_, and keeps the two in step when
 * the user selects, types or picks. The Wire methods and BuildAddressPickList use the card's
 * controls at once, so these have to exist by then; the handlers they install run later and read
 * the card's state at that moment. KindChanged and KeyPress hold the longer rules, for a new kind
 * of appeal and for keys in the watched controls. Fields of the record are set directly and then
 * shown through UpdateEditors, and readOnly_ makes the boxes return to the stored values.
 */
#include "appeals/card/ComplaintCardEntries.h"

#include "appeals/card/AddressPickList.h"
#include "appeals/card/ComplaintCardStatements.h"
#include "appeals/card/ComplaintChecks.h"
#include "appeals/card/ComplaintEditorForm.h"
#include "appeals/card/ComplaintQuestionsPage.h"
#include "appeals/card/DeclarantSearch.h"
#include "filters/CategoryItemsHandbook.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DigitKeys.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/ListLookUps.h"
#include "lookups/PersonalizedListLookUps.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorssettings.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

using namespace ComplaintCardStatements;

void TComplaintCardEntries::WireLookUps()
{
    // The list handbooks open modally on the edit's record; nothing is taken back from them.
    const auto listHandbook = [this](TWindowCode code) {
        // The inner function keeps its own copy of code, because it runs long after this call has
        // returned.
        return [this, code](TLookUpEditData* data) {
            TDBFormFilter params(nullptr, false);
            // Without data the handbook opens with no record chosen.
            if (data)
                params.Key = data->Key;
            OpenWindowByCode(code, &card_, true, &params, nullptr, nullptr, false);
        };
    };
    card_.DeclarantCategoryEdit->OnLookUpDirectory = listHandbook(wcDeclarantCategories);
    card_.SocialStatusEdit->OnLookUpDirectory = listHandbook(wcDeclarantSocialStatuses);
    card_.ObtainTypeEdit->OnLookUpDirectory = listHandbook(wcObtainingTypes);
    card_.AddClassificationEdit->OnLookUpDirectory = listHandbook(wcAddComplClassify);
    // The handlers of this kind hand a newly built lookup to the edit through the reference, which
    // passes the ownership on. As it is built for each selection, the filters set on it are those
    // of the moment.
    card_.DeclarantCategoryEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TDeclarantCategoriesLookUp>(&card_, card_.Database, edit);
    };
    card_.SocialStatusEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TSocialStatusLookUp>(&card_, card_.Database, edit);
    };
    // A base address is offered only from the geonyms the cards may still take.
    card_.AddressEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto addresses = std::make_unique<TAddressesLookUp>(&card_, card_.Database, edit);
        addresses->UsePopupView = true;
        lookUp = std::move(addresses);
    };
    // The handbook of geonyms opens on the card's geonym; nothing is taken back from it.
    card_.AddressEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        TDBFormFilter params(nullptr, false);
        // The key comes from the record, not from the handler's argument.
        params.Key = card_.complaint_->ADDRESS_ID.Key;
        OpenWindowByCode(wcAddressesHB, &card_, true, &params, nullptr, nullptr, false);
    };
    card_.AdminUnitEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TAdminUnitsLookUp>(&card_, card_.Database, edit);
    };
    card_.AdminUnitEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        OpenCategoryItemsHandbook(&card_, 4, card_.complaint_->ADMIN_UNIT_ID.Key);
    };
    card_.ObtainTypeEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto types = std::make_unique<TObtainingTypesLookUp>(&card_, card_.Database, edit);
        const int kind = card_.ComplKindBox->currentIndex();
        // Turns the box index into a bit: nothing chosen or 0 gives 1, index 1 gives 2, index 2
        // gives 4. KindChanged gets the same bits for these indexes by a shift, so the two have to
        // change together.
        types->ComplaintKinds = kind <= 0 ? 1 : 2 * kind;
        types->JournalId = card_.complaint_->RegJournalParams.Id;
        // KindChanged uses the same pair when it loads the default type. If they differed, the
        // default could be a type that this list does not offer.
        types->PAG = Variant(QStringLiteral("0x12DC0004,0x12DC0033"));
        lookUp = std::move(types);
    };
    card_.FirstOfficialEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        OpenCategoryItemsHandbook(&card_, 1, card_.complaint_->FIRST_OFFICIAL_ID.Key);
    };
    card_.FirstOfficialEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto officials = std::make_unique<TOfficialsLookUp>(&card_, card_.Database, edit);
        officials->SetUseShortName(false);
        // Index 0 asks for 1 and index 1 for 2, the same kind + 1 that KindChanged tests against
        // the addressee's own value.
        officials->WhatConsider = card_.ComplKindBox->currentIndex() + 1;
        officials->RegJournalParams = card_.complaint_->RegJournalParams;
        officials->PAG = Variant(QStringLiteral("0x0C9C0002,0x0C9C0036"));
        lookUp = std::move(officials);
    };
    // The right to hand the questions over follows the addressee: only to one the user may
    // hand over to.
    card_.FirstOfficialEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        TComplaintData& c = *card_.complaint_;
        // Where the journal itself does not grant bit 0x20, a change of addressee leaves the
        // rights as they are.
        if (!changed || !(c.RegJournalParams.FMainAccessRights & 0x20u))
            return;
        bool allowed = false;
        if (c.FIRST_OFFICIAL_ID.HasValue()) {
            // The addressee is looked up again into a separate probe, under another PAG, so the
            // record's field stays untouched. The probe has a value only if the lookup finds him
            // on those terms.
            TVariantLookUpData probe(3);
            TLookUpRequest request;
            request.Data = &probe;
            TOfficialsLookUp officials(&card_, card_.Database, request);
            officials.RegJournalParams = c.RegJournalParams;
            officials.MainOfficial = std::make_unique<TVariantLookUpData>(3);
            officials.MainOfficial->Assign(c.FIRST_OFFICIAL_ID);
            officials.PAG = Variant(QStringLiteral("0x0C9C0065"));
            officials.LoadByKey(c.FIRST_OFFICIAL_ID.Key, 0, true);
            allowed = probe.HasValue();
        }
        // Only bit 0x20 moves: rights of 0x61 become 0x41 when it is refused and stay 0x61 when it
        // is allowed. An empty addressee counts as refused.
        card_.rights_ = allowed ? card_.rights_ | 0x20u : card_.rights_ & ~0x20u;
        // The record and the card hold the same rights, so both are set before the question
        // actions are brought up to date.
        c.ACCESS_RIGHTS = card_.rights_;
        card_.updateQuestionActions();
    };
    card_.AddClassificationEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto classify = std::make_unique<TAddComplClassifyLookUp>(&card_, card_.Database, edit);
        classify->JournalId = card_.complaint_->RegJournalParams.Id;
        lookUp = std::move(classify);
    };
}

void TComplaintCardEntries::WireEntry()
{
    // Enter leaves a field only with an acceptable entry; a read-only field has nothing to check.
    for (TLazyEdit* edit : {card_.DeclarantNameEdit, card_.FullAddressEdit, card_.RegisterDateEdit, card_.RegisterTimeEdit, card_.NumberEdit,
                            card_.TallyNumberEdit, card_.CitizenNumEdit, card_.QuesrionsOnCardEdit, card_.AffairPagesEdit, card_.StorageTermEdit})
        edit->OnCanSetNextControl = [this, edit](QObject*, bool& canSet) {
            // The order matters: a read-only field passes unchecked, and while the pick list is
            // shown the full address is refused without calling CheckField, since that Enter
            // belongs to the list.
            canSet = edit->isReadOnly() || (!(edit == card_.FullAddressEdit && card_.IsAddressPickListShown()) && card_.checks_->CheckField(edit));
        };
    // These are the five controls that KeyPress tells apart; a new branch there needs its control
    // in this list.
    for (QObject* watched : std::initializer_list<QObject*>{card_.NumberEdit, card_.TallyNumberEdit, card_.DeclarantNameEdit, card_.NoteMemo,
                                                             card_.QuestionsGrid})
        watched->installEventFilter(&card_);
    // The grid moves the list to its current row first: the content shown is that row's.
    QObject::connect(card_.QuestionsGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, &guard_,
            [this] { card_.page_->ShowCurrentQuestion(); });
    // With guard_ as the context, the connection ends when guard_ is destroyed, so the handler
    // cannot run on a captured object after that. The other connections here rely on the same.
    QObject::connect(card_.QuestionsGrid, &QAbstractItemView::doubleClicked, &guard_, [this] {
        if (card_.acEditQuestion->isEnabled())
            card_.acEditQuestion->trigger();
    });
    card_.DeclarantCategoryEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        TComplaintData& c = *card_.complaint_;
        // A category brings its usual social status to a new appeal that has none yet.
        if (!changed || c.HasId() || c.DECLARANT_SOCIAL_STATUS_ID.HasValue())
            return;
        // Value 2 of the category is the key of the status and value 3 its text; they go to the
        // key and to value 0 of the status field.
        const Variant status = c.DECLARANT_CATEGORY_ID.GetValue(2);
        if (status.IsEmptyOrNull())
            return;
        c.DECLARANT_SOCIAL_STATUS_ID.Key = status;
        c.DECLARANT_SOCIAL_STATUS_ID.SetValue(0, c.DECLARANT_CATEGORY_ID.GetValue(3));
        c.DECLARANT_SOCIAL_STATUS_ID.UpdateEditors(nullptr);
    };
    card_.AddressEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        TComplaintData& c = *card_.complaint_;
        if (!changed || c.HasId() || !c.ADDRESS_ID.HasValue())
            return;
        // The base address starts the full one, ready for the house and the flat.
        card_.FullAddressEdit->setText(c.ADDRESS_ID.Text + QStringLiteral(", "));
        // Selected text would be replaced by the next key, so the selection is dropped and the
        // caret goes to the end.
        card_.FullAddressEdit->deselect();
        card_.FullAddressEdit->end(false);
        // The unit follows the address without a condition: one chosen earlier is replaced, even
        // by an empty one.
        c.ADMIN_UNIT_ID.Key = c.ADDRESS_ID.AdminUnit.Key;
        c.ADMIN_UNIT_ID.SetValue(0, Variant(c.ADDRESS_ID.AdminUnit.Text));
        c.ADMIN_UNIT_ID.UpdateEditors(nullptr);
    };
    auto focusing = [this](const char* name, const QKeySequence& keys, std::function<QWidget*()> target) {
        auto* action = new QAction(&card_);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // The target is copied into the handler and asked at each trigger, so it can follow the
        // state of the card. A null target makes the shortcut do nothing.
        QObject::connect(action, &QAction::triggered, &guard_, [this, target] {
            QWidget* control = target();
            if (control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus) {
                card_.PageControl->setCurrentWidget(card_.MainSheet);
                control->setFocus();
            }
        });
        // A shortcut works only for an action that has been added to a widget.
        card_.addAction(action);
        return action;
    };
    card_.acNumber = focusing("acNumber", QKeySequence(QStringLiteral("Shift+Ctrl+N")), [this] { return card_.NumberEdit; });
    // The empty key sequence gives this action no shortcut, so it runs only when something
    // triggers it.
    card_.acAddInfo = focusing("acAddInfo", QKeySequence(), [this]() -> QWidget* {
        return card_.AddInfoEdit->isReadOnly() ? nullptr : card_.AddInfoEdit;
    });
    card_.acAddress = focusing("acAddress", QKeySequence(QStringLiteral("Shift+Ctrl+A")), [this]() -> QWidget* {
        // The casts give both branches one pointer type, which the conditional operator needs.
        return card_.complaint_->RegJournalParams.GetDeclAddressByHandbook() ? static_cast<QWidget*>(card_.FullAddressEdit)
                                                                        : static_cast<QWidget*>(card_.AddressEdit);
    });
    auto page = [this](const char* name, const char* keys, int index) {
        auto* action = new QAction(&card_);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        action->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(action, &QAction::triggered, &guard_, [this, index] {
            // A hidden page is not opened by its shortcut.
            if (index != card_.PageControl->currentIndex() && card_.PageControl->isTabVisible(index))
                card_.PageControl->setCurrentIndex(index);
        });
        card_.addAction(action);
    };
    // The last argument is the position of the tab, so inserting or moving a page means changing
    // these numbers.
    page("acMainSheet", "Alt+1", 0);
    page("acQuestionsSheet", "Alt+2", 1);
    page("acAddPropertiesSheet", "Alt+3", 2);
}

void TComplaintCardEntries::WireBoxes()
{
    // On a read-only card the boxes still open, and each goes back to the stored value.
    TComplaintEditorForm& card = card_;
    QObject::connect(card.ComplTypeBox, &QComboBox::currentIndexChanged, &guard_, [&card] {
        if (card.readOnly_) {
            // Setting the index back sends the signal once more; the second pass sets the index
            // already there, which sends none, and the exchange ends.
            card.ComplTypeBox->setCurrentIndex(card.complaint_->COMPLAINT_TYPE);
            return;
        }
        // Consent to an undetermined sex was given for the earlier choice, so a change of the type
        // or of the sex asks for it anew.
        card.undeterminedSexAccepted_ = false;
        card.ApplyRoradozurOubjectType();
    });
    QObject::connect(card.DeclarantSexBox, &QComboBox::currentIndexChanged, &guard_, [&card] {
        if (card.readOnly_)
            card.DeclarantSexBox->setCurrentIndex(card.complaint_->DECLARANT_SEX);
        else
            card.undeterminedSexAccepted_ = false;
    });
    QObject::connect(card.ComplModeBox, &QComboBox::currentIndexChanged, &guard_, [&card] {
        if (card.readOnly_)
            card.ComplModeBox->setCurrentIndex(card.complaint_->COMPLAINT_MODE);
    });
    // activated comes only from the user's own choice. Loading the card or setting the box back in
    // KindChanged therefore does not run the rules for a changed kind.
    QObject::connect(card.ComplKindBox, &QComboBox::activated, &guard_, [this](int kind) { KindChanged(kind); });
}

// Adapts the addressee and the way of obtaining to the kind just chosen. COMPLAINT_KIND is not
// written here: it still holds the earlier kind, which is how a refused choice can be taken back.
void TComplaintCardEntries::KindChanged(int kind)
{
    TComplaintData& c = *card_.complaint_;
    if (card_.readOnly_) {
        card_.ComplKindBox->setCurrentIndex(c.COMPLAINT_KIND);
        return;
    }
    // An addressee who does not consider this kind of appeal no longer fits it. One the questions
    // were handed over with stays, and so the kind may only become one that he considers.
    const Variant consider = c.FIRST_OFFICIAL_ID.HasValue() ? c.FIRST_OFFICIAL_ID.GetValue(2) : Variant();
    // The addressee's value 2 is a mask tested with kind + 1: a value of 3 fits the kinds 0 and 1,
    // a value of 2 refuses kind 0. An empty value refuses nothing.
    const bool considered = consider.IsEmptyOrNull() || (consider.ToInt() & (kind + 1)) != 0;
    // A fixed addressee cannot be cleared, so here the kind gives way instead; it also goes back
    // when the fixed field is empty.
    if (card_.FirstOfficialEdit->isReadOnly()) {
        if (!c.FIRST_OFFICIAL_ID.HasValue() || !considered) {
            card_.ComplKindBox->setCurrentIndex(c.COMPLAINT_KIND);
            return;
        }
    } else if (!considered) {
        c.FIRST_OFFICIAL_ID.Clear(true);
    }
    if (!c.OBTAIN_TYPE_ID.HasValue())
        return;
    const int kindBit = 1 << std::max(0, kind);
    const Variant kinds = c.OBTAIN_TYPE_ID.GetValue(2);
    // The type's own mask decides: a type with mask 1 fits kind 0, but for kind 1 the bit is 2, 1
    // & 2 is 0, and the type is dropped. A type without a mask is kept.
    if (kinds.IsEmptyOrNull() || (kinds.ToInt() & kindBit))
        return;
    const auto& settings = GetApplicationSettings().EditorsSettings.ComplaintEditor;
    const QString code = (kind == 0 ? settings.DefOralOTCode : settings.DefWrittenOTCode).trimmed();
    // Cleared before the test below, so a stored appeal, or one without a default code, is left
    // with no type and the user has to choose.
    c.OBTAIN_TYPE_ID.Clear(true);
    if (c.HasId() || code.isEmpty())
        return;
    TObtainingTypesLookUp types(&card_, card_.Database, card_.ObtainTypeEdit);
    // The default has to pass the same limits as a choice from the list: the kind, the journal and
    // the PAG.
    types.ComplaintKinds = kindBit;
    types.JournalId = c.RegJournalParams.Id;
    types.PAG = Variant(QStringLiteral("0x12DC0004,0x12DC0033"));
    types.LoadByKey(Variant(code.toUpper()), 1, true);
    card_.ObtainTypeEdit->UpdateText();
}

// Returns true when the key is used up here, and false when it should go on to the control.
bool TComplaintCardEntries::KeyPress(QObject* watched, QKeyEvent* key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Comes before the digit test, so that Ctrl+Enter can fetch a number.
    if (watched == card_.NumberEdit) {
        bool handled = false;
        numberEditKey(key, handled);
        if (handled)
            return true;
    }
    // Keys with Ctrl pass, which keeps copying and pasting possible.
    if (watched == card_.NumberEdit || watched == card_.TallyNumberEdit) {
        // Only digits reach the number fields; pasted text is checked when the field is left.
        if (TypesNonDigit(key) && !(key->modifiers() & Qt::ControlModifier))
            return true;
    }
    // The declarant search has the first claim on Enter; if it leaves the key unhandled, the field
    // treats it as usual.
    if (watched == card_.DeclarantNameEdit && enter) {
        bool handled = false;
        card_.declarantSearch_->NameKey(key, handled);
        if (handled)
            return true;
    }
    if (watched == card_.NoteMemo && key->key() == Qt::Key_Escape) {
        card_.acCancel->trigger();
        return true;
    }
    // Enter in the grid leads on to the OK button; a question is opened by a double click or by
    // its action.
    if (watched == card_.QuestionsGrid && enter) {
        card_.OkButton->setFocus();
        return true;
    }
    return false;
}

void TComplaintCardEntries::numberEditKey(QKeyEvent* event, bool& handled)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only Ctrl+Enter on a new, editable appeal asks for a number. In the other cases handled
    // stays false and the key keeps its usual effect.
    if (!enter || !(event->modifiers() & Qt::ControlModifier) || card_.complaint_->HasId() || card_.readOnly_)
        return;
    // Set before the date is checked, so a refused date does not let the same key go on to the
    // field.
    handled = true;
    // The date comes first because the free number is sought within its year: a date in March 2024
    // asks for a number of 2024.
    if (!CheckDateEdit(&card_, card_.RegisterDateEdit, &card_.complaint_->COMPLAINT_DATE, TAllowEmpty::No, nullptr, TClearTime::No)) {
        card_.RegisterDateEdit->setFocus();
        return;
    }
    const std::int32_t number = card_.TakeFreeComplaintNumber(YearOf(card_.complaint_->COMPLAINT_DATE));
    // -1 means that no number was obtained; the record and the field keep what they had.
    if (number == -1)
        return;
    card_.complaint_->COMPLAINT_NUM = number;
    card_.NumberEdit->setText(QString::number(number));
}

// The pick list of the addresses typed before offers itself under the full address; a pick
// gives the base address and the unit.
void TComplaintCardEntries::BuildAddressPickList()
{
    // Runs while the pick list is closing, before the list writes the address into the edit, so
    // the text of FullAddressEdit is not set here. The unit is stored twice, inside the address
    // and as the appeal's own field, and both have to agree.
    card_.addressPickList_->OnTake = [this](const TAddressPickList::TPick& pick) {
        TComplaintData& c = *card_.complaint_;
        c.ADDRESS_ID.Key = pick.AddressId;
        c.ADDRESS_ID.Text = pick.Address;
        c.ADDRESS_ID.AdminUnit.Key = pick.AdminUnitId;
        c.ADDRESS_ID.AdminUnit.Text = pick.AdminUnitName;
        c.ADDRESS_ID.UpdateEditors(nullptr);
        c.ADMIN_UNIT_ID.Key = pick.AdminUnitId;
        c.ADMIN_UNIT_ID.SetValue(0, Variant(pick.AdminUnitName));
        c.ADMIN_UNIT_ID.UpdateEditors(nullptr);
    };
    // The setting is read at each pause in the typing, so a change to it works on a card already
    // open.
    card_.addressPickList_->Attach(card_.FullAddressEdit, card_.Database, card_.LocalDataModule, kReadContext,
                                   [] { return CurrentEditorsSettings().ComplaintEditor.AddressesAutoPopup; });
    // These pointers are copied after Attach, which creates the objects; before it they are null.
    card_.AddressPickList = card_.addressPickList_->List;
    card_.AddressRefreshTimer = card_.addressPickList_->RefreshTimer;
    card_.FullAddressEditButton = card_.addressPickList_->EditButton;
}
