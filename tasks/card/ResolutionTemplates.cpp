#include "tasks/card/ResolutionTemplates.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/WindowShortcuts.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBDatabase.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "shell/Editorssettings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <memory>

QString ResolutionTemplatesSearchText(const QString& word)
{
    if (word.isEmpty())
        return QStringLiteral("%");
    QString text = word;
    text.replace(u' ', u'%');
    return text + u'%';
}

TResolutionTemplatesSource DatabaseResolutionTemplates(TIBDatabase* database)
{
    auto transaction = std::make_shared<TIBTransaction>(database);
    transaction->Params() = {QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait")};
    return [transaction](const QString& searchText) {
        QList<TResolutionTemplate> found;
        if (!transaction->InTransaction())
            transaction->StartTransaction();
        TIBSQL query(transaction->DefaultDatabase(), transaction.get());
        query.SetSQLText(QStringLiteral("SELECT RES_TEMPLATE_ID,RES_TEMPLATE_CONTENT FROM RESOLUTION_TEMPLATES_VIEW "
                                        "WHERE UPPER(RES_TEMPLATE_CONTENT) LIKE UPPER(:TEXT)"));
        query.ParamByName(QStringLiteral("TEXT")).SetAsString(searchText);
        query.ExecQuery();
        while (!query.Eof()) {
            found.append({query.Fields(0).AsInteger(), query.Fields(1).AsString()});
            query.Next();
        }
        query.Close();
        transaction->Commit();
        return found;
    };
}

TResolutionListPlace PlaceResolutionList(QPoint topLeft, int width, int rows, int rowHeight, int frameHeight,
                                         int minHeight, const QRect& workArea, int margin)
{
    const int left = workArea.left();
    const int right = workArea.left() + workArea.width();
    const int bottom = workArea.top() + workArea.height();
    if (width >= right - left - 2 * margin)
        width = right - left - 2 * margin;
    int x = topLeft.x();
    if (x < left)
        x = left + margin;
    else if (x + width > right - margin)
        x = right - margin - width;  // the right edge of the area, whatever its left edge
    auto height = [&](int shown) { return std::max(minHeight, shown * rowHeight + frameHeight); };
    while (topLeft.y() + height(rows) > bottom - margin && rows >= 3)
        --rows;
    return {QRect(x, topLeft.y(), width, height(rows)), rows};
}

TResolutionTemplates::TResolutionTemplates(TLazyMemo* memo, TResolutionTemplatesSource source, QObject* owner)
    : QObject(owner ? owner : memo), Memo(memo), source_(std::move(source))
{
    model_ = new QStandardItemModel(this);
    // A list window of its own that is shown without activation, so the memo keeps the focus.
    ResolutionList = new QListView(memo->window());
    ResolutionList->setObjectName(QStringLiteral("ResolutionList"));
    ResolutionList->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    ResolutionList->setAttribute(Qt::WA_ShowWithoutActivating, true);
    ResolutionList->setFocusPolicy(Qt::NoFocus);
    ResolutionList->setFrameShape(QFrame::Box);
    ResolutionList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResolutionList->setSelectionBehavior(QAbstractItemView::SelectRows);
    ResolutionList->setUniformItemSizes(true);
    ResolutionList->setToolTipDuration(0);
    ResolutionList->setModel(model_);
    ResolutionList->hide();
    list_ = ResolutionList;
    memo_ = memo;
    ListWidth = ScaleByScreenPPI(350, 96);

    ResolutionsRefreshTimer = new QTimer(this);
    ResolutionsRefreshTimer->setObjectName(QStringLiteral("ResolutionsRefreshTimer"));
    ResolutionsRefreshTimer->setSingleShot(true);
    ResolutionsRefreshTimer->setInterval(CurrentEditorsSettings().PLUpdateDelay);
    connect(ResolutionsRefreshTimer, &QTimer::timeout, this, [this] { RunUserAction(Memo, [this] { refresh(); }); });
    // Every change restarts the timer, so the templates are asked for once per pause in typing.
    connect(memo, &QPlainTextEdit::textChanged, this, [this] {
        if (IsListVisible())
            ResolutionsRefreshTimer->start();
    });
    memo->installEventFilter(this);
    rz::forms::SetFieldPopup(memo, ResolutionList, [this] { RunUserAction(Memo, [this] { HideResolutionList(true); }); });
}

TResolutionTemplates::~TResolutionTemplates()
{
    if (memo_)
        memo_->removeEventFilter(this);
    delete list_.data();
}

bool TResolutionTemplates::IsListVisible() const
{
    return ResolutionList->isVisible();
}

void TResolutionTemplates::QueryResolutionTemplates(const QString& word)
{
    model_->clear();
    for (const TResolutionTemplate& row : source_(ResolutionTemplatesSearchText(word))) {
        auto* item = new QStandardItem(row.Content);
        item->setData(row.Id, Qt::UserRole);
        model_->appendRow(item);
    }
    if (model_->rowCount() > 0)
        ResolutionList->setCurrentIndex(model_->index(0, 0));
}

void TResolutionTemplates::ShowResolutionList()
{
    if (ReadOnly || !Memo->hasFocus() || IsListVisible())
        return;
    QueryResolutionTemplates(QString());
    if (model_->rowCount() == 0)
        return;
    templateStart_ = Memo->textCursor().position();
    QPalette palette = ResolutionList->palette();
    palette.setColor(QPalette::Base, Memo->palette().color(QPalette::Base));
    ResolutionList->setPalette(palette);

    const QRect caret = Memo->cursorRect();
    const QPoint below = Memo->viewport()->mapToGlobal(
        QPoint(caret.left(), caret.top() + ScaleByScreenPPI(3, 96) + Memo->fontMetrics().height()));
    QScreen* screen = Memo->screen() ? Memo->screen() : QGuiApplication::primaryScreen();
    const int rowHeight = std::max(1, ResolutionList->sizeHintForRow(0));
    const int frame = 2 * ResolutionList->frameWidth();
    const TResolutionListPlace place =
        PlaceResolutionList(below, ListWidth, std::max(2, ListRows), rowHeight, frame, ScaleByScreenPPI(72, 96),
                            screen->availableGeometry(), ScaleByScreenPPI(5, 96));
    ResolutionList->setGeometry(place.Geometry);
    ResolutionList->show();
    ResolutionList->setCurrentIndex(model_->index(0, 0));
    Memo->setFocus();
}

void TResolutionTemplates::HideResolutionList(bool accept)
{
    hideList(accept, true);
}

void TResolutionTemplates::hideList(bool accept, bool takeFocus)
{
    if (!IsListVisible())
        return;
    ResolutionsRefreshTimer->stop();
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    ResolutionList->hide();
    const QModelIndex current = ResolutionList->currentIndex();
    if (accept && current.isValid()) {
        const QString content = current.data(Qt::DisplayRole).toString();
        QTextCursor cursor = Memo->textCursor();
        const int caret = cursor.position();
        if (caret > templateStart_) {
            cursor.setPosition(templateStart_);
            cursor.setPosition(caret, QTextCursor::KeepAnchor);
        }
        cursor.insertText(content);
        Memo->setTextCursor(cursor);
    }
    model_->clear();
    if (!takeFocus)
        return;
    // A platform that activated the list's window anyway gets the memo's window back.
    if (!Memo->window()->isActiveWindow())
        Memo->window()->activateWindow();
    Memo->setFocus();
}

void TResolutionTemplates::refresh()
{
    ResolutionsRefreshTimer->stop();
    const int caret = Memo->textCursor().position();
    QString word;
    if (caret > templateStart_)
        word = Memo->toPlainText().mid(templateStart_, caret - templateStart_);
    QueryResolutionTemplates(word);
}

void TResolutionTemplates::InsertExecutiveOfficial(int n, int executiveCount,
                                                   const std::function<std::optional<QString>(int row)>& officialAt)
{
    if (ReadOnly || !Memo->hasFocus() || executiveCount <= 0)
        return;
    HideResolutionList(false);
    if (n >= executiveCount)
        return;
    if (const std::optional<QString> official = officialAt(n))
        Memo->textCursor().insertText(*official);
}

bool TResolutionTemplates::memoKeyPress(QKeyEvent* event)
{
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (IsListVisible()) {
        switch (key) {
        case Qt::Key_Escape:
            HideResolutionList(false);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const bool empty = model_->rowCount() == 0;
            HideResolutionList(true);
            return !empty;
        }
        case Qt::Key_Control:
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            QKeyEvent copy(event->type(), key, event->modifiers() & ~Qt::ControlModifier);
            QApplication::sendEvent(ResolutionList, &copy);
            return true;
        }
        case Qt::Key_Home:
        case Qt::Key_End:
            if (!ctrl)
                return false;
            {
                const int row = key == Qt::Key_Home ? 0 : model_->rowCount() - 1;
                if (row >= 0)
                    ResolutionList->setCurrentIndex(model_->index(row, 0));
            }
            return true;
        default:
            return false;
        }
    }
    if (key == Qt::Key_Escape) {
        if (OnCancel)
            OnCancel();
        return true;
    }
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier))) {
        if (OnShiftTab)
            OnShiftTab();
        return true;
    }
    return false;
}

