#include "appeals/card/ComplaintEditorForm.h"

#include "appeals/card/Acsr.h"
#include "appeals/card/DeclarantAutoCompliteForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/Dbesr.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/Disr.h"
#include "lookups/ListLookUps.h"
#include "lookups/PersonalizedListLookUps.h"
#include "platform/Format.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "tasks/card/ResolutionTemplates.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Editorlaunchers.h"
#include "shell/Editorssettings.h"
#include "shell/Systemversionchecker.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "filters/CategoryItemsHandbook.h"
#include "filters/Localfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"

#include <QAction>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QApplication>
#include <QPalette>
#include <QActionGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t kReadContext = 0xB000;
constexpr std::int32_t kAddContext = 0x1B000;
constexpr std::int32_t kChangeContext = 0x1B001;
constexpr std::int32_t kDeleteContext = 0x1B002;
constexpr std::int32_t kQuestionsContext = 0x1B004;

const QString kOwnTransaction = QStringLiteral("write\r\nread_committed\r\nrec_version\r\nnowait");
const QString kNumberTransaction = QStringLiteral("read_committed\r\nrec_version\r\nwait");
const QString kDateMask = QStringLiteral("!99/99/9999;0; ");
const QString kTimeMask = QStringLiteral("!99:99:99;0; ");

const ResourceString _strMainSheet{"ComplaintEditor", "Загальна інформація"};
const ResourceString _strQuestionsSheet{"ComplaintEditor", "Порушені питання"};
const ResourceString _strDeclarantName{"ComplaintEditor", "ПІБ заявника"};
const ResourceString _strRegTime{"ComplaintEditor", "Час"};
const ResourceString _strDeclarant{"ComplaintEditor", "Загальна інформація про звернення"};
const ResourceString _strSex{"ComplaintEditor", "Стать"};
const ResourceString _strSexItems{"ComplaintEditor", "Чоловіча\nЖіноча\nНе визначена"};
const ResourceString _strSubject{"ComplaintEditor", "Суб’єкт"};
const ResourceString _strSubjectItems{"ComplaintEditor", "Індивідуальне\nКолективне\nАнонімне"};
const ResourceString _strCount{"ComplaintEditor", "Звернулося"};
const ResourceString _strCategory{"ComplaintEditor", "Категорія"};
const ResourceString _strSocialStatus{"ComplaintEditor", "Соціальний статус"};
const ResourceString _strBaseAddress{"ComplaintEditor", "Базова адреса"};
const ResourceString _strAddress{"ComplaintEditor", "Повна адреса"};
const ResourceString _strTelephone{"ComplaintEditor", "Телефон"};
const ResourceString _strAdminUnit{"ComplaintEditor", "Район"};
const ResourceString _strRegistration{"ComplaintEditor", "Дані про надходження"};
const ResourceString _strRegDate{"ComplaintEditor", "Дата"};
const ResourceString _strNumber{"ComplaintEditor", "Номер"};
const ResourceString _strTally{"ComplaintEditor", "Дублет"};
const ResourceString _strKind{"ComplaintEditor", "Тип"};
const ResourceString _strKindItems{"ComplaintEditor", "Усне\nПисьмове\nТелеграма"};
const ResourceString _strMode{"ComplaintEditor", "Вид"};
const ResourceString _strModeItems{"ComplaintEditor", "Пропозиція\nЗаява\nСкарга\nЗапит"};
const ResourceString _strObtainType{"ComplaintEditor", "Варіант надходження"};
const ResourceString _strOfficial{"ComplaintEditor", "Адресоване"};
const ResourceString _strObtainedFrom{"ComplaintEditor", "Отримано від"};
const ResourceString _strHighControl{"ComplaintEditor", "В/с контроль"};
const ResourceString _strAddInfo{"ComplaintEditor", "Додаткова інформація"};
const ResourceString _strClassification{"ComplaintEditor", "Додаткова класифікація"};
const ResourceString _strQuestionsOnCard{"ComplaintEditor", "Питань на РКК"};
const ResourceString _strAffairPages{"ComplaintEditor", "Аркушів"};
const ResourceString _strStorageTerm{"ComplaintEditor", "Зберігати"};
const ResourceString _strComment{"ComplaintEditor", "Коментар до звернення"};
const ResourceString _strAddQuestion{"ComplaintEditor", "Додати"};
const ResourceString _strAddQuestionHint{"ComplaintEditor", "Додати питання звернення"};
const ResourceString _strEditQuestion{"ComplaintEditor", "Редагувати"};
const ResourceString _strEditQuestionHint{"ComplaintEditor", "Змінити питання звернення"};
const ResourceString _strDuplicateQuestion{"ComplaintEditor", "Дублювати"};
const ResourceString _strDuplicateQuestionHint{"ComplaintEditor", "Дублювати питання звернення"};
const ResourceString _strQuestionNum{"ComplaintEditor", "№"};
const ResourceString _strQuestionContent{"ComplaintEditor", "Зміст питання"};
const ResourceString _strQuestionState{"ComplaintEditor", "Стан"};
const ResourceString _strQuestionStates{"ComplaintEditor", "Ф\nВ\nД\nЗ"};

const QString kCommentHeight = QStringLiteral("CommentHeight");
const QString kAddressesPopupRows = QStringLiteral("AddressesPopupRows");
const QString kAddressesPopupWidth = QStringLiteral("AddressesPopupWidth");
const QString kCorrDocumentWidth = QStringLiteral("CorrDocumentWidth");
const QString kShowCurrentQuestion = QStringLiteral("ShowCurrentQuestion");
const ResourceString _strShowNote{"ComplaintEditor", "Коментар"};
const ResourceString _strShowQuestion{"ComplaintEditor", "Зміст поточного питання"};

const QString kQuestionsFrom = QStringLiteral(" FROM COMPLAINT_QUESTIONS_VIEW Q WHERE Q.COMPLAINT_ID=:ID");

TLazyEdit* lazyEdit(QWidget* parent, const char* name)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

TLookUpEdit* lookUpEdit(QWidget* parent, const char* name)
{
    auto* edit = new TLookUpEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetDataNeeded(true);
    edit->SetDefaultText(QStringLiteral("%"));
    return edit;
}

TLazyComboBox* comboBox(QWidget* parent, const char* name, const ResourceString& items)
{
    auto* box = new TLazyComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(false);
    box->addItems(items.toString().split(u'\n'));
    return box;
}

bool editable(const QWidget* control)
{
    if (!control->isEnabled())
        return false;
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return !edit->isReadOnly();
    return true;
}

Variant keyOrNull(const TLookUpEditData& data)
{
    return data.HasValue() ? data.Key : Variant::Null();
}

std::int32_t yearOf(TDateTime value)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(value, year, month, day);
    return year;
}

// The beginning of a LIKE pattern up to its first wildcard: every name the pattern matches starts
// with it. At most 60 characters, which the transaction's context (255 bytes) always holds; a
// shorter beginning is still one that every match starts with.
QString patternBeginning(const QString& pattern)
{
    qsizetype end = 0;
    while (end < pattern.size() && end < 60 && pattern[end] != u'%' && pattern[end] != u'_')
        ++end;
    if (end > 0 && pattern[end - 1].isHighSurrogate())
        --end;
    return pattern.left(end);
}

// For the time the earlier declarants are searched, the beginning of the typed name is in the
// card's transaction, where DECLARANT_AUTO_COMPLITE_VIEW finds it and reads only the appeals
// whose names start so (through the index on the name) instead of every appeal of the journal.
// The view offers the same rows with or without it; it is taken away again before anything else
// reads the view in that transaction.
class DeclarantNameBeginning {
public:
    DeclarantNameBeginning(TIBQuery* query, const QString& beginning)
        : sql_(query->Database(), query->Transaction())
    {
        if (beginning.isEmpty())
            return;
        if (!query->Transaction()->InTransaction())
            query->Transaction()->StartTransaction();
        set(beginning);
        set_ = true;
    }
    ~DeclarantNameBeginning()
    {
        // After an error: the statement's own error is the one reported.
        try {
            Clear();
        } catch (...) {
        }
    }
    void Clear()
    {
        if (!set_ || !sql_.Transaction()->InTransaction())
            return;
        set_ = false;
        set(QString());
    }

private:
    void set(const QString& beginning)
    {
        sql_.SetSQLText(QStringLiteral(
            "SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'DECLARANT_NAME_PREFIX', :PREFIX) FROM RDB$DATABASE"));
        if (beginning.isEmpty())
            sql_.ParamByName(QStringLiteral("PREFIX")).Clear();
        else
            sql_.ParamByName(QStringLiteral("PREFIX")).SetAsString(beginning);
        sql_.ExecQuery();
        sql_.Close();
    }

    TIBSQL sql_;
    bool set_ = false;
};

} // namespace

const QString TComplaintEditorForm::SavepointName = QStringLiteral("RoradozurOtate");

TComplaintEditorForm::TComplaintEditorForm(TSimpleDocEditData& data, QWidget* owner, TIBDatabase* database,
                                           TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), data_(data),
      complaint_(std::make_unique<TComplaintData>())
{
    setObjectName(QStringLiteral("ComplaintEditorForm"));
    HelpContext = 8;
    ownTransaction_ = transaction == nullptr;
    buildWindow();
    data_.RefreshMode = 0;
    if (!LocalDataModule) {
        refused_ = true;
        data_.RefreshMode = -1;
        return;
    }
    questionsQuery_ = LocalDataModule->AddQuery(true, true, 0);
    QuestionsGrid->SetDataSet(questionsQuery_->Query());
    mainQuery_ = LocalDataModule->AddQuery(true, true, 0);
    if (ownTransaction_)
        mainQuery_->Transaction()->Params() = kOwnTransaction.split(QStringLiteral("\r\n"));
    if (!construct()) {
        refused_ = true;
        return;
    }
    SupportedActions.Add<TDBFRefreshRecords>().Add<TDBFSaveSettings>().Add<TDBFRecordsCount>();
    if (ownTransaction_)
        SupportedActions.Add<TDBFResetSettings>();
    PageControl->setCurrentWidget(complaint_->HasId() && currentQuestion_ != 0 ? QuestionsSheet : MainSheet);
    lastPage_ = PageControl->currentIndex();
}

TComplaintEditorForm::~TComplaintEditorForm()
{
    // A card freed without closing (a refusal, an error) holds nothing back either.
    ReleaseFreeComplaintNumber();
    closeAddressQuery();
    if (questionsQuery_)
        QuestionsGrid->SetDataSet(nullptr);
}

void TComplaintEditorForm::buildWindow()
{
    SetBorderStyle(bsSizeable);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    MainSheet = buildMainSheet();
    QuestionsSheet = buildQuestionsSheet();
    PageControl->addTab(MainSheet, _strMainSheet);
    PageControl->addTab(QuestionsSheet, _strQuestionsSheet);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    const TCommitCancelParts parts = AddCommitCancel(this, layout);
    acCommit = parts.Commit;
    acCancel = parts.Cancel;
    OkButton = parts.CommitButton;
    CancelButton = parts.CancelButton;
    OriginalsButton = new QPushButton(this);
    OriginalsButton->setObjectName(QStringLiteral("OriginalsButton"));
    if (auto* row = qobject_cast<QBoxLayout*>(layout->itemAt(layout->count() - 1)->layout()))
        row->insertWidget(0, OriginalsButton);
    resize(ScaleValue(760), ScaleValue(560));
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) { pageChanged(index); });
    connect(ComplTypeBox, &QComboBox::currentIndexChanged, this, [this] {
        undeterminedSexAccepted_ = false;
        ApplyRoradozurOubjectType();
    });
    connect(DeclarantSexBox, &QComboBox::currentIndexChanged, this, [this] { undeterminedSexAccepted_ = false; });
    connect(ComplKindBox, &QComboBox::activated, this, [this](int kind) { kindChanged(kind); });
    wireLookUps();
    wireEntry();
    buildQuestionActions();
    buildAddressPickList();
}

QWidget* TComplaintEditorForm::buildMainSheet()
{
    auto* sheet = new QWidget(this);
    sheet->setObjectName(QStringLiteral("MainSheet"));
    auto* grid = new QGridLayout(sheet);
    DeclarantNameEdit = lazyEdit(sheet, "DeclarantNameEdit");
    DeclarantNameEdit->setMaxLength(72);
    DeclarantSexBox = comboBox(sheet, "DeclarantSexBox", _strSexItems);
    ComplTypeBox = comboBox(sheet, "ComplTypeBox", _strSubjectItems);
    CitizenNumEdit = lazyEdit(sheet, "CitizenNumEdit");
    DeclarantCategoryEdit = lookUpEdit(sheet, "DeclarantCategoryEdit");
    SocialStatusEdit = lookUpEdit(sheet, "SocialStatusEdit");
    AddressEdit = lookUpEdit(sheet, "AddressEdit");
    FullAddressEdit = lazyEdit(sheet, "FullAddressEdit");
    FullAddressEdit->setMaxLength(80);
    TelephoneEdit = lazyEdit(sheet, "TelephoneEdit");
    TelephoneEdit->setMaxLength(40);
    AdminUnitEdit = lookUpEdit(sheet, "AdminUnitEdit");
    RegisterDateEdit = lazyEdit(sheet, "RegisterDateEdit");
    RegisterTimeEdit = lazyEdit(sheet, "RegisterTimeEdit");
    NumberEdit = lazyEdit(sheet, "NumberEdit");
    TallyNumberEdit = lazyEdit(sheet, "TallyNumberEdit");
    ComplKindBox = comboBox(sheet, "ComplKindBox", _strKindItems);
    ComplModeBox = comboBox(sheet, "ComplModeBox", _strModeItems);
    ObtainTypeEdit = lookUpEdit(sheet, "ObtainTypeEdit");
    FirstOfficialEdit = lookUpEdit(sheet, "FirstOfficialEdit");
    ObtainedFromBox = new QCheckBox(_strObtainedFrom, sheet);
    ObtainedFromBox->setObjectName(QStringLiteral("ObtainedFromBox"));
    // A click opens the obtaining ways; the box itself shows only whether there are any.
    ObtainedFromBox->setEnabled(IsWindowRegistered(wcObtainWaysAndExtTasksEditor));
    CorrDocumentEdit = lazyEdit(sheet, "CorrDocumentEdit");
    CorrDocumentEdit->setReadOnly(true);
    HighControlBox = new QCheckBox(_strHighControl, sheet);
    HighControlBox->setObjectName(QStringLiteral("HighControlBox"));
    AddInfoEdit = lazyEdit(sheet, "AddInfoEdit");
    AddInfoEdit->setMaxLength(25);
    AddClassificationEdit = lookUpEdit(sheet, "AddClassificationEdit");
    AddClassificationEdit->SetDataNeeded(false);
    QuesrionsOnCardEdit = lazyEdit(sheet, "QuesrionsOnCardEdit");
    AffairPagesEdit = lazyEdit(sheet, "AffairPagesEdit");
    StorageTermEdit = lazyEdit(sheet, "StorageTermEdit");

    auto label = [sheet](const ResourceString& text, QWidget* buddy) {
        auto* l = new QLabel(text, sheet);
        l->setBuddy(buddy);
        return l;
    };
    auto* declarant = new QGroupBox(_strDeclarant, sheet);
    auto* d = new QGridLayout(declarant);
    d->addWidget(label(_strDeclarantName, DeclarantNameEdit), 0, 0);
    d->addWidget(DeclarantNameEdit, 0, 1, 1, 5);
    d->addWidget(label(_strSex, DeclarantSexBox), 1, 0);
    d->addWidget(DeclarantSexBox, 1, 1);
    d->addWidget(label(_strSubject, ComplTypeBox), 1, 2);
    d->addWidget(ComplTypeBox, 1, 3);
    d->addWidget(label(_strCount, CitizenNumEdit), 1, 4);
    d->addWidget(CitizenNumEdit, 1, 5);
    d->addWidget(label(_strCategory, DeclarantCategoryEdit), 2, 0);
    d->addWidget(DeclarantCategoryEdit, 2, 1, 1, 5);
    d->addWidget(label(_strSocialStatus, SocialStatusEdit), 3, 0);
    d->addWidget(SocialStatusEdit, 3, 1, 1, 5);
    d->addWidget(label(_strBaseAddress, AddressEdit), 4, 0);
    d->addWidget(AddressEdit, 4, 1, 1, 5);
    d->addWidget(label(_strAddress, FullAddressEdit), 5, 0);
    d->addWidget(FullAddressEdit, 5, 1, 1, 5);
    d->addWidget(label(_strTelephone, TelephoneEdit), 6, 0);
    d->addWidget(TelephoneEdit, 6, 1);
    d->addWidget(label(_strAdminUnit, AdminUnitEdit), 6, 2);
    d->addWidget(AdminUnitEdit, 6, 3, 1, 3);

    auto* registration = new QGroupBox(_strRegistration, sheet);
    auto* r = new QGridLayout(registration);
    r->addWidget(label(_strRegDate, RegisterDateEdit), 0, 0);
    r->addWidget(RegisterDateEdit, 0, 1);
    r->addWidget(RegisterTimeEdit, 0, 2);
    RegisterTimeEdit->setToolTip(_strRegTime);
    r->addWidget(label(_strNumber, NumberEdit), 0, 3);
    r->addWidget(NumberEdit, 0, 4);
    r->addWidget(label(_strTally, TallyNumberEdit), 0, 5);
    r->addWidget(TallyNumberEdit, 0, 6);
    r->addWidget(label(_strKind, ComplKindBox), 1, 0);
    r->addWidget(ComplKindBox, 1, 1, 1, 2);
    r->addWidget(label(_strMode, ComplModeBox), 1, 3);
    r->addWidget(ComplModeBox, 1, 4, 1, 3);
    r->addWidget(label(_strObtainType, ObtainTypeEdit), 2, 0);
    r->addWidget(ObtainTypeEdit, 2, 1, 1, 6);
    r->addWidget(label(_strOfficial, FirstOfficialEdit), 3, 0);
    r->addWidget(FirstOfficialEdit, 3, 1, 1, 6);
    CorrespondentPanel = new QWidget(sheet);
    CorrespondentPanel->setObjectName(QStringLiteral("CorrespondentPanel"));
    auto* correspondent = new QHBoxLayout(CorrespondentPanel);
    correspondent->setContentsMargins(0, 0, 0, 0);
    correspondent->addWidget(ObtainedFromBox);
    correspondent->addWidget(CorrDocumentEdit, 1);
    r->addWidget(CorrespondentPanel, 4, 0, 1, 7);
    r->addWidget(HighControlBox, 5, 0, 1, 7);
    r->addWidget(label(_strAddInfo, AddInfoEdit), 6, 0);
    r->addWidget(AddInfoEdit, 6, 1, 1, 6);
    AddClassificationLabel = label(_strClassification, AddClassificationEdit);
    r->addWidget(AddClassificationLabel, 7, 0);
    r->addWidget(AddClassificationEdit, 7, 1, 1, 6);
    auto* attributes = new QHBoxLayout;
    attributes->addWidget(label(_strQuestionsOnCard, QuesrionsOnCardEdit));
    attributes->addWidget(QuesrionsOnCardEdit);
    attributes->addWidget(label(_strAffairPages, AffairPagesEdit));
    attributes->addWidget(AffairPagesEdit);
    attributes->addWidget(label(_strStorageTerm, StorageTermEdit));
    attributes->addWidget(StorageTermEdit);
    r->addLayout(attributes, 8, 0, 1, 7);

    grid->addWidget(declarant, 0, 0);
    grid->addWidget(registration, 1, 0);
    grid->setRowStretch(2, 1);
    return sheet;
}

