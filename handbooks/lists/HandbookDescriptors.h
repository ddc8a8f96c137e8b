#pragma once
// The table of the twenty list handbooks: for each window code its base table, view, key,
// name and state columns, the questions asked before deleting and duplicating, and its settings
// key. Built once at start-up and read-only afterwards; the window finds its row by its code.
#include "platform/ResourceString.h"

#include <QString>

#include <array>
#include <cstdint>

struct THandbookDescriptor {
    std::int32_t WindowCode = 0;
    QString AccessCode;           // the logical object of the access rights; empty for two rows
    std::int32_t AccessGroup = 0;
    std::int32_t AccessRights = -1;
    std::int32_t AccessParams = 0;
    QString TableName;            // locked, updated and deleted
    QString ViewName;             // listed and searched
    QString KeyField;
    QString NameField;            // empty: no name search
    QString NotUsedField;         // empty: no state filter
    QString DeleteConfirm;
    QString DeleteManyConfirm;
    QString DuplicateConfirm;     // empty where the handbook asks nothing
    QString SettingsKey;
};

inline constexpr int kHandbookDescriptorCount = 20;

// The rows, in their fixed order.
const std::array<THandbookDescriptor, kHandbookDescriptorCount>& HandbookDescriptors();

// The index of the first row of the code, or -1 when no row carries it.
int FindHandbookDescriptor(std::int32_t windowCode);
