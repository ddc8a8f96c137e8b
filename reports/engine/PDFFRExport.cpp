/*
 * Shows the options dialog of the PDF export and then writes prepared report pages into a
 * TPdfDocument. ShowModal fills the dialog from the filter's fields and, once it is accepted,
 * copies the choices back and settles the file name. Start creates the document from those fields,
 * StartPage opens a page, ExportObject draws on its canvas, and Finish adds the bookmarks and
 * closes the document. The calls must come in that order, because FPDF is held only from Start to
 * Finish. The dialog keeps no settings itself: its widgets are public and the filter reads and
 * writes them directly.
 */
#include "reports/engine/PDFFRExport.h"

#include "framework/forms/EnterMovesOn.h"
#include "framework/forms/FirstEntry.h"
#include "framework/foundation/Windowservice.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportResources.h"
#include "platform/ResourceString.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QThread>
#include <QVBoxLayout>

namespace {

// The macro gives all captions below the same first argument; it is undefined after the list so
// that the short name does not reach the rest of the code.
#define RS(text) ResourceString("PDFFRExport", text)
const ResourceString _strCaption = RS("Експорт в PDF");
const ResourceString _strExportTab = RS("Експорт");
const ResourceString _strInfoTab = RS("Інформація");
const ResourceString _strSecurityTab = RS("Захист");
const ResourceString _strViewerTab = RS("Перегляд");
const ResourceString _strPagesBox = RS(" Сторінки ");
const ResourceString _strPagesHint = RS("Введіть номери й/або діапазони сторінок, розділені комами. Наприклад, 1,3,5-12");
const ResourceString _strAllPages = RS("Всі");
const ResourceString _strCurrentPage = RS("Поточна");
const ResourceString _strSelectedPages = RS("Номери");
const ResourceString _strOptionsBox = RS(" Опції ");
const ResourceString _strCompressed = RS("Компресія");
const ResourceString _strOpenAfterExport = RS("Відкрити після експорту");
const ResourceString _strImageAsJpeg = RS("Зберігати малюнки в JPEG");
const ResourceString _strUrlDetection = RS("Автоматично формувати URL");
const ResourceString _strInfoBox = RS(" Інформація про документ ");
const ResourceString _strTitle = RS("Заголовок");
const ResourceString _strAuthor = RS("Автор");
const ResourceString _strSubject = RS("Тема");
const ResourceString _strKeywords = RS("Ключові слова");
const ResourceString _strCreator = RS("Програма");
const ResourceString _strSecurityBox = RS(" Параметри захисту ");
const ResourceString _strEncryption = RS("Шифрування");
const ResourceString _strEncryptionNone = RS("Не використовувати");
const ResourceString _strEncryptionRC40 = RS("Слабке шифрування (RC4 40 bit)");
const ResourceString _strEncryptionRC128 = RS("Сильне шифрування (RC4 128 bit)");
const ResourceString _strEncryptionAES128 = RS("Сильне шифрування (AES 128 bit)");
const ResourceString _strEncryptionAES256 = RS("Сильне шифрування (AES 256 bit)");
const ResourceString _strUserPassword = RS("Пароль користувача");
const ResourceString _strOwnerPassword = RS("Пароль власника");
const ResourceString _strSecPrint = RS("Дозвотити друк документа");
const ResourceString _strSecModify = RS("Дозвотити редагування документа");
const ResourceString _strSecCopy = RS("Дозвотити копіювання тексту та графіки");
const ResourceString _strSecAnnotation = RS("Дозвотити анотацію документа");
const ResourceString _strViewerBox = RS(" Параметри перегляду ");
const ResourceString _strHideToolBar = RS("Сховати панель інструментів");
const ResourceString _strHideMenuBar = RS("Сховати меню");
const ResourceString _strHideWindowUI = RS("Сховати інтерфейс вікна");
const ResourceString _strCenterWindow = RS("Центрувати вікно");
const ResourceString _strFitWindow = RS("Розтягнути вікно");
const ResourceString _strOk = RS("ОК");
const ResourceString _strCancel = RS("Відмова");
const ResourceString _strSaveAs = RS("Зберегти як");
#undef RS

// The dialog's colouring of an edit: the window colour when it takes input, the button face
// when it does not.
void colourEdit(QLineEdit* edit, bool enabled)
{
    // Only the Base role of the edit's own palette is replaced. The new colour is read from the
    // application palette, not from the edit, so repeated switching on and off does not build on a
    // colour set by an earlier call.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(enabled ? QPalette::Base : QPalette::Button));
    edit->setPalette(palette);
}

QCheckBox* check(const ResourceString& caption, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLineEdit* edit(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// Copies one outline item and its subtree, turning report page indexes into page indexes of the
// exported document. An empty page list means that the whole report was exported. The result is
// usable only when keep comes back true; an item left out takes its children with it, because the
// recursion is not reached.
TPdfOutline mapOutline(const TPreparedOutlineItem& item, const QList<int>& pages, bool& keep)
{
    TPdfOutline result;
    result.Title = item.Text;
    result.Top = item.Top;
    // Item pages count from 0 and the list counts from 1, hence the + 1. With pages {3, 5}, an
    // item on page index 4 is looked up as 5 and gets index 1, the second exported page; an item
    // on page index 0 is looked up as 1, gives -1 and is dropped.
    result.Page = pages.isEmpty() ? item.Page : int(pages.indexOf(item.Page + 1));
    keep = result.Page >= 0;
    if (!keep)
        return result;
    for (const TPreparedOutlineItem& child : item.Children) {
        bool childKept = false;
        TPdfOutline mapped = mapOutline(child, pages, childKept);
        // The move is possible because mapped is a fresh local in each pass and is not read again.
        if (childKept)
            result.Children.push_back(std::move(mapped));
    }
    return result;
}

} // namespace

// ---- The dialog ----------------------------------------------------------------------------------

TPDFExportDialog::TPDFExportDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("PDFExportDialog"));
    setWindowTitle(_strCaption);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    setFont(SmallFormFont(font()));
    auto* layout = new QVBoxLayout(this);
    // The order in which tabs are added matters: okClicked brings up a page by its index, 0 for
    // the export page and 2 for the security page. A tab inserted before them needs those numbers
    // changed too.
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(PageControl);

