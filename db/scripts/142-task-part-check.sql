-- The check of one executive chosen on the executive card, before the card closes: whether
-- another part of the task has this executive already (-1), whether the task's manager would
-- give it to himself as curator (-2, whoever calls, not only the card that asks it first), and
-- whether the base question of the appeal question is within the executive's competence (-3):
-- an executive whose competence group lists base questions (a question itself, or its category
-- or one above it) has the others outside it; one without a group, or with an empty one, is
-- competent in all, and so is a curator. Any other result accepts the executive.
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
  DECLARE GROUPID INTEGER;
  DECLARE BASEID INTEGER;
  DECLARE BASECATEGORY INTEGER;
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
  ELSE IF (COALESCE(ISCURATOR, 0) <> 1 AND QUESTIONID IS NOT NULL) THEN
  BEGIN
    SELECT QUESTIONS_GROUP_ID FROM EXECUTIVES WHERE EXECUTIVE_ID = :EXECUTIVEID INTO GROUPID;
    SELECT B.QUESTION_ID, B.CATEGORY_ID FROM COMPLAINT_QUESTIONS Q JOIN QUESTIONS B ON B.QUESTION_ID = Q.QUESTION_ID
      WHERE Q.COMPL_QUESTION_ID = :QUESTIONID INTO BASEID, BASECATEGORY;
    IF (GROUPID IS NOT NULL AND BASEID IS NOT NULL
        AND EXISTS(SELECT 1 FROM ANALYSIS_DATA_GROUP_MEMBERS M WHERE M.DATA_GROUP_ID = :GROUPID)
        AND NOT EXISTS(SELECT 1 FROM ANALYSIS_DATA_GROUP_MEMBERS M WHERE M.DATA_GROUP_ID = :GROUPID AND M.ITEM_ID = :BASEID)
        AND NOT EXISTS(SELECT 1 FROM ANALYSIS_DATA_GROUP_MEMBERS M
                       INNER JOIN COMPL$CATEGORIESTOLIST(M.CATEGORY_ID, 1) L ON 1 = 1
                       WHERE M.DATA_GROUP_ID = :GROUPID AND M.CATEGORY_ID IS NOT NULL
                         AND L.CATEGORY_ID = :BASECATEGORY)) THEN
      RESULT = -3;
  END
  SUSPEND;
END^

SET TERM ; ^

