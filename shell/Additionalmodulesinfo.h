#pragma once
// The list of additionally installed modules with their versions, opened from the About window.
#include <QDialog>

class QPushButton;
class QTreeWidget;

class TAdditionalModulesInfoForm : public QDialog {
    Q_OBJECT
public:
    explicit TAdditionalModulesInfoForm(QWidget* owner);

    QTreeWidget* ModulesInfo = nullptr;   // columns "Модуль" and "Версія"
    QPushButton* CloseButton = nullptr;
};