    // Export.
    auto* exportPage = new QWidget(PageControl);
    auto* exportLayout = new QVBoxLayout(exportPage);
    auto* pagesBox = new QGroupBox(_strPagesBox, exportPage);
    auto* pagesLayout = new QVBoxLayout(pagesBox);
    auto* hint = new QLabel(_strPagesHint, pagesBox);
    hint->setWordWrap(true);
    // The three radio buttons share pagesBox as their parent, and that is what makes Qt treat them
    // as one exclusive group. Moving one to another parent would let two be checked at once.
    AllPagesButton = new QRadioButton(_strAllPages, pagesBox);
    AllPagesButton->setObjectName(QStringLiteral("AllPagesButton"));
    CurrentPageButton = new QRadioButton(_strCurrentPage, pagesBox);
    CurrentPageButton->setObjectName(QStringLiteral("CurrentPageButton"));
    SelectedPagesButton = new QRadioButton(_strSelectedPages, pagesBox);
    SelectedPagesButton->setObjectName(QStringLiteral("SelectedPagesButton"));
    PageNumbersEdit = edit("PageNumbersEdit", pagesBox);
    auto* numbersRow = new QHBoxLayout;
    numbersRow->addWidget(SelectedPagesButton);
    numbersRow->addWidget(PageNumbersEdit, 1);
    pagesLayout->addWidget(AllPagesButton);
    pagesLayout->addWidget(CurrentPageButton);
    pagesLayout->addLayout(numbersRow);
    pagesLayout->addWidget(hint);
    exportLayout->addWidget(pagesBox);
    auto* optionsBox = new QGroupBox(_strOptionsBox, exportPage);
    auto* optionsLayout = new QVBoxLayout(optionsBox);
    OptCompressedBox = check(_strCompressed, "OptCompressedBox", optionsBox);
    OptOpenAfterExportBox = check(_strOpenAfterExport, "OptOpenAfterExportBox", optionsBox);
    OptImageAsJPEGBox = check(_strImageAsJpeg, "OptImageAsJPEGBox", optionsBox);
    OptURLDetectionBox = check(_strUrlDetection, "OptURLDetectionBox", optionsBox);
    for (QCheckBox* box : {OptCompressedBox, OptOpenAfterExportBox, OptImageAsJPEGBox, OptURLDetectionBox})
        optionsLayout->addWidget(box);
    exportLayout->addWidget(optionsBox);
    exportLayout->addStretch();
    PageControl->addTab(exportPage, _strExportTab);

