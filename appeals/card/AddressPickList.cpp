/*
 * Feeds a table window under a line edit from a query on the edit's text, and writes the chosen
 * address back into the edit. Attach comes first, since the other methods use the edit, the list
 * and the timer it sets up. A text change starts RefreshTimer, whose timeout refreshes a shown
 * list or opens it through Show; while it is shown, eventFilter passes keys to key, and close
 * hands the row to OnTake and then to the edit. The open cursor query_ belongs to transaction_ and
 * is kept between batches until the rows run out, another Refresh begins or the list closes.
 * ownText_ separates the program's own writes from typing.
 */
#include "appeals/card/AddressPickList.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/forms/WindowShortcuts.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "shell/Editorssettings.h"
#include "tasks/card/ResolutionTemplates.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <algorithm>

// The default tone ignores both arguments, so the 660 Hz and 440 Hz signals sound alike until Beep
// is replaced.
TAddressPickList::TAddressPickList() : Beep([](int, int) { QApplication::beep(); }) {}

TAddressPickList::~TAddressPickList()
{
    // Closed here so that an EIBError from the cursor ends in the catch of closeQuery and does not
    // leave the destructor.
    closeQuery();
}

void TAddressPickList::Attach(QLineEdit* edit, TIBDatabase* database, TLocalDataModule* module,
                              std::int32_t errorCode, std::function<bool()> autoPopup)
{
    edit_ = edit;
    database_ = database;
    module_ = module;
    errorCode_ = errorCode;
    autoPopup_ = std::move(autoPopup);
    // The window is looked up once, at this moment, and becomes the parent and owner of the list,
    // so the edit has to sit in its form already.
    QWidget* owner = edit->window();
    rows_ = new QStandardItemModel(this);
    List = new QTableView(owner);
    List->setObjectName(QStringLiteral("AddressPickList"));
    List->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    List->setAttribute(Qt::WA_ShowWithoutActivating, true);
    List->setFocusPolicy(Qt::NoFocus);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->horizontalHeader()->hide();
    List->horizontalHeader()->setStretchLastSection(true);
    List->verticalHeader()->hide();
    List->setToolTipDuration(0);
    List->setModel(rows_);
    List->hide();

    RefreshTimer = new QTimer(this);
    RefreshTimer->setObjectName(QStringLiteral("AddressRefreshTimer"));
    // Each start begins the wait again, so a quick run of letters leads to one query, after the
    // last of them. The interval is read once, here.
    RefreshTimer->setSingleShot(true);
    RefreshTimer->setInterval(CurrentEditorsSettings().PLUpdateDelay);
    connect(RefreshTimer, &QTimer::timeout, this, [this] { RefreshTimerTimer(); });
    connect(edit_, &QLineEdit::textChanged, this, [this] {
        if (!ownText_)
            RefreshTimer->start();
    });
    EditButton = edit_->addAction(owner->style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    EditButton->setObjectName(QStringLiteral("FullAddressEditButton"));
    connect(EditButton, &QAction::triggered, this, [this] {
        if (!edit_->isReadOnly())
            Show();
    });
    edit_->installEventFilter(this);
    rz::forms::SetFieldPopup(edit_, List, [this] { Close(true); });
}

bool TAddressPickList::IsShown() const
{
    return List && List->isVisible();
}

void TAddressPickList::SwitchOff()
{
    // Closing comes first, while the list is still wired. The timer is stopped as well, because a
    // pause already running would otherwise open the list after the switch.
    Close(false);
    RefreshTimer->stop();
    disconnect(edit_, nullptr, this, nullptr);
    edit_->removeEventFilter(this);
    EditButton->setVisible(false);
}

void TAddressPickList::OpenByEnterOrDoubleClick()
{
    byEnterOrDoubleClick_ = true;
    EditButton->setVisible(false);
}

void TAddressPickList::SetText(const QString& text)
{
    // The earlier value is put back rather than false: when OnTake calls this from inside close,
    // the flag has to stay set until close has written its own text.
    const bool was = ownText_;
    ownText_ = true;
    edit_->setText(text);
    ownText_ = was;
}

void TAddressPickList::reportError(const EIBError& e)
{
    ProcessDatabaseError(module_, e, errorCode_, edit_->window(), {}, true);
}

bool TAddressPickList::fetchRows(int count)
{
    // No cursor means nothing more to fetch, the same answer as at the end of the rows.
    if (!query_)
        return false;
    TIBSQL& query = *query_;
    for (int i = 0; i < count && !query.Eof(); ++i) {
        // The first column's item carries the whole record for close: the address key under
        // UserRole, the null flag under +1, the unit's key under +2 and its name under +3. The
        // offsets have to match those read there.
        auto* address = new QStandardItem(query.FieldByName(QStringLiteral("ADDRESS")).AsString());
        address->setData(query.FieldByName(QStringLiteral("ADDRESS_ID")).AsVariant().ToQVariant(), Qt::UserRole);
        address->setData(query.FieldByName(QStringLiteral("ADDRESS")).IsNull(), Qt::UserRole + 1);
        address->setData(query.FieldByName(QStringLiteral("ADMIN_UNIT_ID")).AsVariant().ToQVariant(), Qt::UserRole + 2);
        address->setData(query.FieldByName(QStringLiteral("ADMIN_UNIT_NAME")).AsString(), Qt::UserRole + 3);
        rows_->appendRow({address, new QStandardItem(query.FieldByName(QStringLiteral("COMMENT")).AsString())});
        query.Next();
    }
    // Checked after the loop, so a result of exactly count rows is closed at once and starts no
    // further batch.
    if (query.Eof()) {
        closeQuery();
        return false;
    }
    return true;
}

void TAddressPickList::closeQuery()
{
    if (fetchTimer_)
        fetchTimer_->stop();
    if (query_) {
        try {
            query_->Close();
        } catch (const EIBError&) {
            // Closing a read-only cursor loses nothing.
        }
        // Dropped even when Close failed, so a null query_ reliably means that no cursor is left
        // to read.
        query_.reset();
    }
}

bool TAddressPickList::Refresh(const QString& text)
{
    // The old cursor goes before the rows are cleared; otherwise its remaining batches would be
    // appended to the new result.
    closeQuery();
    rows_->clear();
    // Created at the first refresh and reused by later ones. With read_committed and rec_version a
    // row being changed elsewhere is read in its last committed version, so the list does not wait
    // for other users.
    if (!transaction_) {
        transaction_ = std::make_unique<TIBTransaction>(database_);
        transaction_->Params() = {QStringLiteral("read"), QStringLiteral("read_committed"),
                                  QStringLiteral("rec_version"), QStringLiteral("nowait")};
    }
    if (!fetchTimer_) {
        fetchTimer_ = new QTimer(this);
        // An interval of zero fires once the waiting window events are handled, so typing goes on
        // between the batches.
        fetchTimer_->setInterval(0);
        connect(fetchTimer_, &QTimer::timeout, this, [this] {
            try {
                // Nothing stops the timer here: at the last row fetchRows calls closeQuery, which
                // does.
                fetchRows(500);
            } catch (const EIBError& e) {
                closeQuery();
                reportError(e);
            }
        });
    }
    try {
        if (!transaction_->InTransaction())
            transaction_->StartTransaction();
        query_ = std::make_unique<TIBSQL>(database_, transaction_.get());
        query_->SetSQLText(QStringLiteral("SELECT ADDRESS_ID, ADDRESS, ADMIN_UNIT_ID, ADMIN_UNIT_NAME, COMMENT FROM "
                                          "ADDRESSES_POPUP_VIEW WHERE ADDRESS LIKE :ADDRESS ORDER BY ADDRESS"));
        // Only a text of spaces alone lists everything; otherwise every space, a leading one too
        // unless the card trims the text, stands for any run of characters.
        const QString searched = text.trimmed().isEmpty() ? QString() : TrimmedSearch ? text.trimmed() : text;
        query_->ParamByName(QStringLiteral("ADDRESS")).SetAsString(ResolutionTemplatesSearchText(searched));
        query_->ExecQuery();
        // More than a screenful tells the count is neither none nor one; the rest follows.
        if (fetchRows(Rows * 4))
            fetchTimer_->start();
    } catch (const EIBError& e) {
        // The cursor is closed before the rollback of the transaction it runs in.
        closeQuery();
        if (transaction_->InTransaction())
            transaction_->Rollback();
        reportError(e);
        return false;
    }
    const int rows = rows_->rowCount();
    // oneMatch_ makes each tone sound on a change only. Results of 5, 1, 1 and 0 rows give
    // silence, 660, silence and 440; going from 5 straight to 0 stays silent.
    if (rows == 1 && !oneMatch_) {
        Beep(660, 100);
        oneMatch_ = true;
    } else if (rows != 1) {
        if (oneMatch_ && rows == 0)
            Beep(440, 100);
        oneMatch_ = false;
    }
    return true;
}

void TAddressPickList::Show()
{
    // Forgotten at each opening, so a list that opens with a single row gives its tone again.
    oneMatch_ = false;
    if (IsShown())
        return;
    if (!Refresh(edit_->text()) || rows_->rowCount() == 0)
        return;
    QPalette palette = List->palette();
    palette.setColor(QPalette::Base, edit_->palette().color(QPalette::Base));
    List->setPalette(palette);
    const int rowHeight = std::max(1, List->verticalHeader()->defaultSectionSize());
    const int width = Width > 0 ? Width : edit_->width();
    // Global coordinates, because the list is a window of its own. With 7 rows of 24 pixels and a
    // frame of 1 the height is 7 * 24 + 2 = 170.
    List->setGeometry(QRect(edit_->mapToGlobal(QPoint(0, edit_->height())),
                            QSize(width, Rows * rowHeight + 2 * List->frameWidth())));
    List->setColumnWidth(0, width * 2 / 3);
    List->show();
    // The first row is made current, so Enter without any movement takes it.
    List->setCurrentIndex(rows_->index(0, 0));
    EditButton->setEnabled(false);
    edit_->setFocus();
}

void TAddressPickList::RefreshTimerTimer()
{
    RefreshTimer->stop();
    // A shown list stays open even when the text matches nothing, so that deleting a letter can
    // bring rows back.
    if (IsShown()) {
        if (Refresh(edit_->text()) && rows_->rowCount() > 0)
            List->setCurrentIndex(rows_->index(0, 0));
        return;
    }
    if (lastChar_ == u'\b' || !autoPopup_() || edit_->isReadOnly())
        return;
    // Spaces do not count: "Lva 5" has four characters and opens the list, "a b c" has three and
    // does not.
    if (QString(edit_->text()).remove(u' ').size() >= 4)
        Show();
}

bool TAddressPickList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edit_)
        return QObject::eventFilter(watched, event);
    if (byEnterOrDoubleClick_ && !IsShown() && !edit_->isReadOnly()) {
        // The list asked for while it is shown is the list's own Enter, handled below.
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        const bool enter = key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
        // setText clears the modified mark, so Enter on a stored or just picked address is an
        // ordinary Enter. If Show finds no rows, the event also goes on to the edit as usual.
        if ((enter && edit_->isModified()) || event->type() == QEvent::MouseButtonDblClick) {
            Show();
            if (IsShown())
                return true;
        }
    }
    if (IsShown()) {
        if (event->type() == QEvent::KeyPress && key(static_cast<QKeyEvent*>(event)))
            return true;
        // Leaving the edit closes the list and the focus stays where the user sent it; the
        // list's own window taking the activation is no leaving (it gives it back).
        if (event->type() == QEvent::FocusOut && QApplication::activeWindow() != List)
            close(false, false);
    }
    if (event->type() == QEvent::KeyPress) {
        // Backspace is remembered so that deleting never opens the list by itself.
        auto* key = static_cast<QKeyEvent*>(event);
        lastChar_ = key->key() == Qt::Key_Backspace ? u'\b' : (key->text().isEmpty() ? 0 : key->text().at(0).unicode());
    }
    return QObject::eventFilter(watched, event);
}

