-- The incoming documents go to the users' action log, so the action-log window of a document
-- shows who registered, changed and removed it, and the register finds documents by the users
-- who changed them. The details name the record, so a deletion still says what was removed. A
-- session whose application user is not a registered user (a maintenance or loading
-- connection) leaves no entry rather than losing its change.

SET TERM ^ ;

-- "ВХ-12 від 05.03.2027"
CREATE FUNCTION WF$INCOMINGDOCLOGINFO (DOCINDEX VARCHAR(60), REGDATE TIMESTAMP)
RETURNS VARCHAR(300)
AS
BEGIN
  RETURN COALESCE(DOCINDEX, '') || COALESCE(' від ' || DATETIMETOSTR(REGDATE, 'DD.MM.YYYY'), '');
END^

CREATE TRIGGER INCOMING_DOCUMENTS_AIUD_LOG FOR INCOMING_DOCUMENTS
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 20
AS
BEGIN
  EXECUTE PROCEDURE SYS$LOGRECORDCHANGE('INCOMING_DOCUMENTS', IIF(INSERTING, 1, IIF(UPDATING, 2, 4)),
    IIF(DELETING, OLD.INCOMING_DOC_ID, NEW.INCOMING_DOC_ID),
    IIF(DELETING, WF$INCOMINGDOCLOGINFO(OLD.INCOMING_DOC_INDEX, OLD.INCOMING_DOC_DATE),
      WF$INCOMINGDOCLOGINFO(NEW.INCOMING_DOC_INDEX, NEW.INCOMING_DOC_DATE)));
END^

SET TERM ; ^

COMMIT;
