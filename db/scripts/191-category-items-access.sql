-- What the data-by-categories window asks of the database besides its handbooks' own tables:
-- the user's access to each of the eight handbooks, the path of category ids from a
-- handbook's root down to one record's category (the window opens there). The check of a new
-- parent of a category stands with the category editor, in 195.

SET TERM ^ ;

-- The access of the connection's application user to a handbook by its logical object code:
-- the parameters (bit 0: rights computed record by record), the access group and the rights.
-- Until a rights administration exists every registered user has every right on the eight
-- handbooks and no rights record by record; a connection without an application user has
-- none. An unknown code gives the group NULL and no rights.
CREATE PROCEDURE SYS$GETLOGICALOBJECTACCESS (
  OBJECTCODE VARCHAR(20)
) RETURNS (
  LOGICAL_OBJECT_PARAMS INTEGER,
  LOGICAL_OBJECT_ACCESS_GROUP INTEGER,
  LOGICAL_OBJECT_PRIV INTEGER
)
AS
BEGIN
  LOGICAL_OBJECT_PARAMS = 0;
  LOGICAL_OBJECT_ACCESS_GROUP = CASE UPPER(TRIM(OBJECTCODE))
    WHEN 'HB006' THEN 0x0C940000
    WHEN 'HB004' THEN 0x0CA40000
    WHEN 'HB005' THEN 0x0CB40000
    WHEN 'HB002' THEN 0x0CC40000
    WHEN 'HB007' THEN 0x0CD40000
    WHEN 'HB003' THEN 0x0CE40000
    WHEN 'HB029' THEN 0x0CF40000
    WHEN 'HB033' THEN 0x0D040000
  END;
  LOGICAL_OBJECT_PRIV = IIF(LOGICAL_OBJECT_ACCESS_GROUP IS NOT NULL AND SYS$GETCURRENTUSERID() IS NOT NULL, -1, 0);
  -- The list handbooks: every registered user keeps them, the registration journals only a
  -- user with full rights.
  IF (UPPER(TRIM(OBJECTCODE)) IN ('SRV005', 'HB010', 'HB014', 'HB015', 'HB018', 'HB020', 'HB022', 'HB023', 'HB024',
      'HB025', 'HB026', 'HB027', 'HB030', 'HB031', 'HB035', 'HB036')) THEN
  BEGIN
    LOGICAL_OBJECT_ACCESS_GROUP = CASE UPPER(TRIM(OBJECTCODE))
      WHEN 'HB014' THEN 0x13340000
      WHEN 'HB018' THEN 0x13440000
      WHEN 'HB024' THEN 0x13540000
      WHEN 'HB030' THEN 0x13640000
      WHEN 'HB031' THEN 0x13740000
      WHEN 'HB035' THEN 0x13840000
      ELSE 0
    END;
    LOGICAL_OBJECT_PRIV = IIF(SYS$GETCURRENTUSERID() IS NULL, 0,
      IIF(UPPER(TRIM(OBJECTCODE)) = 'HB020' AND SYS$CURRENTUSERHASFULLRIGHTS() = 0, 1, -1));
  END
  SUSPEND;
END^

-- "root,…,category": the ids from the root ROOTID (1 to 8, the handbook) down to the category
-- of the handbook's record DATAID. A record without a category, or one that is not there,
-- gives the root alone; an unknown root gives NULL.
CREATE PROCEDURE COMPL$GETCATEGORIESPATH (
  ROOTID INTEGER,
  DATAID INTEGER
) RETURNS (
  PATH VARCHAR(2000)
)
AS
DECLARE VARIABLE CATEGORY INTEGER;
DECLARE VARIABLE PARENT INTEGER;
BEGIN
  PATH = NULL;
  IF (ROOTID IS NULL OR ROOTID NOT BETWEEN 1 AND 8) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  CATEGORY = CASE ROOTID
    WHEN 1 THEN (SELECT CATEGORY_ID FROM CITIZEN_PICKUPS_VIEW WHERE ID = :DATAID)
    WHEN 2 THEN (SELECT CATEGORY_ID FROM EXECUTIVES_VIEW WHERE ID = :DATAID)
    WHEN 3 THEN (SELECT CATEGORY_ID FROM ACCOUNTABLE_ORGANIZATIONS_VIEW WHERE ID = :DATAID)
    WHEN 4 THEN (SELECT CATEGORY_ID FROM ADMINISTRATIVE_UNITS_VIEW WHERE ID = :DATAID)
    WHEN 5 THEN (SELECT CATEGORY_ID FROM QUESTIONS_VIEW WHERE ID = :DATAID)
    WHEN 6 THEN (SELECT CATEGORY_ID FROM HIGHER_ORGANIZATIONS_VIEW WHERE ID = :DATAID)
    WHEN 7 THEN (SELECT CATEGORY_ID FROM DOCUMENT_TYPES_VIEW WHERE ID = :DATAID)
    WHEN 8 THEN (SELECT CATEGORY_ID FROM NOMENCLATURE_OF_AFFAIRS_VIEW WHERE ID = :DATAID)
  END;
  -- A category of another tree is no path of this one.
  IF (CATEGORY IS NULL OR NOT EXISTS (SELECT 1 FROM CATEGORIES
                                      WHERE CATEGORY_ID = :CATEGORY AND TOP_LEVEL_CATEGORY_ID = :ROOTID)) THEN
  BEGIN
    PATH = CAST(ROOTID AS VARCHAR(11));
    SUSPEND;
    EXIT;
  END
  PATH = '';
  WHILE (CATEGORY IS NOT NULL AND CATEGORY <> ROOTID) DO
  BEGIN
    PATH = ',' || CAST(CATEGORY AS VARCHAR(11)) || PATH;
    PARENT = NULL;
    SELECT PARENT_CATEGORY_ID FROM CATEGORIES WHERE CATEGORY_ID = :CATEGORY INTO :PARENT;
    CATEGORY = PARENT;
  END
  PATH = CAST(ROOTID AS VARCHAR(11)) || PATH;
  SUSPEND;
END^

SET TERM ; ^

COMMIT;
