-- The group packs of analysis and their groups as the list handbook window lists and writes
-- them, and the contents of a pack as its printout "GRPPACK" shows them. A pack whose grouping
-- session (its kind of data) changes loses the contents of its groups, which belong to the
-- old kind. A pack's name is unique among the packs of its report (or of no report).

CREATE UNIQUE INDEX UK_ANALYSIS_GROUP_PACKS_NAME ON ANALYSIS_GROUP_PACKS
  COMPUTED BY (COALESCE(REPORT_ID, 0) || '.' || UPPER(GROUP_PACK_NAME));

CREATE VIEW ANALYSIS_DATA_GROUPS_VIEW (
  DATA_GROUP_ID, GROUP_PACK_ID, GROUP_TYPE, DATA_GROUP_NAME, GROUPING_SESSION, SORT_ORDER, DATA_GROUP_COMMENT
) AS
SELECT DATA_GROUP_ID, GROUP_PACK_ID, GROUP_TYPE, DATA_GROUP_NAME, GROUPING_SESSION, SORT_ORDER, DATA_GROUP_COMMENT
FROM ANALYSIS_DATA_GROUPS;

SET TERM ^ ;

-- A group written without an order keeps the order 0 (none).
CREATE TRIGGER ANALYSIS_DATA_GROUPS_BIU FOR ANALYSIS_DATA_GROUPS
ACTIVE BEFORE INSERT OR UPDATE POSITION 1
AS
BEGIN
  NEW.SORT_ORDER = COALESCE(NEW.SORT_ORDER, 0);
END^

CREATE TRIGGER ANALYSIS_GROUP_PACKS_AU FOR ANALYSIS_GROUP_PACKS
ACTIVE AFTER UPDATE POSITION 0
AS
BEGIN
  IF (NEW.GROUPING_SESSION IS DISTINCT FROM OLD.GROUPING_SESSION) THEN
  BEGIN
    DELETE FROM ANALYSIS_DATA_GROUP_MEMBERS M
    WHERE M.DATA_GROUP_ID IN (SELECT G.DATA_GROUP_ID FROM ANALYSIS_DATA_GROUPS G WHERE G.GROUP_PACK_ID = NEW.GROUP_PACK_ID);
    UPDATE ANALYSIS_DATA_GROUPS SET GROUPING_SESSION = NEW.GROUPING_SESSION WHERE GROUP_PACK_ID = NEW.GROUP_PACK_ID;
  END
END^

CREATE PROCEDURE COMPL$INSANALYSISGROUPPACK (
  GROUPNAME VARCHAR(250),
  GROUPINGSESSION INTEGER,
  REPORTID INTEGER,
  BYMAINCLASSIFIER SMALLINT
) RETURNS (
  GROUP_PACK_ID INTEGER
)
AS
BEGIN
  INSERT INTO ANALYSIS_GROUP_PACKS (GROUP_PACK_NAME, GROUPING_SESSION, REPORT_ID, BY_MAIN_CLASSIFIER)
  VALUES (:GROUPNAME, COALESCE(:GROUPINGSESSION, 0), :REPORTID, COALESCE(:BYMAINCLASSIFIER, 0))
  RETURNING GROUP_PACK_ID INTO :GROUP_PACK_ID;
  SUSPEND;
END^

