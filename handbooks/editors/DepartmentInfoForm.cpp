/*
 * Reads one fixed row into a two-page dialog and writes it back when the user accepts. The
 * constructor builds the controls, fills them through readRow() and turns the window read-only for
 * a user without full rights. CloseQuery() decides whether the window may close: it runs the page
 * checks, then writeRow(), and keeps the window open when either fails. Reading and writing share
 * query_ and its transaction, so the engine itself can notice a change made by another client in
 * between. Opening the category handbook ends that transaction early; from then on readVersion_
 * and snapshotEnded_ do that job.
 */
#include "handbooks/editors/DepartmentInfoForm.h"

#include "filters/CategoryItemsHandbook.h"
#include "framework/forms/DigitKeys.h"
#include "framework/foundation/AdministratorRights.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Mailservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EnglishEntry.h"
#include "framework/forms/PageChangeVeto.h"
#include "framework/forms/ViewOnlyWindow.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "handbooks/editors/Hesr.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "lookups/ListLookUps.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Cardclosing.h"
#include "shell/Windowcodes.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Positions of the tabs, counted from 0. The PageTag property and CheckPageData() count the same
// pages from 1, so the two must not be mixed.
constexpr int kMainPage = 0;
constexpr int kEMailPage = 1;
// Used twice: as the longest code the edit takes and as the shortest one CheckPageData() accepts.
// A code is therefore either absent or exactly eight characters long.
constexpr int kIdentCodeLength = 8;

// The version of row 1: the transaction that wrote what a snapshot sees of it.
const QString kVersionText =
    QStringLiteral("SELECT RDB$RECORD_VERSION AS ROW_VERSION FROM DEPARTMENT_INFO WHERE DEPARTMENT_INFO_ID=1");
// The left join keeps the row even when its category is empty or not found in the view; the
// category name then comes back as NULL.
const QString kSelectText = QStringLiteral(
    "SELECT D.*,V.DEP_CATEGORY_NAME FROM DEPARTMENT_INFO D LEFT JOIN DEPARTMENT_CATEGORIES_VIEW V ON "
    "D.DEP_CATEGORY_ID = V.DEP_CATEGORY_ID WHERE D.DEPARTMENT_INFO_ID=1");
// Each parameter named here is bound in writeRow(). A new column needs its place in this text, a
// binding there and a line in readRow().
const QString kUpdateText = QStringLiteral(
    "UPDATE DEPARTMENT_INFO SET DEP_CATEGORY_ID=:CATEGORYID,DEP_IDENT_CODE=:CODE,DEP_FULL_NAME=:NAME,"
    "ADDRESS=:ADDRESS,TELEPHONE=:TELEPHONE,LASTNAME=:LASTNAME,FIRSTNAME=:FIRSTNAME,MIDDLENAME=:MIDDLENAME,"
    "DEP_RCC_NAME=:RCCNAME,COMPL_DEPT_NAME=:DEPTNAME,COMPL_EMPLOYEES=:EMPLOYEES,COMPL_EMAIL=:EMAIL,"
    "TO_EXECUTE_EMAIL_TEMPLATE=:TOEXECUTETEMPL,ANSWER_EMAIL_TEMPLATE=:ANSWERTEMPL WHERE DEPARTMENT_INFO_ID=1");

// A memo's text as stored: trailing blanks, tabs and line breaks dropped, the leading ones kept.
QString memoText(const TLazyMemo* memo)
{
    // For example, two blanks, the word Hello and two line breaks become two blanks and Hello. A
    // text of nothing but blanks ends up empty: the test of end comes first, so the loop never
    // looks before the first character.
    QString text = memo->toPlainText();
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\t' || text[end - 1] == u'\r' || text[end - 1] == u'\n'))
        --end;
    text.truncate(end);
    return text;
}

} // namespace

