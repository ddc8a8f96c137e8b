/*
 * Builds the controls of one mail server page in code and moves their values between the screen
 * and a TMailServerParams. The receiving flag is not stored: after construction a non-null
 * protocol_ marks the receiving page, and the other methods branch on it. Load fills the controls
 * and Read writes them back, while the test button sends what the controls hold at that moment to
 * TestMailConnection and shows the outcome. Two signals keep the page consistent in between: a
 * chosen connection type or protocol rewrites the port, and the proxy check box switches the four
 * proxy edits.
 */
#include "settings/MailServerPage.h"

#include "framework/foundation/Windowservice.h"
#include "platform/SysUtils.h"
#include "settings/MailConnectionTest.h"
#include "settings/SettingsPageParts.h"
#include "shell/Mailserverparams.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// Restricts an edit to at most five digits. The pattern matches an empty text too, so whoever
// reads the edit may meet a blank port.
void portDigits(QLineEdit* edit)
{
    edit->setMaxLength(5);
    // The edit is the validator's parent and deletes it with itself.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edit));
}

} // namespace

// The layout of page must already be a QVBoxLayout, because it is cast without a check. This
// object is a child of page and is destroyed with it; dialog is only borrowed and has to outlive
// it.
TMailServerPage::TMailServerPage(QWidget* dialog, QWidget* page, bool receiving)
    : QObject(page), dialog_(dialog)
{
    // The receiving page's names start with POP3 whichever protocol is chosen later, so a control
    // can be found by the same name under IMAP4.
    const QString prefix = receiving ? QStringLiteral("POP3") : QStringLiteral("SMTP");
    // The sending page's proxy controls keep their names without the prefix.
    const QString proxyPrefix = receiving ? prefix : QString();
    auto* server = new QGroupBox(receiving ? QStringLiteral("Прийом пошти") : QStringLiteral("Відправлення пошти"), page);
    server->setObjectName(prefix + QStringLiteral("ServerBox"));
    // A layout constructed with a widget installs itself on it, which is why the pointer is
    // dropped here and fetched again through layout() when rows are added.
    new QVBoxLayout(server);
    static_cast<QVBoxLayout*>(page->layout())->addWidget(server);
    // protocol_ stays null on the sending page. Its index 0 is POP3 and 1 is IMAP4, while the
    // parameters and the test count them as 1 and 2.
    if (receiving) {
        protocol_ = new QComboBox(server);
        protocol_->setObjectName(QStringLiteral("EMailReceiveProtocolBox"));
        protocol_->addItems({QStringLiteral("POP3"), QStringLiteral("IMAP4")});
        AddLabelledRow(server, QString(), protocol_);
    }
    server_ = addEdit(server, prefix + QStringLiteral("ServerEdit"), receiving ? QStringLiteral("Сервер") : QStringLiteral("SMTP сервер"));
    connect_ = new QComboBox(server);
    connect_->setObjectName(prefix + QStringLiteral("ConnectBox"));
    // The position in this list is the value kept as ConnectType: 0 plain, 1 STARTTLS, 2 TLS.
    // Reordering the items would change the meaning of settings already stored.
    connect_->addItems({QStringLiteral("Звичайне"), QStringLiteral("Безпечне на ст. порт (STARTTLS)"),
                        QStringLiteral("Безпечне на спец. порт (TLS)")});
    AddLabelledRow(server, QStringLiteral("З'єднання"), connect_);
    port_ = addEdit(server, prefix + QStringLiteral("PortEdit"), QStringLiteral("Порт"));
    portDigits(port_);
    user_ = addEdit(server, prefix + QStringLiteral("UserEdit"), QStringLiteral("Користувач"));
    password_ = addEdit(server, prefix + QStringLiteral("PasswordEdit"), QStringLiteral("Пароль"), true);

    auto* proxy = new QGroupBox(QStringLiteral("Проксі-сервер"), server);
    proxy->setObjectName(proxyPrefix + QStringLiteral("HTTPProxyBox"));
    new QVBoxLayout(proxy);
    static_cast<QVBoxLayout*>(server->layout())->addWidget(proxy);
    useProxy_ = new QCheckBox(QStringLiteral("Використовувати HTTP проксі-сервер"), proxy);
    useProxy_->setObjectName(receiving ? QStringLiteral("POP3UseHTTPProxyBox") : QStringLiteral("UseHTTPProxyBox"));
    static_cast<QVBoxLayout*>(proxy->layout())->addWidget(useProxy_);
    proxyServer_ = addEdit(proxy, proxyPrefix + QStringLiteral("HTTPProxyServerEdit"), QStringLiteral("Сервер"));
    proxyPort_ = addEdit(proxy, proxyPrefix + QStringLiteral("HTTPProxyPortEdit"), QStringLiteral("Порт"));
    portDigits(proxyPort_);
    proxyUser_ = addEdit(proxy, proxyPrefix + QStringLiteral("HTTPProxyUserEdit"), QStringLiteral("Користувач"));
    proxyPassword_ = addEdit(proxy, proxyPrefix + QStringLiteral("HTTPProxyPasswordEdit"), QStringLiteral("Пароль"), true);
    // toggled is emitted for setChecked as well as for a click, but only when the state really
    // changes.
    connect(useProxy_, &QCheckBox::toggled, this, [this] { updateProxyControls(); });
    // activated is emitted for a choice made by the user and not for setCurrentIndex. Load can
    // therefore set both boxes without the stored port being replaced by a preset one.
    connect(connect_, &QComboBox::activated, this, [this] { presetPort(); });
    if (protocol_)
        connect(protocol_, &QComboBox::activated, this, [this] { presetPort(); });

    auto* test = new QPushButton(QStringLiteral("Перевірити"), server);
    test->setObjectName(receiving ? QStringLiteral("TestPOP3ConnectButton") : QStringLiteral("TestSMTPConnectionButton"));
    test->setToolTip(receiving ? QStringLiteral("Тестування зв’язку з сервером  прийому поштових повідомлень")
                               : QStringLiteral("Тестування зв’язку з сервером відправлення поштових повідомлень"));
    // A push button in a dialog is auto-default otherwise, and Enter in one of the edits could
    // then start a connection test.
    test->setAutoDefault(false);
    auto* testRow = new QHBoxLayout;
    testRow->addStretch();
    testRow->addWidget(test);
    static_cast<QVBoxLayout*>(server->layout())->addLayout(testRow);
    connect(test, &QPushButton::clicked, this, [this] { RunUserAction(dialog_, [this] { testConnection(); }); });
}

