#pragma once
// The mail texts: the outcome of a connection test of a mail server, the refusals of the e-mail
// send dialog, and the outcome, signature and subject of the messages the windows send.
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
inline constexpr ResourceString _strMailSentOk{"Msr", "Повідомлення успішно відправлене."};
inline constexpr ResourceString _strMailSendError{"Msr", "Повідомлення не відправлене."};
inline constexpr ResourceString _strMailControlCharacters{
    "Msr", "Заголовок або адреса повідомлення містить керуючі символи. Повідомлення не відправлене."};
// Lines separated by line feeds alone; %s the product version.
inline constexpr ResourceString _strRSREMailTemplate3{"Msr", "-----\nЦе повідомлення сформоване за допомогою системи\nKorvanta %s"};
inline constexpr ResourceString _strRSREMailSubjectBreach{"Msr", "з порушенням термінів виконання станом на %s"};

} // namespace Msr
