#pragma once
// The mailing of the registers of overdue terms: each addressee of the cut (executives, curators
// or heads of own tasks, or the correspondents who gave external tasks) gets his own register,
// printed as a PDF document, in a message of its own from the department's address. The addressees are shown before anything is sent; one
// without an address, or with one that is not an address, is skipped; at the end the user sees
// how many were sent, skipped and not sent. The sending server is the application settings' and
// must take the login; a connection that fails stops the mailing. No message body is logged.
class TBreachReportForm;

// The window's parameters are read and checked first (FillParams); nothing without them.
void MailBreachReports(TBreachReportForm& form);
