#pragma once
// The fixture of the multi-value selectors' boxes: a filter form holding one box with its title
// and a field after it; the box's changes are counted, each told by the box itself.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

template <class Box> class SelectorBoxTest : public ::testing::Test {
protected:
    void BuildForm(const QString& boxTitle)
    {
        form = std::make_unique<QWidget>();
        form->setWindowTitle(QStringLiteral("Розширений фільтр"));
        auto* layout = new QVBoxLayout(form.get());
        box = new Box(form.get());
        box->setTitle(boxTitle);
        layout->addWidget(box);
        after = new QLineEdit(form.get());
        layout->addWidget(after);
        box->OnChange = [this](QObject* sender) {
            EXPECT_EQ(sender, box);
            ++changes;
        };
    }
    void TearDown() override
    {
        form.reset();
        ProcessReleases();
    }
    // The windows closed meanwhile are freed.
    static void ProcessReleases() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::unique_ptr<QWidget> form;
    Box* box = nullptr;
    QLineEdit* after = nullptr;
    int changes = 0;
};
