#pragma once
// An export window over a database of its own (the windows read in transactions of their own):
// opening and closing it, its journals stored under its key, the columns shown, its rows and their
// count, its main buttons, and the database errors it reports.
#include "framework/analysis/AggregatePreviewArgs.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/DBExtCellParamsEditor.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "properties/AddPropertyColumnParamsEditForm.h"
#include "shell/ApplicationSettings.h"
#include "shell/Reportdialoglaunchers.h"
#include "support/AddPropertyTestData.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/RegisterWindowFixture.h"
#include "support/TypedText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

template <class Form> class ExportWindowTest : public registertest::RegisterWindowFixture<Form> {
protected:
    using Base = registertest::RegisterWindowFixture<Form>;
    using Base::collected_;
    using Base::database_;
    using Base::errors_;
    using Base::form_;
    using Base::open;
    using Base::write;

    explicit ExportWindowTest(QString key)
        : key_(std::move(key))
    {
    }
    // The export windows delete nothing: the user's delete confirmation stays as it is.
    void SetUp() override
    {
        this->connect();
        collected_.Collect(errors_);
    }
    void TearDown() override
    {
        ShowAggregatePreview.Register({});
        Base::TearDown();
    }

    int insert(const QString& sql, const QVariantList& values) { return this->scalar(sql, values); }
    int journal(const QString& code, int type = 0)
    {
        return insert(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                     "REG_JOURNAL_TYPE) VALUES (:C, :N, :T) RETURNING REG_JOURNAL_ID"),
                      {code, QStringLiteral("Журнал ") + code, type});
    }
    QString windowPath() const { return GetApplicationSettings().GetWindowSettingsPath(key_, false); }
    void storeJournals(const QString& list)
    {
        auto store = CreateRegistryController(nullptr, false);
        ASSERT_TRUE(store->OpenKey(windowPath(), true));
        store->WriteString(QStringLiteral("LastJournals"), list);
    }
    void close()
    {
        form_->close();
        delete form_.data();
        formtest::ProcessReleases();
    }
    // Shows exactly the named columns.
    void showColumns(const QStringList& fields)
    {
        TDBExtGridColumns& columns = form_->ExportGrid->Columns();
        for (int i = 0; i < columns.Count(); ++i)
            columns[i]->SetVisible(fields.contains(columns[i]->FieldName));
    }
    int rows()
    {
        TIBQuery* q = form_->ListQuery->Query();
        if (!q->Active())
            return -1;
        q->FetchAll();
        return q->RecordCount();
    }
    QString count()
    {
        TDBFRecordsCount action(form_.data());
        form_->DoLocalReportAction(TDBActionClass(typeid(TDBFRecordsCount)), &action);
        return action.MessageText();
    }

    // Binds the spare column as the clerk does: its parameters dialog, "Додатково", the kind of
    // object chosen by its caption and the property found by its typed name; the kinds the
    // dialog offered.
    QStringList bindPropertyColumn(const QString& field, const QString& objectCaption, const QString& propertyName)
    {
        QStringList offered;
        DialogScript<TAddPropertyColumnParamsEditForm> properties([&](TAddPropertyColumnParamsEditForm* dialog) {
            for (int i = 0; i < dialog->ObjectBox->count(); ++i)
                offered << dialog->ObjectBox->itemText(i);
            // The keys go to the dialog once it has become the active window.
            EXPECT_TRUE(testsupport::ActivateWindowOf(dialog));
            const int kind = dialog->ObjectBox->findText(objectCaption);
            if (kind >= 0 && dialog->ObjectBox->isVisible()) {
                dialog->ObjectBox->setFocus();
                for (int step = 0; step < 6 && dialog->ObjectBox->currentIndex() != kind; ++step)
                    QTest::keyClick(QApplication::focusWidget(),
                                    dialog->ObjectBox->currentIndex() < kind ? Qt::Key_Down : Qt::Key_Up);
            }
            dialog->PropertyNameEdit->setFocus();
            EXPECT_EQ(QApplication::focusWidget(), dialog->PropertyNameEdit);
            // The name's letters are no ASCII keys: each comes as the text of a key press.
            for (const QChar ch : propertyName) {
                QKeyEvent press(QEvent::KeyPress, ch == u' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier,
                                QString(ch));
                QApplication::sendEvent(QApplication::focusWidget(), &press);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            dialog->OkButton->click();
        });
        DialogScript<TCellParamsForm> cell([](TCellParamsForm* dialog) {
            dialog->AddParamsButton->click();
            dialog->CommitButton->click();
        });
        RunCellParams(form_->ExportGrid, form_->ListQuery->Query(), form_->ExportGrid->FindColumn(field));
        EXPECT_EQ(properties.Count, 1);
        return offered;
    }

    // A text property of the journal's records of the object type (new, named by the journal),
    // with a value for the first record; the window opened on the journal with its spare column
    // AP1 bound to it through the dialogs, the kind of object chosen by its caption. The kinds
    // the dialog offered.
    QStringList openWithPropertyColumn(int journal, int objectType, int first, const QString& objectCaption)
    {
        const QString name = QStringLiteral("Справа %1").arg(journal);
        this->write([&](TIBTransaction& tr) {
            const int link = proptest::BindTextProperty(tr, journal, objectType, QStringLiteral("СП%1").arg(journal), name);
            proptest::StoreTextValue(tr, link, objectType, first, QStringLiteral("12/3"));
        });
        storeJournals(QString::number(journal));
        open();
        form_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
        const QStringList offered = bindPropertyColumn(QStringLiteral("AP1"), objectCaption, name);
        const TDBExtGridColumn* column = form_->ExportGrid->FindColumn(QStringLiteral("AP1"));
        EXPECT_EQ(column->DynProps.value(QStringLiteral("ObjectType")).toInt(), objectType);
        EXPECT_EQ(column->Title.Caption, name);
        return offered;
    }

    // The rows of the grid showing the two columns alone: the value of each by the number in the
    // first.
    QMap<int, QString> exportedValues(const QString& numberField, const QString& valueField)
    {
        showColumns({numberField, valueField});
        form_->RefreshRecords(Variant(), nullptr, true);
        QMap<int, QString> values;
        TIBQuery* q = form_->ListQuery->Query();
        if (!q->Active())
            return values;
        for (q->First(); !q->Eof(); q->Next())
            values.insert(q->FieldByName(numberField).AsInteger(), q->FieldByName(valueField).AsString());
        return values;
    }

    // Hiding the main buttons hides the three and makes the window lower; showing them gives the
    // height back.
    void expectMainButtonsHideAndShow()
    {
        storeJournals(QString());
        open();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
        form_->SetShowMainButtons(true);
        const int tall = form_->height();
        form_->SetShowMainButtons(false);
        for (QPushButton* b : {form_->ExportButton, form_->AggregateButton, form_->CloseButton})
            EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
        EXPECT_LT(form_->height(), tall);
        form_->SetShowMainButtons(true);
        for (QPushButton* b : {form_->ExportButton, form_->AggregateButton, form_->CloseButton})
            EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
        EXPECT_EQ(form_->height(), tall);
    }

    QString key_;
};
