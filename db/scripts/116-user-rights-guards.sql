-- The users and their rights in the journals are written by users with full rights only, as
-- the journals themselves are: a user without them could otherwise give himself full rights or
-- a journal's rights. A database without an active user with full rights (a new one, whose
-- first administrator is being registered) takes the writes that make one.

SET TERM ^ ;

-- 1 when the application user of this connection may write the users and their rights.
CREATE FUNCTION SYS$MAYWRITEUSERS
RETURNS SMALLINT
AS
BEGIN
  IF (SYS$CURRENTUSERHASFULLRIGHTS() = 1) THEN
    RETURN 1;
  RETURN IIF(EXISTS (SELECT 1 FROM SYS_USERS WHERE FULL_RIGHTS = 1 AND IS_ACTIVE = 1), 0, 1);
END^

CREATE TRIGGER SYS_USERS_BIUD_RIGHTS FOR SYS_USERS
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
  IF (SYS$MAYWRITEUSERS() = 0) THEN
    EXECUTE PROCEDURE SYS$RAISENOPRIVILEGE;
END^

CREATE TRIGGER USER_ACCESS_PARAMS_BIUD_RIGHTS FOR USER_ACCESS_PARAMS
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
  IF (SYS$MAYWRITEUSERS() = 0) THEN
    EXECUTE PROCEDURE SYS$RAISENOPRIVILEGE;
END^

SET TERM ; ^

COMMIT;