// category_ keeps the key and one value, the category's name at index 0. The user's rights are
// asked once, here, and hold for the life of the form.
TDepartmentInfoForm::TDepartmentInfoForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction)
    : TDBExtForm(owner, true, database, transaction, -1, true, nullptr),
      category_(std::make_unique<TVariantLookUpData>(1)), mayWrite_(CurrentUserHasFullRights(database))
{
    setObjectName(QStringLiteral("DepartmentInfoForm"));
    setWindowTitle(Hesr::_strDepartmentInfoCaption);
    buildWindow();
    readRow();
    // Bound after readRow(), so the edit receives a category that already has its key and name.
    CategoryEdit->SetData(category_.get());
    CategoryEdit->setFocus();
    // The office's own data: only a user with full rights changes them.
    if (!mayWrite_) {
        ShowWindowForViewing(this, acCommit);
        CategoryEdit->SetButtonEnabled(false);
    }
}

TDepartmentInfoForm::~TDepartmentInfoForm()
{
    // category_ is a member and is destroyed before the base class deletes the child widgets, so
    // the edit has to let go of it first.
    CategoryEdit->SetData(nullptr);
}

void TDepartmentInfoForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    MainSheet = new QWidget(PageControl);
    MainSheet->setObjectName(QStringLiteral("MainSheet"));
    // The page checks go by this tag, not by the tab's position: the handler for leaving a page
    // reads it from the sheet.
    MainSheet->setProperty("PageTag", 1);
    EMailSheet = new QWidget(PageControl);
    EMailSheet->setObjectName(QStringLiteral("EMailSheet"));
    EMailSheet->setProperty("PageTag", 2);
    ExecutiveBox = new QGroupBox(Hesr::_strDepartmentMainBox, MainSheet);
    ExecutiveBox->setObjectName(QStringLiteral("ExecutiveBox"));
    EMailGroupBox = new QGroupBox(Hesr::_strDepartmentEMailBox, EMailSheet);
    EMailGroupBox->setObjectName(QStringLiteral("EMailGroupBox"));

    const auto lazy = [](QWidget* parent, const char* name, const ResourceString& hint, int maxLength) {
        return rz::editors::NewEdit(parent, name, hint, maxLength);
    };
    // The scroll bar is always shown, so the width left for the text does not change as the text
    // grows.
    const auto memo = [](QWidget* parent, const char* name, const ResourceString& hint, int maxLength) {
        auto* edit = new TLazyMemo(parent);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setToolTip(hint);
        edit->SetMaxLength(maxLength);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return edit;
    };
    CategoryEdit = rz::editors::NewLookUpEdit(ExecutiveBox, "CategoryEdit", Hesr::_strDepCategoryHint);
    IdentCodeEdit = lazy(ExecutiveBox, "IdentCodeEdit", Hesr::_strDepIdentCodeHint, kIdentCodeLength);
    IdentCodeEdit->SetAlignment(taCenter);
    FullNameEdit = lazy(ExecutiveBox, "FullNameEdit", Hesr::_strDepFullNameHint, 120);
    AddressEdit = lazy(ExecutiveBox, "AddressEdit", Hesr::_strDepAddressHint, 60);
    TelephoneEdit = lazy(ExecutiveBox, "TelephoneEdit", Hesr::_strDepTelephoneHint, 40);
    LastnameEdit = lazy(ExecutiveBox, "LastnameEdit", Hesr::_strDepLastnameHint, 25);
    FirstnameEdit = lazy(ExecutiveBox, "FirstnameEdit", Hesr::_strDepFirstnameHint, 25);
    MiddlenameEdit = lazy(ExecutiveBox, "MiddlenameEdit", Hesr::_strDepMiddlenameHint, 25);
    RCCNameEdit = lazy(ExecutiveBox, "RCCNameEdit", Hesr::_strDepRCCNameHint, 30);
    ComplDepMemo = memo(ExecutiveBox, "ComplDepMemo", Hesr::_strDepComplDeptHint, 300);
    EmployeesEdit = lazy(ExecutiveBox, "EmployeesEdit", Hesr::_strDepEmployeesHint, 0);
    EmployeesEdit->SetAlignment(taCenter);
    EMailEdit = lazy(EMailGroupBox, "EMailEdit", Hesr::_strDepEMailHint, 60);
    ToExecuteTemplateMemo = memo(EMailGroupBox, "ToExecuteTemplateMemo", Hesr::_strDepToExecuteTemplate, 1000);
    AnswerTemplateMemo = memo(EMailGroupBox, "AnswerTemplateMemo", Hesr::_strDepAnswerTemplate, 1000);
    // The message templates take tabs into their texts.
    ToExecuteTemplateMemo->setTabChangesFocus(false);
    AnswerTemplateMemo->setTabChangesFocus(false);

    auto* grid = new QGridLayout(ExecutiveBox);
    int row = 0;
    // row is captured by reference: calls made between two steps of row land side by side in
    // different columns. It moves on by two each time, for the caption and the control under it.
    const auto add = [&row](QGridLayout* layout, QWidget* box, const ResourceString& caption, QWidget* edit, int column,
                            int span) { rz::editors::PlaceCaptioned(layout, box, caption, edit, row, column, span); };
    add(grid, ExecutiveBox, Hesr::_strDepCategory, CategoryEdit, 0, 2);
    add(grid, ExecutiveBox, Hesr::_strDepIdentCode, IdentCodeEdit, 2, 1);
    row += 2;
    add(grid, ExecutiveBox, Hesr::_strDepFullName, FullNameEdit, 0, 3);
    row += 2;
    add(grid, ExecutiveBox, Hesr::_strDepAddress, AddressEdit, 0, 2);
    add(grid, ExecutiveBox, Hesr::_strDepTelephone, TelephoneEdit, 2, 1);
    row += 2;
    add(grid, ExecutiveBox, Hesr::_strDepLastname, LastnameEdit, 0, 1);
    add(grid, ExecutiveBox, Hesr::_strDepFirstname, FirstnameEdit, 1, 1);
    add(grid, ExecutiveBox, Hesr::_strDepMiddlename, MiddlenameEdit, 2, 1);
    row += 2;
    add(grid, ExecutiveBox, Hesr::_strDepRCCName, RCCNameEdit, 0, 3);
    row += 2;
    add(grid, ExecutiveBox, Hesr::_strDepComplDept, ComplDepMemo, 0, 2);
    add(grid, ExecutiveBox, Hesr::_strDepEmployees, EmployeesEdit, 2, 1);
    (new QVBoxLayout(MainSheet))->addWidget(ExecutiveBox);

    auto* mailGrid = new QGridLayout(EMailGroupBox);
    // The second grid counts its rows from the top again, through the same variable that add
    // reads.
    row = 0;
    add(mailGrid, EMailGroupBox, Hesr::_strDepEMail, EMailEdit, 0, 1);
    row += 2;
    add(mailGrid, EMailGroupBox, Hesr::_strDepToExecuteTemplate, ToExecuteTemplateMemo, 0, 1);
    row += 2;
    add(mailGrid, EMailGroupBox, Hesr::_strDepAnswerTemplate, AnswerTemplateMemo, 0, 1);
    (new QVBoxLayout(EMailSheet))->addWidget(EMailGroupBox);

    PageControl->addTab(MainSheet, Hesr::_strDepartmentMainSheet);
    PageControl->addTab(EMailSheet, Hesr::_strDepartmentEMailSheet);
    PageControl->setCurrentIndex(kMainPage);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    TakeCommitCancel(this, AddCommitCancel(this, layout));

    // Leaving a page checks that page alone; the keys Alt+1 and Alt+2 go the same way.
    // What a user who may only look cannot change is not his to put right.
    pageVeto_ = new TPageChangeVeto(PageControl, [this](int left) {
        return !mayWrite_ || CheckPageData(PageControl->widget(left)->property("PageTag").toInt(), true);
    });
    const auto pageAction = [this](const char* name, int page) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        // Page 0 gives Alt+1 and page 1 gives Alt+2.
        action->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + page)));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        // The change goes through pageVeto_ rather than straight to the tab control, so that the
        // page being left is checked. For the page already shown there is nothing to leave.
        connect(action, &QAction::triggered, this, [this, page] {
            if (PageControl->currentIndex() != page)
                pageVeto_->Select(page);
        });
        return action;
    };
    acMainInfo = pageAction("acMainInfo", kMainPage);
    acEMailInfo = pageAction("acEMailInfo", kEMailPage);

    // The key rules for these controls are in eventFilter(), which tells them apart by pointer. A
    // control added to one of the two places needs adding to the other.
    for (QWidget* w : std::initializer_list<QWidget*>{IdentCodeEdit, EmployeesEdit, ComplDepMemo, ToExecuteTemplateMemo,
                                                      AnswerTemplateMemo})
        w->installEventFilter(this);
    rz::forms::TypeInEnglishWhileFocused(EMailEdit);
    // The same check as on accepting; when it passes, the number is also left in employees_.
    EmployeesEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = checkEmployees(); };
    CategoryEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TDeptCategoriesLookUp>(this, Database, edit);
    };
    // The category is required, and its handbook may be empty in a new database. A category
    // added there is committed after this form's snapshot began, which would refuse the row a
    // reference to it: the form has only read so far, so its snapshot ends and the write starts
    // one of its own.
    // What another client saved meanwhile must still refuse the write as it would in the one
    // snapshot: the row's version as read is kept and compared before the write.
    CategoryEdit->OnLookUpDirectory = [this](TLookUpEditData* shown) {
        // The handbook is opened with the key of the category shown, or with an empty one when
        // there is none.
        OpenListHandbook(this, wcDepartmentCategories, shown ? shown->Key : Variant());
        // There is nothing to end when no query was made or its transaction is already over. A
        // second visit to the handbook before any write therefore skips this and keeps the version
        // noted the first time.
        if (query_ && query_->Transaction()->InTransaction()) {
            TIBQuery* q = query_->Query();
            q->Close();
            // The version has to be read before the commit, while the old snapshot still shows the
            // row as the form loaded it. Read afterwards, it could already be that of another
            // client's change, and the comparison in writeRow() would miss it.
            q->SetSQLText(kVersionText);
            q->Open();
            readVersion_ = q->FieldByName(QStringLiteral("ROW_VERSION")).Value();
            q->Close();
            query_->Transaction()->Commit();
            snapshotEnded_ = true;
        }
    };
    resize(ScaleValue(520), ScaleValue(440));
}

