#include "platform/MemTable.h"
#include "platform/IBCharSets.h"

#include "platform/IBError.h"

#include <ibase.h>

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

constexpr unsigned kBytesPerCharacter = 4;

QByteArray storedBytes(const QString& value)
{
    if (value.isNull())
        return QByteArray();
    QByteArray bytes = value.toUtf8();
    return bytes.isNull() ? QByteArray("", 0) : bytes;
}

// SQL LIKE without an escape character: "%" any run, "_" any one character.
bool likeMatches(QStringView text, QStringView pattern)
{
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == u'_' || (pattern[p] != u'%' && pattern[p] == text[t]))) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'%') {
            starP = p++;
            starT = t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'%')
        ++p;
    return p == pattern.size();
}

} // namespace

TMemTable::TMemTable(QList<TFieldDef> fields) : defs_(std::move(fields))
{
    for (const TFieldDef& def : defs_) {
        ibx::FieldDesc desc;
        desc.name = def.Name;
        desc.sqlName = def.Name;
        desc.type = SQL_VARYING;
        desc.length = unsigned(std::max(def.Size, 1)) * kBytesPerCharacter;
        desc.charSet = fbcharset::Utf8;
        desc.nullable = true;
        descs_.push_back(desc);
    }
}

TMemTable::~TMemTable() = default;

TMemTable::TRecordFilter TMemTable::UpperLikeFilter(const QString& field, const QString& pattern) const
{
    int index = -1;
    for (int i = 0; i < defs_.size(); ++i)
        if (defs_[i].Name.compare(field, Qt::CaseInsensitive) == 0)
            index = i;
    if (index < 0)
        ibx::RaiseClientError(QString(_strIBFieldNotFound).arg(field));
    return [index, pattern](const QStringList& record) {
        const QString value = record.value(index);
        return !value.isNull() && likeMatches(value.toUpper(), pattern);
    };
}

std::vector<int> TMemTable::sortedOrder() const
{
    std::vector<int> order;
    for (size_t i = 0; i < records_.size(); ++i)
        if (!Filter || Filter(records_[i]))
            order.push_back(int(i));
    struct Key {
        int field;
        bool descending;
    };
    std::vector<Key> keys;
    for (const QString& part : SortOrder.split(u',', Qt::SkipEmptyParts)) {
        const QStringList words = part.simplified().split(u' ');
        if (words.isEmpty() || words.first().isEmpty())
            continue;
        int field = -1;
        for (int i = 0; i < defs_.size(); ++i)
            if (defs_[i].Name.compare(words.first(), Qt::CaseInsensitive) == 0)
                field = i;
        if (field < 0)
            ibx::RaiseClientError(QString(_strIBFieldNotFound).arg(words.first()));
        const bool descending = words.size() > 1 && words[1].compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0;
        keys.push_back({field, descending});
    }
    if (keys.empty())
        return order;
    QCollator collator{QLocale(QLocale::Ukrainian, QLocale::Ukraine)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (const Key& key : keys) {
            const QString& x = records_[size_t(a)].value(key.field);
            const QString& y = records_[size_t(b)].value(key.field);
            int c = 0;
            if (x.isNull() != y.isNull())
                c = x.isNull() ? -1 : 1; // NULL before any text
            else
                c = collator.compare(x, y);
            if (c != 0)
                return key.descending ? c > 0 : c < 0;
        }
        return false;
    });
    return order;
}

void TMemTable::OpenCursor()
{
    order_ = sortedOrder();
    show(order_.empty() ? -1 : 0);
}

void TMemTable::show(int currentRow)
{
    LoadRows(descs_, int(order_.size()),
             [this](int row, int field) { return storedBytes(records_[size_t(order_[size_t(row)])].value(field)); },
             currentRow);
}

void TMemTable::requireCurrent() const
{
    if (!Active())
        ibx::RaiseClientError(_strIBQueryClosed);
    if (RecNo() < 1)
        ibx::RaiseClientError(_strIBNoCurrentRecord);
}

void TMemTable::Append(const QStringList& values)
{
    if (!Active())
        Open();
    QStringList record = values.mid(0, defs_.size());
    while (record.size() < defs_.size())
        record << QString();
    records_.push_back(record);
    order_.push_back(int(records_.size()) - 1);
    // Only the new row is laid out: tables filled row by row stay linear in their size.
    AppendLoadedRow([this](int field) { return storedBytes(records_.back().value(field)); });
}

void TMemTable::Edit(const QStringList& values)
{
    requireCurrent();
    const int row = RecNo() - 1;
    QStringList& record = records_[size_t(order_[size_t(row)])];
    for (int i = 0; i < record.size(); ++i)
        record[i] = values.value(i);
    show(row);
}

void TMemTable::Delete()
{
    requireCurrent();
    const int row = RecNo() - 1;
    const int index = order_[size_t(row)];
    records_.erase(records_.begin() + index);
    order_.erase(order_.begin() + row);
    for (int& i : order_)
        if (i > index)
            --i;
    show(std::min(row, int(order_.size()) - 1));
}

void TMemTable::EmptyTable()
{
    records_.clear();
    order_.clear();
    if (Active())
        show(-1);
}
