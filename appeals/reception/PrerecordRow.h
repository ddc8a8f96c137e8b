#pragma once
// The row of one pre-record as its card's data: read from the register's record statement (every
// field the card shows, the base address and the classification only where the row has them) and
// written back as the parameters of the register's update statement.
#include <QString>

class TIBQuery;
class TPrerecordComplaintData;

// The card's data from the current row of q, the record statement open on it.
void ReadPrerecordRow(TIBQuery& q, TPrerecordComplaintData& data);
// The update statement's parameters on q from the card's data.
void SetPrerecordParams(TIBQuery& q, const TPrerecordComplaintData& data);
// The register's update statement of one pre-record (key :ID), which also marks it complete.
QString PrerecordUpdateText();