    // Information.
    auto* infoPage = new QWidget(PageControl);
    auto* infoLayout = new QVBoxLayout(infoPage);
    auto* infoBox = new QGroupBox(_strInfoBox, infoPage);
    auto* form = new QFormLayout(infoBox);
    TitleEdit = edit("TitleEdit", infoBox);
    AuthorEdit = edit("AuthorEdit", infoBox);
    SubjectEdit = edit("SubjectEdit", infoBox);
    KeywordsEdit = edit("KeywordsEdit", infoBox);
    CreatorEdit = edit("CreatorEdit", infoBox);
    form->addRow(_strTitle, TitleEdit);
    form->addRow(_strAuthor, AuthorEdit);
    form->addRow(_strSubject, SubjectEdit);
    form->addRow(_strKeywords, KeywordsEdit);
    form->addRow(_strCreator, CreatorEdit);
    infoLayout->addWidget(infoBox);
    infoLayout->addStretch();
    PageControl->addTab(infoPage, _strInfoTab);

    // Security.
    auto* securityPage = new QWidget(PageControl);
    auto* securityLayout = new QVBoxLayout(securityPage);
    auto* securityBox = new QGroupBox(_strSecurityBox, securityPage);
    auto* securityForm = new QFormLayout(securityBox);
    SecurityTypeBox = new QComboBox(securityBox);
    SecurityTypeBox->setObjectName(QStringLiteral("SecurityTypeBox"));
    // The items stand in the order of the TPdfEncryption values, because the index is cast to that
    // type and back in okClicked and ShowModal. Index 0 has to remain the entry without
    // encryption, as ChangeSecurityElementsState treats everything above it as encrypted.
    SecurityTypeBox->addItems({_strEncryptionNone, _strEncryptionRC40, _strEncryptionRC128, _strEncryptionAES128,
                               _strEncryptionAES256});
    UserPasswordEdit = edit("UserPasswordEdit", securityBox);
    UserPasswordEdit->setEchoMode(QLineEdit::Password);
    OwnerPasswordEdit = edit("OwnerPasswordEdit", securityBox);
    OwnerPasswordEdit->setEchoMode(QLineEdit::Password);
    securityForm->addRow(_strEncryption, SecurityTypeBox);
    securityForm->addRow(_strUserPassword, UserPasswordEdit);
    securityForm->addRow(_strOwnerPassword, OwnerPasswordEdit);
    SecPrintBox = check(_strSecPrint, "SecPrintBox", securityBox);
    SecModifyStructureBox = check(_strSecModify, "SecModifyStructureBox", securityBox);
    SecCopyInformationBox = check(_strSecCopy, "SecCopyInformationBox", securityBox);
    SecModifyAnnotationBox = check(_strSecAnnotation, "SecModifyAnnotationBox", securityBox);
    for (QCheckBox* box : {SecPrintBox, SecModifyStructureBox, SecCopyInformationBox, SecModifyAnnotationBox})
        securityForm->addRow(box);
    securityLayout->addWidget(securityBox);
    securityLayout->addStretch();
    PageControl->addTab(securityPage, _strSecurityTab);

