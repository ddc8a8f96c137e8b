#pragma once

#include <QString>

#include <array>

namespace dbtest {

// The eight handbooks kept by categories store key, code and name under columns of their own;
// tests that write rows of any of them take the names from here.
struct TCategoryItemTable {
    const char* Table;
    const char* Key;
    const char* Code;
    const char* Name;
};

inline constexpr std::array<TCategoryItemTable, 8> kCategoryItemTables = {{
    {"CITIZEN_PICKUPS", "CITIZEN_PICKUP_ID", "CITIZEN_PICKUP_CODE", "LASTNAME"},
    {"EXECUTIVES", "EXECUTIVE_ID", "EXECUTIVE_CODE", "EXECUTIVE_NAME"},
    {"ACCOUNTABLE_ORGANIZATIONS", "ACCOUNTABLE_ORGANIZATION_ID", "DEP_IDENT_CODE", "ACCOUNTABLE_ORG_NAME"},
    {"ADMINISTRATIVE_UNITS", "ADMIN_UNIT_ID", "ADMIN_UNIT_CODE", "ADMIN_UNIT_NAME"},
    {"QUESTIONS", "QUESTION_ID", "QUESTION_CODE", "QUESTION_CONTENT"},
    {"HIGHER_ORGANIZATIONS", "HIGHER_ORGANIZATION_ID", "HIGHER_ORG_CODE", "HIGHER_ORG_FULL_NAME"},
    {"DOCUMENT_TYPES", "DOC_TYPE_ID", "DOC_TYPE_CODE", "DOC_TYPE_NAME"},
    {"NOMENCLATURE_OF_AFFAIRS", "NOMENCLATURE_ID", "NOMENCLATURE_CODE", "NOMENCLATURE_NAME"},
}};

inline const TCategoryItemTable& CategoryItemTable(const QString& table)
{
    for (const TCategoryItemTable& t : kCategoryItemTables)
        if (table == QLatin1String(t.Table))
            return t;
    return kCategoryItemTables[0];
}

// "INSERT INTO <table> (CATEGORY_ID, <code>, <name>[, extra])" with the values text after it.
inline QString CategoryItemInsert(const QString& table, const QString& values, const QString& extraColumns = {})
{
    const TCategoryItemTable& t = CategoryItemTable(table);
    return QStringLiteral("INSERT INTO %1 (CATEGORY_ID, %2, %3%4) VALUES (%5)")
        .arg(table, QLatin1String(t.Code), QLatin1String(t.Name),
             extraColumns.isEmpty() ? QString() : QStringLiteral(", ") + extraColumns, values);
}

} // namespace dbtest
