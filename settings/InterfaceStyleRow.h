#pragma once
// "Оформлення" on the first page of the system settings dialog: the name of the interface
// style of the working copy ("Системне" for none), "+" (Insert, or a double click on the name)
// loading a style file, which must hold a style this client knows, and "×" (Delete) going back
// to the system's own.
#include <QObject>

class QEvent;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace platform {
class InterfaceStyle;
}

class TInterfaceStyleRow : public QObject {
    Q_OBJECT
public:
    // The row goes under the page's rows; it shows and changes style, its messages stand over dialog.
    TInterfaceStyleRow(QWidget* dialog, QWidget* page, platform::InterfaceStyle& style);

    void Show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void select();

    QWidget* dialog_;
    platform::InterfaceStyle& style_;
    QLineEdit* edit_ = nullptr;
    QToolButton* add_ = nullptr;
    QToolButton* remove_ = nullptr;
};