bool TResolutionTemplates::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Memo) {
        if (event->type() == QEvent::KeyPress) {
            bool handled = false;
            RunUserAction(Memo, [&] { handled = memoKeyPress(static_cast<QKeyEvent*>(event)); });
            if (handled)
                return true;
        } else if (event->type() == QEvent::FocusOut) {
            // Showing the list may move the window activation on some platforms; only a real
            // move of the focus elsewhere closes it, and the focus stays where the user sent it.
            auto* focus = static_cast<QFocusEvent*>(event);
            if (focus->reason() != Qt::ActiveWindowFocusReason && focus->reason() != Qt::PopupFocusReason)
                hideList(false, false);
        }
    }
    return QObject::eventFilter(watched, event);
}

void TResolutionTemplates::ReadListSize(const TDBExtForm& window, TBaseRegistryController* store)
{
    std::int32_t value = 0;
    if (store->ValueExists(QStringLiteral("RLBWidth")) && store->ReadIntegerDef(QStringLiteral("RLBWidth"), value, 0))
        ListWidth = window.ScaleValue(value);
    if (store->ValueExists(QStringLiteral("RLBRows")) && store->ReadIntegerDef(QStringLiteral("RLBRows"), value, 7))
        ListRows = value;
}

void TResolutionTemplates::WriteListSize(const TDBExtForm& window, TBaseRegistryController* store) const
{
    store->WriteInteger(QStringLiteral("RLBWidth"), window.UnscaleValue(ListWidth));
    store->WriteInteger(QStringLiteral("RLBRows"), ListRows);
}