QWidget* TComplaintEditorForm::buildQuestionsSheet()
{
    auto* sheet = new QWidget(this);
    sheet->setObjectName(QStringLiteral("QuestionsSheet"));
    auto* layout = new QVBoxLayout(sheet);
    QuestionsGrid = new TDBExtGrid(sheet);
    QuestionsGrid->setObjectName(QStringLiteral("QuestionsGrid"));
    QuestionsGrid->RecordIdFieldName = QStringLiteral("Q.COMPL_QUESTION_ID");
    QuestionsGrid->DefaultQueriedFields = QStringLiteral("Q.COMPL_QUESTION_ID");
    QuestionsGrid->DefaultSettingsPath = QStringLiteral("QuestionsGrid");
    QuestionsGrid->AddColumn(QStringLiteral("COMPL_QUESTION_NUM"), _strQuestionNum, QString(), 30);
    QuestionsGrid->AddColumn(QStringLiteral("COMPL_QUESTION_CONTENT"), _strQuestionContent, QString(), 420);
    TDBExtGridColumn* state =
        QuestionsGrid->AddColumn(QStringLiteral("COMPL_QUESTION_STATE"), _strQuestionState, QString(), 40);
    state->KeyList = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    state->PickList = _strQuestionStates.toString().split(u'\n');
    layout->addWidget(QuestionsGrid, 1);

    acAddQuestion = CreateDialogAction(this, "acAddQuestion", _strAddQuestion, _strAddQuestionHint,
                                       QKeySequence(Qt::Key_Insert));
    acEditQuestion = CreateDialogAction(this, "acEditQuestion", _strEditQuestion, _strEditQuestionHint,
                                        QKeySequence(Qt::Key_F2));
    acDuplicateQuestion = CreateDialogAction(this, "acDuplicateQuestion", _strDuplicateQuestion,
                                             _strDuplicateQuestionHint, QKeySequence(QStringLiteral("Ctrl+D")));
    connect(acAddQuestion, &QAction::triggered, this, [this] { QuestionRecordAction(TQuestionAction::Add); });
    connect(acEditQuestion, &QAction::triggered, this, [this] { QuestionRecordAction(TQuestionAction::Edit); });
    connect(acDuplicateQuestion, &QAction::triggered, this,
            [this] { QuestionRecordAction(TQuestionAction::Duplicate); });
    auto* buttons = new QHBoxLayout;
    AddButton = new QPushButton(sheet);
    AddButton->setObjectName(QStringLiteral("AddButton"));
    EditButton = new QPushButton(sheet);
    EditButton->setObjectName(QStringLiteral("EditButton"));
    DeleteButton = new QPushButton(sheet);
    DeleteButton->setObjectName(QStringLiteral("DeleteButton"));
    // The delete, the action log and the count are the generic record commands, bound to this
    // card so that they act on its questions whichever window is active.
    acDeleteQuestion = new TDBFDeleteRecord(this);
    acDeleteQuestion->setObjectName(QStringLiteral("acDeleteQuestion"));
    acRecordActionsList = new TDBFRecordActionsList(this);
    acRecordActionsList->setObjectName(QStringLiteral("acRecordActionsList"));
    acRecordsCount = new TDBFRecordsCount(this);
    acRecordsCount->setObjectName(QStringLiteral("acRecordsCount"));
    for (TDBFCustomAction* action : std::initializer_list<TDBFCustomAction*>{acDeleteQuestion, acRecordActionsList,
                                                                             acRecordsCount}) {
        action->SetTargetForm(this);
        addAction(action);
    }
    BindActionButton(AddButton, acAddQuestion);
    BindActionButton(EditButton, acEditQuestion);
    BindActionButton(DeleteButton, acDeleteQuestion);
    buttons->addWidget(AddButton);
    buttons->addWidget(EditButton);
    buttons->addWidget(DeleteButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    CommentBox = new QGroupBox(_strComment, sheet);
    CommentBox->setObjectName(QStringLiteral("CommentBox"));
    auto* comment = new QVBoxLayout(CommentBox);
    NoteMemo = new TLazyMemo(CommentBox);
    NoteMemo->setObjectName(QStringLiteral("NoteMemo"));
    // The comment column holds 1000 characters: no more can be typed or pasted.
    connect(NoteMemo, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = NoteMemo->toPlainText();
        if (text.size() > 1000) {
            const QSignalBlocker block(NoteMemo);
            NoteMemo->setPlainText(text.left(1000));
            NoteMemo->moveCursor(QTextCursor::End);
        }
    });
    QuestionContentEdit = new TLazyMemo(CommentBox);
    QuestionContentEdit->setObjectName(QStringLiteral("QuestionContentEdit"));
    QuestionContentEdit->setReadOnly(true);
    QuestionContentEdit->hide();
    comment->addWidget(NoteMemo);
    comment->addWidget(QuestionContentEdit);
    CommentBox->setMinimumHeight(ScaleValue(60));
    CommentBox->resize(CommentBox->width(), ScaleValue(100));
    layout->addWidget(CommentBox);

    acShowComplNote = new QAction(_strShowNote, this);
    acShowComplNote->setObjectName(QStringLiteral("acShowComplNote"));
    acShowCurrentQuestion = new QAction(_strShowQuestion, this);
    acShowCurrentQuestion->setObjectName(QStringLiteral("acShowCurrentQuestion"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (QAction* action : {acShowComplNote, acShowCurrentQuestion}) {
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::toggled, this, [this](bool on) {
            if (on)
                ChangeCommentState();
        });
    }
    acShowComplNote->setChecked(true);
    for (QWidget* memo : {static_cast<QWidget*>(NoteMemo), static_cast<QWidget*>(QuestionContentEdit)}) {
        memo->setContextMenuPolicy(Qt::ActionsContextMenu);
        memo->addAction(acShowComplNote);
        memo->addAction(acShowCurrentQuestion);
    }
    return sheet;
}

void TComplaintEditorForm::ChangeCommentState()
{
    const bool note = acShowComplNote->isChecked();
    NoteMemo->setVisible(note);
    QuestionContentEdit->setVisible(!note);
    CommentBox->setTitle(QStringLiteral(" ") + (note ? acShowComplNote : acShowCurrentQuestion)->text() + QStringLiteral(" "));
    showCurrentQuestion();
}

void TComplaintEditorForm::showCurrentQuestion()
{
    QString content;
    if (questionsQuery_) {
        TIBQuery* q = questionsQuery_->Query();
        if (q->Active() && !q->IsEmpty() && q->RecNo() >= 1)
            if (TField* field = q->FindField(QStringLiteral("COMPL_QUESTION_CONTENT")); field && !field->IsNull())
                content = field->AsString();
    }
    QuestionContentEdit->setPlainText(content);
}

void TComplaintEditorForm::wireLookUps()
{
    DeclarantCategoryEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TDeclarantCategoriesLookUp>(this, Database, edit);
    };
    SocialStatusEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TSocialStatusLookUp>(this, Database, edit);
    };
    AddressEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TAddressesLookUp>(this, Database, edit);
    };
    // The handbook of geonyms opens on the card's geonym; nothing is taken back from it.
    AddressEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        TDBFormFilter params(nullptr, false);
        params.Key = complaint_->ADDRESS_ID.Key;
        OpenWindowByCode(wcAddressesHB, this, true, &params, nullptr, nullptr, false);
    };
    AdminUnitEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TAdminUnitsLookUp>(this, Database, edit);
    };
    AdminUnitEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        OpenCategoryItemsHandbook(this, 4, complaint_->ADMIN_UNIT_ID.Key);
    };
    ObtainTypeEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto types = std::make_unique<TObtainingTypesLookUp>(this, Database, edit);
        const int kind = ComplKindBox->currentIndex();
        types->ComplaintKinds = kind <= 0 ? 1 : 2 * kind;
        types->JournalId = complaint_->RegJournalParams.Id;
        types->PAG = Variant(QStringLiteral("0x12DC0004,0x12DC0033"));
        lookUp = std::move(types);
    };
    FirstOfficialEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        OpenCategoryItemsHandbook(this, 1, complaint_->FIRST_OFFICIAL_ID.Key);
    };
    FirstOfficialEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto officials = std::make_unique<TOfficialsLookUp>(this, Database, edit);
        officials->SetUseShortName(false);
        officials->WhatConsider = ComplKindBox->currentIndex() + 1;
        officials->RegJournalParams = complaint_->RegJournalParams;
        officials->PAG = Variant(QStringLiteral("0x0C9C0002,0x0C9C0036"));
        lookUp = std::move(officials);
    };
    // The right to hand the questions over follows the addressee: only to one the user may
    // hand over to.
    FirstOfficialEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        TComplaintData& c = *complaint_;
        if (!changed || !(c.RegJournalParams.FMainAccessRights & 0x20u))
            return;
        bool allowed = false;
        if (c.FIRST_OFFICIAL_ID.HasValue()) {
            TVariantLookUpData probe(3);
            TLookUpRequest request;
            request.Data = &probe;
            TOfficialsLookUp officials(this, Database, request);
            officials.RegJournalParams = c.RegJournalParams;
            officials.MainOfficial = std::make_unique<TVariantLookUpData>(3);
            officials.MainOfficial->Assign(c.FIRST_OFFICIAL_ID);
            officials.PAG = Variant(QStringLiteral("0x0C9C0065"));
            officials.LoadByKey(c.FIRST_OFFICIAL_ID.Key, 0, true);
            allowed = probe.HasValue();
        }
        rights_ = allowed ? rights_ | 0x20u : rights_ & ~0x20u;
        c.ACCESS_RIGHTS = rights_;
        updateQuestionActions();
    };
    AddClassificationEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto classify = std::make_unique<TAddComplClassifyLookUp>(this, Database, edit);
        classify->JournalId = complaint_->RegJournalParams.Id;
        lookUp = std::move(classify);
    };
}

void TComplaintEditorForm::wireEntry()
{
    // Enter leaves a field only with an acceptable entry; a read-only field has nothing to check.
    for (TLazyEdit* edit : {DeclarantNameEdit, FullAddressEdit, RegisterDateEdit, RegisterTimeEdit, NumberEdit,
                            TallyNumberEdit, CitizenNumEdit, QuesrionsOnCardEdit, AffairPagesEdit, StorageTermEdit})
        edit->OnCanSetNextControl = [this, edit](QObject*, bool& canSet) {
            canSet = edit->isReadOnly() || (!(edit == FullAddressEdit && IsAddressPickListShown()) && checkField(edit));
        };
    for (QObject* watched : std::initializer_list<QObject*>{NumberEdit, TallyNumberEdit, DeclarantNameEdit, NoteMemo,
                                                             QuestionsGrid})
        watched->installEventFilter(this);
    // The grid moves the list to its current row first: the content shown is that row's.
    connect(QuestionsGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showCurrentQuestion(); });
    connect(QuestionsGrid, &QAbstractItemView::doubleClicked, this, [this] {
        if (acEditQuestion->isEnabled())
            acEditQuestion->trigger();
    });
    DeclarantCategoryEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        TComplaintData& c = *complaint_;
        // A category brings its usual social status to a new appeal that has none yet.
        if (!changed || c.HasId() || c.DECLARANT_SOCIAL_STATUS_ID.HasValue())
            return;
        const Variant status = c.DECLARANT_CATEGORY_ID.GetValue(2);
        if (status.IsEmptyOrNull())
            return;
        c.DECLARANT_SOCIAL_STATUS_ID.Key = status;
        c.DECLARANT_SOCIAL_STATUS_ID.SetValue(0, c.DECLARANT_CATEGORY_ID.GetValue(3));
        c.DECLARANT_SOCIAL_STATUS_ID.UpdateEditors(nullptr);
    };
    AddressEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        TComplaintData& c = *complaint_;
        if (!changed || c.HasId() || !c.ADDRESS_ID.HasValue())
            return;
        // The base address starts the full one, ready for the house and the flat.
        FullAddressEdit->setText(c.ADDRESS_ID.Text + QStringLiteral(", "));
        FullAddressEdit->deselect();
        FullAddressEdit->end(false);
        c.ADMIN_UNIT_ID.Key = c.ADDRESS_ID.AdminUnit.Key;
        c.ADMIN_UNIT_ID.SetValue(0, Variant(c.ADDRESS_ID.AdminUnit.Text));
        c.ADMIN_UNIT_ID.UpdateEditors(nullptr);
    };
    auto focusing = [this](const char* name, const QKeySequence& keys, std::function<QWidget*()> target) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, target] {
            QWidget* control = target();
            if (control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus) {
                PageControl->setCurrentWidget(MainSheet);
                control->setFocus();
            }
        });
        addAction(action);
        return action;
    };
    acNumber = focusing("acNumber", QKeySequence(QStringLiteral("Shift+Ctrl+N")), [this] { return NumberEdit; });
    acAddInfo = focusing("acAddInfo", QKeySequence(), [this]() -> QWidget* {
        return AddInfoEdit->isReadOnly() ? nullptr : AddInfoEdit;
    });
    acAddress = focusing("acAddress", QKeySequence(QStringLiteral("Shift+Ctrl+A")), [this]() -> QWidget* {
        return complaint_->RegJournalParams.GetDeclAddressByHandbook() ? static_cast<QWidget*>(FullAddressEdit)
                                                                        : static_cast<QWidget*>(AddressEdit);
    });
    auto page = [this](const char* name, const char* keys, int index) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, index] {
            if (index != PageControl->currentIndex() && PageControl->isTabVisible(index))
                PageControl->setCurrentIndex(index);
        });
        addAction(action);
    };
    page("acMainSheet", "Alt+1", 0);
    page("acQuestionsSheet", "Alt+2", 1);
}

void TComplaintEditorForm::kindChanged(int kind)
{
    TComplaintData& c = *complaint_;
    if (readOnly_) {
        ComplKindBox->setCurrentIndex(c.COMPLAINT_KIND);
        return;
    }
    // An addressee who does not consider this kind of appeal no longer fits it.
    if (c.FIRST_OFFICIAL_ID.HasValue()) {
        const Variant consider = c.FIRST_OFFICIAL_ID.GetValue(2);
        if (!consider.IsEmptyOrNull() && !(consider.ToInt() & (kind + 1)))
            c.FIRST_OFFICIAL_ID.Clear(true);
    }
    if (!c.OBTAIN_TYPE_ID.HasValue())
        return;
    const int kindBit = 1 << std::max(0, kind);
    const Variant kinds = c.OBTAIN_TYPE_ID.GetValue(2);
    if (kinds.IsEmptyOrNull() || (kinds.ToInt() & kindBit))
        return;
    const auto& settings = GetApplicationSettings().EditorsSettings.ComplaintEditor;
    const QString code = (kind == 0 ? settings.DefOralOTCode : settings.DefWrittenOTCode).trimmed();
    c.OBTAIN_TYPE_ID.Clear(true);
    if (c.HasId() || code.isEmpty())
        return;
    TObtainingTypesLookUp types(this, Database, ObtainTypeEdit);
    types.ComplaintKinds = kindBit;
    types.JournalId = c.RegJournalParams.Id;
    types.PAG = Variant(QStringLiteral("0x12DC0004,0x12DC0033"));
    types.LoadByKey(Variant(code.toUpper()), 1, true);
    ObtainTypeEdit->UpdateText();
}

// ---- Opening ------------------------------------------------------------------------------------

bool TComplaintEditorForm::construct()
{
    TIBQuery* q = mainQuery_->Query();
    const auto& action = data_.Action;
    try {
        bool ok = false;
        if (action && *action == TDBActionClass(typeid(TDBFAddRecord)))
            ok = openNew();
        else if (action && *action == TDBActionClass(typeid(TDBFEditRecord)))
            ok = openExisting();
        else
            ok = openDuplicate();
        if (!ok)
            return false;
        q->Close();
        // The question card and the batch windows read the appeal's rights from the record.
        complaint_->ACCESS_RIGHTS = rights_;
    } catch (const EIBError& e) {
        q->Close();
        if (ownTransaction_ && mainQuery_->Transaction()->InTransaction())
            mainQuery_->Transaction()->Rollback();
        ProcessDatabaseError(LocalDataModule, e, kReadContext, OwnerForm(), {}, true);
        data_.RefreshMode = -1;
        return false;
    }
    if (existing_ && !(rights_ & 1u)) {
        ShowMessageBox(OwnerForm(), Acsr::_strDocumentEditAcc, MB_OK | MB_ICONERROR);
        data_.RefreshMode = -3;
        return false;
    }
    applyJournalLayout();
    setWindowTitle((complaint_->HasId() ? Acsr::_strComplaintEdit : Acsr::_strComplaintAdd).toString()
                   + QStringLiteral(" - ") + complaint_->RegJournalParams.FName);
    attachLookUps();
    if (!complaint_->HasId())
        applyDefaults();
    showRecord();
    // An appeal stored with the sex undetermined had it let stand when it was registered.
    undeterminedSexAccepted_ = existing_ && complaint_->COMPLAINT_TYPE == 0 && complaint_->DECLARANT_SEX == 2;
    UpdateRoradozurOtate();
    return true;
}

bool TComplaintEditorForm::openNew()
{
    TIBQuery* q = mainQuery_->Query();
    complaint_->RegJournalParams.Id = data_.RegJournal.Key;
    q->SetSQLText(QStringLiteral("SELECT CURRENT_TIMESTAMP(0) AS CTS,J.* FROM SYS$GETREGJOURNALPARAMS(:ID) J"));
    q->ParamByName(QStringLiteral("ID")).SetValue(data_.RegJournal.Key);
    q->Open();
    const std::uint32_t journalRights =
        q->IsEmpty() ? 0u : std::uint32_t(q->FieldByName(QStringLiteral("RJ_MAIN_ACCESS_RIGHTS")).AsInteger());
    if (!(journalRights & 2u)) {
        q->Close();
        ShowMessageBox(OwnerForm(), Acsr::_strDocumentAddAcc, MB_OK | MB_ICONERROR);
        data_.RefreshMode = -1;
        return false;
    }
    const TDateTime serverTime = q->FieldByName(QStringLiteral("CTS")).AsDateTime();
    complaint_->CREATION_DATE = serverTime;
    const auto& settings = GetApplicationSettings().EditorsSettings.ComplaintEditor;
    const TDateTime datePart = Trunc(settings.DefRegDate != 0 ? settings.DefRegDateTime : serverTime);
    const TDateTime timePart = Frac(settings.DefRegTime != 0 ? settings.DefRegDateTime : serverTime);
    complaint_->COMPLAINT_DATE = datePart + timePart;
    loadJournal(q);
    rights_ = std::uint32_t(data_.ACCESS_RIGHTS) & complaint_->RegJournalParams.FMainAccessRights;
    return true;
}

bool TComplaintEditorForm::lockRecord()
{
    TIBQuery* q = mainQuery_->Query();
    q->SetSQLText(QStringLiteral("SELECT COMPLAINT_ID FROM RORADOZURO WHERE COMPLAINT_ID=:ID WITH LOCK"));
    q->ParamByName(QStringLiteral("ID")).SetValue(data_.Id);
    try {
        q->Open();
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        if (IsLockConflict(e)) {
            readOnlyRequest_ = true;
            ProcessDatabaseError(LocalDataModule, e, kChangeContext, OwnerForm(), {}, true);
            return true;
        }
        if (IsNoPrivilege(e)) {
            readOnlyRequest_ = true;
            return true;
        }
        if (ownTransaction_ && mainQuery_->Transaction()->InTransaction())
            mainQuery_->Transaction()->Rollback();
        ProcessDatabaseError(LocalDataModule, e, kChangeContext, OwnerForm(), {}, true);
        data_.RefreshMode = -1;
        return false;
    }
    return true;
}

bool TComplaintEditorForm::openExisting()
{
    existing_ = true;
    // Whoever may change the appeal holds it, so that no second card changes it meanwhile.
    if ((std::uint32_t(data_.ACCESS_RIGHTS) & 6u) && !lockRecord())
        return false;
    complaint_->Id = data_.Id;
    TIBQuery* q = mainQuery_->Query();
    q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kReadAppeal),
                                 TFilterConditions::Without, TJoins::All, QString()));
    SetQueryParams(q, TQueryKind::FromCode(kReadAppeal), Variant(), Variant());
    q->Open();
    if (q->IsEmpty()) {
        q->Close();
        if (ownTransaction_ && mainQuery_->Transaction()->InTransaction())
            mainQuery_->Transaction()->Rollback();
        ShowMessageBox(OwnerForm(), Asr::_msgRecordNotExists, MB_OK | MB_ICONWARNING);
        data_.RefreshMode = -2;
        return false;
    }
    loadAppeal(q);
    loadJournal(q);
    const TField& rights = q->FieldByName(QStringLiteral("ACCESS_RIGHTS"));
    const std::uint32_t rowRights = rights.IsNull() ? ~0u : std::uint32_t(rights.AsInteger());
    rights_ = rowRights & std::uint32_t(data_.ACCESS_RIGHTS) & complaint_->RegJournalParams.FMainAccessRights;
    if (readOnlyRequest_)
        rights_ &= ~6u;
    complaint_->SaveOriginal();
    return true;
}

