#pragma once
// The fixture the registers of outgoing and of dispositive documents share beyond every document
// register's: the documents of the printouts, the checks of the choice of additional journals,
// of the document information refused for documents of two journals and of the originals of the current document. Each
// register's tests name their own journals, documents and texts.
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/MultiDataSelectorForm.h"
#include "lookups/PersonalizedLookUps.h"
#include "reports/engine/DocumentRegisterPrinter.h"
#include "shell/Asr.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "framework/grid/DBExtCellParamsEditor.h"
#include "framework/grid/DBExtColumnsManager.h"
#include "framework/grid/DBExtGridActions.h"
#include "properties/AddPropertyColumnParamsEditForm.h"
#include "support/AddPropertyTestData.h"
#include "support/DialogScript.h"
#include "support/DocumentRegisterFixture.h"
#include "support/FormTestSupport.h"
#include "support/GridDataDoubles.h"
#include "support/ModalAnswerer.h"
#include "support/OpenedByCode.h"
#include "support/TypedText.h"
#include "support/Screenshots.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>

namespace registertest {

template <class Form, class Data> class SignedRegisterTest : public DocumentRegisterTest<Form, Data> {
protected:
    using DocumentRegisterTest<Form, Data>::DocumentRegisterTest;

    // The register's windows (its own and its extended selection's) registered with the
    // dispatcher, and taken back.
    virtual void registerWindows() = 0;
    virtual void unregisterWindows() = 0;

    // The register opened over the journal with its windows registered, shown and exposed.
    void showWithItsWindows(int journal)
    {
        this->storeJournals(journal, QString::number(journal));
        registerWindows();
        this->open();
        this->form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(this->form_.data()));
    }

    // The documents list's menu as its items read, "-" for a separator, a submenu as its title
    // with its hint and its items in brackets.
    QStringList documentsMenuItems() const
    {
        const std::function<QStringList(const QMenu*)> items = [&items](const QMenu* menu) {
            QStringList out;
            for (const QAction* a : menu->actions()) {
                if (a->isSeparator())
                    out << QStringLiteral("-");
                else if (a->menu())
                    out << a->text() + QStringLiteral(" (") + a->statusTip() + QStringLiteral(": ") +
                               items(a->menu()).join(u',') + u')';
                else
                    out << a->text();
            }
            return out;
        };
        return items(this->form_->DocumentsListPopupMenu);
    }

    // While shown, the window gives way only as far as the documents keep their minimum height
    // beside the details and the signatures their minimum width beside the mailing list; so do
    // the details and the mailing list grow. The smallest window, never below least (design
    // pixels), still passes those rules.
    void checkResizeKeepsTheDocumentsAndTheSignaturesAtTheirMinimum(QSize least)
    {
        auto& form = this->form_;
        const int j = this->journal(QStringLiteral("РР"));
        this->document(j, 1);
        this->storeJournals(j, QString::number(j));
        this->open();
        EXPECT_TRUE(form->FormCanResize(10, 10)); // hidden: any size
        form->resize(1000, 700);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
        form->SetDetailsVisible(true);
        QApplication::processEvents();
        form->UpdateSizeLimits();
        const int room = form->DocumentsPanel->height() - form->DocumentsPanel->minimumHeight();
        ASSERT_GT(room, 0);
        EXPECT_TRUE(form->FormCanResize(form->width(), form->height() - room));
        EXPECT_FALSE(form->FormCanResize(form->width(), form->height() - room - 1));
        EXPECT_TRUE(form->FormCanResize(form->width() + 50, form->height() + 50));
        EXPECT_TRUE(form->DetailPanelCanResize(form->DetailPanel->height() + room));
        EXPECT_FALSE(form->DetailPanelCanResize(form->DetailPanel->height() + room + 1));
        const int widthRoom = form->SignaturesPanel->width() - form->SignaturesPanel->minimumWidth();
        ASSERT_GT(widthRoom, 0);
        EXPECT_TRUE(form->FormCanResize(form->width() - widthRoom, form->height()));
        EXPECT_FALSE(form->FormCanResize(form->width() - widthRoom - 1, form->height()));
        EXPECT_TRUE(form->MailingListPanelCanResize(form->MailingListPanel->width() + widthRoom));
        EXPECT_FALSE(form->MailingListPanelCanResize(form->MailingListPanel->width() + widthRoom + 1));
        EXPECT_EQ(form->minimumHeight(), std::max(form->ScaleValue(least.height()), form->height() - room));
        EXPECT_EQ(form->minimumWidth(), std::max(form->ScaleValue(least.width()), form->width() - widthRoom));
        EXPECT_TRUE(form->FormCanResize(form->minimumWidth(), form->minimumHeight()));
        // Shrunk as far as it goes, the window keeps its least size.
        form->resize(1, 1);
        QApplication::processEvents();
        EXPECT_GE(form->width(), form->ScaleValue(least.width()));
        EXPECT_GE(form->height(), form->ScaleValue(least.height()));
    }

