#pragma once
// Answers the modal windows that code under test opens: every message box that comes up is
// recorded with its text and closed through the button with the given caption.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

class ModalAnswerer {
public:
    // button: the caption of the button to press ("ОК", "Так", "Ні", "Скасувати").
    explicit ModalAnswerer(QString button = QStringLiteral("ОК")) : button_(std::move(button))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(5);
    }

    void SetButton(const QString& button) { button_ = button; }
    const QStringList& Texts() const { return texts_; }
    const QStringList& Captions() const { return captions_; }
    const QList<QMessageBox::Icon>& Icons() const { return icons_; }

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        texts_ << box->text();
        captions_ << box->windowTitle();
        icons_ << box->icon();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == button_) {
                b->click();
                return;
            }
        }
        box->reject();
    }

    QString button_;
    QTimer timer_;
    QStringList texts_;
    QStringList captions_;
    QList<QMessageBox::Icon> icons_;
};