bool TComplaintEditorForm::openDuplicate()
{
    TIBQuery* q = mainQuery_->Query();
    q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$COMPLAINTDUPLICATE(:ID,0)"));
    q->ParamByName(QStringLiteral("ID")).SetValue(data_.Id);
    try {
        q->Open();
    } catch (const EIBError& e) {
        q->Close();
        if (ownTransaction_ && mainQuery_->Transaction()->InTransaction())
            mainQuery_->Transaction()->Rollback();
        ProcessDatabaseError(LocalDataModule, e, kAddContext, OwnerForm(), {}, true);
        data_.RefreshMode = -1;
        return false;
    }
    const Variant copy = q->IsEmpty() ? Variant::Null() : q->FieldByName(QStringLiteral("COMPLAINT_ID")).AsVariant();
    q->Close();
    if (copy.IsEmptyOrNull()) {
        ShowMessageBox(OwnerForm(), Acsr::_strDocumentAddAcc, MB_OK | MB_ICONERROR);
        data_.RefreshMode = -1;
        return false;
    }
    complaint_->Id = copy;
    // The copy is this card's own new appeal: it is stored already, and OK writes it once more.
    inserted_ = true;
    q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kReadAppeal),
                                 TFilterConditions::Without, TJoins::All, QString()));
    SetQueryParams(q, TQueryKind::FromCode(kReadAppeal), Variant(), Variant());
    q->Open();
    if (q->IsEmpty()) {
        q->Close();
        ShowMessageBox(OwnerForm(), Acsr::_strDocumentAddAcc, MB_OK | MB_ICONERROR);
        data_.RefreshMode = -1;
        return false;
    }
    loadAppeal(q);
    loadJournal(q);
    rights_ = std::uint32_t(data_.ACCESS_RIGHTS) & complaint_->RegJournalParams.FMainAccessRights;
    // The database reserved the copy's number for this user: the card holds it like its own.
    heldNumber_ = complaint_->COMPLAINT_NUM;
    heldYear_ = yearOf(complaint_->COMPLAINT_DATE);
    return true;
}

void TComplaintEditorForm::loadAppeal(TIBQuery* q)
{
    auto field = [q](const char* name) -> TField& { return q->FieldByName(QString::fromLatin1(name)); };
    auto integer = [&](const char* name) { return field(name).IsNull() ? 0 : field(name).AsInteger(); };
    auto text = [&](const char* name) { return field(name).IsNull() ? QString() : field(name).AsString(); };
    auto date = [&](const char* name) { return field(name).IsNull() ? TDateTime(0) : field(name).AsDateTime(); };
    auto lookUp = [&](TVariantLookUpData& data, const char* key, std::initializer_list<std::pair<int, const char*>> values) {
        data.Clear(false);
        data.Key = field(key).AsVariant();
        for (const auto& [index, name] : values)
            data.SetValue(index, field(name).AsVariant());
    };
    TComplaintData& c = *complaint_;
    c.CREATION_DATE = date("CREATION_DATE");
    c.COMPLAINT_DATE = date("COMPLAINT_DATE");
    c.COMPLAINT_NUM = integer("COMPLAINT_NUM");
    if (existing_ || GetApplicationSettings().EditorsSettings.ComplaintEditor.CalculateTallyNum)
        c.COMPLAINT_TALLY_NUM = integer("COMPLAINT_TALLY_NUM");
    else
        c.COMPLAINT_TALLY_NUM = 0;
    c.COMPLAINT_KIND = integer("COMPLAINT_KIND");
    c.COMPLAINT_TYPE = integer("COMPLAINT_TYPE");
    c.DECLARANT_COUNT = integer("DECLARANT_COUNT");
    c.COMPLAINT_MODE = integer("COMPLAINT_MODE");
    lookUp(c.OBTAIN_TYPE_ID, "OBTAIN_TYPE_ID", {{1, "OBTAIN_TYPE_NAME"}, {2, "COMPLAINT_KINDS"}});
    lookUp(c.FIRST_OFFICIAL_ID, "FIRST_OFFICIAL_ID", {{0, "FIRST_OFFICIAL_NAME"}, {2, "WHAT_CONSIDER"}});
    c.DECLARANT_NAME = text("DECLARANT_NAME");
    c.DECLARANT_SEX = integer("DECLARANT_SEX");
    lookUp(c.DECLARANT_CATEGORY_ID, "DECLARANT_CATEGORY_ID", {{1, "DECLARANT_CATEGORY_FULL_NAME"}});
    lookUp(c.DECLARANT_SOCIAL_STATUS_ID, "DECLARANT_SOCIAL_STATUS_ID", {{0, "DECLARANT_SOCIAL_STATUS_NAME"}});
    lookUp(c.ADMIN_UNIT_ID, "ADMIN_UNIT_ID", {{0, "ADMIN_UNIT_NAME"}});
    c.ADDRESS = text("ADDRESS");
    c.ADDRESS_ID.Clear(false);
    if (!field("ADDRESS_ID").IsNull()) {
        c.ADDRESS_ID.Key = field("ADDRESS_ID").AsVariant();
        c.ADDRESS_ID.Text = text("BASE_ADDRESS");
        c.ADDRESS_ID.AdminUnit.Key = field("BASE_ADMIN_UNIT_ID").AsVariant();
        c.ADDRESS_ID.AdminUnit.Text = text("BASE_ADMIN_UNIT_NAME");
    }
    c.TELEPHONE = text("TELEPHONE");
    c.SetHigherOrgCount(integer("HIGHER_ORG_COUNT"));
    c.SetHighControl(std::uint8_t(integer("HIGH_CONTROL") != 0));
    c.CORR_DOC_NAME = text("CORR_DOC_NAME");
    // The correspondent's term in days, a term in hours as its fraction of days.
    c.CORR_MAX_EXECUTE_TERM = integer("CORR_MAX_EXECUTE_TERM");
    if (integer("CORR_EXECUTE_TERM_UNITS") == 1)
        c.CORR_MAX_EXECUTE_TERM /= 24.0;
    c.CORR_FIRST_REG_DATE = date("CORR_FIRST_REG_DATE");
    c.CORR_LAST_REG_DATE = date("CORR_LAST_REG_DATE");
    c.ADD_RECEIVE_INFO = text("ADD_RECEIVE_INFO");
    c.IS_COMPLITE_RECORD = std::uint8_t(integer("IS_COMPLITE_RECORD") != 0);
    c.ADD_COMPL_CLASSIFY_ID.Clear(false);
    if (!field("ADD_COMPL_CLASSIFY_ID").IsNull())
        lookUp(c.ADD_COMPL_CLASSIFY_ID, "ADD_COMPL_CLASSIFY_ID", {{0, "ADD_COMPL_CLASSIFY_NAME"}});
    c.QUESTIONS_BY_CARD = integer("QUESTIONS_BY_CARD");
    c.AFFAIR_PAGES_COUNT = integer("AFFAIR_PAGES_COUNT");
    c.COMPL_STORAGE_TERM = integer("COMPL_STORAGE_TERM");
    c.COMPLAINT_NOTE = text("COMPLAINT_NOTE");
    currentQuestion_ = data_.QuestionId.Key.IsEmptyOrNull() ? 0 : data_.QuestionId.Key.ToInt();
}

void TComplaintEditorForm::loadJournal(TIBQuery* q)
{
    auto field = [q](const char* name) -> TField& { return q->FieldByName(QString::fromLatin1(name)); };
    auto integer = [&](const char* name) { return field(name).IsNull() ? 0 : field(name).AsInteger(); };
    auto date = [&](const char* name) { return field(name).IsNull() ? TDateTime(0) : field(name).AsDateTime(); };
    complaint_->RegJournalParams.Init(
        field("RJ_ID").AsVariant(), field("RJ_NAME").IsNull() ? QString() : field("RJ_NAME").AsString(),
        integer("RJ_TYPE"), field("RJ_USER_ACCESS_PARAMS_ID").AsVariant(), std::uint32_t(integer("RJ_MAIN_BIT_PARAMS")),
        std::uint32_t(integer("RJ_MAIN_ACCESS_RIGHTS")), date("RJ_DOC_VIEW_START_DATE"), date("RJ_DOC_VIEW_STOP_DATE"),
        TDateRestriction(std::uint32_t(integer("RJ_REGISTER_DATE_RESTRICTION"))),
        TDateRestriction(std::uint32_t(integer("RJ_TO_EXECUTE_DATE_RESTRICTION"))),
        TDateRestriction(std::uint32_t(integer("RJ_TASK_DATE_RESTRICTION"))),
        TDateRestriction(std::uint32_t(integer("RJ_TASK_STAGE_DATE_RESTRICTION"))),
        TDateRestriction(std::uint32_t(integer("RJ_CLOSE_DATE_RESTRICTION"))), std::uint32_t(integer("RJ_TERM_LIMITS")));
}

void TComplaintEditorForm::applyJournalLayout()
{
    const TRegJournalWorkParams& journal = complaint_->RegJournalParams;
    const auto& settings = GetApplicationSettings();
    if (!settings.EditorsSettings.ComplaintEditor.ShowHighOrgForPrint)
        CorrDocumentEdit->hide();
    if (journal.GetAddDocClassifyMode() == 0) {
        AddClassificationLabel->hide();
        AddClassificationEdit->hide();
    }
    AddClassificationEdit->SetDataNeeded(journal.GetAddDocClassifyMode() == 3);
    if (settings.DateMaskedEdit)
        RegisterDateEdit->SetEditMask(kDateMask);
    if (settings.TimeMaskedEdit)
        RegisterTimeEdit->SetEditMask(kTimeMask);
    RegisterTimeEdit->setFocusPolicy(journal.UseOnLineAccounting() ? Qt::StrongFocus : Qt::ClickFocus);
    const bool byHandbook = journal.GetDeclAddressByHandbook();
    AddressEdit->setFocusPolicy(byHandbook ? Qt::StrongFocus : Qt::ClickFocus);
    AddressEdit->SetDataNeeded(byHandbook);
}

void TComplaintEditorForm::applyDefaults()
{
    const auto& settings = GetApplicationSettings().EditorsSettings.ComplaintEditor;
    TComplaintData& c = *complaint_;
    const QString unitCode = settings.DefAdminUnitCode.trimmed().toUpper();
    if (!unitCode.isEmpty()) {
        TIBQuery* q = questionsQuery_->Query();
        q->SetSQLText(QStringLiteral("SELECT FIRST 1 ID,NAME FROM ADMINISTRATIVE_UNITS_VIEW WHERE DONT_USE=:CLOSED AND "
                                     "UPPER(CODE)=:CODE ORDER BY STOP_DATE DESC"));
        try {
            for (int closed : {0, 1}) {
                q->ParamByName(QStringLiteral("CLOSED")).SetAsInteger(closed);
                q->ParamByName(QStringLiteral("CODE")).SetAsString(unitCode);
                q->Open();
                if (!q->IsEmpty()) {
                    c.ADMIN_UNIT_ID.Key = q->FieldByName(QStringLiteral("ID")).AsVariant();
                    c.ADMIN_UNIT_ID.SetValue(0, q->FieldByName(QStringLiteral("NAME")).AsVariant());
                    q->Close();
                    break;
                }
                q->Close();
            }
        } catch (const EIBError&) {
            // A default that cannot be read leaves the field for the user.
            q->Close();
        }
    }
    const QString typeCode = (c.COMPLAINT_KIND == 0 ? settings.DefOralOTCode : settings.DefWrittenOTCode).trimmed();
    if (!typeCode.isEmpty()) {
        TObtainingTypesLookUp types(this, Database, ObtainTypeEdit);
        types.ComplaintKinds = c.COMPLAINT_KIND == 0 ? 1 : 2 * c.COMPLAINT_KIND;
        types.JournalId = c.RegJournalParams.Id;
        types.PAG = Variant(QStringLiteral("0x12DC0004,0x12DC0033"));
        types.LoadByKey(Variant(typeCode.toUpper()), 1, true);
    }
    const QString officialCode = settings.DefOfficialCode.trimmed();
    if (!officialCode.isEmpty()) {
        TOfficialsLookUp officials(this, Database, FirstOfficialEdit);
        officials.SetUseShortName(false);
        officials.WhatConsider = c.COMPLAINT_KIND + 1;
        officials.RegJournalParams = c.RegJournalParams;
        officials.PAG = Variant(QStringLiteral("0x0C9C0002,0x0C9C0036"));
        officials.LoadByKey(Variant(officialCode.toUpper()), 1, true);
    }
    if (settings.CalculateComplNum && Trunc(c.COMPLAINT_DATE) != 0 && c.COMPLAINT_NUM == 0) {
        c.COMPLAINT_NUM = TakeFreeComplaintNumber(yearOf(c.COMPLAINT_DATE));
        // A failed reservation is never shown nor kept as the number: the user types one.
        if (c.COMPLAINT_NUM == -1)
            c.COMPLAINT_NUM = 0;
    }
}

void TComplaintEditorForm::attachLookUps()
{
    TComplaintData& c = *complaint_;
    FirstOfficialEdit->SetData(&c.FIRST_OFFICIAL_ID);
    DeclarantCategoryEdit->SetData(&c.DECLARANT_CATEGORY_ID);
    DeclarantCategoryEdit->SetTextIndex(1);
    SocialStatusEdit->SetData(&c.DECLARANT_SOCIAL_STATUS_ID);
    AdminUnitEdit->SetData(&c.ADMIN_UNIT_ID);
    ObtainTypeEdit->SetData(&c.OBTAIN_TYPE_ID);
    ObtainTypeEdit->SetTextIndex(1);
    AddressEdit->SetData(&c.ADDRESS_ID);
    AddClassificationEdit->SetData(&c.ADD_COMPL_CLASSIFY_ID);
}

void TComplaintEditorForm::showRecord()
{
    TComplaintData& c = *complaint_;
    if (Trunc(c.COMPLAINT_DATE) != 0) {
        RegisterDateEdit->setText(DateToStr(c.COMPLAINT_DATE));
        RegisterTimeEdit->setText(TimeToStr(c.COMPLAINT_DATE));
    }
    if (c.COMPLAINT_NUM > 0)
        NumberEdit->setText(QString::number(c.COMPLAINT_NUM));
    if (c.COMPLAINT_TALLY_NUM > 0)
        TallyNumberEdit->setText(QString::number(c.COMPLAINT_TALLY_NUM));
    ComplKindBox->setCurrentIndex(c.COMPLAINT_KIND);
    {
        const QSignalBlocker block(ComplTypeBox);
        ComplTypeBox->setCurrentIndex(c.COMPLAINT_TYPE);
    }
    CitizenNumEdit->setText(QString::number(c.DECLARANT_COUNT));
    CitizenNumEdit->setEnabled(c.COMPLAINT_TYPE == 1);
    ApplyRoradozurOubjectType();
    ComplModeBox->setCurrentIndex(c.COMPLAINT_MODE);
    for (TLookUpEdit* edit : {FirstOfficialEdit, DeclarantCategoryEdit, SocialStatusEdit, AdminUnitEdit, ObtainTypeEdit,
                              AddressEdit, AddClassificationEdit})
        edit->UpdateText();
    DeclarantNameEdit->setText(c.DECLARANT_NAME);
    DeclarantSexBox->setCurrentIndex(c.DECLARANT_SEX);
    FullAddressEdit->setText(c.ADDRESS);
    TelephoneEdit->setText(c.TELEPHONE);
    ObtainedFromBox->setChecked(c.HIGHER_ORG_COUNT > 0);
    CorrDocumentEdit->setText(c.CORR_DOC_NAME);
    HighControlBox->setChecked(c.HIGH_CONTROL != 0);
    HighControlBox->setEnabled(c.HIGHER_ORG_COUNT > 0);
    AddInfoEdit->setText(c.ADD_RECEIVE_INFO);
    QuesrionsOnCardEdit->setText(QString::number(c.QUESTIONS_BY_CARD));
    if (c.AFFAIR_PAGES_COUNT != 0)
        AffairPagesEdit->setText(QString::number(c.AFFAIR_PAGES_COUNT));
    if (c.COMPL_STORAGE_TERM != 0)
        StorageTermEdit->setText(QString::number(c.COMPL_STORAGE_TERM));
    NoteMemo->setPlainText(c.COMPLAINT_NOTE);
}

void TComplaintEditorForm::ApplyRoradozurOubjectType()
{
    const bool collective = ComplTypeBox->currentIndex() == 1;
    if (CitizenNumEdit->isEnabled() == collective)
        return;
    CitizenNumEdit->setEnabled(collective);
    CitizenNumEdit->setText(collective ? QStringLiteral("2") : QStringLiteral("1"));
}

void TComplaintEditorForm::UpdateRoradozurOtate()
{
    bool handedOver = false;
    if (complaint_->HasId() && mainQuery_) {
        TIBQuery* q = mainQuery_->Query();
        try {
            q->Close();
            q->SetSQLText(QStringLiteral("SELECT COUNT(*) AS CNT FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:ID AND "
                                         "COMPL_QUESTION_FILLING_PHASE>0"));
            q->ParamByName(QStringLiteral("ID")).SetValue(complaint_->Id);
            q->Open();
            handedOver = q->FieldByName(QStringLiteral("CNT")).AsInteger() > 0;
            q->Close();
        } catch (const EIBError& e) {
            q->Close();
            ProcessDatabaseError(LocalDataModule, e, kReadContext, this, {}, isVisible());
        }
    }
    readOnly_ = !(rights_ & 4u) && (!(rights_ & 2u) || handedOver);
    for (QWidget* control : MainSheet->findChildren<QWidget*>()) {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setReadOnly(readOnly_ || edit == CorrDocumentEdit);
        else if (qobject_cast<QComboBox*>(control) || qobject_cast<QCheckBox*>(control))
            control->setEnabled(control == ObtainedFromBox
                                    ? IsWindowRegistered(wcObtainWaysAndExtTasksEditor)
                                    : !readOnly_ && (control != HighControlBox || complaint_->HIGHER_ORG_COUNT > 0));
    }
    for (TLookUpEdit* edit : MainSheet->findChildren<TLookUpEdit*>())
        edit->SetButtonEnabled(!readOnly_);
    NoteMemo->setReadOnly(readOnly_);
    if (readOnly_)
        CitizenNumEdit->setEnabled(false);
    // A card that may change nothing stores nothing: its OK would only look like a save.
    if (acCommit)
        acCommit->setEnabled(!readOnly_);
    updateRecordActions();
}

// ---- Statements ---------------------------------------------------------------------------------

