-- The registration-control card of an appeal: the data of its front side (the blank, the
-- appeal, its consideration with the executives of its tasks) and of its back side (the
-- execution), each for a phase mask (1 blank, 2 appeal, 4 consideration, 8 execution, 16 the
-- date of the first hand-over, 32 the official of the first consideration, 64 the executives of
-- the tasks, 128 their hand-over dates), and both templates ("RCC1", "RCC2"). A journal's own
-- template is a row "RCC1_<journal>". Only appeals the application user may view give a row
-- with data; another id gives the row of an empty card. The control card of a prepared
-- pre-record prints on the same templates: its procedures give these columns too.

SET TERM ^ ;

CREATE PROCEDURE COMPL$GETCOMPLTOPPRINTDATA (
  ITEM INTEGER,
  PHASE INTEGER,
  TASKFROMDATE TIMESTAMP = NULL,
  TASKTODATE TIMESTAMP = NULL,
  TASKSTAGESMASK INTEGER = 127,
  TASKTYPESMASK INTEGER = 14
)
RETURNS (
  COMPLAINT_ID INTEGER,
  REG_JOURNAL_ID INTEGER,
  PRINT_SHEET SMALLINT,
  PRINT_COMPLAINT SMALLINT,
  PRINT_CONSIDERATION SMALLINT,
  REG_JOURNAL_NAME VARCHAR(250),
  COMPLAINT_INDEX VARCHAR(60),
  COMPLAINT_DATE TIMESTAMP,
  DECLARANT_NAME VARCHAR(250),
  CATEGORY_NAME VARCHAR(250),
  ADDRESS VARCHAR(250),
  TELEPHONE VARCHAR(100),
  OBTAIN_TYPE_NAME VARCHAR(250),
  CORR_FULL_DOC_INFO VARCHAR(400),
  QUESTIONS_LIST VARCHAR(8000),
  FIRST_OFFICIAL_DATE TIMESTAMP,
  FIRST_OFFICIAL VARCHAR(250),
  FIRST_CONSIDERATION_DATE TIMESTAMP,
  EXECUTIVES_LIST BLOB SUB_TYPE TEXT
)
AS
  DECLARE LINE VARCHAR(600);
  DECLARE JOURNALID INTEGER;
  DECLARE APPEALDATE TIMESTAMP;
