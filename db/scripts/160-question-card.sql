-- What the card of one question of an appeal writes itself: the first insertion of a new question
-- (so that tasks can be attached to it before the appeal card writes the rest), and the end of
-- the automatic generation of next tasks when a control of a document is closed.

-- The declarant's earlier appeals are searched by the name in upper case (the searches' case
-- setting): without this index every appeal of the journal's year is read.
CREATE INDEX IX_RORADOZURO_DECLARANT_UPPER ON RORADOZURO COMPUTED BY (UPPER(DECLARANT_NAME));

SET TERM ^ ;

-- Inserts a new question of the appeal with the values of the card's first page and answers its
-- key, one row. The rights are the appeal's: the table's trigger checks them.
CREATE PROCEDURE COMPL$INSCOMPLQUESTION (
  COMPLAINTID INTEGER,
  QUESTIONID INTEGER,
  QUESTIONCONTENT VARCHAR(4000),
  ADDCLASSIFYID INTEGER,
  REPEATEDLY SMALLINT,
  FIRSTCOMPLAINTID INTEGER,
  SELFCONTROL SMALLINT
)
RETURNS (COMPL_QUESTION_ID INTEGER)
AS
BEGIN
  INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, QUESTION_ID, COMPL_QUESTION_CONTENT, ADD_CQ_CLASSIFY_ID,
      REPEATEDLY, FIRST_COMPLAINT_ID, SELF_CONTROL)
    VALUES (:COMPLAINTID, :QUESTIONID, :QUESTIONCONTENT, :ADDCLASSIFYID, COALESCE(:REPEATEDLY, 0),
      :FIRSTCOMPLAINTID, COALESCE(:SELFCONTROL, 1))
    RETURNING COMPL_QUESTION_ID INTO :COMPL_QUESTION_ID;
  SUSPEND;
END^

-- Ends the automatic generation of the next tasks of a document's own tasks of one control kind
-- (DOCUMENTKIND 0 an appeal, 1 a question; TASKSUBTYPE 1 main, 2 additional control) when that
-- control is closed. The tasks keep no such generation yet, so there is nothing to end.
CREATE PROCEDURE COMPL$CLEARTASKSAUTOGENSTATE (
  DOCUMENTKIND SMALLINT,
  DOCUMENTID INTEGER,
  TASKSUBTYPE SMALLINT
)
AS
BEGIN
END^

SET TERM ; ^
