#include "appeals/card/DeclarantAutoCompliteForm.h"

#include "framework/forms/ActionGroupsMenu.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/GridColumnTexts.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/ListWindowParts.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

namespace {

const ResourceString _strCaption{"DeclAutoComplite", "Автоматичне заповнення інформації про заявника"};
const ResourceString _strList{"DeclAutoComplite", "Перелік варіантів для автоматичного заповнення"};
const ResourceString _strGenders{"DeclAutoComplite", "Ч\nЖ\nН"};


const TGridColumnText kColumns[] = {
    {"DECLARANT_NAME", {"DeclAutoComplite", "ПІБ заявника"}, {"DeclAutoComplite", "Прізвище, ім’я та по батькові заявника"}, 170, true},
    {"CATEGORY_SHORT_NAME", {"DeclAutoComplite", "Категорія"}, {"DeclAutoComplite", "Категорія заявника"}, 80, true},
    {"ADDRESS", {"DeclAutoComplite", "Адреса"}, {"DeclAutoComplite", "Адреса заявника"}, 150, true},
    {"ADMIN_UNIT_NAME", {"DeclAutoComplite", "Район"}, {"DeclAutoComplite", "Територіальна приналежність заявника"}, 120, true},
    {"TELEPHONE", {"DeclAutoComplite", "Телефон"}, {"DeclAutoComplite", "Телефон заявника"}, 80, true},
    {"REC_COUNT", {"DeclAutoComplite", "Рейтинг"}, {"DeclAutoComplite", "Рейтинг"}, 56, true},
    {"DECLARANT_SEX", {"DeclAutoComplite", "Ст"}, {"DeclAutoComplite", "Стать заявника"}, 21, false},
    {"SOCIAL_STATUS_NAME", {"DeclAutoComplite", "Соціальний стан"}, {"DeclAutoComplite", "Соціальний стан заявника"}, 200, false},
};

// More than the rows the window shows at its usual size.
constexpr int kFetchPageRows = 32;

} // namespace

TDeclarantAutoCompliteForm::TDeclarantAutoCompliteForm(QWidget* owner, TDataSource* dataSource)
    : TDBExtForm(owner, false, nullptr, nullptr, -1, true, nullptr)
{
    setObjectName(QStringLiteral("DeclarantAutoCompliteForm"));
    setWindowTitle(_strCaption);
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(_strList, this);
    auto* boxLayout = new QVBoxLayout(box);
    ListGrid = new TDBExtGrid(box);
    ListGrid->setObjectName(QStringLiteral("ListGrid"));
    ListGrid->DefaultSettingsPath = QStringLiteral("Grid");
    ListGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ListGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AddGridColumns(ListGrid, kColumns);
    // Without the name and the address a row names no one: the user may not hide them.
    for (const char* field : {"DECLARANT_NAME", "ADDRESS"})
        FindExtColumn(ListGrid, QString::fromLatin1(field))->SetCanBeHide(false);
    TDBExtGridColumn* sex = FindExtColumn(ListGrid, QStringLiteral("DECLARANT_SEX"));
    sex->KeyList = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    sex->PickList = _strGenders.toString().split(u'\n');
    // Every further row of a grouped and sorted search costs the engine a merge step: the list
    // brings about a screenful at a time, not the grid's usual long page.
    ListGrid->SetFetchPageSize(kFetchPageRows);
    if (dataSource)
        ListGrid->SetDataSet(dataSource->DataSet());
    boxLayout->addWidget(ListGrid);
    layout->addWidget(box, 1);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    ListGrid->installEventFilter(this);
    connect(ListGrid, &QAbstractItemView::doubleClicked, this, [this] { acCommit->trigger(); });
    SupportedActions.Add(TDBActionGroup::Settings);
    rz::pickers::NewWindowActions(this, acSaveSettings, acResetSettings, acActivateDataGrid);
    acColManager = new TDBGColManagerAction(this);
    acColManager->setObjectName(QStringLiteral("acColManager"));
    acVisibleAction = new TDBGVisibleAction(this);
    acVisibleAction->setObjectName(QStringLiteral("acVisibleAction"));
    rz::pickers::AddGridActions(this, ListGrid, {acColManager, acVisibleAction});
    for (TDBGActions* action : {acColManager, acVisibleAction})
        action->UpdateTarget(ListGrid);
    PopupMenu = NewActionGroupsMenu(this, "PopupMenu", {{acColManager}});
    ListGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        TDBFCustomAction::UpdateAll();
        PopupMenu->popup(ListGrid->viewport()->mapToGlobal(at));
    });
    resize(ScaleValue(640), ScaleValue(320));
}

TDeclarantAutoCompliteForm::~TDeclarantAutoCompliteForm()
{
    // The data set is the caller's: the grid lets go of it before it is freed.
    ListGrid->SetDataSet(nullptr);
}

QString TDeclarantAutoCompliteForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("DeclAutoComplite"), !forSaving);
}

bool TDeclarantAutoCompliteForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            acCommit->trigger();
            return true;
        }
    }
    return TDBExtForm::eventFilter(watched, event);
}
