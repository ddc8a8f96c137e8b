-- What the course of execution of a task reads of a stage beyond its own row: the export mark
-- (when and what was exported) and whether the stage came with an imported task. The originals
-- mark of a document and the linked-documents state that may leave one appeal question out come
-- from the appeals' procedures. Columns are added only when missing, so that another area's
-- script may have added them first.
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
