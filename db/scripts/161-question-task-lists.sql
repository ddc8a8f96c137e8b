-- The tasks given on a question of an appeal, which its card lists through
-- COMPL$GETDOCUMENTTASKSLIST (target type 1, links of type 105, one row per task).

SET TERM ^ ;

-- A task given on a question is deleted only by a user with the right to delete in the task's
-- journal, whoever issues the DELETE.
CREATE TRIGGER TASKS_BD_QUESTION_RIGHTS FOR TASKS
ACTIVE BEFORE DELETE POSITION 10
AS
BEGIN
  IF (EXISTS(SELECT * FROM LINKS L WHERE L.LINK_TYPE = 105 AND L.CHILD_TASK_ID = OLD.TASK_ID)
      AND BIN_AND(COMPL$GETJOURNALRIGHTS(OLD.REG_JOURNAL_ID), 8) = 0) THEN
    EXECUTE PROCEDURE SYS$RAISENOPRIVILEGE;
END^

SET TERM ; ^
