#pragma once
// The fixture of the category handbook editors' tests: the suite's database with a transaction
// for each test (rolled back after it) and the windows of the folder registered.
#include "handbooks/EditorSuiteDatabase.h"
#include "handbooks/categories/CategoryHandbookWindows.h"

class EditorsTestDatabase : public EditorSuiteDatabase {
protected:
    void SetUp() override
    {
        RegisterCategoryHandbookWindows();
        EditorSuiteDatabase::SetUp();
    }
    int count(const QString& sql, const QVariantList& values = {}) { return dbtest::Scalar(*tr_, sql, values).toInt(); }
};
