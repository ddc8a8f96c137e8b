-- The office's own organisation and its units are written by users with full rights only; any
-- other writer gets the no-privilege error. Row 1, which the schema makes itself, exists
-- before this rule does.

SET TERM ^ ;

CREATE TRIGGER DEPARTMENT_INFO_BIUD_RIGHTS FOR DEPARTMENT_INFO
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
  EXECUTE PROCEDURE SYS$REQUIREFULLRIGHTS;
END^

SET TERM ; ^

COMMIT;
