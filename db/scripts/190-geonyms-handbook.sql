-- The handbook of geonyms: a geonym's subtree, the test of a new parent (its walk over the
-- parent links serves the category editor too), the insertion of a geonym, the full texts that
-- follow a renamed address type, the printed handbook ("ADDRHB") and the indexes of its searches.

CREATE INDEX IX_ADDRESSES_PARENT_NAME ON ADDRESSES (PARENT_ADDRESS_ID, ADDRESS_NAME);
CREATE INDEX IX_ADDRESSES_UPPER_NAME ON ADDRESSES COMPUTED BY (UPPER(ADDRESS_NAME));

SET TERM ^ ;

-- The geonym itself and every geonym within it, at any depth.
CREATE PROCEDURE COMPL$ADDRESSESROLLOUT (
  ADDRESSID INTEGER
)
RETURNS (
  ROLLOUT_ID INTEGER
)
AS
BEGIN
  FOR WITH RECURSIVE TREE (ID) AS (
      SELECT ADDRESS_ID FROM ADDRESSES WHERE ADDRESS_ID = :ADDRESSID
      UNION ALL
      SELECT A.ADDRESS_ID FROM ADDRESSES A INNER JOIN TREE T ON A.PARENT_ADDRESS_ID = T.ID)
    SELECT ID FROM TREE INTO ROLLOUT_ID
  DO
    SUSPEND;
END^

