#pragma once
// The folders page of the system settings dialog: where reports, exported data and database
// backups go. Each folder starts as its default, made when missing, unless the client's "Paths"
// key overrides it; a folder that is given must exist before the dialog is accepted, and the
// accepted ones override the defaults from then on.
#include <QObject>
#include <QString>

class QLineEdit;
class QWidget;

class TFoldersSettingsPage : public QObject {
    Q_OBJECT
public:
    TFoldersSettingsPage(QWidget* dialog, QWidget* page);

    // The first folder given that does not exist, or none.
    QLineEdit* MissingFolder() const;
    // The folders shown into the client's "Paths" key.
    void Store() const;

private:
    void browse(QLineEdit* edit, const QString& title);

    QWidget* dialog_;
    QLineEdit* reports_ = nullptr;
    QLineEdit* exports_ = nullptr;
    QLineEdit* archives_ = nullptr;
};
