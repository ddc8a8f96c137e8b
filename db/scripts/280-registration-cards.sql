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
    -- The way the appeal came in, with the document that brought it when there is one.
    SELECT CORR_FULL_DOC_INFO FROM COMPL$GETLASTHORGDOCINFO(:ITEM) INTO CORR_FULL_DOC_INFO;
    CORR_FULL_DOC_INFO = LEFT(IIF(OBTAIN_TYPE_NAME IS NULL, CORR_FULL_DOC_INFO,
      OBTAIN_TYPE_NAME || COALESCE(', ' || NULLIF(TRIM(CORR_FULL_DOC_INFO), ''), '')), 400);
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
          || COALESCE(', до ' || COMPL$TASKTERMTEXT(P.EXECUTE_DATE, P.REG_JOURNAL_BIT_PARAMS), '')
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
  -- The executives of the appeal's tasks with their terms and execution (a pre-record's card
  -- lists its executives with their errands here).
  EXECUTIVES_LIST BLOB SUB_TYPE TEXT,
  FINAL_CLOSE_DATE TIMESTAMP,
  CONSIDERATION_RESULTS BLOB SUB_TYPE TEXT
)
AS
  DECLARE LINE VARCHAR(1600);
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
    -- The appeal is off control when all its questions are; until then the field stays blank.
    SELECT FINAL_CLOSE_DATE FROM COMPL$GETRORADOZUROTATES(:ITEM) INTO FINAL_CLOSE_DATE;
    FOR SELECT COALESCE(P.TASK_EXECUTIVE_NAME, '')
        || COALESCE(', до ' || COMPL$TASKTERMTEXT(P.EXECUTE_DATE, P.REG_JOURNAL_BIT_PARAMS), '')
        || COMPL$TASKPARTEXECUTIONTEXT(P.EXECUTED, P.TASK_STAGE_CONTENT)
      FROM LINKS L
      JOIN TASK_PARTS_VIEW P ON P.TASK_ID = L.CHILD_TASK_ID
      WHERE L.LINK_TYPE = 104 AND L.PARENT_COMPLAINT_ID = :ITEM AND P.TASK_EXECUTIVE_NAME IS NOT NULL
      ORDER BY P.TASK_DATE, P.TASK_ID, P.TASK_PART_ID
      INTO LINE
    DO
      EXECUTIVES_LIST = IIF(EXECUTIVES_LIST IS NULL, LINE, EXECUTIVES_LIST || ASCII_CHAR(13) || ASCII_CHAR(10) || LINE);
    -- Every question has its line: its result and the day it went off control, or that it is
    -- still under consideration.
    FOR SELECT Q.COMPL_QUESTION_NUM || '. '
        || COALESCE(LEFT(COALESCE(NULLIF(TRIM(Q.QUESTION_CONTENT), ''), NULLIF(TRIM(Q.COMPL_QUESTION_CONTENT), '')), 250)
             || '. ', '')
        || IIF(Q.CONSIDERATION_RESULT_NAME IS NULL AND Q.FINAL_CLOSE_DATE IS NULL, 'На розгляді',
             COALESCE(Q.CONSIDERATION_RESULT_NAME, '')
             || COALESCE(', знято з контролю ' || DATETIMETOSTR(Q.FINAL_CLOSE_DATE, 'DD.MM.YYYY'), ''))
        || COALESCE(': ' || LEFT(NULLIF(TRIM(Q.CONSIDERATION_CONTENT), ''), 900), '')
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
  VALUES ('RCC1', 'Реєстраційно-контрольна картка (лицьовий бік)', '1.1', 1, 0, '<?xml version="1.0" encoding="UTF-8"?>
<report>
 <options name="Реєстраційно-контрольна картка (лицьовий бік)" author="roradozuro" versionMajor="1" versionMinor="1"/>
 <description>Лицьовий бік реєстраційно-контрольної картки звернення або попереднього запису на особистий прийом: поля в рамках, порожні рядки для того, що ще не відомо.</description>
 <page>
  <data name="CardsBand" dataSet="Cards" height="0" startNewPage="1">
   <data name="DataBand" dataSet="Data" height="518">
    <text name="SheetTitle" width="718" height="24" font="Arial,13,bold" align="center" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">РЕЄСТРАЦІЙНО-КОНТРОЛЬНА КАРТКА</text>
    <text name="JournalText" top="24" width="718" height="18" font="Arial,9" align="center">[&lt;Data.&quot;REG_JOURNAL_NAME&quot;&gt;]</text>
    <text name="IndexFrame" top="48" width="440" height="46" frame="all" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1"></text>
    <text name="IndexCaption" top="48" left="4" width="300" height="14" font="Arial,7" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Реєстраційний індекс</text>
    <text name="IndexValue" top="62" width="440" height="32" font="Arial,16,bold" align="center" valign="center">[&lt;Data.&quot;COMPLAINT_INDEX&quot;&gt;]</text>
    <text name="DateFrame" top="48" left="450" width="268" height="46" frame="all" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1"></text>
    <text name="DateCaption" top="48" left="454" width="260" height="14" font="Arial,7" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Дата надходження</text>
    <text name="DateValue" top="62" left="450" width="268" height="32" font="Arial,12,bold" align="center" valign="center">[DateToStr(&lt;Data.&quot;COMPLAINT_DATE&quot;&gt;)]</text>
    <text name="DeclarantFrame" top="100" width="718" height="34" frame="all" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1"></text>
    <text name="DeclarantCaption" top="100" width="170" height="34" font="Arial,8,bold" frame="right" wordWrap="1" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Заявник</text>
    <text name="DeclarantValue" top="100" left="174" width="544" height="34" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;DECLARANT_NAME&quot;&gt;]</text>
    <text name="CategoryFrame" top="134" width="718" height="34" frame="all" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1"></text>
    <text name="CategoryCaption" top="134" width="170" height="34" font="Arial,8,bold" frame="right" wordWrap="1" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Категорія</text>
    <text name="CategoryValue" top="134" left="174" width="544" height="34" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;CATEGORY_NAME&quot;&gt;]</text>
    <text name="AddressFrame" top="168" width="718" height="34" frame="all" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1"></text>
    <text name="AddressCaption" top="168" width="170" height="34" font="Arial,8,bold" frame="right" wordWrap="1" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Адреса</text>
    <text name="AddressValue" top="168" left="174" width="544" height="34" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;ADDRESS&quot;&gt;]</text>
    <text name="TelephoneFrame" top="202" width="718" height="20" frame="all" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1"></text>
    <text name="TelephoneCaption" top="202" width="170" height="20" font="Arial,8,bold" frame="right" wordWrap="1" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Телефон</text>
    <text name="TelephoneValue" top="202" left="174" width="544" height="20" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;TELEPHONE&quot;&gt;]</text>
    <text name="CorrFrame" top="222" width="718" height="34" frame="all" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1"></text>
    <text name="CorrCaption" top="222" width="170" height="34" font="Arial,8,bold" frame="right" wordWrap="1" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Надійшло через</text>
    <text name="CorrValue" top="222" left="174" width="544" height="34" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;CORR_FULL_DOC_INFO&quot;&gt;]</text>
    <text name="QuestionsFrame" top="256" width="718" height="100" frame="all" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1"></text>
    <text name="QuestionsCaption" top="256" width="170" height="100" font="Arial,8,bold" frame="right" wordWrap="1" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Зміст питань</text>
    <text name="QuestionsValue" top="256" left="174" width="544" height="100" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;QUESTIONS_LIST&quot;&gt;]</text>
    <text name="DirectFrame" top="356" width="718" height="34" frame="all" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1"></text>
    <text name="DirectCaption" top="356" width="170" height="34" font="Arial,8,bold" frame="right" wordWrap="1" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Передано на розгляд</text>
    <text name="DirectValue" top="356" left="174" width="544" height="34" font="Arial,10" wordWrap="1" autoHeight="1">[DateToStr(&lt;Data.&quot;FIRST_OFFICIAL_DATE&quot;&gt;)] [&lt;Data.&quot;FIRST_OFFICIAL&quot;&gt;]</text>
    <text name="TermFrame" top="390" width="718" height="20" frame="all" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1"></text>
    <text name="TermCaption" top="390" width="170" height="20" font="Arial,8,bold" frame="right" wordWrap="1" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Термін розгляду</text>
    <text name="TermValue" top="390" left="174" width="544" height="20" font="Arial,10" wordWrap="1">[DateToStr(&lt;Data.&quot;FIRST_CONSIDERATION_DATE&quot;&gt;)]</text>
    <text name="ExecutivesFrame" top="410" width="718" height="100" frame="all" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1"></text>
    <text name="ExecutivesCaption" top="410" width="170" height="100" font="Arial,8,bold" frame="right" wordWrap="1" visible="&lt;Data.&quot;PRINT_SHEET&quot;&gt; = 1">Виконавці</text>
    <text name="ExecutivesValue" top="410" left="174" width="544" height="100" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;EXECUTIVES_LIST&quot;&gt;]</text>
   </data>
  </data>
 </page>
