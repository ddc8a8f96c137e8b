#pragma once
// The editor launchers: every card (record editor) and every extended-filter window of the
// registers is opened through its launcher, never constructed by the window that wants it. The
// caller fills a record data object, calls the launcher with it, its owner window, the database
// and its transaction (or none), and reads the modal result: 1 OK, 2 Cancel. The launcher
// returns once the card has closed.
//
// Each card's subsystem registers its card's constructor with the launcher at start-up, as it
// registers its windows with the dispatcher; a launcher whose card is not registered opens
// nothing and answers 2. A card is a modal data window that sets its result (ExecResult) before
// it closes. The large cards are shown again at once, on the same record, when they closed to
// apply a reset of their window settings; the result is that of the last card shown. The
// appeal and incoming cards may refuse the record in their constructor by setting a negative
// RefreshMode: such a card is not shown. A registered constructor may also make no card (the
// task card that could not read its task, having told why): nothing is shown, the answer is 2.
// Launchers catch nothing: an exception of a card reaches the caller.
#include "framework/forms/DBExtForm.h"
#include "shell/Appealrecords.h"
#include "shell/Categoryrecords.h"
#include "shell/Documentrecords.h"
#include "shell/Handbookrecords.h"
#include "shell/Receptionrecords.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <type_traits>

class TDBFormFilter;
class TIBDatabase;
class TIBTransaction;
class TTaskData;

enum class TCardShowing {
    Once,       // the card frees itself when it closes
    Recreated,  // shown again while it closes to apply a settings reset, freed by the launcher
};

template <class TForm, class... Args> class TCardLauncher {
public:
    using TConstructor = std::function<TForm*(Args...)>;
    // Whether the card refused its record in its constructor.
    using TRefusal = std::function<bool(Args...)>;

    explicit TCardLauncher(TCardShowing showing, TRefusal refused = {})
        : showing_(showing), refused_(std::move(refused))
    {
    }

    // Installs the card's constructor; an empty one removes it.
    void Register(TConstructor constructor) { constructor_ = std::move(constructor); }
    // The constructor of a card class taking the launcher's arguments in their order.
    template <class TCard> void RegisterCard()
    {
        Register([](Args... args) -> TForm* {
            if constexpr (std::is_base_of_v<TDBExtForm, TCard>)
                return CreateDBExtForm<TCard>(args...);
            else
                return new TCard(args...);
        });
    }
    bool IsRegistered() const { return bool(constructor_); }

    int operator()(Args... args) const
    {
        if (!constructor_)
            return 2;
        if (showing_ == TCardShowing::Once) {
            TForm* card = constructor_(args...);
            return card ? show(card) : 2;
        }
        int result = 2;
        for (;;) {
            const TOwned card(constructor_(args...));
            if (!card.form)
                return result;
            if (refused_ && refused_(args...))
                return result;
            result = show(card.form);
            if (!card.form || !closedByReset(card.form))
                return result;
        }
    }

private:
    // A card the launcher frees whatever happens, unless it freed itself already.
    struct TOwned {
        QPointer<TForm> form;
        explicit TOwned(TForm* f) : form(f) {}
        ~TOwned() { delete form.data(); }
    };

    static int show(TForm* card)
    {
        if constexpr (std::is_base_of_v<TDBExtForm, TForm>)
            return card->Execute();
        else
            return card->exec();
    }

    static bool closedByReset(TForm* card)
    {
        if constexpr (std::is_base_of_v<TDBExtForm, TForm>)
            return card->ClosedByReset;
        else
            return false;
    }

    TCardShowing showing_;
    TRefusal refused_;
    TConstructor constructor_;
};

// (record data, owner, database, transaction) -> modal result.
template <class TRecord>
using TRecordCardLauncher = TCardLauncher<TDBExtForm, TRecord&, QWidget*, TIBDatabase*, TIBTransaction*>;
// (register window, the register's extended filter object, database, flag) -> modal result; the
// window is made with (register window, database, flag, filter object), and a result of 1 tells
// the register to apply the edited filter.
using TExtendedFilterLauncher = TCardLauncher<TDBExtForm, QWidget*, TDBFormFilter&, TIBDatabase*, std::int32_t>;
// (the tree handbook's window code, the table of its tree, record, owner, database, transaction).
using TCategoryCardLauncher =
    TCardLauncher<TDBExtForm, std::int32_t, QString, TCategoryData&, QWidget*, TIBDatabase*, TIBTransaction*>;

