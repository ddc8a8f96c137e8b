#pragma once
// The runtime's general exception, date-time and money types that the whole system shares.
#include <QString>

#include <cstdint>
#include <stdexcept>

// The general exception of the system: a message text shown to the user as it stands.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const noexcept { return message_; }

private:
    QString message_;
};

// Days since 30.12.1899 in the whole part, the time of day in the fraction; 0 means "not set".
using TDateTime = double;