// Leaves the transaction open after reading, so that the later write belongs to the same snapshot.
void TDepartmentInfoForm::readRow()
{
    // Without a database query_ stays null: the form opens with empty edits, and CloseQuery() will
    // not let it be accepted.
    if (!LocalDataModule || !LocalDataModule->Database())
        return;
    query_ = LocalDataModule->AddQuery(false, false, 0);
    // Concurrency gives one unchanging snapshot, and nowait makes a lock conflict fail at once
    // instead of hanging the window. The options are set before the query opens because a
    // transaction takes them when it starts.
    query_->Transaction()->Params() = {QStringLiteral("write"), QStringLiteral("concurrency"), QStringLiteral("nowait")};
    TIBQuery* q = query_->Query();
    try {
        q->SetSQLText(kSelectText);
        q->Open();
    } catch (const EIBError& error) {
        AbandonOpening(this, error, wcDepartmentInfo);
    }
    // With no row the edits simply stay blank.
    if (q->IsEmpty())
        return;
    // A NULL column becomes an empty text.
    const auto text = [q](const char* column) {
        return VarToStrDef(q->FieldByName(QString::fromLatin1(column)).Value(), QString());
    };
    // The key is what writeRow() stores; the name is only for showing, since it comes from the
    // joined view.
    category_->Key = q->FieldByName(QStringLiteral("DEP_CATEGORY_ID")).Value();
    category_->SetValue(0, q->FieldByName(QStringLiteral("DEP_CATEGORY_NAME")).Value());
    IdentCodeEdit->setText(text("DEP_IDENT_CODE"));
    FullNameEdit->setText(text("DEP_FULL_NAME"));
    AddressEdit->setText(text("ADDRESS"));
    TelephoneEdit->setText(text("TELEPHONE"));
    LastnameEdit->setText(text("LASTNAME"));
    FirstnameEdit->setText(text("FIRSTNAME"));
    MiddlenameEdit->setText(text("MIDDLENAME"));
    RCCNameEdit->setText(text("DEP_RCC_NAME"));
    ComplDepMemo->setPlainText(text("COMPL_DEPT_NAME"));
    EmployeesEdit->setText(text("COMPL_EMPLOYEES"));
    EMailEdit->setText(text("COMPL_EMAIL"));
    ToExecuteTemplateMemo->setPlainText(text("TO_EXECUTE_EMAIL_TEMPLATE"));
    AnswerTemplateMemo->setPlainText(text("ANSWER_EMAIL_TEMPLATE"));
}