    // Viewer.
    auto* viewerPage = new QWidget(PageControl);
    auto* viewerLayout = new QVBoxLayout(viewerPage);
    auto* viewerBox = new QGroupBox(_strViewerBox, viewerPage);
    auto* viewerBoxLayout = new QVBoxLayout(viewerBox);
    HideToolBarBox = check(_strHideToolBar, "HideToolBarBox", viewerBox);
    HideMenuBarBox = check(_strHideMenuBar, "HideMenuBarBox", viewerBox);
    HideWindowUIBox = check(_strHideWindowUI, "HideWindowUIBox", viewerBox);
    CenterWindowBox = check(_strCenterWindow, "CenterWindowBox", viewerBox);
    FitWindowBox = check(_strFitWindow, "FitWindowBox", viewerBox);
    for (QCheckBox* box : {HideToolBarBox, HideMenuBarBox, HideWindowUIBox, CenterWindowBox, FitWindowBox})
        viewerBoxLayout->addWidget(box);
    viewerLayout->addWidget(viewerBox);
    viewerLayout->addStretch();
    PageControl->addTab(viewerPage, _strViewerTab);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OkButton = new QPushButton(_strOk, this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    // As the default button, OkButton is what QDialog presses for an Enter that keyPressEvent
    // passes on.
    OkButton->setDefault(true);
    CancelButton = new QPushButton(_strCancel, this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    // Checked before the signals are connected, so no handler runs while the dialog is being
    // built. The two state methods are called by hand at the end of the constructor to bring the
    // edits into line with these starting choices.
    AllPagesButton->setChecked(true);
    for (QRadioButton* button : {AllPagesButton, CurrentPageButton, SelectedPagesButton})
        connect(button, &QRadioButton::toggled, this, &TPDFExportDialog::ChangePageNumbersState);
    // The signal comes only when the index really changes. Setting index 0 on a new dialog is
    // silent, which is why ShowModal also calls ChangeSecurityElementsState itself.
    connect(SecurityTypeBox, &QComboBox::currentIndexChanged, this, &TPDFExportDialog::ChangeSecurityElementsState);
    connect(OkButton, &QPushButton::clicked, this, &TPDFExportDialog::okClicked);
    // Cancel ends with 2, while Escape or closing the window ends with QDialog's own 0. ShowModal
    // accepts 1 alone, so both count as a refusal.
    connect(CancelButton, &QPushButton::clicked, this, [this] { done(2); });
    ChangePageNumbersState();
    ChangeSecurityElementsState();
}

void TPDFExportDialog::keyPressEvent(QKeyEvent* event)
{
    // When the key has been used to move on, the event must stop here; passed to QDialog, the same
    // Enter would press the default button and close the dialog.
    if (rz::forms::MoveOnFromValueField(this, *event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TPDFExportDialog::showEvent(QShowEvent* event)
{
    // The base class handles the event first, so the focus set afterwards is the one that stays.
    QDialog::showEvent(event);
    rz::forms::FocusFirstEntry(this);
}

void TPDFExportDialog::ChangePageNumbersState()
{
    // Runs for each toggled signal, so a change of choice calls it twice: once for the button that
    // goes off and once for the one that goes on. It reads the state afresh, so the last call
    // leaves the edit right.
    const bool on = SelectedPagesButton->isChecked();
    PageNumbersEdit->setEnabled(on);
    colourEdit(PageNumbersEdit, on);
}

void TPDFExportDialog::ChangeSecurityElementsState()
{
    // Without encryption, passwords and permissions have no effect to set, so they are disabled
    // but keep their contents. Choosing an encryption again brings back what was typed. An index
    // of -1, no selection, also counts as off.
    const bool on = SecurityTypeBox->currentIndex() > 0;
    for (QLineEdit* e : {UserPasswordEdit, OwnerPasswordEdit}) {
        e->setEnabled(on);
        colourEdit(e, on);
    }
    for (QCheckBox* box : {SecPrintBox, SecModifyStructureBox, SecCopyInformationBox, SecModifyAnnotationBox})
        box->setEnabled(on);
}

void TPDFExportDialog::okClicked()
{
    // A password the chosen encryption cannot hold is refused here, before any file is asked for.
    const auto method = TPdfEncryption(SecurityTypeBox->currentIndex());
    // Both passwords are tested against the encryption selected now, the user password first.
    // CheckPassword answers with the text of the problem, and an empty text means that the
    // password fits. The first problem ends the check and leaves the dialog open.
    for (QLineEdit* e : {UserPasswordEdit, OwnerPasswordEdit}) {
        const QString problem = TPdfDocument::CheckPassword(e->text(), method);
        if (!problem.isEmpty()) {
            // The security page is brought to the front first, because the edit handed to the
            // message may lie on a hidden tab.
            PageControl->setCurrentIndex(2);
            ShowMessageBox(this, problem, MB_ICONERROR, e);
            return;
        }
    }
    // The numbers are tested only when they will be used. Text left in the edit while all pages or
    // the current page is chosen does not hold up the export.
    if (SelectedPagesButton->isChecked() && !rzreport::ValidPageNumbers(PageNumbersEdit->text())) {
        PageControl->setCurrentIndex(0);
        ShowMessageBox(this, ReportResourceText(QStringLiteral("ExportBadPages")), MB_ICONERROR, PageNumbersEdit);
        return;
    }
    // 1 is the only result that ShowModal takes as consent, and it is reached only after the
    // password and page checks have passed.
    done(1);
}

// ---- The filter ----------------------------------------------------------------------------------

TPDFExportFilter::TPDFExportFilter(QObject* owner) : TReportExportFilter(owner)
{
    // The date is that of the filter's creation; Start hands it to the document with the rest of
    // DocumentInfo.
    DocumentInfo.CreationDate = Now();
    // The display name is read only on the thread of the application object, so a filter built on
    // a worker thread leaves Creator as it was. The instance is tested first because its thread is
    // asked for next.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        DocumentInfo.Creator = QGuiApplication::applicationDisplayName();
    FilterDesc = ReportResourceText(8707);
    // The extension is appended to file names as it stands, here and in Start, so this text has to
    // bring its own dot.
    DefaultExt = ReportResourceText(8708);
}

TPDFExportFilter::~TPDFExportFilter() = default;

QString TPDFExportFilter::GetDescription() const
{
    return ReportResourceText(QStringLiteral("PDFexport"));
}

// Returns 1 when the export may go on and 2 when the user backed out of the options or of the file
// name. The filter's export options are stored as soon as the dialog is accepted, so they are kept
// even if the file dialog is then cancelled.
int TPDFExportFilter::ShowModal(TReport* report, QWidget* owner)
{
    if (report) {
        const QString name = report->ReportOptions().Name;
        // A title taken from a report's name follows the report, while one typed by the user
        // stays. After an export of "Sales" both Title and titledFor_ hold "Sales", so opening
        // "Stock" replaces the title with "Stock"; had the user changed it to "Summary", the
        // comparison would fail and "Summary" would remain.
        if (DocumentInfo.Title.isEmpty() || (!titledFor_.isEmpty() && DocumentInfo.Title == titledFor_)) {
            DocumentInfo.Title = name;
            titledFor_ = name;
        }
        if (DocumentInfo.Author.isEmpty())
            DocumentInfo.Author = report->ReportOptions().Author;
    }
    // A report shown in a preview gets its dialogs over the preview's window; otherwise they
    // belong to the caller's widget.
    QWidget* parent = report && report->Preview() ? report->Preview()->window() : owner;
    TPDFExportDialog dialog(parent);
    const QString startName = SlaveExport ? FileName : offeredFileName(report);
    // Page numbers left from an earlier run or set by code bring the selected-pages choice back
    // with them.
    if (!PageNumbers.isEmpty()) {
        dialog.PageNumbersEdit->setText(PageNumbers);
        dialog.SelectedPagesButton->setChecked(true);
    }
    dialog.ChangePageNumbersState();
    dialog.OptCompressedBox->setChecked(Compression);
    dialog.OptOpenAfterExportBox->setChecked(AutoLaunch);
    dialog.OptImageAsJPEGBox->setChecked(EMFImageAsJpeg);
    dialog.OptURLDetectionBox->setChecked(AutoCreateURL);
    dialog.TitleEdit->setText(DocumentInfo.Title);
    dialog.AuthorEdit->setText(DocumentInfo.Author);
    dialog.SubjectEdit->setText(DocumentInfo.Subject);
    dialog.KeywordsEdit->setText(DocumentInfo.Keywords);
    dialog.CreatorEdit->setText(DocumentInfo.Creator);
    dialog.SecurityTypeBox->setCurrentIndex(int(ProtectionOptions.Encryption));
    dialog.UserPasswordEdit->setText(ProtectionOptions.UserPassword);
    dialog.OwnerPasswordEdit->setText(ProtectionOptions.OwnerPassword);
    // Permissions is a set of bits: each box shows one of them, and a non-zero result of the mask
    // ticks it.
    dialog.SecPrintBox->setChecked(ProtectionOptions.Permissions & pdfAllowPrint);
    dialog.SecModifyStructureBox->setChecked(ProtectionOptions.Permissions & pdfAllowModifyStructure);
    dialog.SecCopyInformationBox->setChecked(ProtectionOptions.Permissions & pdfAllowCopyInformation);
    dialog.SecModifyAnnotationBox->setChecked(ProtectionOptions.Permissions & pdfAllowModifyAnnotation);
    dialog.ChangeSecurityElementsState();
    dialog.HideToolBarBox->setChecked(ViewerPreferences & pdfHideToolBar);
    dialog.HideMenuBarBox->setChecked(ViewerPreferences & pdfHideMenuBar);
    dialog.HideWindowUIBox->setChecked(ViewerPreferences & pdfHideWindowUI);
    dialog.FitWindowBox->setChecked(ViewerPreferences & pdfFitWindow);
    dialog.CenterWindowBox->setChecked(ViewerPreferences & pdfCenterWindow);

    int result = dialog.exec();
    if (result != 1)
        return 2;
    CurPage = dialog.CurrentPageButton->isChecked();
    // Only the selected-pages choice leaves text here. Both other choices empty it, and CurPage
    // tells them apart: all pages is CurPage false with no numbers, the current page is CurPage
    // true with no numbers. Finish relies on this when it maps the bookmarks.
    PageNumbers = dialog.SelectedPagesButton->isChecked() ? dialog.PageNumbersEdit->text() : QString();
    Compression = dialog.OptCompressedBox->isChecked();
    AutoLaunch = dialog.OptOpenAfterExportBox->isChecked();
    EMFImageAsJpeg = dialog.OptImageAsJPEGBox->isChecked();
    AutoCreateURL = dialog.OptURLDetectionBox->isChecked();
    DocumentInfo.Title = dialog.TitleEdit->text();
    DocumentInfo.Author = dialog.AuthorEdit->text();
    DocumentInfo.Subject = dialog.SubjectEdit->text();
    DocumentInfo.Keywords = dialog.KeywordsEdit->text();
    DocumentInfo.Creator = dialog.CreatorEdit->text();
    ProtectionOptions.Encryption = TPdfEncryption(dialog.SecurityTypeBox->currentIndex());
    ProtectionOptions.UserPassword = dialog.UserPasswordEdit->text();
    ProtectionOptions.OwnerPassword = dialog.OwnerPasswordEdit->text();
    // The mask is rebuilt from the four boxes alone, so a permission bit without a box would be
    // lost here. With print and copy ticked, the value is pdfAllowPrint | pdfAllowCopyInformation.
    // A new permission needs its box both here and where the dialog is filled.
    ProtectionOptions.Permissions = (dialog.SecPrintBox->isChecked() ? pdfAllowPrint : 0u)
                                  | (dialog.SecModifyStructureBox->isChecked() ? pdfAllowModifyStructure : 0u)
                                  | (dialog.SecCopyInformationBox->isChecked() ? pdfAllowCopyInformation : 0u)
                                  | (dialog.SecModifyAnnotationBox->isChecked() ? pdfAllowModifyAnnotation : 0u);
    ViewerPreferences = (dialog.HideToolBarBox->isChecked() ? pdfHideToolBar : 0u)
                      | (dialog.HideMenuBarBox->isChecked() ? pdfHideMenuBar : 0u)
                      | (dialog.HideWindowUIBox->isChecked() ? pdfHideWindowUI : 0u)
                      | (dialog.FitWindowBox->isChecked() ? pdfFitWindow : 0u)
                      | (dialog.CenterWindowBox->isChecked() ? pdfCenterWindow : 0u);
    // A slave export asks for no file; Start picks a name in the temporary folder.
    if (!SlaveExport) {
        QString start = startName;
        // A default folder replaces the folder of the offered name but keeps the name itself:
        // "old/Sales.pdf" with the folder "out" becomes "out/Sales.pdf".
        if (!DefaultPath.isEmpty())
            start = QDir(DefaultPath).filePath(QFileInfo(startName).fileName());
        const QString chosen = rzreport::SaveFileDialog(parent, _strSaveAs, start, rzreport::QtFileFilter(FilterDesc));
        if (chosen.isEmpty())
            return 2;
        // The extension is added only to a name without a suffix. "Sales" gets DefaultExt, while
        // "Sales.v2" already has the suffix "v2" and is kept as entered.
        chooseFileName(report, QFileInfo(chosen).suffix().isEmpty() ? chosen + DefaultExt : chosen);
    }
    return result;
}

// Prepares the document and returns true, or returns false when there is neither a file name nor a
// stream to write to. An unfit password is thrown as EReportError before the document is created.
bool TPDFExportFilter::Start()
{
    if (SlaveExport) {
        // Backslashes are turned into slashes on a copy, since QFileInfo splits at them only on
        // Windows. A report file "Forms\Stock.v2.rep" gives the base "Stock.v2", because
        // completeBaseName cuts at the last dot only.
        const QString base = Report && !Report->FileName.isEmpty()
                               ? QFileInfo(QString(Report->FileName).replace(QLatin1Char('\\'), QLatin1Char('/'))).completeBaseName()
                               : QString();
        if (!base.isEmpty()) {
            FileName = QDir(QDir::tempPath()).filePath(base + DefaultExt);
        } else {
            // Without a report name, the unique name comes from QTemporaryFile. It has to be
            // opened before fileName is known, and automatic removal is off so that the file
            // outlives this local object.
            QTemporaryFile temporary(QDir::tempPath() + QStringLiteral("/report-XXXXXX") + DefaultExt);
            temporary.setAutoRemove(false);
            temporary.open();
            FileName = temporary.fileName();
        }
    }
    if (FileName.trimmed().isEmpty() && !Stream)
        return false;
    // A password the encryption cannot hold stops the export before any page.
    for (const QString& password : {ProtectionOptions.UserPassword, ProtectionOptions.OwnerPassword}) {
        const QString problem = TPdfDocument::CheckPassword(password, ProtectionOptions.Encryption);
        if (!problem.isEmpty())
            throw EReportError(problem);
    }
    // Stays true until the first StartPage; Finish reads it to tell whether the document has a
    // page at all.
    FFirst = true;
    // Assigning a new document also destroys one still held from an earlier run that did not reach
    // Finish.
    FPDF = std::make_unique<TPdfDocument>();
    TPdfDocument& pdf = *FPDF;
    pdf.AutoLaunch = AutoLaunch;
    pdf.Compression = Compression;
    pdf.DocumentInfo = DocumentInfo;
    if (Report) {
        // Blank fields are filled in the document's copy only, so the filter's own DocumentInfo
        // does not take on this report's name or author. This also serves exports started without
        // the dialog.
        if (pdf.DocumentInfo.Title.isEmpty())
            pdf.DocumentInfo.Title = Report->ReportOptions().Name;
        if (pdf.DocumentInfo.Author.isEmpty())
            pdf.DocumentInfo.Author = Report->ReportOptions().Author;
    }
    pdf.FileName = FileName;
    pdf.OutputStream = Stream;
    pdf.Security = ProtectionOptions;
    pdf.ViewerPreferences = ViewerPreferences;
    return true;
}

void TPDFExportFilter::StartPage(const TPreparedPage& page, int)
{
    // The first page begins the document; report pages are measured in pixels, as the document.
    FFirst = false;
    // Needs the document made by a successful Start. Page sizes may be fractional and are rounded
    // to the nearest whole pixel: 793.7 becomes 794.
    FPDF->NewPage(std::round(page.Width), std::round(page.Height));
}

void TPDFExportFilter::ExportObject(const TPreparedObject& object)
{
    // Objects are passed over when there is no document or no canvas to draw on, and non-printable
    // ones also when ExportNotPrintable is off.
    if (!FPDF || !FPDF->Canvas() || !(object.Printable || ExportNotPrintable))
        return;
    rzreport::DrawObject(*FPDF->Canvas(), object);
    // An address set on the object wins, and its text is then not searched.
    if (!object.Url.isEmpty()) {
        FPDF->AddLink(object.Rect, object.Url);
    } else if (AutoCreateURL && object.Kind == TReportObjectKind::Text) {
        static const QRegularExpression url(QStringLiteral("(https?://|ftp://|www\\.)[^\\s<>\"]+"),
                                            QRegularExpression::CaseInsensitiveOption);
        // The first match in the text is taken, and the link covers the object's whole rectangle,
        // not just the matched words.
        const auto match = url.match(object.Text);
        if (match.hasMatch()) {
            QString target = match.captured(0);
            if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
                target.prepend(QStringLiteral("http://"));
            FPDF->AddLink(object.Rect, target);
        }
    }
}

// Objects are drawn as they arrive in ExportObject, so the end of a page has no work here.
void TPDFExportFilter::FinishPage(const TPreparedPage&, int) {}

void TPDFExportFilter::Finish()
{
    if (FPDF && Report) {
        const TPreparedReport& prepared = *Report->PreparedPages();
        QList<int> pages = rzreport::ParsePageNumbers(PageNumbers, prepared.Count());
        // An empty list is what mapOutline reads as the whole report, so blank page numbers must
        // give exactly that, whatever the parser returned for them.
        if (PageNumbers.trimmed().isEmpty())
            pages.clear();
        // A current-page export holds that page alone.
        if (CurPage)
            pages = {std::clamp(CurPageNo, 1, std::max(1, prepared.Count()))};
        // The outline's root is only a container, so the mapping begins with its children.
        // Bookmarks have to be in place before EndDoc.
        for (const TPreparedOutlineItem& item : prepared.Outline().Children) {
            bool keep = false;
            TPdfOutline mapped = mapOutline(item, pages, keep);
            if (keep)
                FPDF->Outlines.push_back(std::move(mapped));
        }
    }
    // Ownership moves to a local first, so Document() is null again from here on and the document
    // is freed even if EndDoc throws.
    std::unique_ptr<TPdfDocument> pdf = std::move(FPDF);
    // EndDoc is called only if StartPage has run; an export without pages just discards the
    // document.
    if (pdf && !FFirst)
        pdf->EndDoc();
}
