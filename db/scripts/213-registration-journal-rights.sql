-- The registration journals are written by users with full rights only, as their access lists
-- and property bindings are; any other writer gets the no-privilege error.

SET TERM ^ ;

CREATE TRIGGER REG_JOURNALS_BIUD_RIGHTS FOR REGISTRATION_JOURNALS
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
  EXECUTE PROCEDURE SYS$REQUIREFULLRIGHTS;
END^

SET TERM ; ^

COMMIT;
