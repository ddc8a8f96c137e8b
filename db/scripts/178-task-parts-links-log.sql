-- The executives of tasks and the links between records go to the users' action log, so the
-- action-log window of an executive row or of a link (the task card's lists) shows who added,
-- changed and removed it. An executive's stage columns are kept by the stage triggers and are
-- logged as the stage rows themselves; only a change of the executive's own data is logged as
-- an edit of the part. A session whose application user is not a registered user (a
-- maintenance or loading connection) leaves no entry rather than losing its change.

SET TERM ^ ;

CREATE TRIGGER TASK_PARTS_AIUD_LOG FOR TASK_PARTS
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 20
AS
BEGIN
  IF (UPDATING AND NEW.TASK_ID IS NOT DISTINCT FROM OLD.TASK_ID
      AND NEW.CURATOR_ID IS NOT DISTINCT FROM OLD.CURATOR_ID
      AND NEW.EXECUTIVE_ID IS NOT DISTINCT FROM OLD.EXECUTIVE_ID
      AND NEW.CORRESPONDENT_ID IS NOT DISTINCT FROM OLD.CORRESPONDENT_ID
      AND NEW.TASK_PART_TYPE IS NOT DISTINCT FROM OLD.TASK_PART_TYPE
      AND NEW.EXECUTE_DATE IS NOT DISTINCT FROM OLD.EXECUTE_DATE
      AND NEW.TASK_PART_INFO IS NOT DISTINCT FROM OLD.TASK_PART_INFO
      AND NEW.TASK_PART_PARAMS IS NOT DISTINCT FROM OLD.TASK_PART_PARAMS) THEN
    EXIT;
  EXECUTE PROCEDURE SYS$LOGRECORDCHANGE('TASK_PARTS', IIF(INSERTING, 1, IIF(UPDATING, 2, 4)),
    IIF(DELETING, OLD.TASK_PART_ID, NEW.TASK_PART_ID), NULL);
END^

CREATE TRIGGER LINKS_AIUD_LOG FOR LINKS
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 20
AS
BEGIN
  EXECUTE PROCEDURE SYS$LOGRECORDCHANGE('LINKS', IIF(INSERTING, 1, IIF(UPDATING, 2, 4)),
    IIF(DELETING, OLD.LINK_ID, NEW.LINK_ID), NULL);
END^

SET TERM ; ^

COMMIT;