    // A database error of the document information while it checks the chosen documents' journals
    // and while it reads them is told with the code of that step (in hex).
    void checkInfoReadErrorsNameTheirStep(
        const std::function<std::unique_ptr<TDocumentRegisterPrinter>(TRegisterPrintContext)>& printer,
        const QString& journalsCode, const QString& pagesCode)
    {
        const int j = this->journal(QStringLiteral("ПЗ"));
        const QString two = QStringLiteral("%1,%2").arg(this->document(j, 1)).arg(this->document(j, 2));
        this->storeJournals(j, QString::number(j));
        this->open();
        const TRegisterPrintContext context = FormPrintContext(this->form_.data(), this->form_->ServiceQuery, nullptr);
        struct Case {
            const char* name;
            bool countFails;   // the journals' count fails, else the reading of the documents
            QString ids;
            QString code;
        } cases[] = {{"the journals of two documents", true, two, journalsCode},
                     {"the documents read", false, two.section(u',', 0, 0), pagesCode}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            TRegisterPrintContext broken = context;
            broken.BuildQueryText = [&c, built = context.BuildQueryText](const QString& fields, bool order, int kind,
                                                                         bool filters, bool joins, const QString& extra) {
                return fields.startsWith(QStringLiteral("COUNT(")) == c.countFails
                           ? QStringLiteral("SELECT NOTHING FROM NOWHERE")
                           : built(fields, order, kind, filters, joins, extra);
            };
            this->errors_.clear();
            EXPECT_FALSE(printer(broken)->PrintDocumentInfo(this->form_.data(), TDBActionClass(typeid(TDBFPrintPreview)),
                                                            c.ids));
            ASSERT_EQ(this->errors_.size(), 1);
            EXPECT_TRUE(this->errors_[0].startsWith(c.code + u' ')) << this->errors_[0].toStdString();
        }
        this->errors_.clear();
    }

    // The handbook lookups of the quick filter's edits look within the user's rights under these
    // masks (-1: unrestricted).
    void checkQuickFilterLookUpsMasks(std::initializer_list<std::pair<TLookUpEdit*, std::int32_t>> edits)
    {
        for (const auto& [edit, mask] : edits) {
            SCOPED_TRACE(edit->objectName().toStdString());
            std::unique_ptr<TDirectoryLookUp> lookUp;
            edit->OnSelectData(edit, lookUp);
            const auto* access = dynamic_cast<const TLookUpAccess*>(lookUp.get());
            ASSERT_NE(access, nullptr);
            EXPECT_EQ(access->AccessMask, mask);
        }
    }

    // The document dated today.
    void datedToday(int doc)
    {
        this->write([&](TIBTransaction& tr) {
            const QString& p = this->tables_.Prefix;
            dbtest::Scalar(tr, QStringLiteral("UPDATE %1_DOCUMENTS SET %1_DOC_DATE=CURRENT_DATE WHERE %1_DOC_ID=:D").arg(p),
                           {doc});
        });
    }

    // The documents of the printouts: the first two in the journal of this code, the second dated
    // today, the third in another journal; the register is to show both journals.
    struct PrintedDocuments {
        int first, second, foreign;
    };
    PrintedDocuments printedDocuments(const QString& code, const QString& firstContent, const QString& secondContent)
    {
        const int j = this->journal(code);
        const int other = this->journal(QStringLiteral("ІН"));
        const PrintedDocuments documents{this->document(j, 1, firstContent), this->document(j, 2, secondContent),
                                         this->document(other, 3, QStringLiteral("Чужий журнал"))};
        datedToday(documents.second);
        this->storeJournals(j, QStringLiteral("%1,%2").arg(j).arg(other));
        return documents;
    }

    // The export and the analysis of the documents list, offered or not.
    void expectDataCommands(bool offered)
    {
        this->form_->acDataExport->UpdateTarget(this->form_->DocumentsGrid);
        this->form_->acDataAggregate->UpdateTarget(this->form_->DocumentsGrid);
        EXPECT_EQ(this->form_->acDataExport->isEnabled(), offered);
        EXPECT_EQ(this->form_->acDataAggregate->isEnabled(), offered);
    }

