#pragma once
// The mail texts of the settings windows: the outcome of a connection test of a mail server and
// the refusals of the e-mail send dialog.
#include "platform/ResourceString.h"

namespace Msr {

inline constexpr ResourceString _strMailServerConnectOk{"Msr", "Під’єднання до поштового сервера пройшло успішно!"};
inline constexpr ResourceString _strMailServerConnectError{"Msr", "Помилка при під’єднанні до поштового сервера"};
inline constexpr ResourceString _strSendDlgEM1{"Msr", "Не вказано відправника повідомлення."};
inline constexpr ResourceString _strSendDlgEM2{"Msr", "Не вказано одержувача повідомлення."};
inline constexpr ResourceString _strSendDlgEM3{"Msr", "Електронна адреса одержувача некоректна."};
inline constexpr ResourceString _strSendDlgEM4{
    "Msr", "Не вказано тему повідомлення. Ви дійсно бажаєте відправити повідомлення без теми?"};
inline constexpr ResourceString _strNoSenderEMail{"Msr", "Не визначена електронна адреса організації-відправника."};
inline constexpr ResourceString _strNoReceiverEMail{"Msr", "Не визначена електронна адреса одержувача."};

} // namespace Msr
