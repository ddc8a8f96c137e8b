#pragma once
// The columns of Qt's own file dialogs in the interface language. Qt writes the dates and sizes
// of the files in the locale of the operating system's environment and calls a folder by an
// English word its translations lack, whatever the interface language: every file dialog of
// the program gets a model over Qt's that writes them in the default locale (which the
// interface language sets) and in the system's words.
#include "platform/ResourceString.h"

#include <QIdentityProxyModel>

extern const ResourceString _strFileDialogFolderType;
extern const ResourceString _strFileDialogDriveType;

// The model a file dialog's views show: Qt's file system model with its size, type and date
// columns rewritten; the other columns and roles pass as they are.
class TLocalizedFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// From the first call on, every file dialog of the program is given the model above as it is
// shown (a native dialog of the desktop follows the desktop's own settings and is left alone).
void LocalizeFileDialogs();
