-- The reports of the handbooks kept by categories: the category tree the reports walk, and the
-- eight templates, one per handbook, that list each category of the tree with its records.

SET TERM ^ ;

-- The categories of one tree in the order they are shown: each category followed by its
-- subtree, brothers by SORT_ORDER and name.
--   INDENT       put before the name once per level in DISPLAY_NAME ('' for none);
--   BASELEVEL    the level of ROOTID (its children are one deeper);
--   ROOTID       the category the tree starts from (1-8: a whole handbook's tree);
--   HIDEUNUSED   1: categories no longer used are left out, with their subtrees;
--   INCLUDEROOT  1: ROOTID itself is the first row (records may be kept in the root too).
-- It calls itself for each subtree.
CREATE PROCEDURE COMPL$GETCATEGORIESTREE (
  INDENT VARCHAR(20),
  BASELEVEL INTEGER,
  ROOTID INTEGER,
  HIDEUNUSED SMALLINT,
  INCLUDEROOT SMALLINT
)
RETURNS (
  CATEGORY_ID INTEGER,
  CATEGORY_NAME D_CATEGORY_NAME,
  PARENT_CATEGORY_ID INTEGER,
  DONT_USE SMALLINT,
  SORT_ORDER INTEGER,
  TOP_LEVEL_CATEGORY_ID INTEGER,
  CATEGORY_LEVEL INTEGER,
  DISPLAY_NAME VARCHAR(1000)
)
AS
DECLARE VARIABLE CHILD INTEGER;
DECLARE VARIABLE PREFIX VARCHAR(1000) = '';
DECLARE VARIABLE I INTEGER = 0;
BEGIN
  HIDEUNUSED = COALESCE(HIDEUNUSED, 0);
  BASELEVEL = COALESCE(BASELEVEL, 0);
  IF (COALESCE(INCLUDEROOT, 1) = 1) THEN
  BEGIN
    SELECT C.CATEGORY_ID, C.CATEGORY_NAME, C.PARENT_CATEGORY_ID, COALESCE(C.DONT_USE, 0), C.SORT_ORDER,
        C.TOP_LEVEL_CATEGORY_ID
      FROM CATEGORIES C WHERE C.CATEGORY_ID = :ROOTID
      INTO :CATEGORY_ID, :CATEGORY_NAME, :PARENT_CATEGORY_ID, :DONT_USE, :SORT_ORDER, :TOP_LEVEL_CATEGORY_ID;
    IF (ROW_COUNT = 0 OR (HIDEUNUSED = 1 AND DONT_USE = 1)) THEN
      EXIT;
    WHILE (I < BASELEVEL AND CHAR_LENGTH(PREFIX) + CHAR_LENGTH(COALESCE(INDENT, '')) <= 500) DO
    BEGIN
      PREFIX = PREFIX || COALESCE(INDENT, '');
      I = I + 1;
    END
    CATEGORY_LEVEL = BASELEVEL;
    DISPLAY_NAME = PREFIX || CATEGORY_NAME;
    SUSPEND;
  END
  FOR SELECT C.CATEGORY_ID FROM CATEGORIES C
      WHERE C.PARENT_CATEGORY_ID = :ROOTID AND (:HIDEUNUSED = 0 OR COALESCE(C.DONT_USE, 0) = 0)
      ORDER BY C.SORT_ORDER, C.CATEGORY_NAME, C.CATEGORY_ID
      INTO :CHILD
  DO
    FOR SELECT T.CATEGORY_ID, T.CATEGORY_NAME, T.PARENT_CATEGORY_ID, T.DONT_USE, T.SORT_ORDER,
          T.TOP_LEVEL_CATEGORY_ID, T.CATEGORY_LEVEL, T.DISPLAY_NAME
        FROM COMPL$GETCATEGORIESTREE(:INDENT, :BASELEVEL + 1, :CHILD, :HIDEUNUSED, 1) T
        INTO :CATEGORY_ID, :CATEGORY_NAME, :PARENT_CATEGORY_ID, :DONT_USE, :SORT_ORDER,
          :TOP_LEVEL_CATEGORY_ID, :CATEGORY_LEVEL, :DISPLAY_NAME
    DO SUSPEND;
END^

-- The templates of the eight handbooks, from one pattern: the handbook's title, the captions of
-- its two columns and the columns of its print view take the places of {TITLE}, {CODECAPTION},
-- {NAMECAPTION}, {CODE} and {NAME}. Under the name each record prints the rest of itself (the
-- DETAILS of every print view).
EXECUTE BLOCK
AS
DECLARE VARIABLE PATTERN VARCHAR(8000);
BEGIN
  PATTERN = '<?xml version="1.0" encoding="UTF-8"?>
<report>
 <options name="{TITLE}" author="roradozuro" versionMajor="1" versionMinor="0"/>
 <description>Довідник «{TITLE}» за категоріями: кожна категорія з її записами.</description>
 <engine doublePass="1"/>
 <page>
  <reportTitle name="ReportTitle" height="58">
   <text name="TitleText" width="718" height="28" font="Arial,14,bold" align="center" valign="center">Довідник «{TITLE}»</text>
   <text name="StateText" top="30" width="718" height="20" font="Arial,9,italic" align="center">станом на [DateToStr(Date)]</text>
  </reportTitle>
  <data name="GroupsBand" dataSet="Groups" height="22" outline="&lt;Groups.&quot;CATEGORY_NAME&quot;&gt;">
   <header name="ColumnsHeader" height="24" reprintOnNewPage="1">
    <text name="CodeCaption" width="130" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">{CODECAPTION}</text>
    <text name="NameCaption" left="130" width="588" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">{NAMECAPTION}</text>
   </header>
   <text name="CategoryText" width="718" height="22" font="Arial,10,bold" valign="center" fill="#eeeeee" frame="all" autoHeight="1">[Copy("                        ", 1, 4 * &lt;Groups.&quot;CATEGORY_LEVEL&quot;&gt;)][&lt;Groups.&quot;CATEGORY_NAME&quot;&gt;][IIF(&lt;Groups.&quot;DONT_USE&quot;&gt; = 1, " (не використовується)", "")]</text>
   <data name="DataBand" dataSet="Data" height="36" stretch="1">
    <text name="CodeText" width="130" height="36" font="Arial,9" valign="center" frame="all">[&lt;Data.&quot;{CODE}&quot;&gt;]</text>
    <text name="NameText" left="130" width="588" height="20" font="Arial,9" valign="center" frame="left top right" autoHeight="1">[&lt;Data.&quot;{NAME}&quot;&gt;][IIF(&lt;Data.&quot;DONT_USE&quot;&gt; = 1, " (не використовується)", "")]</text>
    <text name="DetailsText" left="130" top="20" width="588" height="16" font="Arial,8" valign="center" frame="left bottom right" autoHeight="1">[&lt;Data.&quot;DETAILS&quot;&gt;]</text>
   </data>
  </data>
  <reportSummary name="ReportSummary" height="44">
   <text name="PrintedBy" top="16" width="718" height="20" font="Arial,9,italic">Надрукував: [&lt;UserInfo.&quot;USER_NAME&quot;&gt;], [DateTimeToStr(&lt;UserInfo.&quot;ACTION_TIME&quot;&gt;)]</text>
  </reportSummary>
  <pageFooter name="PageFooter" height="22">
   <line name="FooterLine" width="718" height="0"/>
   <text name="PageNumber" top="4" width="718" height="18" font="Arial,8" align="right">Сторінка [&lt;Page#&gt;] з [&lt;TotalPages#&gt;]</text>
  </pageFooter>
 </page>
</report>';
  INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REPORT_TEMPLATE)
  SELECT H.CODE, 'Довідник «' || H.TITLE || '»', '1.0',
      REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(:PATTERN, '{TITLE}', H.TITLE), '{CODECAPTION}', H.CODE_CAPTION),
        '{NAMECAPTION}', H.NAME_CAPTION), '{CODE}', H.CODE_COLUMN), '{NAME}', H.NAME_COLUMN)
  FROM (
    -- VARCHAR, so that the shorter texts of the other rows are not padded with blanks.
    SELECT CAST('CPHB' AS VARCHAR(60)) CODE, CAST('Посадові особи' AS VARCHAR(100)) TITLE,
        CAST('Код' AS VARCHAR(100)) CODE_CAPTION, CAST('Прізвище, ім’я, по батькові' AS VARCHAR(100)) NAME_CAPTION,
        CAST('CITIZEN_PICKUP_CODE' AS VARCHAR(31)) CODE_COLUMN, CAST('FULL_NAME' AS VARCHAR(31)) NAME_COLUMN
      FROM RDB$DATABASE
    UNION ALL SELECT 'EXHB', 'Виконавці', 'Код', 'Назва виконавця', 'EXECUTIVE_CODE', 'EXECUTIVE_NAME' FROM RDB$DATABASE
    UNION ALL SELECT 'AOHB', 'Підзвітні установи', 'Ідентифікаційний код', 'Назва установи', 'IDENT_CODE', 'ORGANIZATION_NAME' FROM RDB$DATABASE
    UNION ALL SELECT 'AUHB', 'Адміністративні одиниці', 'Код', 'Назва одиниці', 'ADMIN_UNIT_CODE', 'ADMIN_UNIT_NAME' FROM RDB$DATABASE
    UNION ALL SELECT 'BQHB', 'Базові питання', 'Код', 'Зміст питання', 'QUESTION_CODE', 'QUESTION_CONTENT' FROM RDB$DATABASE
    UNION ALL SELECT 'HOHB', 'Кореспонденти', 'Код', 'Повна назва', 'CODE', 'FULL_NAME' FROM RDB$DATABASE
    UNION ALL SELECT 'DTHB', 'Типи документів', 'Код', 'Назва типу', 'DOC_TYPE_CODE', 'DOC_TYPE_NAME' FROM RDB$DATABASE
    UNION ALL SELECT 'NAHB', 'Номенклатура справ', 'Індекс', 'Заголовок справи', 'NOMENCLATURE_CODE', 'NOMENCLATURE_NAME' FROM RDB$DATABASE
  ) H;
END^

SET TERM ; ^
