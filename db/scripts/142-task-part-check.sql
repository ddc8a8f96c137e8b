-- The check of one executive chosen on the executive card, before the card closes: whether
-- another part of the task has this executive already (-1), whether the task's manager would
-- give it to himself as curator (-2, whoever calls, not only the card that asks it first), and
-- whether the appeal question is within the executive's competence (-3; the database keeps no
-- competence of executives yet, so every question is). Any other result accepts the executive.
SET TERM ^ ;

CREATE PROCEDURE COMPL$CHECKTASKPARTINFO (
  TASKID INTEGER,
  TASKPARTID INTEGER,
  TASKOFFICIALID INTEGER,
  ISCURATOR SMALLINT,
  EXECUTIVEID INTEGER,
  QUESTIONID INTEGER
)
RETURNS (
  RESULT INTEGER
)
AS
BEGIN
  RESULT = 0;
  IF (EXECUTIVEID IS NULL) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  IF (TASKID IS NOT NULL AND EXISTS (SELECT 1 FROM TASK_PARTS P
      WHERE P.TASK_ID = :TASKID AND P.TASK_PART_ID IS DISTINCT FROM :TASKPARTID
        AND ((:ISCURATOR = 1 AND P.CURATOR_ID = :EXECUTIVEID)
          OR (COALESCE(:ISCURATOR, 0) <> 1 AND P.EXECUTIVE_ID = :EXECUTIVEID)))) THEN
    RESULT = -1;
  ELSE IF (ISCURATOR = 1 AND EXECUTIVEID = TASKOFFICIALID) THEN
    RESULT = -2;
  SUSPEND;
END^

SET TERM ; ^