QString TComplaintEditorForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                             TFilterConditions, TJoins, const QString&)
{
    switch (queryKind.Code()) {
    case kQuestions: {
        QString text = QStringLiteral("SELECT ") + (fields.isEmpty() ? QStringLiteral("Q.*") : fields) + kQuestionsFrom;
        if (orderBy == TOrderBy::With) {
            const QString order = QuestionsGrid->GetOrderByClause();
            text += order.isEmpty() ? QStringLiteral(" ORDER BY Q.COMPL_QUESTION_NUM") : QStringLiteral(" ") + order;
        }
        return text;
    }
    case kQuestionRow:
        return QStringLiteral("SELECT ") + fields + kQuestionsFrom + QStringLiteral(" AND Q.COMPL_QUESTION_ID=:QID");
    case kReadQuestion:
        return QStringLiteral("SELECT * FROM COMPL$GETFULLCOMPLQUESTIONINFO(:ID)");
    case kUpdateQuestion:
        return QStringLiteral(
            "UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=:FILLINGPHASE,QUESTION_ID=:QUESTIONID,"
            "COMPL_QUESTION_CONTENT=:COMPLQUESTIONCONTENT,ADD_CQ_CLASSIFY_ID=:ADDCQCLASSIFYID,REPEATEDLY=:REPEATEDLY,"
            "FIRST_COMPLAINT_ID=:FIRSTCOMPLAINTID,SELF_CONTROL=:SELFCONTROL,FIRST_OFFICIAL_ID=:FIRSTOFFICIALID,"
            "FIRST_OFFICIAL_DATE=:FIRSTOFFICIALDATE,FIRST_OFFICIAL_CREATION_DATE=:FIRSTOFFICIALCREATIONDATE,"
            "DESIRED_CONSIDERATION_DATE=:DESIREDCONSIDERATIONDATE,MAIN_CLOSE_DATE=:MAINCLOSEDATE,"
            "COMPL_CONTROL_TYPE_ID=:COMPLCONTROLTYPEID,VALIDITY=:VALIDITY,"
            "CONSIDERATION_RESULT_ID=:CONSIDERATIONRESULTID,CONSIDERATION_CONTENT=:CONSIDERATIONCONTENT,"
            "DIRECTLY_BY_PERSONAL_RECEPTION=:DIRECTLY,HIGH_ORG_SEND_DATE=:HIGHORGSENDDATE,"
            "AC_CLOSE_DATE=:ACCLOSEDATE,AC_HIGH_ORG_SEND_DATE=:ACHIGHORGSENDDATE,"
            "AC_COMPL_CONTROL_TYPE_ID=:ACCOMPLCONTROLTYPEID,AC_VALIDITY=:ACVALIDITY,"
            "AC_CONSIDERATION_RESULT_ID=:ACCONSIDERATIONRESULTID,AC_CONSIDERATION_CONTENT=:ACCONSIDERATIONCONTENT,"
            "IS_COMPLITE_RECORD=1 WHERE COMPL_QUESTION_ID=:ID");
    case kDeleteQuestion:
        return QStringLiteral("DELETE FROM COMPLAINT_QUESTIONS WHERE COMPL_QUESTION_ID=:ID");
    case kDuplicateQuestion:
        return QStringLiteral("SELECT * FROM COMPL$COMPLQUESTIONDUPLICATE(:COMPLQUESTIONID,0)");
    case kReadAppeal:
        return QStringLiteral(
            "SELECT CURRENT_TIMESTAMP(0) AS CTS, C.*,AR.*,J.* FROM COMPL$GETFULLCOMPLAINTINFO(:ID) C LEFT JOIN "
            "COMPL$GETCOMPLAINTACCESSRIGHTS(C.REG_JOURNAL_ID,C.COMPLAINT_ID,C.COMPLAINT_DATE,C.OBTAIN_TYPE_ID,"
            "C.FIRST_OFFICIAL_ID) AR ON 1=1 LEFT JOIN SYS$GETREGJOURNALPARAMS(C.REG_JOURNAL_ID) J ON 1=1");
    case kInsertAppeal:
        return QStringLiteral(
            "SELECT * FROM COMPL$INSCOMPLAINT(:ID,:JOURNALID,:DATE,:NUM,:TALLY,:KIND,:TYPE,:DECLARANTCOUNT,:MODE,"
            ":FIRSTOFFICIALID,:OBTAINTYPEID,:NAME,:SEX,:CATEGORYID,:SOCIALSTATUSID,:ADMINUNITID,:ADDRESS,:ADDRESSID,"
            ":TELEPHONE,:HIGHCONTROL,:ADDRECEIVEINFO,:ADDCOMPLCLASSIFYID,:QUESTIONSBYCARD,:AFFAIRPAGESCOUNT,"
            ":COMPLSTORAGETERM,:NOTE,:CREATIONDATE)");
    case kUpdateAppeal:
        return QStringLiteral(
            "UPDATE RORADOZURO SET COMPLAINT_DATE=:DATE,COMPLAINT_NUM=:NUM,COMPLAINT_TALLY_NUM=:TALLY,"
            "COMPLAINT_KIND=:KIND,COMPLAINT_TYPE=:TYPE,DECLARANT_COUNT=:DECLARANTCOUNT,"
            "COMPLAINT_MODE=:MODE,CITIZEN_PICKUP_ID=:FIRSTOFFICIALID,DECLARANT_NAME=:NAME,DECLARANT_SEX=:SEX,"
            "DECLARANT_SOCIAL_STATUS_ID=:SOCIALSTATUSID,DECLARANT_CATEGORY_ID=:CATEGORYID,"
            "ADMIN_UNIT_ID=:ADMINUNITID,ADDRESS=:ADDRESS,ADDRESS_ID=:ADDRESSID,TELEPHONE=:TELEPHONE,"
            "HIGH_CONTROL=:HIGHCONTROL,ADD_RECEIVE_INFO=:ADDRECEIVEINFO,OBTAIN_TYPE_ID=:OBTAINTYPEID,"
            "ADD_COMPL_CLASSIFY_ID=:ADDCOMPLCLASSIFYID,QUESTIONS_BY_CARD=:QUESTIONSBYCARD,"
            "AFFAIR_PAGES_COUNT=:AFFAIRPAGESCOUNT,COMPL_STORAGE_TERM=:COMPLSTORAGETERM,COMPLAINT_NOTE=:NOTE,"
            "IS_COMPLITE_RECORD=1 WHERE COMPLAINT_ID=:ID");
    default:
        return QString();
    }
}

void TComplaintEditorForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant&)
{
    const TComplaintData& c = *complaint_;
    const Variant id = c.HasId() ? c.Id : Variant::Null();
    auto set = [query](const char* name, const Variant& value) {
        if (TParam* p = query->FindParam(QString::fromLatin1(name)))
            p->SetValue(value);
    };
    switch (queryKind.Code()) {
    case kQuestions:
        set("ID", id);
        return;
    case kQuestionRow:
        set("ID", id);
        set("QID", value1);
        return;
    case kReadAppeal:
        set("ID", id);
        return;
    case kInsertAppeal:
    case kUpdateAppeal:
        break;
    default:
        return;
    }
    auto nullIfZero = [](std::int32_t value) { return value == 0 ? Variant::Null() : Variant(value); };
    set("ID", id);
    set("JOURNALID", c.RegJournalParams.Id);
    if (TParam* p = query->FindParam(QStringLiteral("DATE")))
        p->SetAsDateTime(c.COMPLAINT_DATE);
    set("NUM", Variant(c.COMPLAINT_NUM));
    set("TALLY", Variant(c.COMPLAINT_TALLY_NUM));
    set("KIND", Variant(c.COMPLAINT_KIND));
    set("TYPE", Variant(c.COMPLAINT_TYPE));
    set("DECLARANTCOUNT", Variant(c.DECLARANT_COUNT));
    set("MODE", Variant(c.COMPLAINT_MODE));
    set("FIRSTOFFICIALID", keyOrNull(c.FIRST_OFFICIAL_ID));
    set("OBTAINTYPEID", keyOrNull(c.OBTAIN_TYPE_ID));
    set("NAME", Variant(c.DECLARANT_NAME));
    set("SEX", Variant(c.DECLARANT_SEX));
    set("CATEGORYID", keyOrNull(c.DECLARANT_CATEGORY_ID));
    set("SOCIALSTATUSID", keyOrNull(c.DECLARANT_SOCIAL_STATUS_ID));
    set("ADMINUNITID", keyOrNull(c.ADMIN_UNIT_ID));
    set("ADDRESS", Variant(c.ADDRESS));
    set("ADDRESSID", keyOrNull(c.ADDRESS_ID));
    set("TELEPHONE", StrToVariant(c.TELEPHONE));
    set("HIGHCONTROL", Variant(c.HIGH_CONTROL ? 1 : 0));
    set("ADDRECEIVEINFO", StrToVariant(c.ADD_RECEIVE_INFO));
    set("ADDCOMPLCLASSIFYID", keyOrNull(c.ADD_COMPL_CLASSIFY_ID));
    set("QUESTIONSBYCARD", Variant(c.QUESTIONS_BY_CARD));
    set("AFFAIRPAGESCOUNT", nullIfZero(c.AFFAIR_PAGES_COUNT));
    set("COMPLSTORAGETERM", nullIfZero(c.COMPL_STORAGE_TERM));
    set("NOTE", StrToVariant(c.COMPLAINT_NOTE));
    set("CREATIONDATE", DateTimeToVariant(c.CREATION_DATE));
}

void TComplaintEditorForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    if (refused_ || !questionsQuery_)
        return;
    TIBQuery* q = questionsQuery_->Query();
    try {
        if (rebuild || !q->Active()) {
            q->Close();
            const QString fields = QuestionsGrid->GetQueryFields();
            q->SetSQLText(BuildQueryText(fields, TOrderBy::With, TQueryKind::FromCode(kQuestions),
                                         TFilterConditions::Without, TJoins::All, QString()));
            SetQueryParams(q, TQueryKind::FromCode(kQuestions), Variant(), Variant());
            q->Open();
        } else {
            q->Refresh();
        }
        const Variant target = key.IsEmptyOrNull() && currentQuestion_ != 0 ? Variant(currentQuestion_) : key;
        if (!target.IsEmptyOrNull())
            q->Locate(QStringLiteral("COMPL_QUESTION_ID"), target);
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, kReadContext, this, {}, isVisible());
    }
    acTaskDocumentsUpdate();
    updateRecordActions();
}

void TComplaintEditorForm::updateRecordActions()
{
    TIBQuery* questions = questionsQuery_ ? questionsQuery_->Query() : nullptr;
    const bool rows = questions && questions->Active() && !questions->IsEmpty();
    if (rows)
        SupportedActions.Add<TDBFRecordActionsList>();
    else
        SupportedActions.Remove<TDBFRecordActionsList>();
    if (rows && !readOnly_)
        SupportedActions.Add<TDBFDeleteRecord>();
    else
        SupportedActions.Remove<TDBFDeleteRecord>();
    if (acDeleteQuestion) {
        acDeleteQuestion->Update();
        acRecordActionsList->Update();
    }
    // The question card belongs to its own subsystem: until it is there, questions are listed
    // only. A question is added to an appeal that may change; one is edited or copied only when
    // the list has one.
    if (acAddQuestion) {
        const bool questionCard = ShowComplQuestionEditor.IsRegistered() && !readOnly_;
        acAddQuestion->setEnabled(questionCard);
        acEditQuestion->setEnabled(questionCard && rows);
        acDuplicateQuestion->setEnabled(questionCard && rows);
    }
}

QString TComplaintEditorForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("ComplaintEditor"), !forSaving);
}

void TComplaintEditorForm::LoadSettings(TBaseRegistryController* store)
{
    if (!store && GetSettingsPath(false).isEmpty())
        return;
    TDBExtForm::LoadSettings(store);
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* s = store;
    if (!s) {
        own = CreateSettingsStore();
        s = own.get();
        if (!s || !s->OpenKey(GetSettingsPath(false), false))
            return;
    }
    if (!(GetSaveFlags() & sfSize))
        return;
    std::int32_t height = 0;
    if (s->ValueExists(kCommentHeight) && s->ReadIntegerDef(kCommentHeight, height, 0))
        CommentBox->setFixedHeight(std::max(ScaleValue(height), CommentBox->minimumHeight()));
    std::int32_t value = 0;
    if (s->ValueExists(kAddressesPopupRows) && s->ReadIntegerDef(kAddressesPopupRows, value, 7) && value > 0)
        AddressPopupRows = value;
    if (s->ValueExists(kAddressesPopupWidth) && s->ReadIntegerDef(kAddressesPopupWidth, value, 0) && value > 0)
        AddressPopupWidth = ScaleValue(value);
    if (s->ValueExists(kCorrDocumentWidth) && s->ReadIntegerDef(kCorrDocumentWidth, value, 0) && value > 0)
        CorrespondentPanel->setFixedWidth(std::max(ScaleValue(value), CorrespondentPanel->minimumSizeHint().width()));
    bool current = false;
    if (s->ValueExists(kShowCurrentQuestion) && s->ReadBoolDef(kShowCurrentQuestion, current, false) && current)
        acShowCurrentQuestion->setChecked(true);
}

void TComplaintEditorForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    if (!flags || (!store && GetSettingsPath(true).isEmpty()))
        return;
    TDBExtForm::SaveSettings(flags, store);
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* s = store;
    if (!s) {
        own = CreateSettingsStore();
        s = own.get();
        if (!s || !s->OpenKey(GetSettingsPath(true), true))
            return;
    }
    if (!(flags & sfSize))
        return;
    s->WriteInteger(kCommentHeight, UnscaleValue(CommentBox->height()));
    s->WriteInteger(kAddressesPopupRows, AddressPopupRows);
    s->WriteInteger(kAddressesPopupWidth,
                    UnscaleValue(AddressPopupWidth > 0 ? AddressPopupWidth : FullAddressEdit->width()));
    s->WriteInteger(kCorrDocumentWidth, UnscaleValue(CorrespondentPanel->width()));
    s->WriteBoolDef(kShowCurrentQuestion, acShowCurrentQuestion->isChecked(), false);
}

void TComplaintEditorForm::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
    Settings.AutoDataQuery = true;
    SaveFlags &= std::uint8_t(~(sfPosition | sfElements | sfMainFilters));
}

// ---- Free numbers -------------------------------------------------------------------------------

std::int32_t TComplaintEditorForm::TakeFreeComplaintNumber(std::int32_t year)
{
    if (heldYear_ == year)
        return heldNumber_;
    ReleaseFreeComplaintNumber();
    TEXIBQuery* own = LocalDataModule->AddQuery(false, false, 0);
    TIBTransaction* tr = own->Transaction();
    tr->Params() = kNumberTransaction.split(QStringLiteral("\r\n"));
    // Another card reserving at the same moment is waited for, but not for ever.
    tr->Params() << QStringLiteral("lock_timeout=5");
    try {
        TIBQuery* q = own->Query();
        q->SetSQLText(QStringLiteral("SELECT * FROM SYS$GETFREECOMPLNUMBER(:JOURNAL,:YEAR,NULL)"));
        q->ParamByName(QStringLiteral("JOURNAL")).SetValue(complaint_->RegJournalParams.Id);
        q->ParamByName(QStringLiteral("YEAR")).SetAsInteger(year);
        q->Open();
        const std::int32_t number = q->FieldByName(QStringLiteral("FREENUMBER")).AsInteger();
        q->Close();
        tr->Commit();
        heldNumber_ = number;
        heldYear_ = year;
    } catch (const EIBError& e) {
        if (tr->InTransaction())
            tr->Rollback();
        LocalDataModule->RemoveQuery(own);
        ProcessDatabaseError(LocalDataModule, e, kAddContext, this, {}, isVisible());
        return -1;
    }
    LocalDataModule->RemoveQuery(own);
    return heldNumber_;
}

void TComplaintEditorForm::ReleaseFreeComplaintNumber()
{
    if (heldYear_ == 0 || !LocalDataModule)
        return;
    TEXIBQuery* own = LocalDataModule->AddQuery(false, false, 0);
    TIBTransaction* tr = own->Transaction();
    tr->Params() = kNumberTransaction.split(QStringLiteral("\r\n"));
    tr->Params() << QStringLiteral("lock_timeout=5");
    try {
        TIBQuery* q = own->Query();
        q->SetSQLText(QStringLiteral("EXECUTE PROCEDURE SYS$RESETFREECOMPLNUMBER(:JOURNAL,:YEAR,:NUM,NULL)"));
        q->ParamByName(QStringLiteral("JOURNAL")).SetValue(complaint_->RegJournalParams.Id);
        q->ParamByName(QStringLiteral("YEAR")).SetAsInteger(heldYear_);
        q->ParamByName(QStringLiteral("NUM")).SetAsInteger(heldNumber_);
        q->ExecSQL();
        tr->Commit();
        heldYear_ = 0;
        heldNumber_ = 0;
    } catch (const EIBError& e) {
        if (tr->InTransaction())
            tr->Rollback();
        LocalDataModule->RemoveQuery(own);
        ProcessDatabaseError(LocalDataModule, e, kAddContext, this, {}, isVisible());
        return;
    }
    LocalDataModule->RemoveQuery(own);
}

bool TComplaintEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FullAddressEdit && IsAddressPickListShown()) {
        // The list's keys outrank the card's shortcuts (Esc, Enter) while it is shown.
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Escape: case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Up: case Qt::Key_Down:
            case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
                event->accept();
                return true;
            default:
                break;
            }
        }
        if (event->type() == QEvent::KeyPress && addressPickListKey(static_cast<QKeyEvent*>(event)))
            return true;
    }
    if (watched == FullAddressEdit && event->type() == QEvent::FocusOut && IsAddressPickListShown())
        CloseAddressPickList(false);
    if (event->type() != QEvent::KeyPress)
        return TDBExtForm::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == FullAddressEdit) {
        // Backspace is remembered so that deleting never opens the list by itself.
        lastAddressChar_ = key->key() == Qt::Key_Backspace ? u'\b' : (key->text().isEmpty() ? 0 : key->text().at(0).unicode());
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == NumberEdit) {
        bool handled = false;
        numberEditKey(key, handled);
        if (handled)
            return true;
    }
    if (watched == NumberEdit || watched == TallyNumberEdit) {
        // Only digits reach the number fields; pasted text is checked when the field is left.
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).isPrint() && !(text.at(0) >= u'0' && text.at(0) <= u'9')
            && !(key->modifiers() & Qt::ControlModifier))
            return true;
    }
    if (watched == DeclarantNameEdit && enter) {
        bool handled = false;
        declarantNameKey(key, handled);
        if (handled)
            return true;
    }
    if (watched == NoteMemo && key->key() == Qt::Key_Escape) {
        acCancel->trigger();
        return true;
    }
    if (watched == QuestionsGrid && enter) {
        OkButton->setFocus();
        return true;
    }
    return TDBExtForm::eventFilter(watched, event);
}

void TComplaintEditorForm::numberEditKey(QKeyEvent* event, bool& handled)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !(event->modifiers() & Qt::ControlModifier) || complaint_->HasId() || readOnly_)
        return;
    handled = true;
    if (!CheckDateEdit(this, RegisterDateEdit, &complaint_->COMPLAINT_DATE, TAllowEmpty::No, nullptr, TClearTime::No)) {
        RegisterDateEdit->setFocus();
        return;
    }
    const std::int32_t number = TakeFreeComplaintNumber(yearOf(complaint_->COMPLAINT_DATE));
    if (number == -1)
        return;
    complaint_->COMPLAINT_NUM = number;
    NumberEdit->setText(QString::number(number));
}

// ---- Earlier declarants ----------------------------------------------------------------------

