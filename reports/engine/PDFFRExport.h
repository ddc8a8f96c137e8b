#pragma once
// The PDF export of prepared reports: an export filter of the report layer that writes through
// the PDF document of the platform, with its own options dialog in Ukrainian (pages, options,
// document information, protection, viewer). Bookmarks follow the report's outline, mapped onto
// the pages that were exported. Passwords that the chosen encryption cannot hold are refused in
// the dialog with a message, and by Start when they were set otherwise.
#include "platform/report/PdfDocument.h"
#include "platform/report/ReportExportFilter.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TPDFExportFilter : public TReportExportFilter {
    Q_OBJECT
public:
    explicit TPDFExportFilter(QObject* owner = nullptr);
    ~TPDFExportFilter() override;

    bool AutoCreateURL = true;
    bool AutoLaunch = false;
    bool Compression = true;
    TPdfDocInfo DocumentInfo;
    bool EMFImageAsJpeg = true;
    int JPEGQuality = 80;
    QStringList NonEmbeddedFonts;
    TPdfSecurity ProtectionOptions;
    unsigned ViewerPreferences = 0;

    QString GetDescription() const override;
    int ShowModal(TReport* report, QWidget* owner) override;
    bool Start() override;
    void StartPage(const TPreparedPage& page, int index) override;
    void ExportObject(const TPreparedObject& object) override;
    void FinishPage(const TPreparedPage& page, int index) override;
    void Finish() override;

    // The document of the export in progress; null outside it.
    TPdfDocument* Document() const { return FPDF.get(); }

private:
    bool FFirst = true;
    std::unique_ptr<TPdfDocument> FPDF;
    // The report whose name the title took; another report's export takes its own.
    QString titledFor_;
};

class TPDFExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit TPDFExportDialog(QWidget* owner);

    QTabWidget* PageControl = nullptr;
    QRadioButton* AllPagesButton = nullptr;
    QRadioButton* CurrentPageButton = nullptr;
    QRadioButton* SelectedPagesButton = nullptr;
    QLineEdit* PageNumbersEdit = nullptr;
    QCheckBox* OptCompressedBox = nullptr;
    QCheckBox* OptOpenAfterExportBox = nullptr;
    QCheckBox* OptImageAsJPEGBox = nullptr;
    QCheckBox* OptURLDetectionBox = nullptr;
    QLineEdit* TitleEdit = nullptr;
    QLineEdit* AuthorEdit = nullptr;
    QLineEdit* SubjectEdit = nullptr;
    QLineEdit* KeywordsEdit = nullptr;
    QLineEdit* CreatorEdit = nullptr;
    QComboBox* SecurityTypeBox = nullptr;
    QLineEdit* UserPasswordEdit = nullptr;
    QLineEdit* OwnerPasswordEdit = nullptr;
    QCheckBox* SecPrintBox = nullptr;
    QCheckBox* SecModifyStructureBox = nullptr;
    QCheckBox* SecCopyInformationBox = nullptr;
    QCheckBox* SecModifyAnnotationBox = nullptr;
    QCheckBox* HideToolBarBox = nullptr;
    QCheckBox* HideMenuBarBox = nullptr;
    QCheckBox* HideWindowUIBox = nullptr;
    QCheckBox* CenterWindowBox = nullptr;
    QCheckBox* FitWindowBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

    void ChangePageNumbersState();
    void ChangeSecurityElementsState();

protected:
    // Enter in an edit moves on to the next entry, as in the program's own windows; "ОК" is
    // pressed on the button.
    void keyPressEvent(QKeyEvent* event) override;
    // It opens on the first entry of its first page, not on the page tabs.
    void showEvent(QShowEvent* event) override;

private:
    void okClicked();
};
