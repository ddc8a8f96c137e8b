-- The users and their rights in the journals are written by users with full rights only, as
-- the journals themselves are: a user without them could otherwise give himself full rights or
-- a journal's rights. A database without an active user with full rights (a new one, whose
-- first administrator is being registered) takes the writes that make one; so no write may
-- leave a database that has one without any, or disabling the last administrator would open
-- the users to everyone. The connections, which give a session its user, are guarded here as
-- well.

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
  -- The last active user with full rights stays one: he is neither removed, nor disabled, nor
  -- stripped of his rights (the administrator gives them to another first).
  IF (NOT INSERTING AND OLD.FULL_RIGHTS = 1 AND OLD.IS_ACTIVE = 1
      AND (DELETING OR NEW.FULL_RIGHTS IS DISTINCT FROM 1 OR NEW.IS_ACTIVE IS DISTINCT FROM 1)
      AND NOT EXISTS (SELECT 1 FROM SYS_USERS WHERE FULL_RIGHTS = 1 AND IS_ACTIVE = 1
                        AND USER_ID IS DISTINCT FROM OLD.USER_ID)) THEN
    EXECUTE PROCEDURE SYS$RAISENOPRIVILEGE;
END^

CREATE TRIGGER USER_ACCESS_PARAMS_BIUD_RIGHTS FOR USER_ACCESS_PARAMS
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
  IF (SYS$MAYWRITEUSERS() = 0) THEN
    EXECUTE PROCEDURE SYS$RAISENOPRIVILEGE;
END^

-- The rows of the connections are written as their procedures write them, whoever writes: a
-- registration of an active user in his hours, by the session itself and for itself; then its own
-- activity and end, and the end of a connection whose client is gone (its attachment is no more,
-- or its lock row is free). Who and from where stay as registered; a closed row stays closed;
-- rows are never removed. So a session cannot become another user by an edit of its row, nor
-- end a colleague's.
CREATE TRIGGER SYS_CONNECTIONS_BIUD_GUARD FOR SYS_CONNECTIONS
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 10
AS
  DECLARE LOCKED INTEGER;
BEGIN
  IF (DELETING) THEN
    EXECUTE PROCEDURE SYS$RAISENOPRIVILEGE;
  IF (INSERTING) THEN
  BEGIN
    IF (NEW.ATTACHMENT_ID IS DISTINCT FROM CURRENT_CONNECTION OR NEW.DISCONNECT_TIME IS NOT NULL
        OR NOT EXISTS (SELECT 1 FROM SYS_USERS U WHERE U.USER_ID = NEW.USER_ID AND U.IS_ACTIVE = 1
                         AND SYS$ISACCESSTIME(U.ACCESS_TIME_BEGIN, U.ACCESS_TIME_END, CURRENT_TIME) = 1)
        OR EXISTS (SELECT 1 FROM SYS_PROGRAM_UNITS WHERE UNIT_FILE_NAME = NEW.APP_NAME AND IS_OBSOLETE = 1)) THEN
      EXECUTE PROCEDURE SYS$RAISENOPRIVILEGE;
    EXIT;
  END
  IF (NEW.CONNECTION_ID IS DISTINCT FROM OLD.CONNECTION_ID OR NEW.USER_ID IS DISTINCT FROM OLD.USER_ID
      OR NEW.COMPUTER_NAME IS DISTINCT FROM OLD.COMPUTER_NAME OR NEW.OS_SESSION_ID IS DISTINCT FROM OLD.OS_SESSION_ID
      OR NEW.OS_USER_NAME IS DISTINCT FROM OLD.OS_USER_NAME OR NEW.APP_NAME IS DISTINCT FROM OLD.APP_NAME
      OR NEW.CONNECT_TIME IS DISTINCT FROM OLD.CONNECT_TIME
      OR (OLD.DISCONNECT_TIME IS NOT NULL AND (NEW.DISCONNECT_TIME IS DISTINCT FROM OLD.DISCONNECT_TIME
          OR NEW.LAST_ACTIVITY_TIME IS DISTINCT FROM OLD.LAST_ACTIVITY_TIME
          OR NEW.ATTACHMENT_ID IS DISTINCT FROM OLD.ATTACHMENT_ID))
      OR (NEW.ATTACHMENT_ID IS DISTINCT FROM OLD.ATTACHMENT_ID AND NEW.ATTACHMENT_ID IS DISTINCT FROM CURRENT_CONNECTION)) THEN
    EXECUTE PROCEDURE SYS$RAISENOPRIVILEGE;
  IF (OLD.ATTACHMENT_ID = CURRENT_CONNECTION) THEN
    EXIT;
  IF (NOT EXISTS (SELECT 1 FROM MON$ATTACHMENTS A WHERE A.MON$ATTACHMENT_ID = OLD.ATTACHMENT_ID)) THEN
    EXIT;
  -- Another living attachment's row: only its end, once its client is proved gone by its free
  -- lock row (the sweep of SYS$CLOSEDEADCONNECTIONS, which holds that row already).
  IF (NEW.ATTACHMENT_ID IS DISTINCT FROM OLD.ATTACHMENT_ID
      OR NEW.LAST_ACTIVITY_TIME IS DISTINCT FROM OLD.LAST_ACTIVITY_TIME OR NEW.DISCONNECT_TIME IS NULL) THEN
    EXECUTE PROCEDURE SYS$RAISENOPRIVILEGE;
  BEGIN
    SELECT CONNECTION_ID FROM SYS_CONNECTION_LOCKS WHERE CONNECTION_ID = OLD.CONNECTION_ID WITH LOCK
      INTO :LOCKED;
    WHEN GDSCODE lock_conflict, GDSCODE deadlock, GDSCODE update_conflict, GDSCODE lock_timeout DO
      LOCKED = NULL;
  END
  IF (LOCKED IS NULL) THEN
    EXECUTE PROCEDURE SYS$RAISENOPRIVILEGE;
END^

-- A lock row is made by the registration of its connection, in the session that registered it,
-- and stays: a row made for another's connection would let the sweep take that one for gone.
CREATE TRIGGER SYS_CONNECTION_LOCKS_BIUD_GUARD FOR SYS_CONNECTION_LOCKS
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
  IF (NOT INSERTING OR NOT EXISTS (SELECT 1 FROM SYS_CONNECTIONS C WHERE C.CONNECTION_ID = NEW.CONNECTION_ID
                                   AND C.ATTACHMENT_ID = CURRENT_CONNECTION AND C.DISCONNECT_TIME IS NULL)) THEN
    EXECUTE PROCEDURE SYS$RAISENOPRIVILEGE;
END^

SET TERM ; ^

COMMIT;
