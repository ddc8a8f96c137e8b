#pragma once
// A column of a statement's result: its metadata as the engine describes it, and typed reads of
// its value in the current row. The value is decoded straight from the row's bytes at each read,
// so a field costs nothing until it is read. Without a current row a field reads as NULL.
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

namespace ibx {

struct FieldDesc {
    QString name;      // the alias, by which the field is found
    QString sqlName;   // the column or expression name
    QString relation;  // the table or view, empty for an expression
    unsigned type = 0; // SQL_* without the null bit
    int subType = 0;
    unsigned length = 0; // declared length in bytes
    int scale = 0;
    unsigned charSet = 0;
    bool nullable = true;
};

// Where a field's bytes come from: the statement's message buffer or a buffered row.
class RowSource {
public:
    // False when the value is NULL or there is no current row; else the value's bytes (a
    // VARCHAR without its length word).
    virtual bool FieldData(int index, const unsigned char*& data, unsigned& length) const = 0;
    // The content of the blob whose 8-byte id is given, read in the statement's transaction.
    virtual QByteArray ReadBlob(const unsigned char* blobId) const = 0;

protected:
    ~RowSource() = default;
};

}

class TField {
public:
    TField(const ibx::FieldDesc* desc, int index, const ibx::RowSource* source)
        : desc_(desc), index_(index), source_(source) {}

    const QString& FieldName() const { return desc_->name; }
    const QString& SQLName() const { return desc_->sqlName; }
    const QString& RelationName() const { return desc_->relation; }
    int Index() const { return index_; }
    unsigned SQLType() const { return desc_->type; }
    int SQLSubType() const { return desc_->subType; }
    unsigned Size() const { return desc_->length; }
    int Scale() const { return desc_->scale; }
    unsigned CharSetId() const { return desc_->charSet; }
    bool IsNullable() const { return desc_->nullable; }
    bool IsBlob() const;
    const ibx::FieldDesc& Desc() const { return *desc_; }

    bool IsNull() const;
    QString AsString() const;
    int AsInteger() const;
    int64_t AsInt64() const;
    double AsFloat() const;
    Currency AsCurrency() const;
    // The stored integer of an integer, NUMERIC or DECIMAL column, before its scale (12.34 of
    // NUMERIC(9,2) gives 1234); raises for other types.
    int64_t AsUnscaled() const;
    TDateTime AsDateTime() const;
    bool AsBoolean() const;
    // The bytes: of a text without conversion, of a blob its content.
    QByteArray AsBytes() const;
    // The 8-byte id of a blob, to read it as a device (TIBBlobReader); empty for NULL, raises
    // for another type.
    QByteArray BlobId() const;
    // The runtime's Variant: Null, Smallint/Integer/Int64, Currency for NUMERIC and DECIMAL of
    // up to four decimals (Double beyond), Double, Date, String (texts and text blobs), Bytes
    // (OCTETS texts and binary blobs), Boolean.
    Variant Value() const;
    Variant AsVariant() const { return Value(); }

private:
    [[noreturn]] void conversionError() const;
    // The value's bytes as the row source gives them; Present is false for NULL or no current row.
    struct RawValue {
        bool Present;
        const unsigned char* Data;
        unsigned Length;
    };
    RawValue raw() const;
    // Integer types: the unscaled value.
    bool integerValue(int64_t& value) const;

    const ibx::FieldDesc* desc_;
    int index_;
    const ibx::RowSource* source_;
};

// The fields of a result found by their names, letter case ignored (as QString::compare with
// Qt::CaseInsensitive compares them), the first of equal names winning. A report looks up each
// of a hundred columns by name for every row it prints; comparing with each name in turn cost
// more than reading the rows. The owner calls Reset whenever its fields change.
class TFieldNames {
public:
    void Reset()
    {
        byFolded_.clear();
        byName_.clear();
        built_ = false;
    }
    TField* Find(std::vector<TField>& fields, const QString& name);

private:
    QHash<QString, int> byFolded_; // the case-folded names
    QHash<QString, int> byName_;   // the names as they are, to the first field of their folded name
    bool built_ = false;
};