// The group owns the returned edit, so the pointers kept in the members are never deleted here.
QLineEdit* TMailServerPage::addEdit(QWidget* group, const QString& objectName, const QString& label, bool password)
{
    auto* e = new QLineEdit(group);
    e->setObjectName(objectName);
    if (password)
        e->setEchoMode(QLineEdit::Password);
    AddLabelledRow(group, label, e);
    return e;
}

// Runs on each toggle and once at the end of Load.
void TMailServerPage::updateProxyControls()
{
    for (QLineEdit* edit : {proxyServer_, proxyPort_, proxyUser_, proxyPassword_})
        SetEnabledLook(edit, useProxy_->isChecked());
}

// A port typed by hand gives way to the one of the chosen connection.
void TMailServerPage::presetPort()
{
    port_->setText(protocol_ ? ReceivingServerPort(connect_->currentIndex(), protocol_->currentIndex())
                             : SendingServerPort(connect_->currentIndex()));
}

// Works on the controls alone, so settings can be tried before they are accepted. Names and
// addresses are trimmed, but passwords are taken exactly as typed, since a space may belong to
// them.
void TMailServerPage::testConnection()
{
    TMailConnectionValues values;
    // 0 stands for sending; with IMAP4 chosen the index is 1 and the value becomes 2.
    values.Protocol = protocol_ ? (protocol_->currentIndex() == 0 ? 1 : 2) : 0;
    values.ConnectType = connect_->currentIndex();
    values.Server = server_->text().trimmed();
    // The sending page takes its ports as numbers, the receiving page as typed.
    values.Port = protocol_ ? port_->text().trimmed() : QString::number(StrToInt(port_->text()));
    values.User = user_->text().trimmed();
    values.Password = password_->text();
    values.UseHTTPProxy = useProxy_->isChecked();
    // With the proxy off its fields keep their initial values, whatever the disabled edits still
    // show.
    if (values.UseHTTPProxy) {
        values.HTTPProxyServer = proxyServer_->text().trimmed();
        values.HTTPProxyPort = protocol_ ? proxyPort_->text().trimmed() : QString::number(StrToInt(proxyPort_->text()));
        values.HTTPProxyUser = proxyUser_->text().trimmed();
        values.HTTPProxyPassword = proxyPassword_->text();
    }
    TMailConnectionOutcome outcome;
    {
        // The enclosing block ends the life of the wait cursor before the message box opens.
        TWaitCursor wait;
        outcome = TestMailConnection(values);
    }
    ShowMessageBox(dialog_, MailTestMessage(outcome, !protocol_),
                   MB_OK | (outcome.LoggedIn ? MB_ICONINFORMATION : MB_ICONERROR));
}

void TMailServerPage::Load(const TMailServerParams& p)
{
    // Any stored protocol other than 1 is shown as IMAP4.
    if (protocol_)
        protocol_->setCurrentIndex(p.Protocol == 1 ? 0 : 1);
    server_->setText(p.Server);
    port_->setText(QString::number(p.Port));
    user_->setText(p.User);
    password_->setText(p.GetPassword());
    proxyServer_->setText(p.HTTPProxyServer);
    proxyPort_->setText(QString::number(p.HTTPProxyPort));
    proxyUser_->setText(p.HTTPProxyUser);
    proxyPassword_->setText(p.GetProxyPassword());
    connect_->setCurrentIndex(p.ConnectType);
    useProxy_->setChecked(p.UseHTTPProxy);
    // Needed besides the signal: if the box is already unchecked and the proxy is off, setChecked
    // changes nothing and emits nothing, and the edits would keep their enabled look.
    updateProxyControls();
}

void TMailServerPage::Read(TMailServerParams& p) const
{
    if (protocol_)
        p.SetProtocol(protocol_->currentIndex() == 0 ? 1 : 2);
    p.Server = server_->text();
    p.ConnectType = connect_->currentIndex();
    p.Port = StrToInt(port_->text());
    p.SetUser(user_->text());
    p.SetPassword(password_->text());
    // The proxy's fields are written even when it is switched off, so its address and user are
    // still there when it is switched on again.
    p.UseHTTPProxy = useProxy_->isChecked();
    p.HTTPProxyServer = proxyServer_->text();
    p.HTTPProxyPort = StrToInt(proxyPort_->text());
    p.SetProxyUser(proxyUser_->text());
    p.SetProxyPassword(proxyPassword_->text());
}