extern TCategoryCardLauncher ShowCategoryEditor;
extern TRecordCardLauncher<TDeclarantCategoryData> ShowDeclarantCategoryEditor;
extern TRecordCardLauncher<TCorrespondentData> ShowCorrespondentEditor;
extern TRecordCardLauncher<TExecutiveData> ShowExecutiveEditor;
extern TRecordCardLauncher<TAccountableOrgData> ShowAccountableOrgEditor;
extern TRecordCardLauncher<TOfficialData> ShowOfficialEditor;                          // re-created
extern TRecordCardLauncher<TQuestionData> ShowQuestionEditor;
extern TRecordCardLauncher<TAdministrativeUnitData> ShowAdminUnitEditor;               // re-created
extern TRecordCardLauncher<TSimpleDocEditData> ShowComplaintEditor;                    // re-created, may refuse
extern TRecordCardLauncher<TObtainingWayData> ShowObtainingWayEditor;
extern TRecordCardLauncher<TComplQuestionData> ShowComplQuestionEditor;                // re-created
extern TExtendedFilterLauncher ShowComplExtendedFilter;
extern TRecordCardLauncher<TRegistredStatReportData> ShowRegistredStatReportEditor;    // re-created
extern TRecordCardLauncher<TRegistredStatReportStrData> ShowRegistredStatReportStrEditor;
extern TRecordCardLauncher<TGroupPackData> ShowGroupPackEditor;
extern TRecordCardLauncher<TSelectionGroupData> ShowGroupEditor;
// A plain modal form made with (record data, owner window, database); it frees itself.
extern TCardLauncher<QDialog, TBatchQuestionToExecuteData&, QWidget*, TIBDatabase*> ShowBatchQuestionToExecuteEditor;
extern TRecordCardLauncher<TBatchQuestionCloseData> ShowBatchQuestionCloseEditor;
extern TRecordCardLauncher<TAddressTypeData> ShowAddressTypeEditor;
extern TRecordCardLauncher<TAddressData> ShowAddressEditor;
extern TRecordCardLauncher<TRegJournalData> ShowRegJournalParamsEditor;
// The binding of an additional property, and the preview of the properties' editor that a card
// of the binding's journal and kind of object shows (its key and EditResult unused).
extern TRecordCardLauncher<TAddPropertyLinkData> ShowAddPropertyLinkEditor;
extern TRecordCardLauncher<TAddPropertyLinkData> ShowAddPropertyLinkPreview;
extern TRecordCardLauncher<TObtainTypeData> ShowObtainTypeEditor;
extern TRecordCardLauncher<TAddPropertyInfoData> ShowAddPropertyInfoEditor;
extern TRecordCardLauncher<TReceptionScheduleData> ShowReceptionInfoEditor;
extern TRecordCardLauncher<TPrerecordComplaintData> ShowPrerecordComplaintEditor;      // re-created
extern TRecordCardLauncher<TPrerecordQuestionData> ShowPrerecordCQEditor;              // re-created
extern TRecordCardLauncher<TPrerecordExecutiveData> ShowPrerecordExecutiveEditor;
extern TRecordCardLauncher<TTaskData> ShowTaskEditor;                                  // re-created
extern TRecordCardLauncher<TTaskPartData> ShowTaskPartEditor;
extern TRecordCardLauncher<TDocTypeData> ShowDocTypeEditor;
extern TRecordCardLauncher<TNomAffairData> ShowNomAffairEditor;
extern TRecordCardLauncher<TOutgoingDocData> ShowOutgoingDocEditor;                    // re-created
extern TRecordCardLauncher<TDocSendItemData> ShowListservItemEditor;
extern TRecordCardLauncher<TDocSignItemData> ShowOutgoingDocSignEditor;
extern TExtendedFilterLauncher ShowOutgoingDocsExtendedFilter;
extern TRecordCardLauncher<TSimpleDocEditData> ShowIncomingDocEditor;                  // re-created, may refuse
extern TExtendedFilterLauncher ShowIncomingDocsExtendedFilter;
extern TRecordCardLauncher<TDispositiveDocData> ShowDispositiveDocEditor;              // re-created
extern TRecordCardLauncher<TDispDocSendItemData> ShowDispListservItemEditor;
extern TExtendedFilterLauncher ShowDispositiveDocsExtendedFilter;
