#pragma once
// The analysis window made over the analysed grid, as its parameters dialog leaves it grouped by
// one column (of the analysed grid) and counting the rows: per group, the values of a field in the
// group's rows as the lower panel shows them, and in brackets the records count the clerk asks for
// over those rows. Filled when the clerk runs the analysis; the groups sorted. The window's
// launcher is given back when the watch ends.
#include "framework/analysis/AggregateParamsForm.h"
#include "framework/analysis/AggregatePreviewForm.h"
#include "framework/forms/DBExtActions.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/IBQuery.h"
#include "shell/Reportdialoglaunchers.h"
#include "support/DialogScript.h"
#include "support/ModalAnswerer.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class AnalysisGroups {
public:
    AnalysisGroups(const QString& column, const char* field)
    {
        ShowAggregatePreview.Register([this, column, field](const TAggregatePreviewArgs& args) -> TDBExtForm* {
            std::unique_ptr<TAggregatePreviewForm> preview(CreateDBExtForm<TAggregatePreviewForm>(args));
            TDBExtGridColumn* grouping = FindExtColumn(args.Grid, column);
            preview->GroupingColumns = {grouping};
            auto count = std::make_unique<TAggregatingColumn>();
            count->Column = grouping;
            count->Caption = grouping->Title.Caption;
            preview->AggregatingColumns.push_back(std::move(count));
            DialogScript<TAggregateParamsForm> accept([](TAggregateParamsForm* d) { d->acCommit->trigger(); });
            EXPECT_EQ(preview->EditParams(), 1);
            preview->show();
            preview->SetOriginalDataVisible(true);
            TIBQuery* groups = preview->AggregatesQuery();
            for (groups->First(); !groups->Eof(); groups->Next()) {
                preview->ScrollTimerTimer();
                QStringList rows;
                TIBQuery* original = preview->OriginalRowsQuery();
                for (original->First(); !original->Eof(); original->Next())
                    rows << original->FieldByName(QString::fromLatin1(field)).AsString();
                rows.sort();
                // The count asked over the rows (the message it shows takes the window's focus away).
                preview->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(preview.get()));
                preview->OriginalDataGrid->setFocus();
                EXPECT_TRUE(preview->OriginalDataGrid->hasFocus());
                ModalAnswerer answers;
                preview->acRecordsCount->Execute();
                const QString counted = answers.Texts().value(0).section(QStringLiteral(": "), 1);
                groups_.push_back((rows.join(QStringLiteral(", ")) + QStringLiteral(" (") + counted + u')').toStdString());
            }
            std::sort(groups_.begin(), groups_.end());
            return nullptr;
        });
    }
    ~AnalysisGroups() { ShowAggregatePreview.Register({}); }
    AnalysisGroups(const AnalysisGroups&) = delete;
    AnalysisGroups& operator=(const AnalysisGroups&) = delete;

    const std::vector<std::string>& Groups() const { return groups_; }

    // The main window's analysis command with its key, over the window's focused grid.
    static void OfferCommand(QWidget* window)
    {
        auto* command = new TDBGDataAggregateAction(window);
        command->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+A")));
        window->addAction(command);
        TDBFCustomAction::UpdateAll();
    }

private:
    std::vector<std::string> groups_;
};