</report>');

INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REG_JOURNAL_TYPE, PERSONALIZABLE, REPORT_TEMPLATE)
  VALUES ('RCC2', 'Реєстраційно-контрольна картка (зворотний бік)', '1.1', 1, 0, '<?xml version="1.0" encoding="UTF-8"?>
<report>
 <options name="Реєстраційно-контрольна картка (зворотний бік)" author="roradozuro" versionMajor="1" versionMinor="1"/>
 <description>Зворотний бік реєстраційно-контрольної картки: виконавці та хід виконання, результати розгляду кожного питання, зняття з контролю.</description>
 <page>
  <data name="CardsBand" dataSet="Cards" height="0" startNewPage="1">
   <data name="DataBand" dataSet="Data" height="512">
    <text name="BackTitle" width="718" height="22" font="Arial,12,bold" align="center">ХІД ТА РЕЗУЛЬТАТИ РОЗГЛЯДУ</text>
    <text name="IndexFrame" top="28" width="440" height="46" frame="all"></text>
    <text name="IndexCaption" top="28" left="4" width="300" height="14" font="Arial,7">Реєстраційний індекс</text>
    <text name="IndexValue" top="42" width="440" height="32" font="Arial,16,bold" align="center" valign="center">[&lt;Data.&quot;COMPLAINT_INDEX&quot;&gt;]</text>
    <text name="CloseFrame" top="28" left="450" width="268" height="46" frame="all"></text>
    <text name="CloseCaption" top="28" left="454" width="260" height="14" font="Arial,7">Знято з контролю</text>
    <text name="CloseValue" top="42" left="450" width="268" height="32" font="Arial,12,bold" align="center" valign="center">[DateToStr(&lt;Data.&quot;FINAL_CLOSE_DATE&quot;&gt;)]</text>
    <text name="DeclarantFrame" top="80" width="718" height="34" frame="all"></text>
    <text name="DeclarantCaption" top="80" width="170" height="34" font="Arial,8,bold" frame="right" wordWrap="1">Заявник</text>
    <text name="DeclarantValue" top="80" left="174" width="544" height="34" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;DECLARANT_NAME&quot;&gt;]</text>
    <text name="ExecutivesFrame" top="114" width="718" height="150" frame="all"></text>
    <text name="ExecutivesCaption" top="114" width="170" height="150" font="Arial,8,bold" frame="right" wordWrap="1">Виконавці, хід виконання</text>
    <text name="ExecutivesValue" top="114" left="174" width="544" height="150" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;EXECUTIVES_LIST&quot;&gt;]</text>
    <text name="ResultsFrame" top="264" width="718" height="180" frame="all"></text>
    <text name="ResultsCaption" top="264" width="170" height="180" font="Arial,8,bold" frame="right" wordWrap="1">Результати розгляду питань</text>
    <text name="ResultsValue" top="264" left="174" width="544" height="180" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;CONSIDERATION_RESULTS&quot;&gt;]</text>
    <text name="RemarksFrame" top="444" width="718" height="60" frame="all"></text>
    <text name="RemarksCaption" top="444" width="170" height="60" font="Arial,8,bold" frame="right" wordWrap="1">Примітки</text>
    <text name="RemarksValue" top="444" left="174" width="544" height="60" font="Arial,10" wordWrap="1"></text>
   </data>
  </data>
 </page>
</report>');

COMMIT;
