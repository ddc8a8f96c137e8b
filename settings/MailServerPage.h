#pragma once
// A mail server's page of the system settings dialog: the group of the receiving server (POP3 or
// IMAP4, "Прийом пошти") or of the sending one (SMTP, "Відправлення пошти") with its connection,
// port, user and password, the group of its HTTP proxy ("Проксі-сервер") with its own, and
// "Перевірити", which tests the connection with what the page shows. The port follows
// a chosen connection type (and protocol); the proxy's fields are enabled only with the proxy.
#include <QObject>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;
class TMailServerParams;

class TMailServerPage : public QObject {
    Q_OBJECT
public:
    // The controls go into page, under its rows; the test's messages stand over dialog.
    TMailServerPage(QWidget* dialog, QWidget* page, bool receiving);

    void Load(const TMailServerParams& params);
    // The names first: each password is enciphered under its new name.
    void Read(TMailServerParams& params) const;

private:
    // An edit under its label as the next row of a group.
    QLineEdit* addEdit(QWidget* group, const QString& objectName, const QString& label, bool password = false);
    void updateProxyControls();
    void presetPort();
    void testConnection();

    QWidget* dialog_;
    QComboBox* protocol_ = nullptr;   // the receiving page only
    QLineEdit* server_ = nullptr;
    QComboBox* connect_ = nullptr;
    QLineEdit* port_ = nullptr;
    QLineEdit* user_ = nullptr;
    QLineEdit* password_ = nullptr;
    QCheckBox* useProxy_ = nullptr;
    QLineEdit* proxyServer_ = nullptr;
    QLineEdit* proxyPort_ = nullptr;
    QLineEdit* proxyUser_ = nullptr;
    QLineEdit* proxyPassword_ = nullptr;
};
