/*
 * Builds three labelled folder rows on a settings page, fills them and writes them back. The
 * constructor shows the defaults first and then lays the registry values over them. After that the
 * line edits hold the whole state: browsing changes their text, MissingFolder tests it and Store
 * saves it. Store does no testing of its own, so a caller that wants only existing folders stored
 * has to ask MissingFolder first.
 */
#include "settings/FoldersSettingsPage.h"

#include "platform/CommonFolders.h"
#include "platform/Registry.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "shell/Regsettingspaths.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TFoldersSettingsPage::TFoldersSettingsPage(QWidget* dialog, QWidget* page) : QObject(page), dialog_(dialog)
{
    struct Folder {
        const char* name;
        const char* label;
        QString defaultFolder;
        // The member that receives the row's line edit; its address also tells the archives row
        // from the others.
        QLineEdit** edit;
    };
    const Folder folders[] = {
        {"ReportsPathEdit", "Папка для сформованих звітів", TApplicationSettings::GetUserDataFolder() + QStringLiteral("/Звіти"),
         &reports_},
        {"ExportsPathEdit", "Папка для експортування даних", TApplicationSettings::GetUserDataFolder() + QStringLiteral("/Дані"),
         &exports_},
        {"ArchivesPathEdit", "Папка для резервних копій бази даних",
         TApplicationSettings::GetCommonDataFolder() + QStringLiteral("/Archives"), &archives_},
    };
    for (const Folder& folder : folders) {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QString::fromLatin1(folder.name));
        const QString label = QString::fromUtf8(folder.label);
        auto* row = new QHBoxLayout;
        auto* l = new QLabel(label, page);
        l->setBuddy(edit);
        auto* button = new QToolButton(page);
        button->setText(QStringLiteral("…"));
        connect(button, &QToolButton::clicked, this, [this, edit, label] { browse(edit, label); });
        row->addWidget(l);
        row->addWidget(edit, 1);
        row->addWidget(button);
        // The page must arrive with a QVBoxLayout already set, since the cast does not check it.
        static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
        // The archives lie in the common data folder, which the system's group shares.
        const bool shared = folder.edit == &archives_;
        // A default that cannot be made leaves the field empty, and MissingFolder passes over
        // empty fields.
        if (shared ? platform::MakeSharedFolder(folder.defaultFolder) : QDir().mkpath(folder.defaultFolder))
            edit->setText(QDir::toNativeSeparators(folder.defaultFolder));
        *folder.edit = edit;
    }
    try {
        TRegistry registry(KEY_READ);
        if (registry.OpenKeyReadOnly(GetClientRegistryPath(QStringLiteral("Paths"), true))) {
            // This has to follow the loop above, because the three members are null until it has
            // run. A value that is present replaces the default even when it is empty.
            for (auto [name, edit] :
                 {std::pair{"Archives", archives_}, std::pair{"Exports", exports_}, std::pair{"Reports", reports_}})
                if (registry.ValueExists(QString::fromLatin1(name)))
                    edit->setText(registry.ReadString(QString::fromLatin1(name)));
        }
    } catch (const Exception&) {
        // Unreadable overrides leave the defaults shown.
    }
}

QLineEdit* TFoldersSettingsPage::MissingFolder() const
{
    for (QLineEdit* edit : {reports_, exports_, archives_})
        if (!edit->text().isEmpty() && !QDir(edit->text()).exists())
            return edit;
    return nullptr;
}

void TFoldersSettingsPage::Store() const
{
    TRegistry registry;
    if (registry.OpenKey(GetClientRegistryPath(QStringLiteral("Paths"), false), true)) {
        registry.WriteString(QStringLiteral("Archives"), archives_->text());
        registry.WriteString(QStringLiteral("Exports"), exports_->text());
        registry.WriteString(QStringLiteral("Reports"), reports_->text());
    }
}

void TFoldersSettingsPage::browse(QLineEdit* edit, const QString& title)
{
    const QString folder = QFileDialog::getExistingDirectory(dialog_, title, edit->text());
    // A cancelled dialog returns an empty string, and the field then keeps its text.
    if (!folder.isEmpty())
        edit->setText(QDir::toNativeSeparators(folder));
}