void TComplaintEditorForm::declarantNameKey(QKeyEvent* event, bool& handled)
{
    if (DeclarantNameEdit->isReadOnly() || readOnly_)
        return;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    TComplaintData& c = *complaint_;
    if (!ctrl && (!GetApplicationSettings().EditorsSettings.ComplaintEditor.DeclAutoCompliteByDef || c.HasId()))
        return;
    const QString name = DeclarantNameEdit->text().trimmed();
    if (name.isEmpty())
        return;
    // The typed words are the beginnings of the name's words, in their order.
    QString pattern = name;
    pattern.replace(u' ', u'%');
    pattern += u'%';
    TIBQuery* q = mainQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral(
            "SELECT DECLARANT_NAME,DECLARANT_SEX,ADDRESS_ID,ADDRESS,DECLARANT_CATEGORY_ID,CATEGORY_SHORT_NAME,"
            "CATEGORY_FULL_NAME,DECLARANT_SOCIAL_STATUS_ID,SOCIAL_STATUS_NAME,ADMIN_UNIT_ID,ADMIN_UNIT_NAME,TELEPHONE,"
            "COUNT(*) AS REC_COUNT FROM DECLARANT_AUTO_COMPLITE_VIEW WHERE REG_JOURNAL_ID=:ID AND DECLARANT_NAME LIKE "
            ":DECLARANT_NAME GROUP BY DECLARANT_NAME,DECLARANT_SEX,ADDRESS_ID,ADDRESS,DECLARANT_CATEGORY_ID,"
            "CATEGORY_SHORT_NAME,CATEGORY_FULL_NAME,DECLARANT_SOCIAL_STATUS_ID,SOCIAL_STATUS_NAME,ADMIN_UNIT_ID,"
            "ADMIN_UNIT_NAME,TELEPHONE ORDER BY 13 DESC, 1"));
        q->ParamByName(QStringLiteral("ID")).SetValue(c.RegJournalParams.Id);
        q->ParamByName(QStringLiteral("DECLARANT_NAME")).SetAsString(pattern);
        {
            // The grouping and the sort read every row of the view before the first one comes,
            // so the beginning is needed only while the statement opens.
            DeclarantNameBeginning beginning(q, patternBeginning(pattern));
            q->Open();
            beginning.Clear();
        }
        if (q->IsEmpty()) {
            q->Close();
            handled = ctrl;
            return;
        }
        int result = 0;
        for (;;) {
            auto* chooser = CreateDBExtForm<TDeclarantAutoCompliteForm>(this, mainQuery_->DataSource());
            result = chooser->Execute();
            const bool again = chooser->ClosedByReset;
            delete chooser;
            if (!again)
                break;
        }
        if (result != 1) {
            q->Close();
            handled = ctrl;
            return;
        }
        auto field = [q](const char* f) -> TField& { return q->FieldByName(QString::fromLatin1(f)); };
        DeclarantNameEdit->setText(field("DECLARANT_NAME").AsString());
        DeclarantSexBox->setCurrentIndex(field("DECLARANT_SEX").IsNull() ? 2 : field("DECLARANT_SEX").AsInteger());
        c.DECLARANT_CATEGORY_ID.Key = field("DECLARANT_CATEGORY_ID").AsVariant();
        c.DECLARANT_CATEGORY_ID.SetValue(1, field("CATEGORY_FULL_NAME").AsVariant());
        c.DECLARANT_CATEGORY_ID.UpdateEditors(nullptr);
        c.DECLARANT_SOCIAL_STATUS_ID.Key = field("DECLARANT_SOCIAL_STATUS_ID").AsVariant();
        c.DECLARANT_SOCIAL_STATUS_ID.SetValue(0, field("SOCIAL_STATUS_NAME").AsVariant());
        c.DECLARANT_SOCIAL_STATUS_ID.UpdateEditors(nullptr);
        FullAddressEdit->setText(field("ADDRESS").IsNull() ? QString() : field("ADDRESS").AsString());
        // A known telephone is never wiped by a row without one.
        if (!field("TELEPHONE").IsNull())
            TelephoneEdit->setText(field("TELEPHONE").AsString());
        c.ADMIN_UNIT_ID.Key = field("ADMIN_UNIT_ID").AsVariant();
        c.ADMIN_UNIT_ID.SetValue(0, field("ADMIN_UNIT_NAME").AsVariant());
        c.ADMIN_UNIT_ID.UpdateEditors(nullptr);
        const Variant addressId = field("ADDRESS_ID").AsVariant();
        q->Close();
        if (!addressId.IsEmptyOrNull()) {
            q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$GETFULLADDRESSNAME(:ID)"));
            q->ParamByName(QStringLiteral("ID")).SetValue(addressId);
            q->Open();
            c.ADDRESS_ID.Key = addressId;
            c.ADDRESS_ID.Text = q->FieldByName(QStringLiteral("ADDRESS")).AsString();
            c.ADDRESS_ID.AdminUnit.Key = q->FieldByName(QStringLiteral("ADMIN_UNIT_ID")).AsVariant();
            c.ADDRESS_ID.AdminUnit.Text = q->FieldByName(QStringLiteral("ADMIN_UNIT_NAME")).AsString();
            c.ADDRESS_ID.UpdateEditors(nullptr);
            q->Close();
        }
    } catch (const EIBError& e) {
        q->Close();
        handled = true;
        ProcessDatabaseError(LocalDataModule, e, existing_ ? kChangeContext : kAddContext, this, {}, true);
    }
}

// ---- Checks -------------------------------------------------------------------------------------

bool TComplaintEditorForm::dayMode() const
{
    return !complaint_->RegJournalParams.UseOnLineAccounting();
}

std::int32_t TComplaintEditorForm::errorCode() const
{
    return existing_ ? kChangeContext : kAddContext;
}

bool TComplaintEditorForm::refuse(QWidget* page, const QString& message, QWidget* focus)
{
    PageControl->setCurrentWidget(page);
    ShowMessageBox(this, message, MB_OK | MB_ICONERROR, focus);
    return false;
}

bool TComplaintEditorForm::askToGoOn(QWidget* page, const QString& message, unsigned icon, QWidget* focus)
{
    if (ShowMessageBox(this, message, MB_YESNO | MB_DEFBUTTON2 | icon) == IDYES)
        return true;
    PageControl->setCurrentWidget(page);
    if (focus && focus->isVisible() && focus->isEnabled())
        focus->setFocus();
    return false;
}

bool TComplaintEditorForm::CheckComplaintData(int firstStep, int lastStep)
{
    if (firstStep == 1 && !checkMainPage())
        return false;
    if (firstStep <= 2 && 2 <= lastStep && !StoreNewComplaint(true))
        return false;
    if (firstStep <= 3 && 3 <= lastStep && !checkQuestions())
        return false;
    // Without additional properties in this system, step 4 has nothing to check.
    return true;
}

bool TComplaintEditorForm::checkField(QWidget* field)
{
    TComplaintData& c = *complaint_;
    auto atLeast = [](int minimum, bool inclusive, const QString& message) {
        TIntegerLimits limits;
        limits.CheckMin = true;
        limits.MinValue = minimum;
        limits.MinInclusive = inclusive;
        limits.MinMessage = message;
        return limits;
    };
    if (field == DeclarantNameEdit) {
        const QString name = DeclarantNameEdit->text().trimmed();
        if (name.isEmpty()) {
            ShowMessageBox(this, Acsr::_strComplaintEM4, MB_OK | MB_ICONERROR, DeclarantNameEdit);
            return false;
        }
        c.DECLARANT_NAME = name;
        return true;
    }
    if (field == FullAddressEdit) {
        const QString address = FullAddressEdit->text().trimmed();
        if (address.isEmpty()) {
            ShowMessageBox(this, Acsr::_strComplaintEM5, MB_OK | MB_ICONERROR, FullAddressEdit);
            return false;
        }
        c.ADDRESS = address;
        return true;
    }
    if (field == RegisterDateEdit)
        return CheckDateEdit(this, RegisterDateEdit, &c.COMPLAINT_DATE, TAllowEmpty::No, nullptr, TClearTime::No);
    if (field == RegisterTimeEdit)
        return CheckTimeEdit(this, RegisterTimeEdit, &c.COMPLAINT_DATE, dayMode() ? TAllowEmpty::Yes : TAllowEmpty::No,
                             nullptr, TClearDate::No);
    if (field == NumberEdit)
        return CheckIntegerEdit(this, NumberEdit, QStringLiteral("%u"), &c.COMPLAINT_NUM, TAllowEmpty::No, nullptr,
                                atLeast(0, false, Acsr::_strComplaintEM1));
    if (field == TallyNumberEdit)
        return CheckIntegerEdit(this, TallyNumberEdit, QString(), &c.COMPLAINT_TALLY_NUM, TAllowEmpty::Yes, nullptr,
                                atLeast(0, false, Acsr::_strComplaintEM10));
    if (field == CitizenNumEdit)
        return CheckIntegerEdit(this, CitizenNumEdit, QStringLiteral("%u"), &c.DECLARANT_COUNT, TAllowEmpty::No, nullptr,
                                atLeast(1, false, Acsr::_strComplaintEM3));
    if (field == QuesrionsOnCardEdit) {
        TIntegerLimits cards = atLeast(1, true, Acsr::_strComplaintEM25);
        cards.CheckMax = true;
        cards.MaxValue = 3;
        cards.MaxMessage = Acsr::_strComplaintEM26;
        return CheckIntegerEdit(this, QuesrionsOnCardEdit, QStringLiteral("%u"), &c.QUESTIONS_BY_CARD, TAllowEmpty::No,
                                nullptr, cards);
    }
    if (field == AffairPagesEdit)
        return CheckIntegerEdit(this, AffairPagesEdit, QString(), &c.AFFAIR_PAGES_COUNT, TAllowEmpty::Yes, nullptr,
                                atLeast(1, true, Acsr::_strComplaintEM27));
    if (field == StorageTermEdit)
        return CheckIntegerEdit(this, StorageTermEdit, QString(), &c.COMPL_STORAGE_TERM, TAllowEmpty::Yes, nullptr,
                                atLeast(1, true, Acsr::_strComplaintEM28));
    return true;
}

bool TComplaintEditorForm::checkMainPage()
{
    TComplaintData& c = *complaint_;
    const auto& settings = GetApplicationSettings().EditorsSettings.ComplaintEditor;
    const TRegJournalWorkParams& journal = c.RegJournalParams;
    QWidget* page = MainSheet;
    PageControl->setCurrentWidget(page);
    if (editable(DeclarantNameEdit) && !checkField(DeclarantNameEdit))
        return false;
    if (!readOnly_) {
        c.DECLARANT_SEX = DeclarantSexBox->currentIndex();
        c.COMPLAINT_TYPE = ComplTypeBox->currentIndex();
    }
    if (c.COMPLAINT_TYPE == 1 && editable(CitizenNumEdit)) {
        if (!checkField(CitizenNumEdit))
            return false;
    } else if (c.COMPLAINT_TYPE != 1) {
        c.DECLARANT_COUNT = 1;
    }
    // Asked once for the sex as it stands: the answer holds for the later checks of the card.
    if (!readOnly_ && c.COMPLAINT_TYPE == 0 && c.DECLARANT_SEX == 2 && settings.DeclSexControl
        && !undeterminedSexAccepted_) {
        if (!askToGoOn(page, Acsr::_strComplaintEM23, MB_ICONINFORMATION, DeclarantSexBox))
            return false;
        undeterminedSexAccepted_ = true;
    }
    if (!readOnly_) {
        if (!c.DECLARANT_CATEGORY_ID.HasValue())
            return refuse(page, Acsr::_strComplaintEM7, DeclarantCategoryEdit);
        if (!c.DECLARANT_SOCIAL_STATUS_ID.HasValue())
            return refuse(page, Acsr::_strComplaintEM22, SocialStatusEdit);
        if (journal.GetDeclAddressByHandbook() && !c.ADDRESS_ID.HasValue())
            return refuse(page, Acsr::_strComplaintEM18, AddressEdit);
    }
    if (editable(FullAddressEdit) && !checkField(FullAddressEdit))
        return false;
    if (!readOnly_) {
        c.TELEPHONE = TelephoneEdit->text().trimmed();
        if (!c.ADMIN_UNIT_ID.HasValue())
            return refuse(page, Acsr::_strComplaintEM8, AdminUnitEdit);
    }
    const bool days = dayMode();
    auto cut = [days](TDateTime value) { return days ? Trunc(value) : value; };
    if (editable(RegisterDateEdit)) {
        PageControl->setCurrentWidget(page);
        if (!checkField(RegisterDateEdit) || !checkField(RegisterTimeEdit))
            return false;
        const TDateTime registered = cut(c.COMPLAINT_DATE);
        const TDateTime start = journal.FDocViewTerm.StartTerm;
        const TDateTime stop = journal.FDocViewTerm.StopTerm;
        if (Trunc(start) != 0 && registered < cut(start))
            return refuse(page, Format(Acsr::_strRegisterDocDateEM1, {Variant(DateToStr(start))}), RegisterDateEdit);
        if (Trunc(stop) != 0 && registered > cut(stop))
            return refuse(page, Format(Acsr::_strRegisterDocDateEM2, {Variant(DateToStr(stop))}), RegisterDateEdit);
        const TDateRestriction& limit = journal.FRegisterDateRestriction;
        const TDateTime created = cut(c.CREATION_DATE);
        auto limitDays = [days](double value) { return days ? std::ceil(value) : value; };
        auto shown = [days](TDateTime value) { return days ? DateToStr(value) : DateTimeToStr(value); };
        if (limit.HasLowerLimit() && created - limitDays(limit.LowerLimitDays()) > registered)
            return refuse(page, Format(Acsr::_strRegisterDocDateEM1,
                                       {Variant(shown(created - limitDays(limit.LowerLimitDays())))}),
                          RegisterDateEdit);
        if (limit.HasUpperLimit() && registered > created + limitDays(limit.UpperLimitDays()))
            return refuse(page, Format(Acsr::_strRegisterDocDateEM2,
                                       {Variant(shown(created + limitDays(limit.UpperLimitDays())))}),
                          RegisterDateEdit);
        if (Trunc(c.CORR_LAST_REG_DATE) != 0 && registered < cut(c.CORR_LAST_REG_DATE))
            return refuse(page, Acsr::_strComplaintEM14, RegisterDateEdit);
    }
    if (editable(NumberEdit)) {
        PageControl->setCurrentWidget(page);
        if (!checkField(NumberEdit) || (editable(TallyNumberEdit) && !checkField(TallyNumberEdit)))
            return false;
        const std::int32_t year = yearOf(c.COMPLAINT_DATE);
        TIBQuery* q = mainQuery_->Query();
        try {
            if (!(heldYear_ == year && heldNumber_ == c.COMPLAINT_NUM)) {
                q->Close();
                q->SetSQLText(QStringLiteral(
                    "SELECT FIRST 1 COMPOSITE_USER_NAME AS NAME,INSERT_DATE,PRERECORD_ID FROM SYS_COMPL_NUMBER_RESERVING "
                    "WHERE REG_JOURNAL_ID=:JOURNAL AND RESERVED_YEAR=:YEAR AND RESERVED_COMPLAINT_NUM=:NUM AND "
                    "NOT(RESERVED_YEAR=:RESERVED_YEAR AND RESERVED_COMPLAINT_NUM=:RESERVED_NUM)"));
                q->ParamByName(QStringLiteral("JOURNAL")).SetValue(journal.Id);
                q->ParamByName(QStringLiteral("YEAR")).SetAsInteger(year);
                q->ParamByName(QStringLiteral("NUM")).SetAsInteger(c.COMPLAINT_NUM);
                q->ParamByName(QStringLiteral("RESERVED_YEAR")).SetAsInteger(heldYear_);
                q->ParamByName(QStringLiteral("RESERVED_NUM")).SetAsInteger(heldNumber_);
                q->Open();
                if (!q->IsEmpty()) {
                    QString message;
                    if (q->FieldByName(QStringLiteral("PRERECORD_ID")).IsNull()) {
                        const TDateTime at = q->FieldByName(QStringLiteral("INSERT_DATE")).AsDateTime();
                        message = Format(Acsr::_strComplaintEM21,
                                         {Variant(c.COMPLAINT_NUM), q->FieldByName(QStringLiteral("NAME")).AsVariant(),
                                          Variant(DateToStr(at)), Variant(TimeToStr(at))});
                    } else {
                        message = Format(Acsr::_strComplaintEM24, {Variant(c.COMPLAINT_NUM)});
                    }
                    q->Close();
                    return refuse(page, message, NumberEdit);
                }
                q->Close();
            }
            q->SetSQLText(QStringLiteral(
                "SELECT COUNT(*) AS RESULT FROM RORADOZURO_VIEW WHERE COMPLAINT_ID!=:COMPLAINTID AND "
                "REG_JOURNAL_ID=:JOURNALID AND COMPLAINT_YEAR=:YEAR AND COMPLAINT_EMPTY_NUM=:NUM AND "
                "COMPLAINT_TALLY_NUM=:TALLY"));
            q->ParamByName(QStringLiteral("COMPLAINTID")).SetAsInteger(c.HasId() ? c.Id.ToInt() : 0);
            q->ParamByName(QStringLiteral("JOURNALID")).SetValue(journal.Id);
            q->ParamByName(QStringLiteral("YEAR")).SetAsInteger(year);
            q->ParamByName(QStringLiteral("NUM")).SetAsInteger(c.COMPLAINT_NUM);
            q->ParamByName(QStringLiteral("TALLY")).SetAsInteger(c.COMPLAINT_TALLY_NUM);
            q->Open();
            const int taken = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
            q->Close();
            if (taken != 0)
                return refuse(page, Format(Acsr::_strComplaintEM2, {Variant(c.COMPLAINT_NUM), Variant(year)}),
                              NumberEdit);
        } catch (const EIBError& e) {
            q->Close();
            ProcessDatabaseError(LocalDataModule, e, errorCode(), this, {}, true);
            return false;
        }
    }
    if (!readOnly_) {
        c.COMPLAINT_KIND = ComplKindBox->currentIndex();
        c.COMPLAINT_MODE = ComplModeBox->currentIndex();
        if (!c.OBTAIN_TYPE_ID.HasValue())
            return refuse(page, Acsr::_strDocObtainTypeEM1, ObtainTypeEdit);
        const int kindBit = 1 << std::max(0, c.COMPLAINT_KIND);
        const Variant kinds = c.OBTAIN_TYPE_ID.GetValue(2);
        if (!kinds.IsEmptyOrNull() && !(kinds.ToInt() & kindBit))
            return refuse(page, Acsr::_strComplaintEM20, ObtainTypeEdit);
        if (!c.FIRST_OFFICIAL_ID.HasValue())
            return refuse(page, Acsr::_strComplaintEM6, FirstOfficialEdit);
        c.SetHighControl(std::uint8_t(HighControlBox->isChecked()));
    }
    if (editable(AddInfoEdit))
        c.ADD_RECEIVE_INFO = AddInfoEdit->text().trimmed();
    if (!readOnly_ && !c.ADD_COMPL_CLASSIFY_ID.HasValue()) {
        const int mode = journal.GetAddDocClassifyMode();
        if (mode == 3)
            return refuse(page, Acsr::_strComplaintEM29, AddClassificationEdit);
        if (mode == 2
            && !askToGoOn(page,
                          Acsr::_strComplaintEM30,
                          MB_ICONWARNING, AddClassificationEdit))
            return false;
    }
    if (!readOnly_) {
        PageControl->setCurrentWidget(page);
        if (!checkField(QuesrionsOnCardEdit) || !checkField(AffairPagesEdit) || !checkField(StorageTermEdit))
            return false;
    }
    return true;
}

