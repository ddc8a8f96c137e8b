-- The declarants offered again without reading every appeal of the journal. The card's search
-- compares the names with LIKE and a parameter, for which the engine uses no index: every appeal
-- of the journal was read and its name compared. The card therefore puts the beginning of its
-- pattern, up to the first wildcard, into the transaction's context for the time the statement
-- runs (DECLARANT_NAME_PREFIX of USER_TRANSACTION); the view keeps the names that start with it,
-- which the index on the name finds. Every name the pattern matches starts with that beginning
-- (the engine adds the same STARTING WITH itself to a LIKE with a written pattern), so the rows
-- offered are the same. Without the context value (any other reader) the view is what it was:
-- every appeal, those without a name too.
CREATE OR ALTER VIEW DECLARANT_AUTO_COMPLITE_VIEW AS
SELECT C.REG_JOURNAL_ID, C.COMPLAINT_ID, C.DECLARANT_NAME, C.DECLARANT_SEX, C.ADDRESS_ID, C.ADDRESS,
  C.DECLARANT_CATEGORY_ID, DC.CATEGORY_SHORT_NAME COLLATE UTF8 AS CATEGORY_SHORT_NAME,
  DC.CATEGORY_FULL_NAME COLLATE UTF8 AS CATEGORY_FULL_NAME, C.DECLARANT_SOCIAL_STATUS_ID,
  SS.SOCIAL_STATUS_NAME COLLATE UTF8 AS SOCIAL_STATUS_NAME, C.ADMIN_UNIT_ID, AU.NAME COLLATE UTF8 AS ADMIN_UNIT_NAME,
  C.TELEPHONE
FROM (
  -- Grouped, so that each journal's values are computed once and kept, not for every appeal.
  SELECT J.REG_JOURNAL_ID,
    MAX(BIN_AND(COMPL$GETJOURNALRIGHTS(J.REG_JOURNAL_ID), 1)) AS MAY_VIEW,
    MAX(IIF(SYS$CURRENTUSERHASFULLRIGHTS() = 1, NULL, P.DOC_VIEW_START_DATE)) AS VIEW_START,
    MAX(IIF(SYS$CURRENTUSERHASFULLRIGHTS() = 1, NULL, P.DOC_VIEW_STOP_DATE)) AS VIEW_STOP
  FROM REGISTRATION_JOURNALS J
  LEFT JOIN USER_ACCESS_PARAMS P ON P.USER_ID = SYS$GETCURRENTUSERID() AND P.REG_JOURNAL_ID = J.REG_JOURNAL_ID
  GROUP BY J.REG_JOURNAL_ID
) R
JOIN RORADOZURO C ON C.REG_JOURNAL_ID = R.REG_JOURNAL_ID
LEFT JOIN DECLARANT_CATEGORIES DC ON DC.DECLARANT_CATEGORY_ID = C.DECLARANT_CATEGORY_ID
LEFT JOIN DECLARANT_SOCIAL_STATUSES SS ON SS.DECLARANT_SOCIAL_STATUS_ID = C.DECLARANT_SOCIAL_STATUS_ID
LEFT JOIN ADMINISTRATIVE_UNITS AU ON AU.ID = C.ADMIN_UNIT_ID
WHERE R.MAY_VIEW = 1
  -- Both sides of the OR have an index retrieval, so the optimizer keeps the index; the second
  -- keeps the appeals without a name when no beginning is given.
  AND (C.DECLARANT_NAME STARTING WITH
        COALESCE(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DECLARANT_NAME_PREFIX') AS VARCHAR(255) CHARACTER SET UTF8), '')
    OR (C.DECLARANT_NAME IS NULL AND RDB$GET_CONTEXT('USER_TRANSACTION', 'DECLARANT_NAME_PREFIX') IS NULL))
  AND (R.VIEW_START IS NULL OR C.COMPLAINT_DATE IS NULL OR C.COMPLAINT_DATE >= R.VIEW_START)
  AND (R.VIEW_STOP IS NULL OR C.COMPLAINT_DATE IS NULL OR C.COMPLAINT_DATE < R.VIEW_STOP);
