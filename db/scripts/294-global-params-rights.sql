-- The global parameters are the whole office's values: only a user with full rights writes
-- them; any other writer gets the no-privilege error. The values the schema seeds are written
-- before this rule.

SET TERM ^ ;

CREATE TRIGGER SYS_GLOBAL_PARAMS_BIUD_RIGHTS FOR SYS_GLOBAL_PARAMS
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
  EXECUTE PROCEDURE SYS$REQUIREFULLRIGHTS;
END^

SET TERM ; ^

COMMIT;
