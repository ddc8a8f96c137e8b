#pragma once
// Checks of e-mail addresses typed into cards and the mail settings, and the cleaning of an
// address text before it goes to the mail component.
#include <QString>
#include <QStringList>

// One address, or a list of addresses joined by "," (no blanks: they are part of the words).
enum class TEMailCheck { Single, List };

// Latin a-z and Cyrillic а-я letters (either case), digits, "_" and "-", in dot-separated parts,
// an at sign and at least two dot-separated parts after it. In list mode every word must be
// such an address and there must be at least one.
bool IsValidEMail(const QString& text, TEMailCheck mode = TEMailCheck::Single);

// The addresses of a list joined by ",", each without its surrounding blanks; blank items are
// dropped. The addresses themselves are left for the mail server to judge.
QStringList MailAddressList(const QString& text);

// The text without its double quotes and angle brackets: "Name" <a@b.ua> gives Name a@b.ua.
QString StripAddressBrackets(const QString& text);
