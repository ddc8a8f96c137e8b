#include "shell/FileDialogLocale.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QTreeView>

const ResourceString _strFileDialogFolderType{"FileDialogLocale", "Папка"};
const ResourceString _strFileDialogDriveType{"FileDialogLocale", "Диск"};

namespace {

// The columns of Qt's file system model.
enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn };

class TFileDialogWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched); dialog && !dialog->proxyModel())
                adopt(dialog);
        return false;
    }

private:
    static void adopt(QFileDialog* dialog)
    {
        // The views take the new model with fresh headers: the widths Qt gave the columns stay.
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        const QByteArray header = details ? details->header()->saveState() : QByteArray();
        dialog->setProxyModel(new TLocalizedFileModel(dialog));
        if (details && !header.isEmpty())
            details->header()->restoreState(header);
    }
};

} // namespace

QVariant TLocalizedFileModel::data(const QModelIndex& index, int role) const
{
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QLocale locale;
    switch (index.column()) {
    case SizeColumn:
        if (!files->isDir(source))
            return locale.formattedDataSize(files->size(source));
        break;
    case TypeColumn:
        if (files->fileInfo(source).isRoot())
            return _strFileDialogDriveType.toString();
        if (files->isDir(source))
            return _strFileDialogFolderType.toString();
        break;
    case DateColumn:
        return locale.toString(files->lastModified(source), QLocale::ShortFormat);
    default:
        break;
    }
    return QIdentityProxyModel::data(index, role);
}

void LocalizeFileDialogs()
{
    static QPointer<TFileDialogWatcher> watcher;
    if (watcher || !qApp)
        return;
    watcher = new TFileDialogWatcher(qApp);
    qApp->installEventFilter(watcher);
}