bool TComplaintEditorForm::checkQuestions()
{
    TComplaintData& c = *complaint_;
    const auto& settings = GetApplicationSettings();
    const TRegJournalWorkParams& journal = c.RegJournalParams;
    if (!readOnly_)
        c.COMPLAINT_NOTE = NoteMemo->toPlainText().trimmed();
    TIBQuery* q = mainQuery_->Query();
    const std::int32_t code = c.HasId() ? kChangeContext : kAddContext;
    try {
        q->Close();
        // The same appeal through the same correspondent's document is registered once.
        const bool corrChanged = !existing_ || !complaint_->SavedCopy
                                 || static_cast<const TComplaintData&>(*complaint_->SavedCopy).CORR_DOC_NAME
                                        != c.CORR_DOC_NAME;
        if (settings.EditorsSettings.ComplaintEditor.CheckCorrDocNum && c.HIGHER_ORG_COUNT != 0 && corrChanged) {
            q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$FINDCOMPLDUPLICATE(:CURRCOMPLID,:CURRCOMPLDATE)"));
            q->ParamByName(QStringLiteral("CURRCOMPLID")).SetValue(c.HasId() ? c.Id : Variant::Null());
            q->ParamByName(QStringLiteral("CURRCOMPLDATE")).SetAsDateTime(c.COMPLAINT_DATE);
            q->Open();
            if (!q->IsEmpty() && !q->FieldByName(QStringLiteral("COMPLAINT_ID")).IsNull()) {
                auto text = [q](const char* name) { return q->FieldByName(QString::fromLatin1(name)).AsString(); };
                auto date = [q](const char* name) {
                    const TField& f = q->FieldByName(QString::fromLatin1(name));
                    return f.IsNull() ? QString() : DateToStr(f.AsDateTime());
                };
                const QString message =
                    Format(Acsr::_strComplaintEM32, {Variant(text("CORRNAME")), Variant(text("CORRDOCNUM")),
                                                     Variant(date("CORRDOCDATE")), Variant(date("COMPLAINT_DATE")),
                                                     Variant(text("COMPLAINT_INDEX"))})
                    + Acsr::_strConfirmEnteredData.toString();
                q->Close();
                if (!askToGoOn(MainSheet, message, MB_ICONWARNING, ObtainedFromBox))
                    return false;
            }
            q->Close();
        }
        q->SetSQLText(BuildQueryText(
            QStringLiteral("COUNT(*) AS CNT,MIN(Q.SELF_CONTROL) AS SELF_CONTROL,MIN(Q.FIRST_OFFICIAL_DATE) AS "
                           "FIRST_OFFICIAL_DATE,MAX(Q.DESIRED_CONSIDERATION_DATE) AS DESIRED_CONSIDERATION_DATE,"
                           "MIN(Q.COMPL_QUESTION_STATE) AS MIN_CQ_STATE,MAX(Q.COMPL_QUESTION_STATE) AS MAX_CQ_STATE"),
            TOrderBy::Without, TQueryKind::FromCode(kQuestions), TFilterConditions::Without, TJoins::All, QString()));
        SetQueryParams(q, TQueryKind::FromCode(kQuestions), Variant(), Variant());
        q->Open();
        auto integer = [q](const char* name) {
            const TField& f = q->FieldByName(QString::fromLatin1(name));
            return f.IsNull() ? 0 : f.AsInteger();
        };
        auto date = [q](const char* name) {
            const TField& f = q->FieldByName(QString::fromLatin1(name));
            return f.IsNull() ? TDateTime(0) : f.AsDateTime();
        };
        const int count = integer("CNT");
        const int selfControl = integer("SELF_CONTROL");
        const TDateTime handedOver = date("FIRST_OFFICIAL_DATE");
        const TDateTime desired = date("DESIRED_CONSIDERATION_DATE");
        const int minState = integer("MIN_CQ_STATE");
        const int maxState = integer("MAX_CQ_STATE");
        q->Close();
        const bool days = dayMode();
        auto cut = [days](TDateTime value) { return days ? Trunc(value) : value; };
        if (count == 0)
            return refuse(QuestionsSheet, Acsr::_strComplaintEM9, QuestionsGrid);
        if (c.HIGH_CONTROL && selfControl == 0)
            return refuse(QuestionsSheet, Acsr::_strComplaintEM11, QuestionsGrid);
        if (handedOver != 0 && cut(handedOver) < cut(c.COMPLAINT_DATE))
            return refuse(QuestionsSheet, Acsr::_strComplaintEM12, RegisterDateEdit);
        const int termControl = journal.GetTermLimitationType();
        if (termControl != 2 && desired != 0) {
            const double term = days ? std::ceil(journal.GetTermDays()) : journal.GetTermDays();
            if (cut(desired) - term > cut(c.COMPLAINT_DATE)) {
                if (termControl == 1) {
                    if (!askToGoOn(QuestionsSheet,
                                   Acsr::_strComplaintEM13.toString() + Acsr::_strConfirmEnteredData.toString(),
                                   MB_ICONWARNING, RegisterDateEdit))
                        return false;
                } else {
                    return refuse(QuestionsSheet, Acsr::_strComplaintEM13, RegisterDateEdit);
                }
            }
        }
        if (settings.Confirmations.PartialComplExecution && minState == 0 && maxState > 0
            && !askToGoOn(QuestionsSheet, Acsr::_strComplaintEM16, MB_ICONQUESTION, QuestionsGrid))
            return false;
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, code, this, {}, true);
        return false;
    }
    return true;
}

bool TComplaintEditorForm::StoreNewComplaint(bool skipValidation)
{
    if (complaint_->HasId())
        return true;
    if (!skipValidation && !CheckComplaintData(1, 1))
        return false;
    TIBQuery* q = mainQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kInsertAppeal),
                                     TFilterConditions::Without, TJoins::All, QString()));
        SetQueryParams(q, TQueryKind::FromCode(kInsertAppeal), Variant(), Variant());
        q->Open();
        complaint_->Id = q->FieldByName(QStringLiteral("COMPLAINT_ID")).AsVariant();
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kAddContext, this, {}, true);
        return false;
    }
    inserted_ = true;
    return true;
}

bool TComplaintEditorForm::BuildDocumentTitle(QString& title)
{
    if (!checkFromQuestions(2) || !questionsQuery_->Query()->Active() || questionsQuery_->Query()->IsEmpty())
        return false;
    QuestionsGrid->clearSelection();
    const TComplaintData& c = *complaint_;
    TIBQuery* questions = questionsQuery_->Query();
    const TField* content = questions->FindField(QStringLiteral("COMPL_QUESTION_CONTENT"));
    const QString question = content && !content->IsNull() ? content->AsString() : QString();
    TIBQuery* q = mainQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT COMPLAINT_INDEX FROM RORADOZURO_VIEW WHERE COMPLAINT_ID=:ID"));
        q->ParamByName(QStringLiteral("ID")).SetValue(c.Id);
        q->Open();
        const QString index = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("COMPLAINT_INDEX")).AsString();
        q->Close();
        const QStringList modes = Acsr::_strComplaintModeList.toString().split(QStringLiteral("\r\n"));
        const QString mode = c.COMPLAINT_MODE >= 0 && c.COMPLAINT_MODE < modes.size() ? modes.at(c.COMPLAINT_MODE) : QString();
        const QString about = c.DECLARANT_NAME + QStringLiteral(", ") + c.ADDRESS + QStringLiteral(", \"") + question
                              + QStringLiteral("\"");
        title = Format(Acsr::_strDocTitleTemplate22,
                       {Variant(mode), Variant(index), Variant(DateToStr(Trunc(c.COMPLAINT_DATE))), Variant(about)});
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kReadContext, this, {}, true);
        return false;
    }
    return true;
}

void TComplaintEditorForm::BeforeAction()
{
    // While an action or a child window runs, the question buttons run nothing of their own.
    for (QPushButton* button : {AddButton, EditButton, DeleteButton})
        UnbindActionButton(button);
}

void TComplaintEditorForm::AfterAction()
{
    BindActionButton(AddButton, acAddQuestion);
    BindActionButton(EditButton, acEditQuestion);
    BindActionButton(DeleteButton, acDeleteQuestion);
}

bool TComplaintEditorForm::SetRoradozurOavepoint()
{
    if (savepointSet_)
        return true;
    try {
        mainQuery_->StartTransaction(SavepointName, false);
        savepointSet_ = true;
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, kReadContext, this, {}, true);
    }
    return savepointSet_;
}

void TComplaintEditorForm::pageChanged(int index)
{
    if (pageGuard_)
        return;
    const int left = lastPage_;
    lastPage_ = index;
    if (left != PageControl->indexOf(MainSheet) || readOnly_)
        return;
    const QSignalBlocker block(PageControl);
    PageControl->setCurrentIndex(left);
    if (!CheckComplaintData(1, 2)) {
        lastPage_ = left;
        return;
    }
    PageControl->setCurrentIndex(index);
    updateQuestionActions();
    // A new appeal stored just now lists its questions.
    QueryData(nullptr, Variant(), nullptr, true);
}

// ---- Closing ------------------------------------------------------------------------------------

bool TComplaintEditorForm::writeAppeal()
{
    TIBQuery* q = mainQuery_->Query();
    try {
        q->Close();
        const std::int32_t mode = existing_ ? kUpdateAppeal : kInsertAppeal;
        q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(mode),
                                     TFilterConditions::Without, TJoins::All, QString()));
        SetQueryParams(q, TQueryKind::FromCode(mode), Variant(), Variant());
        if (existing_) {
            q->ExecSQL();
        } else {
            q->Open();
            complaint_->Id = q->FieldByName(QStringLiteral("COMPLAINT_ID")).AsVariant();
            q->Close();
        }
        if (ownTransaction_)
            mainQuery_->Transaction()->Commit();
    } catch (const EIBError& e) {
        q->Close();
        // Two cards that took the same typed number: the second one learns it here, and keeps
        // its entries and its reservation.
        if (e.Message().contains(QStringLiteral("UK_RORADOZURO_NUMBER"))) {
            data_.RefreshMode = -1;
            return refuse(MainSheet,
                          Format(Acsr::_strComplaintEM2,
                                 {Variant(complaint_->COMPLAINT_NUM), Variant(yearOf(complaint_->COMPLAINT_DATE))}),
                          NumberEdit);
        }
        data_.RefreshMode = -1;
        ProcessDatabaseError(LocalDataModule, e, errorCode(), this, {}, true);
        return false;
    }
    return true;
}

void TComplaintEditorForm::dropWork()
{
    ReleaseFreeComplaintNumber();
    if (ownTransaction_ && mainQuery_ && mainQuery_->Transaction()->InTransaction())
        mainQuery_->Transaction()->Rollback();
    savepointSet_ = false;
    data_.RefreshMode = 0;
}

bool TComplaintEditorForm::CloseQuery()
{
    if (refused_)
        return true;
    if (ExecResult != 1) {
        ExecResult = 2;
        dropWork();
        return true;
    }
    ExecResult = 2;
    if (readOnly_) {
        dropWork();
        return true;
    }
    if (!CheckComplaintData(1, 4))
        return false;
    if (existing_ && !complaint_->IsModified()) {
        dropWork();
        ExecResult = 1;
        return true;
    }
    if (existing_ && GetApplicationSettings().Confirmations.DataChanging) {
        switch (ShowMessageBox(this, Dbesr::_strChangeDataConfirm, MB_YESNOCANCEL | MB_ICONWARNING)) {
        case IDYES:
            break;
        case IDNO:
            dropWork();
            return true;
        default:
            return false;
        }
    }
    if (!writeAppeal())
        return false;
    // Only a committed appeal gives its number back: until then it is held against others.
    ReleaseFreeComplaintNumber();
    data_.Id = complaint_->Id;
    data_.RefreshMode = existing_ ? 2 : 1;
    data_.Changed = true;
    ExecResult = 1;
    return true;
}

// ---- Questions handed over and closed together; the linked windows ------------------------------

struct TComplaintEditorForm::TActionsRefresh {
    TComplaintEditorForm* Form;
    ~TActionsRefresh() { Form->updateQuestionActions(); }
};

void TComplaintEditorForm::buildQuestionActions()
{
    acToExecute = CreateDialogAction(this, "acToExecute", Acsr::_strToExecute, Acsr::_strToExecuteHint,
                                     QKeySequence(QStringLiteral("Ctrl+E")));
    acGroupQuestionsClose = CreateDialogAction(this, "acGroupQuestionsClose", Acsr::_strGroupQuestionsClose,
                                               Acsr::_strGroupQuestionsCloseHint, QKeySequence(Qt::Key_F7));
    acReceivedFrom = CreateDialogAction(this, "acReceivedFrom", Acsr::_strReceivedFrom, Acsr::_strReceivedFrom,
                                        QKeySequence(QStringLiteral("Ctrl+R")));
    connect(acToExecute, &QAction::triggered, this, [this] { acToExecuteExecute(); });
    connect(acGroupQuestionsClose, &QAction::triggered, this, [this] { acGroupQuestionsCloseExecute(); });
    connect(acReceivedFrom, &QAction::triggered, this, [this] { acReceivedFromExecute(); });
    connect(ObtainedFromBox, &QCheckBox::clicked, this, [this] { acReceivedFromExecute(); });
    acTaskDocuments = CreateDialogAction(this, "acTaskDocuments", Acsr::_strTaskDocuments, Acsr::_strTaskDocumentsHint,
                                         QKeySequence(Qt::Key_F9));
    acTasks = CreateDialogAction(this, "acTasks", Acsr::_strTasks, Acsr::_strTasksHint,
                                 QKeySequence(QStringLiteral("Ctrl+F9")));
    acOriginals = CreateDialogAction(this, "acOriginals", Acsr::_strOriginals, Acsr::_strOriginalsHint,
                                     QKeySequence(Qt::Key_F12));
    acOriginals->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(QStringLiteral("Ctrl+O"))});
    connect(acTaskDocuments, &QAction::triggered, this, [this] { acTaskDocumentsExecute(); });
    connect(acTasks, &QAction::triggered, this, [this] { acTasksExecute(); });
    connect(acOriginals, &QAction::triggered, this, [this] { acOriginalsExecute(); });
    BindActionButton(OriginalsButton, acOriginals);
    QuestionsGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    QuestionsGrid->addAction(acToExecute);
    QuestionsGrid->addAction(acGroupQuestionsClose);
    QuestionsGrid->addAction(acTaskDocuments);
    QuestionsGrid->addAction(acTasks);
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { updateQuestionActions(); });
    updateQuestionActions();
}

bool TComplaintEditorForm::checkFromQuestions(int lastStep)
{
    // The checks show the main page; passed, the user is back on the page he acted from.
    QWidget* page = PageControl->currentWidget();
    pageGuard_ = true;
    const bool passed = CheckComplaintData(1, lastStep);
    if (passed) {
        PageControl->setCurrentWidget(page);
        lastPage_ = PageControl->currentIndex();
    }
    pageGuard_ = false;
    updateQuestionActions();
    return passed;
}

void TComplaintEditorForm::updateQuestionActions()
{
    if (!acToExecute)
        return;
    const bool questions = PageControl->currentWidget() == QuestionsSheet;
    // The emptiness of the list is looked at when the action runs, not here.
    acToExecute->setEnabled(questions && (rights_ & 0x004u) && (rights_ & 0x020u));
    acGroupQuestionsClose->setEnabled(questions && (rights_ & 0x004u) && (rights_ & 0x400u));
    acReceivedFrom->setEnabled(IsWindowRegistered(wcObtainWaysAndExtTasksEditor));
    // The originals belong to a subsystem of their own: the command waits for its window.
    acOriginals->setEnabled(IsWindowRegistered(wcDocOriginalsList));
    acTaskDocumentsUpdate();
}

void TComplaintEditorForm::acTaskDocumentsUpdate()
{
    if (!acTaskDocuments)
        return;
    TIBQuery* questions = questionsQuery_ ? questionsQuery_->Query() : nullptr;
    const bool listed = PageControl->currentWidget() == QuestionsSheet && questions && questions->Active()
                        && !questions->IsEmpty();
    acTaskDocuments->setEnabled(listed && IsWindowRegistered(wcTaskDocuments));
    acTasks->setEnabled(listed && IsWindowRegistered(wcTasksAcc));
}

// Runs a write of the card under the savepoint already set and releases it; a database error
// takes the write back to the savepoint and is reported under `context` before false is answered.
bool TComplaintEditorForm::writeUnderSavepoint(TIBQuery* q, std::int32_t context, const std::function<void()>& write)
{
    try {
        write();
        mainQuery_->Commit(SavepointName, false);
        savepointSet_ = false;
        return true;
    } catch (const EIBError& e) {
        q->Close();
        dropSavepoint();
        ProcessDatabaseError(LocalDataModule, e, context, this, {}, true);
        return false;
    }
}

void TComplaintEditorForm::dropSavepoint()
{
    savepointSet_ = false;
    try {
        mainQuery_->Rollback(SavepointName, false);
    } catch (const EIBError&) {
        // The error that brought us here is the one the user is shown.
    }
}

void TComplaintEditorForm::acToExecuteExecute()
{
    // The checks may move between the pages with the page signals blocked.
    const TActionsRefresh refresh{this};
    updateQuestionActions();
    if (PageControl->currentWidget() != QuestionsSheet || !acToExecute->isEnabled())
        return;
    if (!checkFromQuestions())
        return;
    // An empty list would make an "IN ()" that the server refuses: there is nothing to hand over.
    QString ids = QuestionsGrid->GetSelectedIds();
    if (ids.trimmed().isEmpty()) {
        ShowMessageBox(this, Acsr::_strComplaintEM31, MB_OK | MB_ICONERROR);
        return;
    }
    TIBQuery* q = mainQuery_->Query();
    TBatchQuestionToExecuteData batch;
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT COUNT(*) AS RESULT,MIN(MAX_EXECUTE_TERM/DECODE(EXECUTE_TERM_UNITS,0,"
                                     "1.000000,24.000000)) AS TERM,CURRENT_TIMESTAMP AS CTS FROM "
                                     "COMPLAINT_QUESTIONS_VIEW WHERE COMPL_QUESTION_STATE=0")
                      + MakeInCondition(QStringLiteral(" AND"), QStringLiteral("COMPL_QUESTION_ID"), ids));
        q->Open();
        if (q->FieldByName(QStringLiteral("RESULT")).AsInteger() == 0) {
            q->Close();
            ShowMessageBox(this, Acsr::_strComplaintEM31, MB_OK | MB_ICONERROR);
            return;
        }
        if (!(rights_ & 0x020u)) {
            q->Close();
            ShowMessageBox(this, Acsr::_strDocumentToExecuteAcc, MB_OK | MB_ICONERROR);
            return;
        }
        const TComplaintData& c = *complaint_;
        batch.HIGH_CONTROL = c.HIGH_CONTROL;
        batch.CORR_FIRST_REG_DATE = c.CORR_FIRST_REG_DATE;
        batch.COMPLAINT_DATE = c.COMPLAINT_DATE;
        batch.RegJournalParams = c.RegJournalParams;
        batch.FIRST_OFFICIAL_ID.Assign(c.FIRST_OFFICIAL_ID);
        batch.FIRST_OFFICIAL_DATE = q->FieldByName(QStringLiteral("CTS")).AsDateTime();
        batch.FIRST_OFFICIAL_CREATION_DATE = batch.FIRST_OFFICIAL_DATE;
        // Without a term of any chosen question the editor keeps its own month.
        const Variant term = q->FieldByName(QStringLiteral("TERM")).AsVariant();
        if (!term.IsEmptyOrNull())
            batch.MaxExecuteTerm = term.ToDouble();
        if (c.CORR_MAX_EXECUTE_TERM != 0)
            batch.MaxExecuteTerm = std::min(batch.MaxExecuteTerm, double(c.CORR_MAX_EXECUTE_TERM));
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kQuestionsContext, this, {}, true);
        return;
    }
    if (ShowBatchQuestionToExecuteEditor(batch, this, Database) != 1)
        return;
    if (!SetRoradozurOavepoint())
        return;
    ids = QuestionsGrid->GetSelectedIds();
    // The list may have changed under the editor: nothing chosen, nothing written.
    if (ids.trimmed().isEmpty())
        return;
    if (!writeUnderSavepoint(q, kChangeContext, [&] {
            q->Close();
            q->SetSQLText(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1,FIRST_OFFICIAL_ID="
                                         ":FIRSTOFFICIALID,FIRST_OFFICIAL_DATE=:FIRSTOFFICIALDATE,"
                                         "FIRST_OFFICIAL_CREATION_DATE=:FIRSTOFFICIALCREATIONDATE,"
                                         "DESIRED_CONSIDERATION_DATE=:DESIREDCONSIDERATIONDATE WHERE "
                                         "COMPL_QUESTION_STATE=0")
                          + MakeInCondition(QStringLiteral(" AND"), QStringLiteral("COMPL_QUESTION_ID"), ids));
            q->ParamByName(QStringLiteral("FIRSTOFFICIALID")).SetValue(batch.FIRST_OFFICIAL_ID.Key);
            q->ParamByName(QStringLiteral("FIRSTOFFICIALDATE")).SetAsDateTimeOrNull(batch.FIRST_OFFICIAL_DATE);
            q->ParamByName(QStringLiteral("FIRSTOFFICIALCREATIONDATE")).SetAsDateTimeOrNull(batch.FIRST_OFFICIAL_CREATION_DATE);
            q->ParamByName(QStringLiteral("DESIREDCONSIDERATIONDATE")).SetAsDateTimeOrNull(batch.DESIRED_CONSIDERATION_DATE);
            q->ExecSQL();
        }))
        return;
    complaint_->Changed = true;
    UpdateRoradozurOtate();
    RefreshRecords(Variant(), nullptr, true);
}

