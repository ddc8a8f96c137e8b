#pragma once
// The users' action log of one record as the record commands of the registers, handbooks and
// cards open it: modally over their window, for the record of the table, in the transaction the
// caller gives (so that the rows it wrote and has not committed yet are found), or in one of its
// own without.
class QString;
class QWidget;
class TIBTransaction;
class Variant;

void ShowRecordActionsLog(QWidget* owner, const QString& table, const Variant& recordId,
                          TIBTransaction* transaction = nullptr);
