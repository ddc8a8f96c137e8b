#pragma once
// The report information window: the descriptive properties a template carries (name,
// author, version, creation and modification dates, comment, picture), shown modally for the
// previewed report. It edits nothing; the caller owns and frees it.
#include <QDialog>

class QLabel;
class QPushButton;
class TLazyGroupBox;
class TLazyMemo;
class TReport;

class TReportInfoForm : public QDialog {
    Q_OBJECT
public:
    TReportInfoForm(QWidget* owner, TReport* report);

    QLabel* NameLabel = nullptr;
    QLabel* NameText = nullptr;
    QLabel* AuthorLabel = nullptr;
    QLabel* AuthorText = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* VersionText = nullptr;
    QLabel* CreateDateLabel = nullptr;
    QLabel* CreateDateText = nullptr;
    QLabel* ModificationDateLabel = nullptr;
    QLabel* ModificationDateText = nullptr;
    QLabel* Image = nullptr;
    TLazyGroupBox* CommentBox = nullptr;
    TLazyMemo* ComentText = nullptr;
    QPushButton* CloseButton = nullptr;

    void CloseButtonClick();
};

namespace rzreports {
// The version of the parts: major, then each non-empty part of minor, release and build after a
// "." when something stands before it.
QString ComposeVersion(const QString& major, const QString& minor, const QString& release, const QString& build);
}