BEGIN
  PHASE = COALESCE(PHASE, 0);
  PRINT_SHEET = BIN_AND(PHASE, 1);
  PRINT_COMPLAINT = IIF(BIN_AND(PHASE, 2) <> 0, 1, 0);
  PRINT_CONSIDERATION = IIF(BIN_AND(PHASE, 4) <> 0, 1, 0);
  SELECT C.REG_JOURNAL_ID, C.COMPLAINT_DATE FROM RORADOZURO C WHERE C.COMPLAINT_ID = :ITEM
    INTO JOURNALID, APPEALDATE;
  IF (JOURNALID IS NULL OR BIN_AND(COMPL$GETAPPEALRIGHTS(JOURNALID, APPEALDATE), 1) = 0) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  COMPLAINT_ID = ITEM;
  REG_JOURNAL_ID = JOURNALID;
  SELECT C.REG_JOURNAL_NAME, C.COMPLAINT_INDEX, C.COMPLAINT_DATE FROM RORADOZURO_VIEW C WHERE C.COMPLAINT_ID = :ITEM
    INTO REG_JOURNAL_NAME, COMPLAINT_INDEX, COMPLAINT_DATE;
  IF (PRINT_COMPLAINT = 1) THEN
  BEGIN
    SELECT C.DECLARANT_NAME, C.CATEGORY_FULL_NAME, C.ADDRESS, C.TELEPHONE, C.OBTAIN_TYPE_NAME FROM RORADOZURO_VIEW C
      WHERE C.COMPLAINT_ID = :ITEM INTO DECLARANT_NAME, CATEGORY_NAME, ADDRESS, TELEPHONE, OBTAIN_TYPE_NAME;
    SELECT QUESTIONSLIST FROM COMPL$GETCOMPLAINTQUESTIONSLIST(:ITEM) INTO QUESTIONS_LIST;
    SELECT CORR_FULL_DOC_INFO FROM COMPL$GETLASTHORGDOCINFO(:ITEM) INTO CORR_FULL_DOC_INFO;
  END
  IF (PRINT_COMPLAINT = 1 OR PRINT_CONSIDERATION = 1) THEN
  BEGIN
    -- The first hand-over of the appeal's questions for consideration.
    SELECT FIRST 1 IIF(BIN_AND(:PHASE, 16) <> 0, Q.FIRST_OFFICIAL_DATE, NULL),
        IIF(BIN_AND(:PHASE, 32) <> 0, Q.FIRST_OFFICIAL, NULL)
      FROM COMPLAINT_QUESTIONS_VIEW Q
      WHERE Q.COMPLAINT_ID = :ITEM AND Q.FIRST_OFFICIAL_ID IS NOT NULL
      ORDER BY Q.FIRST_OFFICIAL_DATE, Q.COMPL_QUESTION_NUM
      INTO FIRST_OFFICIAL_DATE, FIRST_OFFICIAL;
  END
  IF (PRINT_CONSIDERATION = 1) THEN
  BEGIN
    SELECT FIRST_CONSIDERATION_DATE FROM COMPL$GETRORADOZUROTATES(:ITEM) INTO FIRST_CONSIDERATION_DATE;
    IF (BIN_AND(PHASE, 64) <> 0) THEN
      FOR SELECT COALESCE(P.TASK_EXECUTIVE_NAME, '')
          || IIF(BIN_AND(:PHASE, 128) <> 0, COALESCE(' (' || DATETIMETOSTR(T.TASK_DATE, 'DD.MM.YYYY') || ')', ''), '')
          || COALESCE(', до ' || DATETIMETOSTR(P.EXECUTE_DATE, 'DD.MM.YYYY'), '')
        FROM LINKS L
        JOIN TASKS T ON T.TASK_ID = L.CHILD_TASK_ID
        JOIN TASK_PARTS_VIEW P ON P.TASK_ID = T.TASK_ID
        WHERE L.LINK_TYPE = 104 AND L.PARENT_COMPLAINT_ID = :ITEM AND P.TASK_EXECUTIVE_NAME IS NOT NULL
          AND (:TASKFROMDATE IS NULL OR T.TASK_DATE >= :TASKFROMDATE)
          AND (:TASKTODATE IS NULL OR T.TASK_DATE < :TASKTODATE)
          AND BIN_AND(BIN_SHL(1, COALESCE(T.TASK_STAGE_TYPE, 0)), COALESCE(:TASKSTAGESMASK, 127)) <> 0
          AND BIN_AND(BIN_SHL(1, BIN_AND(T.TASK_PARAMS, 7)), COALESCE(:TASKTYPESMASK, 14)) <> 0
        ORDER BY T.TASK_DATE, T.TASK_ID, P.TASK_PART_ID
        INTO LINE
      DO
        EXECUTIVES_LIST = IIF(EXECUTIVES_LIST IS NULL, LINE, EXECUTIVES_LIST || ASCII_CHAR(13) || ASCII_CHAR(10) || LINE);
  END
  SUSPEND;
END^

CREATE PROCEDURE COMPL$GETCOMPLBOTTOMPRINTDATA (
  ITEM INTEGER,
  PHASE INTEGER
)
RETURNS (
  COMPLAINT_ID INTEGER,
  REG_JOURNAL_ID INTEGER,
  PRINT_EXECUTION SMALLINT,
  COMPLAINT_INDEX VARCHAR(60),
  DECLARANT_NAME VARCHAR(250),
  -- The back of a pre-record's card lists its executives here; an appeal's are on its front.
  EXECUTIVES_LIST VARCHAR(1),
  FINAL_CLOSE_DATE TIMESTAMP,
  CONSIDERATION_RESULTS BLOB SUB_TYPE TEXT
)
AS
  DECLARE LINE VARCHAR(1400);
  DECLARE JOURNALID INTEGER;
  DECLARE APPEALDATE TIMESTAMP;
