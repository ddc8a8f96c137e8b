#pragma once
// The database of the selection windows' tests: the shared schema database with a small set of
// Ukrainian handbook records (question categories and questions, officials, document types,
// declarant categories, statistical report templates), committed once per test program, and a
// connection whose application user has full rights. Each test works on groups and journals of
// its own, so what one test commits never shows in another.
#include "support/FieldTexts.h"
#include "support/SchemaTestDatabase.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace selectortest {

inline void ProcessReleases() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Question categories below the root 5 and their questions; officials of the root 1.
enum : int {
    catSocial = 500,   // "Соціальний захист"
    catHousing = 501,  // "Житлово-комунальне господарство"
    catEducation = 502, // "Освіта", not in use
    catPensions = 503, // "Пенсії", below catSocial
};

class SelectorDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        path_ = dbtest::SharedSchemaDatabase();
        auto database = dbtest::Connect(path_);
        auto tr = dbtest::StartTransaction(*database);
        // The handbooks are written by an application user only.
        dbtest::SignInAs(*tr, 1);
        if (dbtest::Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM CATEGORIES WHERE CATEGORY_ID=500")).toInt() == 0) {
            for (const char* sql : kData)
                dbtest::Scalar(*tr, QString::fromUtf8(sql));
        }
        tr->Commit();
    }

    void SetUp() override
    {
        database = dbtest::Connect(path_);
        auto tr = dbtest::StartTransaction(*database);
        dbtest::SignInAs(*tr, 1, true);
        tr->Commit();
    }
    void TearDown() override { ProcessReleases(); }

    // A statement committed on a transaction of its own; answers its first value.
    QVariant run(const QString& sql, const QVariantList& values = {})
    {
        auto tr = dbtest::StartTransaction(*database);
        const QVariant result = dbtest::Scalar(*tr, sql, values);
        tr->Commit();
        return result;
    }
    int count(const QString& sql, const QVariantList& values = {}) { return run(sql, values).toInt(); }

    // A new group of the data kind; answers its id.
    int newGroup(int dataKind, const QString& name = QStringLiteral("Група для аналізу"))
    {
        return run(QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUPS (DATA_GROUP_NAME, GROUPING_SESSION) "
                                  "VALUES (:NAME, :KIND) RETURNING DATA_GROUP_ID"),
                   {name, dataKind})
            .toInt();
    }
    // A fresh journal of the test's own; answers its id.
    int newJournalId()
    {
        static int next = 7000;
        const int id = ++next;
        run(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                           "REG_JOURNAL_TYPE) VALUES (:ID, :CODE, :NAME, 1)"),
            {id, QStringLiteral("J%1").arg(id), QStringLiteral("Журнал %1").arg(id)});
        return id;
    }

    // The texts of a grid's column, in the rows' order.
    static QStringList column(TDBExtGrid* grid, const QString& field) { return testsupport::FieldTexts(grid->DataSet(), field); }
    // Selects the rows whose field has one of the texts.
    static void choose(TDBExtGrid* grid, const QString& field, const QStringList& texts)
    {
        while (grid->model()->canFetchMore({}))
            grid->model()->fetchMore({});
        grid->clearSelection();
        const QStringList all = column(grid, field);
        for (int row = 0; row < all.size(); ++row)
            if (texts.contains(all[row]))
                grid->selectionModel()->select(grid->model()->index(row, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    std::unique_ptr<TIBDatabase> database;

private:
    static inline QString path_;
    static constexpr const char* kData[] = {
        "INSERT INTO CATEGORIES (CATEGORY_ID, CATEGORY_NAME, PARENT_CATEGORY_ID, SORT_ORDER) VALUES (500, 'Соціальний захист', 5, 1)",
        "INSERT INTO CATEGORIES (CATEGORY_ID, CATEGORY_NAME, PARENT_CATEGORY_ID, SORT_ORDER) VALUES (501, 'Житлово-комунальне господарство', 5, 2)",
        "INSERT INTO CATEGORIES (CATEGORY_ID, CATEGORY_NAME, PARENT_CATEGORY_ID, SORT_ORDER, DONT_USE) VALUES (502, 'Освіта', 5, 3, 1)",
        "INSERT INTO CATEGORIES (CATEGORY_ID, CATEGORY_NAME, PARENT_CATEGORY_ID, SORT_ORDER) VALUES (503, 'Пенсії', 500, 1)",
        "INSERT INTO QUESTIONS (QUESTION_ID, CATEGORY_ID, QUESTION_CODE, QUESTION_CONTENT) VALUES (1, 500, '01.01', 'Призначення державної соціальної допомоги')",
        "INSERT INTO QUESTIONS (QUESTION_ID, CATEGORY_ID, QUESTION_CODE, QUESTION_CONTENT) VALUES (2, 500, '01.02', 'Житлові субсидії')",
        "INSERT INTO QUESTIONS (QUESTION_ID, CATEGORY_ID, QUESTION_CODE, QUESTION_CONTENT) VALUES (3, 501, '02.01', 'Ремонт покрівлі багатоквартирного будинку')",
        "INSERT INTO QUESTIONS (QUESTION_ID, CATEGORY_ID, QUESTION_CODE, QUESTION_CONTENT, USED_STOP_DATE) VALUES (4, 501, '02.02', 'Опалення у позаопалювальний період', DATE '2020-01-01')",
        "INSERT INTO QUESTIONS (QUESTION_ID, CATEGORY_ID, QUESTION_CODE, QUESTION_CONTENT) VALUES (5, 503, '01.03.01', 'Перерахунок пенсії')",
        "INSERT INTO QUESTIONS (QUESTION_ID, CATEGORY_ID, QUESTION_CODE, QUESTION_CONTENT) VALUES (6, 502, '03.01', 'Зарахування до школи')",
        "INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, CATEGORY_ID, CITIZEN_PICKUP_CODE, LASTNAME) VALUES (1, 1, '001', 'Коваленко Петро Іванович')",
        "INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, CATEGORY_ID, CITIZEN_PICKUP_CODE, LASTNAME) VALUES (2, 1, '002', 'Шевченко Олена Миколаївна')",
        "INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, CATEGORY_ID, CITIZEN_PICKUP_CODE, LASTNAME) VALUES (3, 1, '003', 'Бондаренко Андрій Васильович')",
        "INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, CATEGORY_ID, CITIZEN_PICKUP_CODE, LASTNAME, USED_STOP_DATE) VALUES (4, 1, '004', 'Мельник Ірина Петрівна', DATE '2021-06-30')",
        "INSERT INTO DOCUMENT_TYPES (DOC_TYPE_ID, CATEGORY_ID, DOC_TYPE_CODE, DOC_TYPE_NAME) VALUES (1, 7, 'Л', 'Лист')",
        "INSERT INTO DOCUMENT_TYPES (DOC_TYPE_ID, CATEGORY_ID, DOC_TYPE_CODE, DOC_TYPE_NAME) VALUES (2, 7, 'З', 'Заява')",
        "INSERT INTO DOCUMENT_TYPES (DOC_TYPE_ID, CATEGORY_ID, DOC_TYPE_CODE, DOC_TYPE_NAME) VALUES (3, 7, 'С', 'Скарга')",
        "INSERT INTO DOCUMENT_TYPES (DOC_TYPE_ID, CATEGORY_ID, DOC_TYPE_CODE, DOC_TYPE_NAME, USED_STOP_DATE) VALUES (4, 7, 'Т', 'Телеграма', DATE '2019-12-31')",
        "INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_ID, DECLARANT_CATEGORY_CODE, CATEGORY_FULL_NAME) VALUES (1, '01', 'Пенсіонери')",
        "INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_ID, DECLARANT_CATEGORY_CODE, CATEGORY_FULL_NAME) VALUES (2, '02', 'Ветерани війни')",
        "INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_ID, DECLARANT_CATEGORY_CODE, CATEGORY_FULL_NAME) VALUES (3, '03', 'Багатодітні сім’ї')",
        "INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_ID, DECLARANT_CATEGORY_CODE, CATEGORY_FULL_NAME, USED_STOP_DATE) VALUES (4, '04', 'Учасники ліквідації наслідків аварії', DATE '2018-01-01')",
        "INSERT INTO REPORTS (REPORT_ID, REPORT_SYS_CODE, REPORT_NAME, REPORT_TYPE, REG_JOURNAL_TYPE) VALUES (901, 'STAT_APPEALS', 'Звіт про звернення громадян', 0, 1)",
        "INSERT INTO REPORTS (REPORT_ID, REPORT_SYS_CODE, REPORT_NAME, REPORT_TYPE, REG_JOURNAL_TYPE) VALUES (902, 'STAT_INCOMING', 'Звіт про вхідні документи', 0, 2)",
        "INSERT INTO REPORTS (REPORT_ID, REPORT_SYS_CODE, REPORT_NAME, REPORT_TYPE, REG_JOURNAL_TYPE) VALUES (903, 'STAT_ALL', 'Зведений звіт за всіма журналами', 0, 15)",
        "INSERT INTO REPORTS (REPORT_ID, REPORT_SYS_CODE, REPORT_NAME, REPORT_TYPE, REG_JOURNAL_TYPE) VALUES (904, 'CARD_APPEAL', 'Картка звернення', 1, 15)",
    };
};

} // namespace selectortest