bool TComplaintEditorForm::closeOwnMainTasks()
{
    TIBQuery* q = mainQuery_->Query();
    QStringList terms;
    q->Close();
    q->SetSQLText(QStringLiteral("SELECT DISTINCT P.TASK_ID ,P.TASK_PART_ID FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P ON "
                                 "P.TASK_ID=L.CHILD_TASK_ID WHERE L.LINK_TYPE=104 AND L.PARENT_COMPLAINT_ID=:ID AND "
                                 "P.TASK_SUBTYPE=1 AND P.TASK_STAGE_TYPE<5"));
    q->ParamByName(QStringLiteral("ID")).SetValue(complaint_->Id);
    q->Open();
    for (; !q->Eof(); q->Next()) {
        const Variant part = q->FieldByName(QStringLiteral("TASK_PART_ID")).AsVariant();
        // A row of the whole task has no part: it is named as such, not by an empty value.
        terms << QStringLiteral("(P.TASK_ID=%1 AND %2)")
                     .arg(q->FieldByName(QStringLiteral("TASK_ID")).AsInteger())
                     .arg(part.IsEmptyOrNull() ? QStringLiteral("P.TASK_PART_ID IS NULL")
                                               : QStringLiteral("P.TASK_PART_ID=%1").arg(part.ToInt()));
    }
    q->Close();
    if (terms.isEmpty())
        return true;
    if (ShowMessageBox(this, Acsr::_strCloseUnclosedSelfDocTasks, MB_YESNO | MB_ICONWARNING) != IDYES)
        return false;
    TTaskStageData stage;
    stage.FCloseMode = true;
    const QString condition = QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    if (!stage.PrepareTaskStageChange(condition, terms.size() > 1, LocalDataModule,
                                      LocalDataModule->IndexOfQuery(mainQuery_), this, kReadContext, QString(), false))
        return false;
    return ShowTaskStageEditor(stage, this, Database, mainQuery_->Transaction()) == 1;
}

void TComplaintEditorForm::acGroupQuestionsCloseExecute()
{
    // The checks may move between the pages with the page signals blocked.
    const TActionsRefresh refresh{this};
    updateQuestionActions();
    if (PageControl->currentWidget() != QuestionsSheet || !acGroupQuestionsClose->isEnabled())
        return;
    if (!checkFromQuestions())
        return;
    TIBQuery* q = mainQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT COUNT(*) AS RESULT FROM COMPLAINT_QUESTIONS_VIEW WHERE COMPLAINT_ID=:ID "
                                     "AND COMPL_QUESTION_STATE=1"));
        q->ParamByName(QStringLiteral("ID")).SetValue(complaint_->Id);
        q->Open();
        const int under = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
        q->Close();
        if (under == 0) {
            ShowMessageBox(this, Acsr::_strComplaintEM17, MB_OK | MB_ICONERROR);
            return;
        }
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kQuestionsContext, this, {}, true);
        return;
    }
    if (!SetRoradozurOavepoint())
        return;
    try {
        if (!closeOwnMainTasks()) {
            dropSavepoint();
            return;
        }
    } catch (const EIBError& e) {
        q->Close();
        dropSavepoint();
        ProcessDatabaseError(LocalDataModule, e, kReadContext, this, {}, true);
        return;
    }
    TBatchQuestionCloseData batch;
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("EXECUTE PROCEDURE COMPL$CLEARTASKSAUTOGENSTATE(0,:ID,1)"));
        q->ParamByName(QStringLiteral("ID")).SetValue(complaint_->Id);
        q->ExecSQL();
    } catch (const EIBError& e) {
        q->Close();
        dropSavepoint();
        ProcessDatabaseError(LocalDataModule, e, kQuestionsContext, this, {}, true);
        return;
    }
    batch.SetComplaint(complaint_.get());
    const TComplQuestionEditorDefaults& defaults = GetApplicationSettings().EditorsSettings.ComplQuestionsEditor;
    // The default codes are looked up as the handbooks keep them, whatever the case typed.
    const auto byCode = [&](const QString& code, const char* table, const char* id, const char* name,
                            const char* codeField, TVariantLookUpData& target) {
        if (code.trimmed().isEmpty())
            return;
        try {
            q->Close();
            q->SetSQLText(QStringLiteral("SELECT FIRST 1 %1,%2 FROM %3 WHERE UPPER(%4)=:CODE")
                              .arg(QLatin1String(id), QLatin1String(name), QLatin1String(table),
                                   QLatin1String(codeField)));
            q->ParamByName(QStringLiteral("CODE")).SetValue(Variant(code.trimmed().toUpper()));
            q->Open();
            if (!q->Eof()) {
                target.Key = q->FieldByName(QLatin1String(id)).AsVariant();
                target.SetValue(0, q->FieldByName(QLatin1String(name)).AsVariant());
            }
            q->Close();
        } catch (const EIBError&) {
            q->Close();
        }
    };
    byCode(defaults.DefControlType, "COMPL_CONTROL_TYPES_VIEW", "COMPL_CONTROL_TYPE_ID", "COMPL_CONTROL_TYPE_NAME",
           "COMPL_CONTROL_TYPE_CODE", batch.COMPL_CONTROL_TYPE_ID);
    byCode(defaults.DefConsiderationResult, "CONSIDERATION_RESULTS_VIEW", "CONSIDERATION_RESULT_ID",
           "CONSIDERATION_RESULT_NAME", "CONSIDERATION_RESULT_CODE", batch.CONSIDERATION_RESULT_ID);
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT MAX(EXECUTED) AS EXECUTED FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P ON "
                                     "P.TASK_ID=L.CHILD_TASK_ID WHERE L.LINK_TYPE=104 AND L.PARENT_COMPLAINT_ID=:ID AND "
                                     "P.TASK_SUBTYPE=1"));
        q->ParamByName(QStringLiteral("ID")).SetValue(complaint_->Id);
        q->Open();
        const Variant executed = q->FieldByName(QStringLiteral("EXECUTED")).AsVariant();
        if (!executed.IsEmptyOrNull())
            batch.CLOSE_DATE = q->FieldByName(QStringLiteral("EXECUTED")).AsDateTime();
        q->Close();
    } catch (const EIBError&) {
        q->Close();
    }
    if (ShowBatchQuestionCloseEditor(batch, this, Database, LocalDataModule->GetTransaction()) != 1) {
        dropSavepoint();
        return;
    }
    if (!writeUnderSavepoint(q, kChangeContext, [&] {
            q->Close();
            q->SetSQLText(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=2,MAIN_CLOSE_DATE="
                                         ":MAINCLOSEDATE,COMPL_CONTROL_TYPE_ID=:COMPLCONTROLTYPEID,CONSIDERATION_RESULT_ID="
                                         ":CONSIDERATIONRESULTID,VALIDITY=:VALIDITY,HIGH_ORG_SEND_DATE=:HIGHORGSENDDATE,"
                                         "DIRECTLY_BY_PERSONAL_RECEPTION=:DIRECTLY WHERE COMPLAINT_ID=:ID AND "
                                         "COMPL_QUESTION_STATE=1"));
            q->ParamByName(QStringLiteral("ID")).SetValue(complaint_->Id);
            q->ParamByName(QStringLiteral("MAINCLOSEDATE")).SetAsDateTimeOrNull(batch.CLOSE_DATE);
            q->ParamByName(QStringLiteral("COMPLCONTROLTYPEID")).SetValue(batch.COMPL_CONTROL_TYPE_ID.Key);
            q->ParamByName(QStringLiteral("CONSIDERATIONRESULTID")).SetValue(batch.CONSIDERATION_RESULT_ID.Key);
            q->ParamByName(QStringLiteral("VALIDITY")).SetAsInteger(batch.VALIDITY != 0 ? 1 : 0);
            q->ParamByName(QStringLiteral("DIRECTLY")).SetAsInteger(batch.DIRECTLY_BY_PERSONAL_RECEPTION != 0 ? 1 : 0);
            if (Trunc(batch.HIGH_ORG_SEND_DATE) == 0)
                q->ParamByName(QStringLiteral("HIGHORGSENDDATE")).SetValue(Variant::Null());
            else
                q->ParamByName(QStringLiteral("HIGHORGSENDDATE")).SetAsDateTime(batch.HIGH_ORG_SEND_DATE);
            q->ExecSQL();
        }))
        return;
    complaint_->Changed = true;
    RefreshRecords(Variant(), nullptr, true);
}

void TComplaintEditorForm::acReceivedFromExecute()
{
    if (waysBusy_)
        return;
    waysBusy_ = true;
    TComplaintData& c = *complaint_;
    ObtainedFromBox->setChecked(c.HIGHER_ORG_COUNT > 0);
    if (!StoreNewComplaint(false)) {
        waysBusy_ = false;
        return;
    }
    TObtainingWaysFilter filter;
    filter.ComplaintData = &c;
    filter.WaysReadOnly = readOnly_;
    filter.TasksReadOnly = !(rights_ & 0x006u);
    OpenWindowByCode(wcObtainWaysAndExtTasksEditor, this, true, &filter, LocalDataModule->GetTransaction(), nullptr,
                     false);
    if (filter.Changed)
        c.Changed = true;
    c.SetHigherOrgCount(filter.WaysCount);
    c.CORR_FIRST_REG_DATE = filter.FirstDate;
    c.CORR_LAST_REG_DATE = filter.LastDate;
    c.CORR_DOC_NAME = filter.CorrDocName;
    ObtainedFromBox->setChecked(c.HIGHER_ORG_COUNT > 0);
    if (c.HIGHER_ORG_COUNT > 0 && (!c.IS_COMPLITE_RECORD || !HighControlBox->isEnabled())
        && GetApplicationSettings().EditorsSettings.ComplaintEditor.AutoSetHighControl)
        HighControlBox->setChecked(true);
    HighControlBox->setEnabled(!readOnly_ && c.HIGHER_ORG_COUNT > 0);
    CorrDocumentEdit->setText(c.CORR_DOC_NAME);
    QPalette palette = CorrDocumentEdit->palette();
    palette.setColor(QPalette::Base, c.CORR_DOC_NAME.trimmed().isEmpty() ? QApplication::palette().color(QPalette::Button)
                                                                         : QApplication::palette().color(QPalette::Base));
    CorrDocumentEdit->setPalette(palette);
    waysBusy_ = false;
    if (HighControlBox->isEnabled()) {
        HighControlBox->setFocus();
    } else {
        HighControlBox->setChecked(false);
        AddInfoEdit->setFocus();
    }
}

void TComplaintEditorForm::acTaskDocumentsExecute()
{
    TIBQuery* questions = questionsQuery_->Query();
    if (PageControl->currentWidget() != QuestionsSheet || !questions->Active() || questions->IsEmpty())
        return;
    QString title;
    if (!BuildDocumentTitle(title))
        return;
    TTaskDocumentsFilter filter(LocalDataModule, false);
    filter.ObjectType = 3;
    filter.ObjectData.Key = questions->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).AsVariant();
    filter.ObjectData.SetValue(0, Variant(title));
    OpenWindowByCode(wcTaskDocuments, this, true, &filter, LocalDataModule->GetTransaction(), nullptr, false);
}

void TComplaintEditorForm::acTasksExecute()
{
    if (PageControl->currentWidget() != QuestionsSheet)
        return;
    QString title;
    if (!BuildDocumentTitle(title))
        return;
    const TComplaintData& c = *complaint_;
    TTasksFilter filter(LocalDataModule, false);
    filter.OpenMode = 1;
    filter.Document.Key = c.Id;
    filter.Document.SetValue(0, Variant(title));
    filter.Document.SetValue(1, Variant(false));
    filter.Document.SetValue(2, questionsQuery_->Query()->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).AsVariant());
    filter.Document.SetValue(3, c.RegJournalParams.Id);
    OpenWindowByCode(wcTasksAcc, this, true, &filter, LocalDataModule->GetTransaction(), nullptr, false);
    if (filter.Changed) {
        // The tasks were written in the card's transaction: they are the card's to commit.
        complaint_->Changed = true;
        update();
        RefreshRecords(Variant(), nullptr, true);
    }
}

void TComplaintEditorForm::acOriginalsExecute()
{
    if (!checkFromQuestions(4))
        return;
    if (CheckProgramUnitVersion(Database, QStringLiteral("ORIG2"), 1) != puvEqual) {
        ShowMessageBox(this, Asr::_msgModuleFunctionDontExists, MB_ICONWARNING);
        return;
    }
    const TComplaintData& c = *complaint_;
    TDocOriginalsFilter filter(LocalDataModule, false);
    filter.DocumentId = c.Id;
    filter.DocumentKind = 0;
    TIBQuery* q = mainQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT COMPLAINT_INDEX FROM RORADOZURO_VIEW WHERE COMPLAINT_ID =:ID"));
        q->ParamByName(QStringLiteral("ID")).SetValue(c.Id);
        q->Open();
        const TField* index = q->IsEmpty() ? nullptr : q->FindField(QStringLiteral("COMPLAINT_INDEX"));
        // An appeal stored by this card has no index before it is committed: its number stands in.
        const QString named = index && !index->IsNull() ? index->AsString() : QString::number(c.COMPLAINT_NUM);
        q->Close();
        const QString document = Format(Acsr::_strDocTitleTemplate22,
                                        {Variant(ComplModeBox->currentText()), Variant(named),
                                         Variant(DateToStr(Trunc(c.COMPLAINT_DATE))),
                                         Variant(c.DECLARANT_NAME + QStringLiteral(", ") + c.ADDRESS)});
        filter.Caption = Format(Disr::_strDocOriginalCaption, {Variant(document)});
        filter.DocumentText = ComplModeBox->currentText();
        filter.ReadOnly = !(rights_ & 0x006u);
        if ((rights_ & 0x002u) && !(rights_ & 0x004u)) {
            q->SetSQLText(BuildQueryText(QStringLiteral("MAX(Q.FIRST_OFFICIAL_DATE) AS RESULT"), TOrderBy::Without,
                                         TQueryKind::FromCode(kQuestions), TFilterConditions::Without, TJoins::All,
                                         QString())
                          + QStringLiteral(" AND Q.COMPL_QUESTION_FILLING_PHASE>0"));
            SetQueryParams(q, TQueryKind::FromCode(kQuestions), Variant(), Variant());
            q->Open();
            const TField* handed = q->FindField(QStringLiteral("RESULT"));
            if (handed && !handed->IsNull()) {
                const TDateTime first = handed->AsDateTime();
                q->Close();
                q->SetSQLText(QStringLiteral("SELECT MAX(P.TASK_DATE) AS RESULT FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P "
                                             "ON P.TASK_ID=L.CHILD_TASK_ID WHERE L.LINK_TYPE=104 AND "
                                             "L.PARENT_COMPLAINT_ID=:ID"));
                q->ParamByName(QStringLiteral("ID")).SetValue(c.Id);
                q->Open();
                const TField* task = q->FindField(QStringLiteral("RESULT"));
                const TDateTime last = task && !task->IsNull() ? task->AsDateTime() : first;
                filter.LockDate = std::max(first, last);
            }
            q->Close();
        }
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kReadContext, this, {}, true);
        return;
    }
    OpenWindowByCode(wcDocOriginalsList, this, true, &filter, mainQuery_->Transaction(), nullptr, false);
    if (filter.OriginalsChanged)
        complaint_->Changed = true;
}

// ---- Questions through the question card ----------------------------------------------------------

void TComplaintEditorForm::loadQuestion(TIBQuery* q, const Variant& key, TComplQuestionData& question)
{
    q->Close();
    q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kReadQuestion),
                                 TFilterConditions::Without, TJoins::All, QString()));
    q->ParamByName(QStringLiteral("ID")).SetValue(key);
    q->Open();
    if (q->IsEmpty()) {
        q->Close();
        return;
    }
    const auto value = [q](const char* name) { return q->FieldByName(QLatin1String(name)).AsVariant(); };
    const auto text = [q](const char* name) {
        const TField& f = q->FieldByName(QLatin1String(name));
        return f.IsNull() ? QString() : f.AsString();
    };
    const auto date = [q](const char* name) -> TDateTime {
        const TField& f = q->FieldByName(QLatin1String(name));
        return f.IsNull() ? 0 : f.AsDateTime();
    };
    const auto integer = [q](const char* name) {
        const TField& f = q->FieldByName(QLatin1String(name));
        return f.IsNull() ? 0 : f.AsInteger();
    };
    const auto lookUp = [&](TVariantLookUpData& target, const char* id, const char* name) {
        target.Key = value(id);
        target.SetValue(0, Variant(text(name)));
    };
    question.Id = value("COMPL_QUESTION_ID");
    question.COMPL_QUESTION_FILLING_PHASE = integer("COMPL_QUESTION_FILLING_PHASE");
    question.QUESTION_ID.Key = value("QUESTION_ID");
    question.QUESTION_ID.SetValue(0, Variant(text("QUESTION_CODE")));
    question.QUESTION_ID.SetValue(1, Variant(text("QUESTION_CONTENT")));
    // Terms in hours reach the question card in days.
    const double term = integer("MAX_EXECUTE_TERM");
    question.QUESTION_ID.SetValue(2, Variant(integer("EXECUTE_TERM_UNITS") == 1 ? term / 24.0 : term));
    question.COMPL_QUESTION_CONTENT = text("COMPL_QUESTION_CONTENT");
    question.REPEATEDLY = integer("REPEATEDLY");
    lookUp(question.FIRST_COMPLAINT_ID, "FIRST_COMPLAINT_ID", "FIRST_COMPLAINT_INDEX");
    question.SetSelfControl(std::uint8_t(integer("SELF_CONTROL")));
    lookUp(question.ADD_CQ_CLASSIFY_ID, "ADD_CQ_CLASSIFY_ID", "ADD_CQ_CLASSIFY_NAME");
    lookUp(question.FIRST_OFFICIAL_ID, "FIRST_OFFICIAL_ID", "FIRST_OFFICIAL_NAME");
    question.FIRST_OFFICIAL_DATE = date("FIRST_OFFICIAL_DATE");
    question.FIRST_OFFICIAL_CREATION_DATE = date("FIRST_OFFICIAL_CREATION_DATE");
    question.DESIRED_CONSIDERATION_DATE = date("DESIRED_CONSIDERATION_DATE");
    question.MAIN_CLOSE_DATE = date("MAIN_CLOSE_DATE");
    question.MAIN_HIGH_ORG_SEND_DATE = date("MAIN_HIGH_ORG_SEND_DATE");
    lookUp(question.MAIN_COMPL_CONTROL_TYPE_ID, "MAIN_COMPL_CONTROL_TYPE_ID", "MAIN_COMPL_CONTROL_TYPE_NAME");
    question.MAIN_VALIDITY = std::uint8_t(integer("MAIN_VALIDITY") != 0);
    lookUp(question.MAIN_CONSIDERATION_RESULT_ID, "MAIN_CONSIDERATION_RESULT_ID", "MAIN_CONSIDERATION_RESULT_NAME");
    question.SetDirectlyByPersonalReception(std::uint8_t(integer("DIRECTLY_BY_PERSONAL_RECEPTION")));
    question.MAIN_CONSIDERATION_CONTENT = text("MAIN_CONSIDERATION_CONTENT");
    question.AC_CLOSE_DATE = date("AC_CLOSE_DATE");
    question.AC_HIGH_ORG_SEND_DATE = date("AC_HIGH_ORG_SEND_DATE");
    lookUp(question.AC_COMPL_CONTROL_TYPE_ID, "AC_COMPL_CONTROL_TYPE_ID", "AC_COMPL_CONTROL_TYPE_NAME");
    if (!q->FieldByName(QStringLiteral("AC_VALIDITY")).IsNull())
        question.AC_VALIDITY = std::uint8_t(integer("AC_VALIDITY") != 0);
    lookUp(question.AC_CONSIDERATION_RESULT_ID, "AC_CONSIDERATION_RESULT_ID", "AC_CONSIDERATION_RESULT_NAME");
    question.AC_CONSIDERATION_CONTENT = text("AC_CONSIDERATION_CONTENT");
    q->Close();
}