-- ONERECORD 1 makes the group of one record (ANALYSIS_DATA_GROUPS.ONE_RECORD); a pack's groups
-- pass 0.
CREATE PROCEDURE COMPL$INSANALYSISDATAGROUP (
  GROUPPACKID INTEGER,
  GROUPTYPE SMALLINT,
  GROUPNAME VARCHAR(250),
  ONERECORD SMALLINT,
  GROUPINGSESSION INTEGER,
  GROUPORDER INTEGER,
  GROUPCOMMENT VARCHAR(1000)
) RETURNS (
  DATA_GROUP_ID INTEGER
)
AS
BEGIN
  INSERT INTO ANALYSIS_DATA_GROUPS (GROUP_PACK_ID, GROUP_TYPE, DATA_GROUP_NAME, GROUPING_SESSION, SORT_ORDER,
    DATA_GROUP_COMMENT, ONE_RECORD)
  VALUES (:GROUPPACKID, COALESCE(:GROUPTYPE, 0), :GROUPNAME, :GROUPINGSESSION, :GROUPORDER, :GROUPCOMMENT,
    IIF(:ONERECORD = 1, 1, 0))
  RETURNING DATA_GROUP_ID INTO :DATA_GROUP_ID;
  SUSPEND;
END^

-- The groups of a pack in their order, each with the number of its members.
CREATE PROCEDURE COMM$GROUPPACKCONTENTFORPRINT (
  ID INTEGER
) RETURNS (
  GROUP_PACK_ID INTEGER,
  GROUP_PACK_NAME VARCHAR(250),
  DATA_GROUP_ID INTEGER,
  GROUP_TYPE SMALLINT,
  GROUP_TYPE_NAME VARCHAR(20),
  DATA_GROUP_NAME VARCHAR(250),
  SORT_ORDER INTEGER,
  DATA_GROUP_COMMENT VARCHAR(1000),
  MEMBERS_COUNT INTEGER
)
AS
BEGIN
  FOR SELECT P.GROUP_PACK_ID, P.GROUP_PACK_NAME, G.DATA_GROUP_ID, G.GROUP_TYPE, G.DATA_GROUP_NAME, G.SORT_ORDER,
      G.DATA_GROUP_COMMENT,
      (SELECT COUNT(*) FROM ANALYSIS_DATA_GROUP_MEMBERS M WHERE M.DATA_GROUP_ID = G.DATA_GROUP_ID)
    FROM ANALYSIS_GROUP_PACKS P
    JOIN ANALYSIS_DATA_GROUPS G ON G.GROUP_PACK_ID = P.GROUP_PACK_ID
    WHERE P.GROUP_PACK_ID = :ID
    ORDER BY G.SORT_ORDER, G.DATA_GROUP_NAME
    INTO :GROUP_PACK_ID, :GROUP_PACK_NAME, :DATA_GROUP_ID, :GROUP_TYPE, :DATA_GROUP_NAME, :SORT_ORDER,
      :DATA_GROUP_COMMENT, :MEMBERS_COUNT
  DO
  BEGIN
    GROUP_TYPE_NAME = CASE GROUP_TYPE WHEN 0 THEN 'Заголовок' WHEN 1 THEN 'Дані' WHEN 2 THEN 'Підсумок' END;
    SUSPEND;
  END
END^

