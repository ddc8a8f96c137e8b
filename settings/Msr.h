#pragma once
// The mail texts of the settings windows: the outcome of a connection test of a mail server.
#include "platform/ResourceString.h"

namespace Msr {

inline constexpr ResourceString _strMailServerConnectOk{"Msr", "Під’єднання до поштового сервера пройшло успішно!"};
inline constexpr ResourceString _strMailServerConnectError{"Msr", "Помилка при під’єднанні до поштового сервера"};

} // namespace Msr
