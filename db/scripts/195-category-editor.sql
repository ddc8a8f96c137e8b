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
  DECLARE ANCESTOR INTEGER;
  DECLARE DEPTH INTEGER = 0;
BEGIN
  RESULT = 0;
  IF (CATEGORYID IS NOT NULL AND PARENTID IS NOT NULL) THEN
  BEGIN
    IF (CATEGORYID = PARENTID) THEN
      RESULT = -1;
    ELSE
    BEGIN
      ANCESTOR = PARENTID;
      WHILE (ANCESTOR IS NOT NULL AND DEPTH < 1000 AND RESULT = 0) DO
      BEGIN
        SELECT PARENT_CATEGORY_ID FROM CATEGORIES WHERE CATEGORY_ID = :ANCESTOR INTO ANCESTOR;
        IF (ROW_COUNT = 0) THEN
          ANCESTOR = NULL;
        IF (ANCESTOR = CATEGORYID) THEN
          RESULT = -2;
        DEPTH = DEPTH + 1;
      END
    END
  END
  SUSPEND;
END^

SET TERM ; ^