-- Whether a row of a tree kept by parent links may hang under a new parent: 0 yes (or either
-- key missing), -1 the parent is the row itself, -2 the parent lies within the row's own subtree,
-- so the links would make a loop. TREE names the links walked: 1 the geonyms, 2 the categories.
CREATE PROCEDURE COMPL$PARENTLINKLOOPTEXT (
  TREE SMALLINT,
  ID INTEGER,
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
  IF (ID IS NOT NULL AND PARENTID IS NOT NULL) THEN
  BEGIN
    IF (ID = PARENTID) THEN
      RESULT = -1;
    ELSE
    BEGIN
      ANCESTOR = PARENTID;
      WHILE (ANCESTOR IS NOT NULL AND DEPTH < 1000 AND RESULT = 0) DO
      BEGIN
        -- A missing row ends the walk: the subquery gives NULL.
        IF (TREE = 1) THEN
          ANCESTOR = (SELECT PARENT_ADDRESS_ID FROM ADDRESSES WHERE ADDRESS_ID = :ANCESTOR);
        ELSE
          ANCESTOR = (SELECT PARENT_CATEGORY_ID FROM CATEGORIES WHERE CATEGORY_ID = :ANCESTOR);
        IF (ANCESTOR = ID) THEN
          RESULT = -2;
        DEPTH = DEPTH + 1;
      END
    END
  END
  SUSPEND;
END^

-- Whether a geonym may lie within a new parent: 0 yes (or no parent), -1 the geonym would lie
-- within itself, -2 the parent lies within the geonym, so the links would make a loop.
CREATE PROCEDURE COMPL$ADDRESSLOOPBACKTEXT (
  ADDRESSID INTEGER,
  PARENTADDRESSID INTEGER
)
RETURNS (
  RESULT INTEGER
)
AS
BEGIN
  SELECT RESULT FROM COMPL$PARENTLINKLOOPTEXT(1, :ADDRESSID, :PARENTADDRESSID) INTO RESULT;
  SUSPEND;
END^

-- A new geonym; returns its key.
CREATE PROCEDURE COMPL$INSADDRESSES (
  ADDRESSTYPEID INTEGER,
  ADDRESSTYPEPOS SMALLINT,
  ADDRESSNAME VARCHAR(250),
  ADMINUNITID INTEGER,
  PARENTID INTEGER,
  ADDRESSCOMMENT VARCHAR(250)
)
RETURNS (
  ADDRESS_ID INTEGER
)
AS
BEGIN
  INSERT INTO ADDRESSES (ADDRESS_TYPE_ID, ADDRESS_TYPE_POS, ADDRESS_NAME, ADMIN_UNIT_ID, PARENT_ADDRESS_ID,
      ADDRESS_COMMENT)
    VALUES (:ADDRESSTYPEID, COALESCE(:ADDRESSTYPEPOS, 0), :ADDRESSNAME, :ADMINUNITID, :PARENTID, :ADDRESSCOMMENT)
    RETURNING ADDRESS_ID INTO ADDRESS_ID;
  SUSPEND;
END^

-- A renamed address type renames the geonyms of that type: their full texts are written again
-- (and pass down to the geonyms within them).
CREATE TRIGGER ADDRESS_TYPES_AU_ADDRESS_TEXT FOR ADDRESS_TYPES
ACTIVE AFTER UPDATE POSITION 10
AS
BEGIN
  IF (NEW.ADDRESS_TYPE_FULL_NAME IS DISTINCT FROM OLD.ADDRESS_TYPE_FULL_NAME
      OR NEW.ADDRESS_TYPE_SHORT_NAME IS DISTINCT FROM OLD.ADDRESS_TYPE_SHORT_NAME) THEN
    UPDATE ADDRESSES SET ADDRESS_NAME = ADDRESS_NAME WHERE ADDRESS_TYPE_ID = NEW.ADDRESS_TYPE_ID;
END^

SET TERM ; ^

-- Every geonym as the printed handbook lists it.
CREATE VIEW ADDRESSES_PRINT_VIEW (
  ADDRESS_ID, ADDRESS, ADDRESS_NAME, TYPE_NAME, TYPE_SHORT_NAME, ADMIN_UNIT_NAME, PARENT_ADDRESS, COMMENT
) AS
SELECT A.ADDRESS_ID, A.ADDRESS, A.ADDRESS_NAME, T.ADDRESS_TYPE_FULL_NAME, T.ADDRESS_TYPE_SHORT_NAME, U.NAME,
  P.ADDRESS, A.ADDRESS_COMMENT
FROM ADDRESSES A
LEFT JOIN ADDRESS_TYPES T ON T.ADDRESS_TYPE_ID = A.ADDRESS_TYPE_ID
LEFT JOIN ADMINISTRATIVE_UNITS U ON U.ADMIN_UNIT_ID = A.ADMIN_UNIT_ID
LEFT JOIN ADDRESSES P ON P.ADDRESS_ID = A.PARENT_ADDRESS_ID;

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('ADDRHB', 'Довідник геонімів', 0, 'Усі геоніми довідника з типом, адміністративною одиницею та коментарем.', '  <reportTitle name="ReportTitle" height="34">
   <text name="TitleText" width="718" height="28" font="Arial,14,bold" align="center" valign="center">Довідник геонімів</text>
  </reportTitle>
  <pageHeader name="PageHeader" height="20">
   <text name="AddressHead" width="300" height="20" font="Arial,9,bold" frame="all">Повна назва</text>
   <text name="TypeHead" left="300" width="110" height="20" font="Arial,9,bold" frame="all">Тип</text>
   <text name="UnitHead" left="410" width="160" height="20" font="Arial,9,bold" frame="all">Адміністративна одиниця</text>
   <text name="CommentHead" left="570" width="148" height="20" font="Arial,9,bold" frame="all">Коментар</text>
  </pageHeader>
  <data name="DataBand" dataSet="Data" height="18" stretch="1">
   <text name="AddressText" width="300" height="18" font="Arial,9" frame="all" autoHeight="1">[&lt;Data.&quot;ADDRESS&quot;&gt;]</text>
   <text name="TypeText" left="300" width="110" height="18" font="Arial,9" frame="all" autoHeight="1">[&lt;Data.&quot;TYPE_NAME&quot;&gt;]</text>
   <text name="UnitText" left="410" width="160" height="18" font="Arial,9" frame="all" autoHeight="1">[&lt;Data.&quot;ADMIN_UNIT_NAME&quot;&gt;]</text>
   <text name="CommentText" left="570" width="148" height="18" font="Arial,9" frame="all" autoHeight="1">[&lt;Data.&quot;COMMENT&quot;&gt;]</text>
  </data>
', 2);
