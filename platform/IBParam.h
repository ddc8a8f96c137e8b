#pragma once
// A named parameter of a statement: the value the caller set, kept with its kind until the
// statement runs, when it is bound at every place where the name occurs. The engine converts
// the value to the type it expects there; booleans go as SMALLINT 0/1 (or BOOLEAN where the
// engine expects that), texts as UTF-8, bytes unchanged, and a BLOB place gets a new blob.
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class TParam {
public:
    enum class Kind { Null, Integer, Double, Date, Time, DateTime, String, Bytes, Boolean };

    explicit TParam(const QString& name) : name_(name) {}

    const QString& Name() const { return name_; }
    Kind ValueKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    void Clear() { set(Kind::Null); }
    // Set by the caller (any setter, Clear too): a query with a master source leaves it as it is.
    bool Bound() const { return bound_; }
    void SetBound(bool bound) { bound_ = bound; }

    void SetAsInteger(int value) { setInteger(value, 0); }
    void SetAsInt64(int64_t value) { setInteger(value, 0); }
    // value / 10^scale, for NUMERIC and DECIMAL.
    void SetAsNumeric(int64_t unscaled, int scale) { setInteger(unscaled, scale); }
    void SetAsCurrency(Currency value) { setInteger(value.Scaled(), 4); }
    void SetAsFloat(double value);
    void SetAsDate(TDateTime value);
    void SetAsTime(TDateTime value);
    void SetAsDateTime(TDateTime value);
    // The date and time, or NULL for the zero date by which the records keep "no date".
    void SetAsDateTimeOrNull(TDateTime value);
    void SetAsString(const QString& value);
    void SetAsBoolean(bool value);
    // Bytes as they are, for binary columns and blobs.
    void SetAsBytes(const QByteArray& value);
    // A blob written already (TIBBlobWriter) bound by its 8-byte id, at a BLOB place only.
    void SetAsBlobId(const QByteArray& id);
    bool IsBlobId() const { return blobId_; }
    // Empty and Null bind NULL; integers, Double, Currency, Date, Boolean, String and Bytes as
    // the setters above. An array raises EIBError.
    void SetValue(const Variant& value);
    // What was set, as a Variant (Null when nothing was set).
    Variant Value() const;

    // What was set, read back.
    int64_t IntegerValue() const { return integer_; }
    int Scale() const { return scale_; }
    double FloatValue() const { return float_; }
    // The UTF-8 text or the bytes.
    const QByteArray& Data() const { return data_; }
    QString AsString() const;
    int64_t AsInt64() const;

private:
    void set(Kind kind);
    void setInteger(int64_t value, int scale);

    QString name_;
    Kind kind_ = Kind::Null;
    bool bound_ = false;
    int64_t integer_ = 0;
    int scale_ = 0;
    double float_ = 0;
    QByteArray data_;
    bool blobId_ = false;
};
