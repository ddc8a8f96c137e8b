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
    // The text under each box's own text (empty when it has none).
    const QStringList& Details() const { return details_; }
    // Each box's icon, and the caption of its default button (empty when it has none).
    const QList<QMessageBox::Icon>& Icons() const { return icons_; }
    const QStringList& Defaults() const { return defaults_; }

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        texts_ << box->text();
        captions_ << box->windowTitle();
        details_ << box->informativeText();
        icons_ << box->icon();
        defaults_ << (box->defaultButton() ? box->defaultButton()->text() : QString());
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
    QStringList details_;
    QList<QMessageBox::Icon> icons_;
    QStringList defaults_;
};
