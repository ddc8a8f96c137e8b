#pragma once
// The export statements on a database with the schema, signed in with full rights: the links of
// tasks to a record of the export, the rows a grid's statement selects in the journal, and the
// run of every column with every extended-filter value the test names.
#include "ExportQueryFixture.h"

#include "support/TaskTestData.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace exporttest {

// Every value of the tasks' part of an extended selection, the texts with the quote in them and
// the terms a month from the day.
inline void SetEveryTasksValue(TExtTasksFilter& t, const QString& quoted, double day)
{
    t.AggregationLevel = 2;
    t.TaskStages = 5;
    t.TaskContents.Selection = quoted;
    t.TaskExpired = 1;
    t.TaskDocuments = 2;
    t.TaskManagers.Selection = QStringLiteral("1");
    t.ExecutiveTypes = 1;
    t.TaskCurators.Selection = QStringLiteral("1");
    t.TaskExecutives.Selection = QStringLiteral("1");
    t.TaskTerm.StartTerm = day;
    t.TaskTerm.StopTerm = day + 30;
    t.TaskExecute.StartTerm = day;
    t.TaskExecute.StopTerm = day + 30;
}

template <class Grid> class ExportDatabaseTest : public tasktest::TaskSchemaTest {
protected:
    void SetUp() override
    {
        TaskSchemaTest::SetUp();
        dbtest::SignInAs(*tr_, 1, true);
    }

    // A grid's columns shown and the rows its statement selects, its count statement counting
    // as many.
    struct RowLevel {
        const char* what;
        QStringList shown;
        int rows;
    };
    void expectRowLevels(std::initializer_list<RowLevel> cases)
    {
        for (const RowLevel& c : cases) {
            SCOPED_TRACE(c.what);
            Grid g;
            g.Show(c.shown);
            EXPECT_EQ(rows(g), c.rows);
            EXPECT_EQ(rows(g, true), c.rows) << "the count";
        }
    }

    // Links the task to the record (parentField of LINKS) by the link type.
    void Link(int linkType, const char* parentField, int parent, int task)
    {
        dbtest::Scalar(*tr_,
                       QStringLiteral("INSERT INTO LINKS (LINK_TYPE, ") + QString::fromLatin1(parentField) +
                           QStringLiteral(", CHILD_TASK_ID) VALUES (:L, :P, :T)"),
                       {linkType, parent, task});
    }
    // A task with two executives' parts (the executive of the fixture and a second department)
    // linked to the record.
    void LinkTaskOfTwoParts(int linkType, const char* parentField, int parent)
    {
        const int task = tasktest::AddTask(*tr_, journal_, official_);
        tasktest::AddPart(*tr_, task, executive_);
        tasktest::AddPart(*tr_, task, tasktest::AddExecutive(*tr_, QStringLiteral("Другий відділ")));
        Link(linkType, parentField, parent, task);
    }

    // Binds the additional-property columns AP1, AP2 … to the objects in that order (1 appeal,
    // 2 question, 3 incoming document, 6 task), the last one's code with a quote in it.
    static void BindProperties(Grid& g, std::initializer_list<int> objectTypes)
    {
        int n = 0;
        for (int objectType : objectTypes)
            g.grid.FindColumn(QStringLiteral("AP%1").arg(++n))->DynProps.insert(QStringLiteral("ObjectType"), objectType);
        g.grid.FindColumn(QStringLiteral("AP%1").arg(n))->DynProps.insert(QStringLiteral("Code"), QStringLiteral("К'од"));
    }

    int rows(Grid& g, bool count = false) { return g.Rows(database_.get(), tr_.get(), journal_, count); }

    // Each of the three sets of columns with each extended-filter value prepares and runs; prepare
    // gives the grid the parameters and periods of the case.
    template <class Part, std::size_t N, std::size_t M>
    void ExpectEveryColumnAndFilterValueRuns(const rz::exportdata::TExportColumnDef (&catalogue)[N],
                                              const char* numberField, const std::function<void(Grid&)>& prepare,
                                              const std::function<void(Part&)> (&filters)[M])
    {
        for (int shownAll = 0; shownAll < 3; ++shownAll) {
            for (const auto& setup : filters) {
                Grid g;
                g.ShowSet(shownAll, catalogue, numberField);
                prepare(g);
                setup(g.filter.ExtendedFilter);
                EXPECT_NO_THROW(rows(g)) << g.Query(QString::number(journal_))
                                               .BuildQueryText(g.grid.GetQueryFields(), true, true, false, QString())
                                               .toStdString();
            }
        }
    }
};

} // namespace exporttest