// The page is brought to the front before the message, so that the user sees the field it speaks
// of.
void TDepartmentInfoForm::refuse(int page, const QString& message, QWidget* control)
{
    pageVeto_->Show(page);
    ShowMessageBox(this, message, MB_OK | MB_ICONERROR, control);
}

// Empty text and numbers below 1 are refused: 0 fails, 1 passes. The number goes to employees_,
// and writeRow() takes it from there.
bool TDepartmentInfoForm::checkEmployees()
{
    TIntegerLimits limits;
    limits.CheckMin = true;
    limits.MinValue = 1;
    limits.MinMessage = Hesr::_strDepartmentInfoEM4;
    return CheckIntegerEdit(this, EmployeesEdit, QString(), &employees_, TAllowEmpty::No, nullptr, limits);
}

// Stops at the first refusal. The combinations work out as follows: tag 1 with onlyThisPage checks
// the organisation, tag 2 with onlyThisPage the e-mail page, and tag 4 without it both, which is
// how CloseQuery() calls it.
bool TDepartmentInfoForm::CheckPageData(int pageTag, bool onlyThisPage)
{
    const bool mainChecks = !onlyThisPage || pageTag == 1;
    if (mainChecks) {
        // The category is compulsory, so this fails until one has been read or chosen.
        if (!category_->HasValue()) {
            refuse(kMainPage, Hesr::_strDepartmentInfoEM1, CategoryEdit);
            return false;
        }
        // The code may be left out but not cut short: an empty one passes, 1234567 with its seven
        // digits is refused, 12345678 passes.
        const QString code = IdentCodeEdit->text().trimmed();
        if (!code.isEmpty() && code.size() < kIdentCodeLength) {
            refuse(kMainPage, Hesr::_strDepartmentInfoEM3, IdentCodeEdit);
            return false;
        }
        if (FullNameEdit->text().trimmed().isEmpty()) {
            refuse(kMainPage, Hesr::_strDepartmentInfoEM2, FullNameEdit);
            return false;
        }
        if (!checkEmployees())
            return false;
    }
    // The address may be empty; otherwise it must be one valid address, not a list.
    if (pageTag > 1) {
        const QString address = EMailEdit->text().trimmed();
        if (!address.isEmpty() && !IsValidEMail(address, TEMailCheck::Single)) {
            refuse(kEMailPage, Hesr::_strEMailAddressError, EMailEdit);
            return false;
        }
    }
    return true;
}

