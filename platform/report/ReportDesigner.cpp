/*
 * Edits a report template as XML text in a modal dialog. Design keeps the report and the text it
 * started from; Save and ShowPreview first put the editor's text through ApplyText, so neither
 * goes on with text that does not read. savedText_ is the text last loaded or saved, and Modified
 * and the question asked on closing depend on it. Outside Design report_ is null; ApplyText then
 * answers false, which holds back saving and previewing too.
 */
#include "platform/report/ReportDesigner.h"

#include "platform/report/Report.h"
#include "platform/report/ReportExportFilter.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportResources.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

QString text(const char* key)
{
    return ReportResourceText(QString::fromLatin1(key));
}

} // namespace

TReportDesigner::TReportDesigner(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReportDesigner"));
    setWindowTitle(text("DesignerCaption"));
    resize(900, 640);
    auto* layout = new QVBoxLayout(this);
    editor_ = new QPlainTextEdit(this);
    editor_->setObjectName(QStringLiteral("TemplateEditor"));
    editor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(editor_);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const char* caption) {
        auto* b = new QPushButton(text(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // QDialog makes its push buttons auto-default, so Enter in the dialog could press one of
        // them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* check = button("CheckButton", "DesignerApply");
    QPushButton* preview = button("PreviewButton", "DesignerPreview");
    buttons->addStretch();
    QPushButton* save = button("SaveButton", "DesignerSave");
    QPushButton* saveAs = button("SaveAsButton", "DesignerSaveAs");
    QPushButton* close = button("CloseButton", "DesignerClose");
    layout->addLayout(buttons);
    connect(check, &QPushButton::clicked, this, [this] {
        if (ApplyText())
            QMessageBox::information(this, windowTitle(), text("DesignerValid"));
    });
    connect(preview, &QPushButton::clicked, this, &TReportDesigner::ShowPreview);
    connect(save, &QPushButton::clicked, this, [this] { Save(false); });
    connect(saveAs, &QPushButton::clicked, this, [this] { Save(true); });
    connect(close, &QPushButton::clicked, this, &TReportDesigner::reject);
    new QShortcut(QKeySequence::Save, this, [this] { Save(false); });
}

TReportDesigner::~TReportDesigner() = default;

void TReportDesigner::Design(TReport* report)
{
    report_ = report;
    if (!report)
        return;
    // The baseline is the XML written from the template, not the bytes of its file, so a different
    // layout in the file does not count as a change.
    savedText_ = report->Template().ToXml();
    editor_->setPlainText(savedText_);
    exec();
    report_ = nullptr;
}

bool TReportDesigner::Modified() const
{
    return editor_->toPlainText() != savedText_;
}

// A text that reads replaces the report's template at once, before any saving; closing the
// designer without saving does not bring the earlier template back.
bool TReportDesigner::ApplyText()
{
    if (!report_)
        return false;
    try {
        report_->LoadFromBytes(editor_->toPlainText().toUtf8());
        return true;
    } catch (const EReportError& e) {
        QMessageBox::critical(this, windowTitle(), e.Message());
        return false;
    }
}

bool TReportDesigner::Save(bool saveAs)
{
    if (!ApplyText())
        return false;
    bool saved = false;
    try {
        // The handler takes over the saving as a whole, the choice of a name included.
        if (OnSaveReport) {
            saved = OnSaveReport(report_, saveAs);
        } else {
            QString name = report_->FileName;
            if (saveAs || name.isEmpty()) {
                name = rzreport::SaveFileDialog(this, text("DesignerSaveAs"), name.isEmpty() ? OpenDir : name,
                                                rzreport::QtFileFilter(text("dsRepFilter")));
                // "card" becomes "card.fr3"; a name with a suffix of its own keeps it.
                if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
                    name += QStringLiteral(".fr3");
            }
            // An empty name means the dialog was cancelled; saved stays false.
            if (!name.isEmpty()) {
                report_->SaveToFile(name);
                // Set after the write, so a failed write leaves the report with its earlier name.
                report_->FileName = name;
                saved = true;
            }
        }
    } catch (const EReportError& e) {
        QMessageBox::critical(this, windowTitle(), e.Message());
        return false;
    }
    // The baseline moves only after a successful save, so that a cancelled one still counts as
    // modified.
    if (saved)
        savedText_ = editor_->toPlainText();
    return saved;
}

void TReportDesigner::ShowPreview()
{
    if (!ApplyText())
        return;
    QDialog dialog(this);
    dialog.setWindowTitle(text("DesignerPreview"));
    dialog.resize(800, 600);
    auto* layout = new QVBoxLayout(&dialog);
    auto* preview = new TReportPreview(&dialog);
    layout->addWidget(preview);
    TReportPreview* previous = report_->Preview();
    preview->SetZoomMode(zmPageWidth);
    report_->SetPreview(preview);
    // Shown before the build, so that the pages can be seen as they come; exec then keeps the
    // dialog open.
    dialog.show();
    report_->ShowReport(true);
    dialog.exec();
    // The local preview goes with the dialog, so the earlier one is put back. The QPointer is null
    // when the report was deleted meanwhile.
    if (report_) {
        report_->Terminate();
        report_->SetPreview(previous);
    }
}

bool TReportDesigner::askToSave()
{
    if (!Modified())
        return true;
    const auto answer = QMessageBox::question(this, windowTitle(), text("DesignerModified"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    // True lets the designer close. After "yes" it closes only when the save succeeded: a text
    // that does not read or a cancelled file dialog keeps it open.
    return answer == QMessageBox::No || Save(false);
}

void TReportDesigner::reject()
{
    if (askToSave())
        QDialog::reject();
}

void TReportDesigner::closeEvent(QCloseEvent* event)
{
    if (!askToSave())
        event->ignore();
    else
        QDialog::closeEvent(event);
}
