-- The server's own guard of the system's tables that the scripts before fill: the program units
-- (one of them marked obsolete stops every start of its program) are written by a user with
-- full rights only; the report templates, which every registered user may design, by a
-- connection with an application user; the users' action log takes the entries of a registered
-- user, each as his own and of the moment it is made, and only a user with full rights writes
-- it otherwise. A refusal is the
-- engine's no-privilege error.

SET TERM ^ ;

CREATE TRIGGER SYS_PROGRAM_UNITS_BIUD_RIGHTS FOR SYS_PROGRAM_UNITS
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
  EXECUTE PROCEDURE SYS$REQUIREFULLRIGHTS;
END^

CREATE TRIGGER REPORTS_BIUD_USER FOR REPORTS
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
  EXECUTE PROCEDURE SYS$REQUIREAPPLICATIONUSER;
END^

CREATE TRIGGER SYS_ACTIONS_LOG_BIUD_RIGHTS FOR SYS_ACTIONS_LOG
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
  IF (SYS$CURRENTUSERHASFULLRIGHTS() = 1) THEN
    EXIT;
  IF (NOT INSERTING) THEN
    EXECUTE PROCEDURE SYS$RAISENOPRIVILEGE;
  EXECUTE PROCEDURE SYS$REQUIREAPPLICATIONUSER;
  NEW.USER_ID = SYS$GETCURRENTUSERID();
  NEW.ACTION_DATE = CAST(CURRENT_TIMESTAMP AS DATE);
  NEW.ACTION_TIME = CAST(CURRENT_TIMESTAMP AS TIME);
END^

SET TERM ; ^

COMMIT;