// Expects checked data and a query_ that is not null; CloseQuery() sees to both. Failures leave as
// EIBError before the commit is reached.
void TDepartmentInfoForm::writeRow()
{
    TIBQuery* q = query_->Query();
    q->Close();
    // Needed only when the first snapshot was given up. The comparison and the UPDATE run in the
    // same new transaction: a change committed before it began shows up as another version, and
    // one committed later is refused by the engine when the UPDATE runs.
    if (snapshotEnded_) {
        q->SetSQLText(kVersionText);
        q->Open();
        const Variant current = q->FieldByName(QStringLiteral("ROW_VERSION")).Value();
        q->Close();
        // Refused as the engine refuses a write over a row another client saved.
        if (current != readVersion_)
            throw EIBError(-913, ibx::gdsDeadlock, QStringLiteral("deadlock\nupdate conflicts with concurrent update"),
                           {ibx::gdsDeadlock, ibx::gdsUpdateConflict});
    }
    q->SetSQLText(kUpdateText);
    // Single-line edits lose the blanks at both ends, while memos go through memoText() and keep
    // the leading ones, so the layout of a message template survives.
    const auto edit = [q](const char* name, const TLazyEdit* control) {
        q->ParamByName(QString::fromLatin1(name)).SetValue(StrToVariant(control->text().trimmed()));
    };
    const auto memo = [q](const char* name, const TLazyMemo* control) {
        q->ParamByName(QString::fromLatin1(name)).SetValue(StrToVariant(memoText(control)));
    };
    // Only the key is stored; the name belongs to the category's own handbook.
    q->ParamByName(QStringLiteral("CATEGORYID")).SetValue(category_->Key);
    edit("CODE", IdentCodeEdit);
    edit("NAME", FullNameEdit);
    edit("ADDRESS", AddressEdit);
    edit("TELEPHONE", TelephoneEdit);
    edit("LASTNAME", LastnameEdit);
    edit("FIRSTNAME", FirstnameEdit);
    edit("MIDDLENAME", MiddlenameEdit);
    edit("RCCNAME", RCCNameEdit);
    memo("DEPTNAME", ComplDepMemo);
    // The number comes from the last passed checkEmployees(), not from the text of the edit, so
    // the checks must have run before this point.
    q->ParamByName(QStringLiteral("EMPLOYEES")).SetAsInteger(employees_);
    edit("EMAIL", EMailEdit);
    memo("TOEXECUTETEMPL", ToExecuteTemplateMemo);
    memo("ANSWERTEMPL", AnswerTemplateMemo);
    q->ExecSQL();
    // Reached only when the UPDATE went through. The commit makes the change lasting and visible
    // to other clients.
    query_->Transaction()->Commit();
}

