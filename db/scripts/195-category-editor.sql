-- The category editor's test of a new parent for a stored category.

SET TERM ^ ;

-- Whether a category may hang under a new parent: -1 the parent is the category itself, -2
-- the parent lies in the category's own subtree (the link would close a loop and cut the
-- branch off its tree), 0 the parent is acceptable (or either key is missing).
CREATE PROCEDURE COMPL$CATEGORYLOOPBACKTEXT (
  CATEGORYID INTEGER,
  PARENTID INTEGER
)
RETURNS (
  RESULT INTEGER
)
AS
BEGIN
  SELECT RESULT FROM COMPL$PARENTLINKLOOPTEXT(2, :CATEGORYID, :PARENTID) INTO RESULT;
  SUSPEND;
END^

SET TERM ; ^
