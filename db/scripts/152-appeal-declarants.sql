-- The declarants the appeal card offers again, an appeal that came through the same
-- correspondent's document twice.

-- The declarants of the appeals the application user may see, with the journal they were
-- registered in. They are searched among many thousand appeals: the user's rights and viewing
-- period are taken once for each journal (JOURNAL_VIEW_RIGHTS) and only then compared with each
-- appeal's date, which gives the same rows as asking the rights of every appeal. The handbook names are grouped
-- beside their keys, so they are compared as stored: the case-blind comparison of the names and
-- addresses typed into appeals is the one the grouping needs.
--
-- The card's search compares the names with LIKE and a parameter, for which the engine uses no
-- index. The card therefore puts the beginning of its pattern, up to the first wildcard, into
-- the transaction's context for the time the statement runs (DECLARANT_NAME_PREFIX of
-- USER_TRANSACTION); the view keeps the names that start with it, which the index on the name
-- finds. Every name the pattern matches starts with that beginning (the engine adds the same
-- STARTING WITH itself to a LIKE with a written pattern), so the rows offered are the same.
-- Without the context value (any other reader) the view is every appeal, those without a name
-- too. DEPARTMENT_INFO_ID is the journal's department, by which the pre-record card searches.
CREATE VIEW DECLARANT_AUTO_COMPLITE_VIEW AS
SELECT C.REG_JOURNAL_ID, R.DEPARTMENT_INFO_ID, C.COMPLAINT_ID, C.DECLARANT_NAME, C.DECLARANT_SEX, C.ADDRESS_ID, C.ADDRESS,
  C.DECLARANT_CATEGORY_ID, DC.CATEGORY_SHORT_NAME COLLATE UTF8 AS CATEGORY_SHORT_NAME,
  DC.CATEGORY_FULL_NAME COLLATE UTF8 AS CATEGORY_FULL_NAME, C.DECLARANT_SOCIAL_STATUS_ID,
  SS.SOCIAL_STATUS_NAME COLLATE UTF8 AS SOCIAL_STATUS_NAME, C.ADMIN_UNIT_ID, AU.NAME COLLATE UTF8 AS ADMIN_UNIT_NAME,
  C.TELEPHONE
FROM JOURNAL_VIEW_RIGHTS R
JOIN RORADOZURO C ON C.REG_JOURNAL_ID = R.REG_JOURNAL_ID
LEFT JOIN DECLARANT_CATEGORIES DC ON DC.DECLARANT_CATEGORY_ID = C.DECLARANT_CATEGORY_ID
LEFT JOIN DECLARANT_SOCIAL_STATUSES SS ON SS.DECLARANT_SOCIAL_STATUS_ID = C.DECLARANT_SOCIAL_STATUS_ID
LEFT JOIN ADMINISTRATIVE_UNITS AU ON AU.ADMIN_UNIT_ID = C.ADMIN_UNIT_ID
WHERE R.MAY_VIEW = 1
  -- Both sides of the OR have an index retrieval, so the optimizer keeps the index; the second
  -- keeps the appeals without a name when no beginning is given.
  AND (C.DECLARANT_NAME STARTING WITH
        COALESCE(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DECLARANT_NAME_PREFIX') AS VARCHAR(255) CHARACTER SET UTF8), '')
    OR (C.DECLARANT_NAME IS NULL AND RDB$GET_CONTEXT('USER_TRANSACTION', 'DECLARANT_NAME_PREFIX') IS NULL))
  AND (R.VIEW_START IS NULL OR C.COMPLAINT_DATE IS NULL OR C.COMPLAINT_DATE >= R.VIEW_START)
  AND (R.VIEW_STOP IS NULL OR C.COMPLAINT_DATE IS NULL OR C.COMPLAINT_DATE < R.VIEW_STOP);

SET TERM ^ ;

-- The first other appeal of the same journal that came through a document of the same
-- correspondent with the same number and date as one of this appeal's correspondents; no row
-- when there is none.
CREATE PROCEDURE COMPL$FINDCOMPLDUPLICATE (
  CURRCOMPLID INTEGER,
  CURRCOMPLDATE TIMESTAMP
)
RETURNS (
  COMPLAINT_ID INTEGER,
  COMPLAINT_DATE TIMESTAMP,
  COMPLAINT_INDEX VARCHAR(60),
  CORRNAME VARCHAR(250),
  CORRDOCNUM VARCHAR(50),
  CORRDOCDATE DATE
)
AS
BEGIN
  FOR SELECT FIRST 1 C.COMPLAINT_ID, C.COMPLAINT_DATE, C.COMPLAINT_INDEX,
      COALESCE(H.NAME, W.CORRESPONDENT_NAME), W.DOC_NUM, W.DOC_DATE
    FROM OBTAINING_WAYS W
    JOIN RORADOZURO A ON A.COMPLAINT_ID = W.COMPLAINT_ID
    JOIN OBTAINING_WAYS O ON O.COMPLAINT_ID <> W.COMPLAINT_ID AND O.DOC_NUM = W.DOC_NUM
      AND O.DOC_DATE IS NOT DISTINCT FROM W.DOC_DATE
      AND (O.HIGHER_ORGANIZATION_ID = W.HIGHER_ORGANIZATION_ID
        OR (O.HIGHER_ORGANIZATION_ID IS NULL AND W.HIGHER_ORGANIZATION_ID IS NULL
          AND O.CORRESPONDENT_NAME = W.CORRESPONDENT_NAME))
    JOIN RORADOZURO_VIEW C ON C.COMPLAINT_ID = O.COMPLAINT_ID AND C.REG_JOURNAL_ID = A.REG_JOURNAL_ID
    LEFT JOIN HIGHER_ORGANIZATIONS H ON H.HIGHER_ORGANIZATION_ID = W.HIGHER_ORGANIZATION_ID
    WHERE W.COMPLAINT_ID = :CURRCOMPLID AND W.DOC_NUM IS NOT NULL
    ORDER BY C.COMPLAINT_DATE
    INTO :COMPLAINT_ID, :COMPLAINT_DATE, :COMPLAINT_INDEX, :CORRNAME, :CORRDOCNUM, :CORRDOCDATE
  DO
    SUSPEND;
END^

SET TERM ; ^