BEGIN
  PRINT_EXECUTION = IIF(BIN_AND(COALESCE(PHASE, 0), 8) <> 0, 1, 0);
  SELECT C.REG_JOURNAL_ID, C.COMPLAINT_DATE FROM RORADOZURO C WHERE C.COMPLAINT_ID = :ITEM
    INTO JOURNALID, APPEALDATE;
  IF (JOURNALID IS NULL OR BIN_AND(COMPL$GETAPPEALRIGHTS(JOURNALID, APPEALDATE), 1) = 0) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  COMPLAINT_ID = ITEM;
  REG_JOURNAL_ID = JOURNALID;
  SELECT C.COMPLAINT_INDEX, C.DECLARANT_NAME FROM RORADOZURO_VIEW C WHERE C.COMPLAINT_ID = :ITEM
    INTO COMPLAINT_INDEX, DECLARANT_NAME;
  IF (PRINT_EXECUTION = 1) THEN
  BEGIN
    SELECT FINAL_CLOSE_DATE FROM COMPL$GETRORADOZUROTATES(:ITEM) INTO FINAL_CLOSE_DATE;
    FOR SELECT Q.COMPL_QUESTION_NUM || '. ' || COALESCE(Q.CONSIDERATION_RESULT_NAME, '')
        || COALESCE(' ' || DATETIMETOSTR(Q.FINAL_CLOSE_DATE, 'DD.MM.YYYY'), '')
        || COALESCE(': ' || LEFT(Q.CONSIDERATION_CONTENT, 1000), '')
      FROM COMPLAINT_QUESTIONS_VIEW Q WHERE Q.COMPLAINT_ID = :ITEM
      ORDER BY Q.COMPL_QUESTION_NUM
      INTO LINE
    DO
      CONSIDERATION_RESULTS = IIF(CONSIDERATION_RESULTS IS NULL, LINE,
        CONSIDERATION_RESULTS || ASCII_CHAR(13) || ASCII_CHAR(10) || LINE);
  END
  SUSPEND;
END^

SET TERM ; ^

INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REG_JOURNAL_TYPE, PERSONALIZABLE, REPORT_TEMPLATE)
  VALUES ('RCC1', 'Реєстраційно-контрольна картка (лицьовий бік)', '1.0', 1, 0, '<?xml version="1.0" encoding="UTF-8"?>
<report>
 <options name="Реєстраційно-контрольна картка (лицьовий бік)" author="roradozuro" versionMajor="1" versionMinor="0"/>
 <description>Лицьовий бік реєстраційно-контрольної картки звернення або попереднього запису на особистий прийом.</description>
 <page>
  <data name="CardsBand" dataSet="Cards" height="0" startNewPage="1">
   <data name="DataBand" dataSet="Data" height="318" stretch="1">
    <text name="SheetTitle" width="718" height="26" font="Arial,13,bold" align="center" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">РЕЄСТРАЦІЙНО-КОНТРОЛЬНА КАРТКА</text>
    <text name="JournalText" top="28" width="718" height="20" font="Arial,9" align="center" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">[&lt;Data.&quot;REG_JOURNAL_NAME&quot;&gt;]</text>
    <text name="IndexCaption" top="52" width="200" height="20" font="Arial,9,bold" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Реєстраційний індекс</text>
    <text name="IndexValue" top="52" left="200" width="518" height="20" font="Arial,10">[&lt;Data.&quot;COMPLAINT_INDEX&quot;&gt;] [DateToStr(&lt;Data.&quot;COMPLAINT_DATE&quot;&gt;)]</text>
    <text name="DeclarantCaption" top="76" width="200" height="20" font="Arial,9,bold" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Заявник</text>
    <text name="DeclarantValue" top="76" left="200" width="518" height="20" font="Arial,10" autoHeight="1">[&lt;Data.&quot;DECLARANT_NAME&quot;&gt;]</text>
    <text name="CategoryCaption" top="100" width="200" height="20" font="Arial,9,bold" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Категорія</text>
    <text name="CategoryValue" top="100" left="200" width="518" height="20" font="Arial,10" autoHeight="1">[&lt;Data.&quot;CATEGORY_NAME&quot;&gt;]</text>
    <text name="AddressCaption" top="124" width="200" height="20" font="Arial,9,bold" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Адреса, телефон</text>
    <text name="AddressValue" top="124" left="200" width="518" height="20" font="Arial,10" autoHeight="1">[&lt;Data.&quot;ADDRESS&quot;&gt;] [&lt;Data.&quot;TELEPHONE&quot;&gt;]</text>
    <text name="CorrCaption" top="148" width="200" height="20" font="Arial,9,bold" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Надійшло через</text>
    <text name="CorrValue" top="148" left="200" width="518" height="20" font="Arial,10" autoHeight="1">[&lt;Data.&quot;CORR_FULL_DOC_INFO&quot;&gt;]</text>
    <text name="QuestionsCaption" top="172" width="200" height="20" font="Arial,9,bold" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Зміст питань</text>
    <text name="QuestionsValue" top="172" left="200" width="518" height="40" font="Arial,10" autoHeight="1">[&lt;Data.&quot;QUESTIONS_LIST&quot;&gt;]</text>
    <text name="DirectCaption" top="216" width="200" height="20" font="Arial,9,bold" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Передано на розгляд</text>
    <text name="DirectValue" top="216" left="200" width="518" height="20" font="Arial,10" autoHeight="1">[DateToStr(&lt;Data.&quot;FIRST_OFFICIAL_DATE&quot;&gt;)] [&lt;Data.&quot;FIRST_OFFICIAL&quot;&gt;]</text>
    <text name="TermCaption" top="240" width="200" height="20" font="Arial,9,bold" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Термін розгляду</text>
    <text name="TermValue" top="240" left="200" width="518" height="20" font="Arial,10">[DateToStr(&lt;Data.&quot;FIRST_CONSIDERATION_DATE&quot;&gt;)]</text>
    <text name="ExecutivesCaption" top="264" width="200" height="20" font="Arial,9,bold" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Виконавці</text>
    <text name="ExecutivesValue" top="264" left="200" width="518" height="40" font="Arial,10" autoHeight="1">[&lt;Data.&quot;EXECUTIVES_LIST&quot;&gt;]</text>
   </data>
  </data>
 </page>
</report>');

INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REG_JOURNAL_TYPE, PERSONALIZABLE, REPORT_TEMPLATE)
  VALUES ('RCC2', 'Реєстраційно-контрольна картка (зворотний бік)', '1.0', 1, 0, '<?xml version="1.0" encoding="UTF-8"?>
<report>
 <options name="Реєстраційно-контрольна картка (зворотний бік)" author="roradozuro" versionMajor="1" versionMinor="0"/>
 <description>Зворотний бік реєстраційно-контрольної картки: виконавці попереднього запису, результати розгляду звернення.</description>
 <page>
  <data name="CardsBand" dataSet="Cards" height="0" startNewPage="1">
   <data name="DataBand" dataSet="Data" height="170" stretch="1">
    <text name="BackTitle" width="718" height="24" font="Arial,12,bold" align="center">Результати розгляду [&lt;Data.&quot;COMPLAINT_INDEX&quot;&gt;]</text>
    <text name="DeclarantCaption" top="30" width="200" height="20" font="Arial,9,bold">Заявник</text>
    <text name="DeclarantValue" top="30" left="200" width="518" height="20" font="Arial,10" autoHeight="1">[&lt;Data.&quot;DECLARANT_NAME&quot;&gt;]</text>
    <text name="ExecutivesCaption" top="52" width="200" height="20" font="Arial,9,bold">Виконавці</text>
    <text name="ExecutivesValue" top="52" left="200" width="518" height="40" font="Arial,10" autoHeight="1">[&lt;Data.&quot;EXECUTIVES_LIST&quot;&gt;]</text>
    <text name="CloseCaption" top="96" width="200" height="20" font="Arial,9,bold">Знято з контролю</text>
    <text name="CloseValue" top="96" left="200" width="518" height="20" font="Arial,10">[DateToStr(&lt;Data.&quot;FINAL_CLOSE_DATE&quot;&gt;)]</text>
    <text name="ResultsCaption" top="118" width="200" height="20" font="Arial,9,bold">Результати</text>
    <text name="ResultsValue" top="118" left="200" width="518" height="40" font="Arial,10" autoHeight="1">[&lt;Data.&quot;CONSIDERATION_RESULTS&quot;&gt;]</text>
   </data>
  </data>
 </page>
</report>');

COMMIT;