SET TERM ; ^

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('GRPPACK', 'Пакет груп відбору', 0, 'Групи пакета у їх порядку з типом і кількістю даних.', '  <reportTitle name="ReportTitle" height="34">
   <text name="TitleText" width="718" height="28" font="Arial,14,bold" align="center" valign="center">Пакет груп відбору «[&lt;GroupPackName&gt;]»</text>
  </reportTitle>
  <pageHeader name="PageHeader" height="20">
   <text name="OrderHead" width="60" height="20" font="Arial,9,bold" frame="all">Порядок</text>
   <text name="TypeHead" left="60" width="90" height="20" font="Arial,9,bold" frame="all">Тип</text>
   <text name="NameHead" left="150" width="300" height="20" font="Arial,9,bold" frame="all">Назва групи</text>
   <text name="CountHead" left="450" width="70" height="20" font="Arial,9,bold" frame="all">Даних</text>
   <text name="CommentHead" left="520" width="198" height="20" font="Arial,9,bold" frame="all">Коментар</text>
  </pageHeader>
  <data name="DataBand" dataSet="Data" height="18" stretch="1">
   <text name="OrderText" width="60" height="18" font="Arial,9" frame="all">[&lt;Data.&quot;SORT_ORDER&quot;&gt;]</text>
   <text name="TypeText" left="60" width="90" height="18" font="Arial,9" frame="all">[&lt;Data.&quot;GROUP_TYPE_NAME&quot;&gt;]</text>
   <text name="NameText" left="150" width="300" height="18" font="Arial,9" frame="all" autoHeight="1">[&lt;Data.&quot;DATA_GROUP_NAME&quot;&gt;]</text>
   <text name="CountText" left="450" width="70" height="18" font="Arial,9" frame="all">[&lt;Data.&quot;MEMBERS_COUNT&quot;&gt;]</text>
   <text name="CommentText" left="520" width="198" height="18" font="Arial,9" frame="all" autoHeight="1">[&lt;Data.&quot;DATA_GROUP_COMMENT&quot;&gt;]</text>
  </data>
', 2);

-- What users change here goes to the users' action log, so the action-log window of a record
-- shows who added, changed and removed it: the details name the record, and an edit says which
-- fields changed (with the old and the new value where a value reads on its own).
-- A group's kind of data follows its pack's and is no edit of the group.
SET TERM ^ ;

CREATE TRIGGER ANALYSIS_GROUP_PACKS_AIUD_LOG FOR ANALYSIS_GROUP_PACKS
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 20
AS
BEGIN
  EXECUTE PROCEDURE SYS$LOGRECORDEDIT('ANALYSIS_GROUP_PACKS', IIF(INSERTING, 1, IIF(UPDATING, 2, 4)),
    IIF(DELETING, OLD.GROUP_PACK_ID, NEW.GROUP_PACK_ID),
    IIF(DELETING, OLD.GROUP_PACK_NAME, NEW.GROUP_PACK_NAME),
      SYS$CHANGEDFIELD('Назва', OLD.GROUP_PACK_NAME, NEW.GROUP_PACK_NAME)
      || SYS$CHANGEDFIELD('Вид даних', OLD.GROUPING_SESSION, NEW.GROUPING_SESSION, 0)
      || SYS$CHANGEDFIELD('За основним класифікатором', OLD.BY_MAIN_CLASSIFIER, NEW.BY_MAIN_CLASSIFIER, 0)
      || SYS$CHANGEDFIELD('Звіт', OLD.REPORT_ID, NEW.REPORT_ID, 0));
END^

CREATE TRIGGER ANALYSIS_DATA_GROUPS_AIUD_LOG FOR ANALYSIS_DATA_GROUPS
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 20
AS
BEGIN
  EXECUTE PROCEDURE SYS$LOGRECORDEDIT('ANALYSIS_DATA_GROUPS', IIF(INSERTING, 1, IIF(UPDATING, 2, 4)),
    IIF(DELETING, OLD.DATA_GROUP_ID, NEW.DATA_GROUP_ID),
    IIF(DELETING, OLD.DATA_GROUP_NAME, NEW.DATA_GROUP_NAME),
      SYS$CHANGEDFIELD('Пакет груп', OLD.GROUP_PACK_ID, NEW.GROUP_PACK_ID, 0)
      || SYS$CHANGEDFIELD('Тип групи', OLD.GROUP_TYPE, NEW.GROUP_TYPE, 0)
      || SYS$CHANGEDFIELD('Назва', OLD.DATA_GROUP_NAME, NEW.DATA_GROUP_NAME)
      || SYS$CHANGEDFIELD('Порядок сортування', OLD.SORT_ORDER, NEW.SORT_ORDER)
      || TRIM(IIF(OLD.DATA_GROUP_COMMENT IS NOT DISTINCT FROM NEW.DATA_GROUP_COMMENT, '', '; Коментар'))
      || SYS$CHANGEDFIELD('Група одного запису', OLD.ONE_RECORD, NEW.ONE_RECORD, 0));
END^

SET TERM ; ^

COMMIT;
