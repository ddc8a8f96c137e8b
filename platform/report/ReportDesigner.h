#pragma once
// The designer of report templates: the template's XML in an editor, a check of it, a preview
// of the report built from it, and saving. What the editor holds becomes the report's template
// only when it reads without an error; saving goes through OnSaveReport when it is set (the
// program's own saving), else into the report's file (the save dialog for a report without one
// or for "save as").
#include <QDialog>
#include <QPointer>

#include <functional>

class QPlainTextEdit;
class QPushButton;
class TReport;

class TReportDesigner : public QDialog {
    Q_OBJECT
public:
    explicit TReportDesigner(QWidget* parent = nullptr);
    ~TReportDesigner() override;

    // The folder of the save dialog.
    QString OpenDir;
    // Saves the report (save-as flag); true when it was saved.
    std::function<bool(TReport* report, bool saveAs)> OnSaveReport;

    // Shows the report's template modally; returns when the designer is closed.
    void Design(TReport* report);

    // For the designer's own actions and tests.
    QPlainTextEdit* Editor() const { return editor_; }
    // Takes the editor's text as the report's template; false (a message shown) when it does
    // not read.
    bool ApplyText();
    bool Save(bool saveAs);
    void ShowPreview();
    bool Modified() const;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool askToSave();

    QPointer<TReport> report_;
    QPlainTextEdit* editor_ = nullptr;
    QString savedText_;
};