void TComplaintEditorForm::writeQuestion(TIBQuery* q, const TComplQuestionData& question)
{
    q->Close();
    q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kUpdateQuestion),
                                 TFilterConditions::Without, TJoins::All, QString()));
    const auto set = [q](const char* name, const Variant& value) { q->ParamByName(QLatin1String(name)).SetValue(value); };
    const auto setDate = [q](const char* name, TDateTime value) {
        q->ParamByName(QLatin1String(name)).SetAsDateTimeOrNull(value);
    };
    const auto textOrNull = [](const QString& text) { return text.isEmpty() ? Variant::Null() : Variant(text); };
    const int phase = question.COMPL_QUESTION_FILLING_PHASE;
    // Results belong to a closed control only: below its phase they are written empty.
    const auto closedOnly = [](const TVariantLookUpData& lookUp, bool closed) {
        return closed && !lookUp.Key.IsEmptyOrNull() ? lookUp.Key : Variant::Null();
    };
    set("ID", question.Id);
    set("FILLINGPHASE", Variant(phase));
    set("QUESTIONID", keyOrNull(question.QUESTION_ID));
    set("COMPLQUESTIONCONTENT", Variant(question.COMPL_QUESTION_CONTENT));
    set("ADDCQCLASSIFYID", keyOrNull(question.ADD_CQ_CLASSIFY_ID));
    set("REPEATEDLY", Variant(question.REPEATEDLY));
    set("FIRSTCOMPLAINTID", keyOrNull(question.FIRST_COMPLAINT_ID));
    set("SELFCONTROL", Variant(int(question.SELF_CONTROL)));
    set("FIRSTOFFICIALID", keyOrNull(question.FIRST_OFFICIAL_ID));
    setDate("FIRSTOFFICIALDATE", question.FIRST_OFFICIAL_DATE);
    setDate("FIRSTOFFICIALCREATIONDATE", question.FIRST_OFFICIAL_CREATION_DATE);
    setDate("DESIREDCONSIDERATIONDATE", question.DESIRED_CONSIDERATION_DATE);
    setDate("MAINCLOSEDATE", question.MAIN_CLOSE_DATE);
    set("COMPLCONTROLTYPEID", closedOnly(question.MAIN_COMPL_CONTROL_TYPE_ID, phase >= 2));
    set("VALIDITY", Variant(int(question.MAIN_VALIDITY)));
    set("CONSIDERATIONRESULTID", closedOnly(question.MAIN_CONSIDERATION_RESULT_ID, phase >= 2));
    set("CONSIDERATIONCONTENT", textOrNull(question.MAIN_CONSIDERATION_CONTENT));
    set("DIRECTLY", Variant(int(question.DIRECTLY_BY_PERSONAL_RECEPTION)));
    setDate("HIGHORGSENDDATE", question.MAIN_HIGH_ORG_SEND_DATE);
    setDate("ACCLOSEDATE", question.AC_CLOSE_DATE);
    setDate("ACHIGHORGSENDDATE", question.AC_HIGH_ORG_SEND_DATE);
    set("ACCOMPLCONTROLTYPEID", closedOnly(question.AC_COMPL_CONTROL_TYPE_ID, phase == 4));
    set("ACVALIDITY", Variant(int(question.AC_VALIDITY)));
    set("ACCONSIDERATIONRESULTID", closedOnly(question.AC_CONSIDERATION_RESULT_ID, phase == 4));
    set("ACCONSIDERATIONCONTENT", textOrNull(question.AC_CONSIDERATION_CONTENT));
    q->ExecSQL();
}

void TComplaintEditorForm::QuestionRecordAction(TQuestionAction action)
{
    if (PageControl->currentWidget() != QuestionsSheet || !ShowComplQuestionEditor.IsRegistered())
        return;
    if (readOnly_ && action != TQuestionAction::Edit)
        return;
    TIBQuery* questions = questionsQuery_->Query();
    const bool rows = questions->Active() && !questions->IsEmpty();
    if (action != TQuestionAction::Add && !rows)
        return;
    QuestionsGrid->clearSelection();
    const Variant current =
        rows ? questions->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).AsVariant() : Variant::Null();
    if (action == TQuestionAction::Duplicate && GetApplicationSettings().Confirmations.DuplicateRecord
        && ShowMessageBox(this, Acsr::_strComplQuestionDupC, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    // A question refers to its appeal: a new appeal is stored first.
    if (!StoreNewComplaint(false))
        return;
    TComplQuestionData question;
    question.SetComplaint(complaint_.get());
    question.ReadOnly = readOnly_;
    TIBQuery* q = mainQuery_->Query();
    const std::int32_t context = inserted_ ? kAddContext : kChangeContext;
    // The savepoint comes before the copy, so that a question card left without OK takes the
    // copy back with everything else.
    if (!SetRoradozurOavepoint())
        return;
    try {
        Variant key = action == TQuestionAction::Edit ? current : Variant::Null();
        if (action == TQuestionAction::Duplicate) {
            q->Close();
            q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kDuplicateQuestion),
                                         TFilterConditions::Without, TJoins::All, QString()));
            q->ParamByName(QStringLiteral("COMPLQUESTIONID")).SetValue(current);
            q->Open();
            key = q->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).AsVariant();
            q->Close();
            if (key.IsEmptyOrNull()) {
                dropSavepoint();
                return;
            }
        }
        if (!key.IsEmptyOrNull()) {
            loadQuestion(q, key, question);
            if (action == TQuestionAction::Edit)
                question.SaveOriginal();
        }
    } catch (const EIBError& e) {
        q->Close();
        dropSavepoint();
        ProcessDatabaseError(LocalDataModule, e, context, this, {}, true);
        return;
    }
    const int result = ShowComplQuestionEditor(question, this, Database, mainQuery_->Transaction());
    if (result != 1 || !question.IsModified() || !question.HasId()) {
        dropSavepoint();
        RefreshRecords(Variant(), nullptr, true);
        return;
    }
    if (!writeUnderSavepoint(q, context, [&] {
            writeQuestion(q, question);
        }))
        return;
    // The question is written in the card's transaction: the appeal has something to commit.
    complaint_->Changed = true;
    UpdateRoradozurOtate();
    RefreshRecords(question.Id, nullptr, true);
}

void TComplaintEditorForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (PageControl->currentWidget() != QuestionsSheet)
        return;
    QuestionsGrid->clearSelection();
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList)))
        ShowQuestionActions();
    else if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord)))
        DeleteQuestion();
    else if (actionClass == TDBActionClass(typeid(TDBFAddRecord)))
        QuestionRecordAction(TQuestionAction::Add);
    else if (actionClass == TDBActionClass(typeid(TDBFEditRecord)))
        QuestionRecordAction(TQuestionAction::Edit);
    else if (actionClass == TDBActionClass(typeid(TDBFDuplicateRecord)))
        QuestionRecordAction(TQuestionAction::Duplicate);
}

void TComplaintEditorForm::ShowQuestionActions()
{
    TIBQuery* questions = questionsQuery_->Query();
    if (!questions->Active() || questions->IsEmpty())
        return;
    TUserActionsFilter filter;
    filter.ObjectName = QStringLiteral("COMPLAINT_QUESTIONS");
    filter.RecordId = questions->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).AsVariant();
    OpenWindowByCode(wcUserActions, this, true, &filter, LocalDataModule->GetTransaction(), nullptr, false);
}

void TComplaintEditorForm::DeleteQuestion()
{
    TIBQuery* questions = questionsQuery_->Query();
    if (readOnly_ || !questions->Active() || questions->IsEmpty())
        return;
    const Variant current = questions->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).AsVariant();
    TField* stateField = questions->FindField(QStringLiteral("COMPL_QUESTION_STATE"));
    const Variant state = stateField ? stateField->AsVariant() : Variant::Null();
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(this, Acsr::_strComplQuestionDC, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    TIBQuery* q = mainQuery_->Query();
    std::int32_t depends = 0;
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$CANDELETECOMPLAINTPART(NULL,:ID,:STATE)"));
        q->ParamByName(QStringLiteral("ID")).SetValue(current);
        q->ParamByName(QStringLiteral("STATE")).SetValue(state);
        q->Open();
        depends = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kDeleteContext, this, {}, true);
        return;
    }
    if (depends & 4) {
        ShowMessageBox(this, Acsr::_strComplQuestionEM22, MB_OK | MB_ICONERROR);
        return;
    }
    if (depends & 2) {
        ShowMessageBox(this, Acsr::_strComplQuestionEM23, MB_OK | MB_ICONERROR);
        return;
    }
    // Under the savepoint, as every change of the questions: a refusal of the server (the user's
    // rights) leaves the card's transaction as it was, and no savepoint believed open.
    if (!SetRoradozurOavepoint())
        return;
    if (!writeUnderSavepoint(q, kDeleteContext, [&] {
            q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kDeleteQuestion),
                                         TFilterConditions::Without, TJoins::All, QString()));
            q->ParamByName(QStringLiteral("ID")).SetValue(current);
            q->ExecSQL();
        }))
        return;
    // The deletion is pending in the card's transaction: OK commits it, Cancel takes it back.
    complaint_->Changed = true;
    UpdateRoradozurOtate();
    RefreshRecords(Variant(), nullptr, true);
}

void TComplaintEditorForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !mainQuery_)
        return;
    auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
    TIBQuery* q = mainQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without,
                                     TQueryKind::FromCode(kQuestions), TFilterConditions::Without, TJoins::All,
                                     QString()));
        SetQueryParams(q, TQueryKind::FromCode(kQuestions), Variant(), Variant());
        q->Open();
        report->FormatMessage({Variant::FromInt64(q->FieldByName(QStringLiteral("RESULT")).AsInt64())});
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, errorCode(), this, {}, true);
        return;
    }
    report->SetMessageReady(true);
    report->SetMessageOwner(this);
}

// ---- Address pick list ---------------------------------------------------------------------------

void TComplaintEditorForm::buildAddressPickList()
{
    Beep = [](int, int) { QApplication::beep(); };
    addressRows_ = new QStandardItemModel(this);
    AddressPickList = new QTableView(this);
    AddressPickList->setObjectName(QStringLiteral("AddressPickList"));
    AddressPickList->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    AddressPickList->setAttribute(Qt::WA_ShowWithoutActivating, true);
    AddressPickList->setFocusPolicy(Qt::NoFocus);
    AddressPickList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AddressPickList->setSelectionBehavior(QAbstractItemView::SelectRows);
    AddressPickList->setSelectionMode(QAbstractItemView::SingleSelection);
    AddressPickList->horizontalHeader()->hide();
    AddressPickList->horizontalHeader()->setStretchLastSection(true);
    AddressPickList->verticalHeader()->hide();
    AddressPickList->setToolTipDuration(0);
    AddressPickList->setModel(addressRows_);
    AddressPickList->hide();
    connect(AddressPickList, &QAbstractItemView::activated, this, [this] { CloseAddressPickList(true); });

    AddressRefreshTimer = new QTimer(this);
    AddressRefreshTimer->setObjectName(QStringLiteral("AddressRefreshTimer"));
    AddressRefreshTimer->setSingleShot(true);
    AddressRefreshTimer->setInterval(CurrentEditorsSettings().PLUpdateDelay);
    connect(AddressRefreshTimer, &QTimer::timeout, this, [this] { AddressRefreshTimerTimer(); });
    connect(FullAddressEdit, &QLineEdit::textChanged, this, [this] {
        if (!addressClosing_)
            AddressRefreshTimer->start();
    });
    FullAddressEditButton = FullAddressEdit->addAction(style()->standardIcon(QStyle::SP_ArrowDown),
                                                       QLineEdit::TrailingPosition);
    FullAddressEditButton->setObjectName(QStringLiteral("FullAddressEditButton"));
    connect(FullAddressEditButton, &QAction::triggered, this, [this] {
        if (!FullAddressEdit->isReadOnly())
            ShowAddressPickList();
    });
    FullAddressEdit->installEventFilter(this);
}

bool TComplaintEditorForm::IsAddressPickListShown() const
{
    return AddressPickList && AddressPickList->isVisible();
}

bool TComplaintEditorForm::fetchAddressRows(int count)
{
    if (!addressQuery_)
        return false;
    TIBSQL& query = *addressQuery_;
    for (int i = 0; i < count && !query.Eof(); ++i) {
        auto* address = new QStandardItem(query.FieldByName(QStringLiteral("ADDRESS")).AsString());
        address->setData(query.FieldByName(QStringLiteral("ADDRESS_ID")).AsVariant().ToQVariant(), Qt::UserRole);
        address->setData(query.FieldByName(QStringLiteral("ADDRESS")).IsNull(), Qt::UserRole + 1);
        address->setData(query.FieldByName(QStringLiteral("ADMIN_UNIT_ID")).AsVariant().ToQVariant(), Qt::UserRole + 2);
        address->setData(query.FieldByName(QStringLiteral("ADMIN_UNIT_NAME")).AsString(), Qt::UserRole + 3);
        addressRows_->appendRow({address, new QStandardItem(query.FieldByName(QStringLiteral("COMMENT")).AsString())});
        query.Next();
    }
    if (query.Eof()) {
        closeAddressQuery();
        return false;
    }
    return true;
}

void TComplaintEditorForm::closeAddressQuery()
{
    if (addressFetchTimer_)
        addressFetchTimer_->stop();
    if (addressQuery_) {
        try {
            addressQuery_->Close();
        } catch (const EIBError&) {
            // Closing a read-only cursor loses nothing.
        }
        addressQuery_.reset();
    }
}

bool TComplaintEditorForm::RefreshAddressPickList(const QString& text)
{
    closeAddressQuery();
    addressRows_->clear();
    if (!addressTransaction_) {
        addressTransaction_ = new TIBTransaction(Database);
        addressTransaction_->Params() = {QStringLiteral("read"), QStringLiteral("read_committed"),
                                         QStringLiteral("rec_version"), QStringLiteral("nowait")};
    }
    if (!addressFetchTimer_) {
        addressFetchTimer_ = new QTimer(this);
        addressFetchTimer_->setInterval(0);
        connect(addressFetchTimer_, &QTimer::timeout, this, [this] {
            try {
                fetchAddressRows(500);
            } catch (const EIBError& e) {
                closeAddressQuery();
                ProcessDatabaseError(LocalDataModule, e, kReadContext, this, {}, true);
            }
        });
    }
    try {
        if (!addressTransaction_->InTransaction())
            addressTransaction_->StartTransaction();
        addressQuery_ = std::make_unique<TIBSQL>(Database, addressTransaction_);
        addressQuery_->SetSQLText(QStringLiteral("SELECT ADDRESS_ID, ADDRESS, ADMIN_UNIT_ID, ADMIN_UNIT_NAME, COMMENT FROM "
                                                 "ADDRESSES_POPUP_VIEW WHERE ADDRESS LIKE :ADDRESS ORDER BY ADDRESS"));
        addressQuery_->ParamByName(QStringLiteral("ADDRESS")).SetAsString(ResolutionTemplatesSearchText(text.trimmed()));
        addressQuery_->ExecQuery();
        // More than a screenful tells the count is neither none nor one; the rest follows.
        if (fetchAddressRows(AddressPopupRows * 4))
            addressFetchTimer_->start();
    } catch (const EIBError& e) {
        closeAddressQuery();
        if (addressTransaction_->InTransaction())
            addressTransaction_->Rollback();
        ProcessDatabaseError(LocalDataModule, e, kReadContext, this, {}, true);
        return false;
    }
    const int rows = addressRows_->rowCount();
    if (rows == 1 && !addressOneMatch_) {
        Beep(660, 100);
        addressOneMatch_ = true;
    } else if (rows != 1) {
        if (addressOneMatch_ && rows == 0)
            Beep(440, 100);
        addressOneMatch_ = false;
    }
    return true;
}

void TComplaintEditorForm::ShowAddressPickList()
{
    addressOneMatch_ = false;
    if (IsAddressPickListShown())
        return;
    if (!RefreshAddressPickList(FullAddressEdit->text()) || addressRows_->rowCount() == 0)
        return;
    QPalette palette = AddressPickList->palette();
    palette.setColor(QPalette::Base, FullAddressEdit->palette().color(QPalette::Base));
    AddressPickList->setPalette(palette);
    const int rowHeight = std::max(1, AddressPickList->verticalHeader()->defaultSectionSize());
    const int width = AddressPopupWidth > 0 ? AddressPopupWidth : FullAddressEdit->width();
    AddressPickList->setGeometry(QRect(FullAddressEdit->mapToGlobal(QPoint(0, FullAddressEdit->height())),
                                       QSize(width, AddressPopupRows * rowHeight + 2 * AddressPickList->frameWidth())));
    AddressPickList->setColumnWidth(0, width * 2 / 3);
    AddressPickList->show();
    AddressPickList->setCurrentIndex(addressRows_->index(0, 0));
    FullAddressEditButton->setEnabled(false);
    FullAddressEdit->setFocus();
}

void TComplaintEditorForm::AddressRefreshTimerTimer()
{
    AddressRefreshTimer->stop();
    if (IsAddressPickListShown()) {
        if (RefreshAddressPickList(FullAddressEdit->text()) && addressRows_->rowCount() > 0)
            AddressPickList->setCurrentIndex(addressRows_->index(0, 0));
        return;
    }
    if (lastAddressChar_ == u'\b' || !CurrentEditorsSettings().ComplaintEditor.AddressesAutoPopup
        || FullAddressEdit->isReadOnly())
        return;
    if (QString(FullAddressEdit->text()).remove(u' ').size() >= 4)
        ShowAddressPickList();
}

bool TComplaintEditorForm::addressPickListKey(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        CloseAddressPickList(false);
        lastAddressChar_ = 0;
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const bool rows = addressRows_->rowCount() > 0;
        CloseAddressPickList(true);
        // With nothing to take the Enter is the edit's own again.
        return rows;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!ctrl)
            return false;
        [[fallthrough]];
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Control: {
        QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
        QApplication::sendEvent(AddressPickList, &copy);
        return true;
    }
    default:
        return false;
    }
}

void TComplaintEditorForm::CloseAddressPickList(bool take)
{
    if (!IsAddressPickListShown())
        return;
    addressClosing_ = true;
    AddressRefreshTimer->stop();
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    AddressPickList->hide();
    const QModelIndex current = AddressPickList->currentIndex();
    if (take && current.isValid()) {
        const QStandardItem* row = addressRows_->item(current.row(), 0);
        if (!row->data(Qt::UserRole + 1).toBool()) {
            TComplaintData& c = *complaint_;
            c.ADDRESS_ID.Key = Variant::FromQVariant(row->data(Qt::UserRole));
            c.ADDRESS_ID.Text = row->text();
            c.ADDRESS_ID.UpdateEditors(nullptr);
            FullAddressEdit->setText(row->text() + QStringLiteral(", "));
            c.ADMIN_UNIT_ID.Key = Variant::FromQVariant(row->data(Qt::UserRole + 2));
            c.ADMIN_UNIT_ID.SetValue(0, Variant(row->data(Qt::UserRole + 3).toString()));
            c.ADMIN_UNIT_ID.UpdateEditors(nullptr);
        }
    }
    FullAddressEdit->deselect();
    FullAddressEdit->end(false);
    closeAddressQuery();
    addressRows_->clear();
    if (addressTransaction_ && addressTransaction_->InTransaction()) {
        try {
            addressTransaction_->Commit();
        } catch (const EIBError&) {
            // A read-only transaction has nothing to lose.
        }
    }
    FullAddressEditButton->setEnabled(true);
    if (!window()->isActiveWindow())
        window()->activateWindow();
    FullAddressEdit->setFocus();
    addressClosing_ = false;
}
