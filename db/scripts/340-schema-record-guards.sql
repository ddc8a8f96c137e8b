-- The schema's own record, which every script before this one fills: the version of the schema
-- and the list of its tables, by which the action log names what a user changed. Once the
-- schema stands, only a user with full rights writes them.

SET TERM ^ ;

CREATE TRIGGER SYS_SCHEMA_VERSION_BIUD_RIGHTS FOR SYS_SCHEMA_VERSION
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
  EXECUTE PROCEDURE SYS$REQUIREFULLRIGHTS;
END^

CREATE TRIGGER SYS_PHIS_OBJECTS_BIUD_RIGHTS FOR SYS_PHISICAL_OBJECTS
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
  EXECUTE PROCEDURE SYS$REQUIREFULLRIGHTS;
END^

SET TERM ; ^

COMMIT;