    // A database error of the analysis goes to the error handling under the window's code.
    void checkAnalysisErrorShown(testsupport::GridDataDoubles& doubles, const QString& code)
    {
        doubles.Fail = true;
        this->form_->DocumentsGrid->OnDataAggregate(this->form_->DocumentsGrid);
        ASSERT_EQ(this->errors_.size(), 1);
        EXPECT_TRUE(this->errors_[0].startsWith(code + u' ')) << this->errors_[0].toStdString();
    }

    // The shown register with its details, then its extended selection dialog once ticked, saved
    // as pictures.
    template <class Dialog>
    void savePictures(const QString& registerPicture, const QString& dialogPicture, std::function<void(Dialog*)> tick)
    {
        this->form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(this->form_.data()));
        this->form_->activateWindow();
        this->form_->RefreshRecords(Variant(), nullptr, true);
        this->form_->acDetailsView->trigger();
        QTest::qWait(300);
        EXPECT_TRUE(this->form_->grab().save(screenshot::Target(registerPicture)));
        registerWindows();
        DialogScript<Dialog> script([&](Dialog* d) {
            tick(d);
            QTest::qWait(200);
            EXPECT_TRUE(d->grab().save(screenshot::Target(dialogPicture)));
            d->acCancel->trigger();
        });
        this->form_->ShowExtendedFilter();
        EXPECT_EQ(script.Count, 1);
        unregisterWindows();
    }

    // A remembered current journal (second) no longer in the remembered list (first alone) gives
    // way to the first listed one, which the caption names.
    void checkUnlistedCurrentJournalGivesWay(int first, int second, const QString& caption)
    {
        this->storeJournals(second, QString::number(first));
        this->open();
        EXPECT_EQ(this->form_->CurrentJournal.Key.ToInt(), first);
        EXPECT_EQ(this->form_->LastJournals, QString::number(first));
        EXPECT_EQ(this->form_->windowTitle(), caption);
    }

    // The additional journals offered are the other journals of the register's type, the current
    // one (first) kept; both chosen, the list holds first and second and the caption says it.
    void checkAdditionalJournalsChosen(int first, int second, const QString& caption)
    {
        QString possible;
        DialogScript<TMultiDataSelectorForm> script([&](TMultiDataSelectorForm* d) {
            possible = d->PossibleQueryText();
            d->acMoveAllToRight->trigger();
            d->acCommit->trigger();
        });
        this->form_->DoOtherAction(TDBActionClass(typeid(TDBFAddRegJournals)), nullptr);
        EXPECT_EQ(script.Count, 1);
        EXPECT_TRUE(possible.contains(
            QStringLiteral("REG_JOURNAL_TYPE=%1 AND REG_JOURNAL_ID!=%2").arg(this->tables_.JournalType).arg(first)))
            << possible.toStdString();
        QStringList listed = this->form_->LastJournals.split(u',');
        listed.sort();
        QStringList expected{QString::number(first), QString::number(second)};
        expected.sort();
        EXPECT_EQ(listed, expected);
        EXPECT_EQ(this->form_->windowTitle(), caption);
    }

    // A remembered journal whose check fails on the server leaves the register without a journal
    // and with its bare title; no other journal is opened in its place.
    void checkAFailedJournalCheckLeavesNoJournal(const QString& title)
    {
        const int good = this->journal(QStringLiteral("Р1"));
        const int bad = this->journal(QStringLiteral("ПЛ"));
        this->document(good, 1);
        this->write([](TIBTransaction& tr) {
            dbtest::Scalar(tr, QStringLiteral(
                "ALTER VIEW REG_JOURNALS_SELECT_VIEW (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME, REG_JOURNAL_TYPE, "
                "DEPARTMENT_INFO_ID, DEP_FULL_NAME, STOP_DATE, DONT_USE) AS SELECT REG_JOURNAL_ID, REG_JOURNAL_CODE, "
                "IIF(REG_JOURNAL_CODE='ПЛ', CAST(1/0 AS VARCHAR(10)), REG_JOURNAL_NAME), REG_JOURNAL_TYPE, DEPARTMENT_INFO_ID, "
                "DEP_FULL_NAME, STOP_DATE, DONT_USE FROM REGISTRATION_JOURNALS_VIEW"), {});
        });
        this->storeJournals(bad, QString::number(bad));
        this->open();
        EXPECT_EQ(this->form_->windowTitle(), title);
        EXPECT_FALSE(this->form_->CurrentJournal.HasValue())
            << this->form_->CurrentJournal.Key.ToInt() << ", the good one is " << good;
        EXPECT_TRUE(this->form_->LastJournals.isEmpty()) << this->form_->LastJournals.toStdString();
    }

    // The information of the first document, printed and read back, holds every part; then
    // documents of two journals are refused with one message, an empty choice prints nothing, and
    // that printout stays the only one.
    void checkDocumentInformation(TDocumentRegisterPrinter& reports, const TPdfPrints& prints, int first, int foreign,
                                  std::initializer_list<const char*> parts)
    {
        {
            SCOPED_TRACE("information of one document");
            ASSERT_TRUE(reports.PrintDocumentInfo(this->form_.data(), TDBActionClass(typeid(TDBFPrint)),
                                                  QString::number(first)));
            const QString text = prints.LastText();
            for (const char* part : parts)
                EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
        }
        SCOPED_TRACE("documents of two journals are refused, an empty choice prints nothing");
        const TDBActionClass print(typeid(TDBFPrint));
        ModalAnswerer answerer;
        EXPECT_FALSE(reports.PrintDocumentInfo(this->form_.data(), print, QStringLiteral("%1,%2").arg(first).arg(foreign)));
        EXPECT_EQ(answerer.Texts().size(), 1);
        EXPECT_FALSE(reports.PrintDocumentInfo(this->form_.data(), print, QStringLiteral("x")));
        EXPECT_EQ(prints.Count, 1);
    }

    // The originals of the current document open over its row (the kind's originals, the
    // document's title in the caption, the register's date, changeable with full rights) outside
    // any transaction of the window's; a document deleted meanwhile opens nothing and ends the
    // reading; without the originals module the command is refused with its message.
    void checkOriginalsOpenOverTheCurrentDocument(int journal, int kind)
    {
        const int doc = this->document(journal, 7);
        this->storeJournals(journal, QString::number(journal));
        this->open();
        this->form_->show();
        this->form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this->form_.data()));
        ASSERT_TRUE(this->locate(doc));
        int opened = 0;
        TDocOriginalsFilter seen;
        bool ownTransaction = false;
        RegisterWindow(wcDocOriginalsList, [&](const TWindowOpenArgs& args) -> TDBExtForm* {
            if (auto* filter = dynamic_cast<TDocOriginalsFilter*>(args.OpenParams)) {
                ++opened;
                seen.DocumentKind = filter->DocumentKind;
                seen.DocumentId = filter->DocumentId;
                seen.Caption = filter->Caption;
                seen.ReadOnly = filter->ReadOnly;
                seen.ReferenceDate = filter->ReferenceDate;
                ownTransaction = args.Transaction == nullptr;
            }
            return nullptr;
        });
        this->form_->OriginalsEnabled = true;
        this->form_->acOriginalsExecute();
        ASSERT_EQ(opened, 1);
        EXPECT_EQ(seen.DocumentKind, kind);
        EXPECT_EQ(seen.DocumentId.ToInt(), doc);
        EXPECT_TRUE(seen.Caption.contains(QStringLiteral(" від ")) && seen.Caption.endsWith(QStringLiteral(" - оригінали")))
            << seen.Caption.toStdString();
        EXPECT_FALSE(seen.ReadOnly);
        EXPECT_EQ(seen.ReferenceDate, this->form_->Today);
        EXPECT_TRUE(ownTransaction);
        EXPECT_FALSE(this->workTransactionOpen());

        // The row's originals sign follows what the originals window did: an original added,
        // then every one taken away.
        FindExtColumn(this->form_->DocumentsGrid, QStringLiteral("ORIGINALS"))->SetVisible(true);
        this->form_->RefreshRecords(Variant(doc), nullptr, true);
        ASSERT_TRUE(this->locate(doc));
        for (const bool add : {true, false}) {
            SCOPED_TRACE(add ? "an original added" : "the originals taken away");
            RegisterWindow(wcDocOriginalsList, [&](const TWindowOpenArgs& args) -> TDBExtForm* {
                auto* filter = dynamic_cast<TDocOriginalsFilter*>(args.OpenParams);
                if (!filter)
                    return nullptr;
                this->write([&](TIBTransaction& tr) {
                    if (add)
                        dbtest::Scalar(tr, QStringLiteral("SELECT DOC_ORIGINAL_ID FROM ORIG$INSDOCUMENTORIGINAL(:K, NULL, :D, 'Скан', "
                                                          "(SELECT MIN(DOC_ORIGINAL_FORMAT_ID) FROM DOC_ORIGINAL_FORMATS), 7, "
                                                          "CURRENT_TIMESTAMP)"),
                                       {kind, doc});
                    else
                        dbtest::Scalar(tr, QStringLiteral("DELETE FROM DOCUMENT_ORIGINALS WHERE DOC_KIND=:K AND DATA_ID=:D"),
                                       {kind, doc});
                });
                filter->Changed = true;
                filter->OriginalsCount = add ? 1 : 0;
                return nullptr;
            });
            this->form_->acOriginalsExecute();
            ASSERT_TRUE(this->locate(doc));
            EXPECT_EQ(this->documents()->FieldByName(QStringLiteral("ORIGINALS")).IsNull(), !add);
        }

        this->deleteElsewhere(doc);
        this->form_->acOriginalsExecute();
        EXPECT_EQ(opened, 1) << "a document deleted meanwhile opens nothing";
        EXPECT_FALSE(this->workTransactionOpen());

        this->form_->OriginalsEnabled = false;
        {
            ModalAnswerer answerer;
            this->form_->acOriginalsExecute();
            EXPECT_EQ(answerer.Texts(), QStringList{QString(Asr::_msgModuleFunctionDontExists)});
        }
        RegisterWindow(wcDocOriginalsList, {});
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(this->errors_.isEmpty()) << this->errors_.join(u'\n').toStdString();
    }

    // A spare column of the documents list bound as the clerk binds it (all columns shown in the
    // column manager, then the column's title menu, its parameters, "Додатково" and the property
    // found by its typed name) shows the property of the kind's documents of that object type
    // once the list is read again, and comes back bound when the register is opened anew.
    void checkASparePropertyColumnBoundThroughItsDialogsShowsTheProperty(int objectType)
    {
        const QString name = QStringLiteral("Номер справи");
        const int j = this->journal(QStringLiteral("ДР"));
        const int doc = this->document(j, 1);
        this->write([&](TIBTransaction& tr) {
            const int link = proptest::BindTextProperty(tr, j, objectType, QStringLiteral("СП"), name);
            proptest::StoreTextValue(tr, link, objectType, doc, QStringLiteral("12/3"));
        });
        this->storeJournals(j, QString::number(j));
        this->open();
        auto& form = this->form_;
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.data()));
        TDBExtGrid* grid = form->DocumentsGrid;
        DialogScript<TColumnsManagerForm> manager([](TColumnsManagerForm* dialog) {
            dialog->MoveAllToRight();
            dialog->acCommit->trigger();
        });
        bool closedByReset = false;
        ASSERT_EQ(RunColumnsManager(form.data(), QString(), grid, 0, closedByReset), QDialog::Accepted);
        const auto apIndex = [&] {
            for (int i = 0; i < grid->Columns().Count(); ++i)
                if (grid->Columns()[i]->FieldName == QStringLiteral("AP1"))
                    return i;
            return -1;
        };
        ASSERT_GE(apIndex(), 0);

        DialogScript<TAddPropertyColumnParamsEditForm> properties([&](TAddPropertyColumnParamsEditForm* dialog) {
            EXPECT_TRUE(testsupport::ActivateWindowOf(dialog));
            EXPECT_FALSE(dialog->ObjectBox->isVisible()) << "the register admits one kind of object";
            dialog->PropertyNameEdit->setFocus();
            // The name's letters are no ASCII keys: each comes as the text of a key press.
            for (const QChar ch : name) {
                QKeyEvent press(QEvent::KeyPress, ch == u' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(QApplication::focusWidget(), &press);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            dialog->OkButton->click();
        });
        DialogScript<TCellParamsForm> cell([](TCellParamsForm* dialog) {
            EXPECT_TRUE(dialog->AddParamsButton->isVisible() && dialog->AddParamsButton->isEnabled());
            dialog->AddParamsButton->click();
            dialog->CommitButton->click();
        });
        QMenu* menu = grid->TitleMenu();
        PrepareGridTitleMenu(grid, menu, apIndex());
        menu->actions()[8]->trigger(); // the column's parameters
        formtest::ProcessReleases();
        ASSERT_EQ(properties.Count, 1) << "the column's parameters offer its property";
        const auto shown = [&] {
            EXPECT_EQ(FindExtColumn(form->DocumentsGrid, QStringLiteral("AP1"))->Title.Caption, name);
            form->FindButton->click();
            EXPECT_TRUE(this->errors_.isEmpty()) << this->errors_.join(u'\n').toStdString();
            return this->locate(doc) ? this->documents()->FieldByName(QStringLiteral("AP1")).AsString() : QString();
        };
        EXPECT_EQ(shown(), QStringLiteral("12/3"));

        form->close();
        formtest::ProcessReleases();
        this->open();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
        EXPECT_EQ(shown(), QStringLiteral("12/3")) << "opened anew";
    }
};

} // namespace registertest
