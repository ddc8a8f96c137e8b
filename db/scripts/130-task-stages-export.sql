-- What the course of execution of a task reads beyond the stage rows themselves: the export
-- mark of a stage (when and what was exported), whether the stage came with an imported task,
-- the originals mark of a document, and the linked-documents state that may leave one appeal
-- question out. Columns are added only when missing, so that another area's script may have
-- added them first.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                  WHERE RDB$RELATION_NAME = 'TASK_STAGES' AND RDB$FIELD_NAME = 'EXPORT_DATE')) THEN
    EXECUTE STATEMENT 'ALTER TABLE TASK_STAGES ADD EXPORT_DATE TIMESTAMP';
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                  WHERE RDB$RELATION_NAME = 'TASK_STAGES' AND RDB$FIELD_NAME = 'EXPORT_CONTENT')) THEN
    EXECUTE STATEMENT 'ALTER TABLE TASK_STAGES ADD EXPORT_CONTENT VARCHAR(1000) COLLATE UNICODE_CI';
  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                  WHERE RDB$RELATION_NAME = 'TASK_STAGES' AND RDB$FIELD_NAME = 'IS_LINKED')) THEN
    EXECUTE STATEMENT 'ALTER TABLE TASK_STAGES ADD IS_LINKED D_FLAG';
END^
SET TERM ; ^

COMMIT;

SET TERM ^ ;

-- ORIGINALS 1 when the document of that kind (0 appeals, 1 incoming, 2 outgoing,
-- 3 dispositive, 4 task documents) has originals. The originals live with their own module,
-- whose script extends this procedure; until then no document has any.
CREATE OR ALTER PROCEDURE COMPL$HASDOCUMENTORIGINALS (DOCUMENTKIND INTEGER, DOCUMENTID INTEGER)
RETURNS (ORIGINALS SMALLINT)
AS
BEGIN
  ORIGINALS = NULL;
  SUSPEND;
END^

-- CLOSED 1 when every document linked to the task under its control kind is closed; the appeal
-- question SKIPCOMPLQUESTIONID (the one whose card asks) does not count. The documents' states
-- live with the appeals and incoming documents, whose areas extend this procedure; until then
-- no linked document counts as closed.
CREATE OR ALTER PROCEDURE COMPL$GETLINKEDDOCSSTATE (
  TASKID INTEGER,
  TASKSUBTYPE INTEGER,
  SKIPCOMPLQUESTIONID INTEGER = NULL
) RETURNS (CLOSED SMALLINT)
AS
BEGIN
  CLOSED = 0;
  SUSPEND;
END^

SET TERM ; ^

COMMIT;
