#pragma once
// The templates' script function GetDocumentAddProperty, which the card printouts register:
// one additional property of a document read through COMPL$GETADDPROPERTYDATA, answered by
// the property's data type (its substitution text instead when the property has one and the
// script asks for it).
#include "platform/Variants.h"

#include <QList>
#include <QString>

class TIBQuery;
class TReport;

// "SELECT * FROM COMPL$GETADDPROPERTYDATA(:PCODE,:REGJOURNALID,:POBJECTTYPE,:POBJECTID)".
QString DocumentAddPropertySql();

// Declares the function to the report's scripts and designer.
void AddDocumentAddPropertyFunction(TReport& report);

// The value of an additional property from a row of COMPL$GETADDPROPERTYDATA: by the data type
// in bits 0-3 of ADD_PROPERTY_ATTRIBUTES, or the substitution text of a list property when asked.
Variant AddPropertyValue(TIBQuery& row, bool useSubstitution);

// The value for the call's arguments (code, journal, object type, object id, use substitution),
// read with the query of DocumentAddPropertySql; Empty when the property has no value of a
// known type. The query is closed again; its transaction is left as it is.
Variant DocumentAddPropertyValue(TIBQuery& query, const QList<Variant>& arguments);