// Returning false keeps the window open. A user without full rights never gets as far as the
// write, even with an accepting result.
bool TDepartmentInfoForm::CloseQuery()
{
    // Closed without storing: what the clerk typed is lost only when he says so.
    if (ExecResult != 1 || !mayWrite_)
        return ConfirmDiscardTyped(this);
    // The checks come before the test of query_, so wrong entries are reported first. Without a
    // query there is nothing to write with, and the form stays open.
    if (!CheckPageData(4, false) || !query_)
        return false;
    try {
        writeRow();
    } catch (const EIBError& error) {
        // The form stays open with nothing committed: the user may cancel or try again.
        ProcessDatabaseError(LocalDataModule, error, WriteOperationCode(wcDepartmentInfo), this, {}, true);
        return false;
    }
    return true;
}

// The code and the staff count take digits only; Esc in a memo cancels the form.
bool TDepartmentInfoForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are filtered.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true swallows the key, so the edit never receives it.
        if ((watched == IdentCodeEdit || watched == EmployeesEdit) && TypesNonDigit(key))
            return true;
        if ((watched == ComplDepMemo || watched == ToExecuteTemplateMemo || watched == AnswerTemplateMemo)
            && key->key() == Qt::Key_Escape) {
            // The action is triggered rather than the window closed directly, so Esc takes the
            // same way as the Cancel command.
            acCancel->trigger();
            return true;
        }
    }
    // Whatever was not handled above, digits included, goes on to the base class.
    return TDBExtForm::eventFilter(watched, event);
}
