#pragma once
// The e-mail of a statistical report: the registered reports of a kind, year and period go as
// one ".csr" file, attached to a message whose sender, receivers, subject and text the user
// settles in the e-mail send dialog: the office's own organisation (department 1) as the sender,
// the chosen correspondent as the receiver (or any list of addresses, the copies among them),
// the subject and text naming the report. It goes over the sending server of the application
// settings. The file is read first, and a report the export would refuse is refused the same
// way before the dialog; nothing is sent while an address is missing or is not one, or a header
// or an address holds a control character; the server must take the login before anything goes
// out. Every refusal and the outcome are shown on the owner.
#include <QString>

#include <cstdint>

class QWidget;
class TIBDatabase;
class TIBTransaction;

struct TStatReportMail {
    std::int32_t Correspondent = 0;  // HIGHER_ORGANIZATIONS key
    QString CorrespondentName;
    std::int32_t Kind = 0;           // STAT_REPORT_ID
    QString KindCode;                // STAT_REPORT_NUM
    QString KindName;
    std::int32_t Year = 0;
    std::int32_t Period = 0;
    QString PeriodText;              // as the period list shows it
    bool Impersonal = false;
};

// True when the server took the message; false also when the user cancels the dialog. The reads
// of the file run on the transaction, started and committed here when it is not active; a
// database error passes to the caller, who rolls it back.
bool SendStatReportMail(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                        const TStatReportMail& mail);