bool TAddressPickList::key(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        Close(false);
        lastChar_ = 0;
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Asked before Close, which empties the model.
        const bool rows = rows_->rowCount() > 0;
        Close(true);
        // With nothing to take the Enter is the edit's own again.
        return rows;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
        // Without Ctrl, Home and End move the caret in the edit.
        if (!ctrl)
            return false;
        [[fallthrough]];
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Control: {
        QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
        QApplication::sendEvent(List, &copy);
        return true;
    }
    default:
        return false;
    }
}

void TAddressPickList::Close(bool take)
{
    close(take, true);
}

void TAddressPickList::close(bool take, bool takeFocus)
{
    // Makes a second call harmless, such as one from a FocusOut that arrives once the list is
    // hidden.
    if (!IsShown())
        return;
    // Set before the edit is written; otherwise the new text would start a pause and could open
    // the list again.
    ownText_ = true;
    RefreshTimer->stop();
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    List->hide();
    const QModelIndex current = List->currentIndex();
    if (take && current.isValid()) {
        const QStandardItem* row = rows_->item(current.row(), 0);
        // A row whose address is null in the database closes the list without being taken.
        if (!row->data(Qt::UserRole + 1).toBool()) {
            if (OnTake)
                OnTake({Variant::FromQVariant(row->data(Qt::UserRole)), row->text(),
                        Variant::FromQVariant(row->data(Qt::UserRole + 2)), row->data(Qt::UserRole + 3).toString()});
            // The comma and space leave the text ready for what follows: "Lva St" becomes "Lva St,
            // ", with the caret put at the end below.
            edit_->setText(row->text() + QStringLiteral(", "));
        }
    }
    edit_->deselect();
    edit_->end(false);
    // The taken row has been read by now, so the rows can go. The cursor closes before the commit
    // ends its transaction.
    closeQuery();
    rows_->clear();
    if (transaction_ && transaction_->InTransaction()) {
        try {
            transaction_->Commit();
        } catch (const EIBError&) {
            // A read-only transaction has nothing to lose.
        }
    }
    EditButton->setEnabled(true);
    // Skipped when the edit is losing the focus, as taking it back would hold the user in the
    // field.
    if (takeFocus) {
        QWidget* window = edit_->window();
        if (!window->isActiveWindow())
            window->activateWindow();
        edit_->setFocus();
    }
    ownText_ = false;
}
