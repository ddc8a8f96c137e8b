-- The people the registers of overdue documents are cut by, for each task part (a task without
-- parts has one row without a part): EXECUTIVE_* name the part's executive (a curator when the
-- part went to an official), CURATOR_* the official the part went to, TASK_OFFICIAL_* the official
-- who gave the task, TASK_CORR_* the correspondent who gave an external task. The views of each
-- kind of document join it by the task and its part after their own conditions.
CREATE VIEW BREACH_TASK_PART_PEOPLE AS
SELECT
  COALESCE(P.EXECUTIVE_ID, P.CURATOR_ID) AS EXECUTIVE_ID,
  P.EXECUTIVE_CLASS,
  COALESCE(E.CODE, CU.CODE) AS EXECUTIVE_CODE,
  COALESCE(E.NAME, CU.NAME) AS EXECUTIVE_NAME,
  E.OFFICIAL AS EXECUTIVE_OFFICIAL,
  COALESCE(E.EMAIL, CU.EMAIL) AS EXECUTIVE_EMAIL,
  COALESCE(E.CATEGORY_ID, CU.CATEGORY_ID) AS EXECUTIVE_CATEGORY_ID,
  COALESCE(E.DONT_USE, CU.DONT_USE, 0) AS EXECUTIVE_UNUSED,
  P.CURATOR_ID,
  CU.CATEGORY_ID AS CURATOR_CATEGORY_ID,
  CU.NAME AS CURATOR_NAME,
  CU.EMAIL AS CURATOR_EMAIL,
  P.TASK_OFFICIAL_ID,
  TOF.SHORTNAME AS TASK_OFFICIAL_SHORT,
  TOF.NAME AS TASK_OFFICIAL_FULL,
  TOF.EMAIL AS TASK_OFFICIAL_EMAIL,
  TOF.CATEGORY_ID AS TASK_OFFICIAL_CATEGORY_ID,
  COALESCE(TOF.DONT_USE, 0) AS TASK_OFFICIAL_UNUSED,
  P.TASK_CORRESPONDENT_ID AS TASK_CORR_ID,
  TC.NAME AS TASK_CORR_NAME,
  TC.ADDRESS AS TASK_CORR_ADDRES,
  TC.EMAIL AS TASK_CORR_EMAIL,
  TC.CATEGORY_ID AS TASK_CORR_CATEGORY_ID,
  COALESCE(TC.DONT_USE, 0) AS TASK_CORR_UNUSED,
  P.TASK_ID AS PEOPLE_TASK_ID,
  P.TASK_PART_ID AS PEOPLE_TASK_PART_ID
FROM TASK_PARTS_VIEW P
LEFT JOIN EXECUTIVES_VIEW E ON E.ID = P.EXECUTIVE_ID
LEFT JOIN CITIZEN_PICKUPS_VIEW CU ON CU.ID = P.CURATOR_ID
LEFT JOIN CITIZEN_PICKUPS_VIEW TOF ON TOF.ID = P.TASK_OFFICIAL_ID
LEFT JOIN HIGHER_ORGANIZATIONS_VIEW TC ON TC.ID = P.TASK_CORRESPONDENT_ID;

-- The rows the registers of overdue appeals read: one row per task part given on an appeal
-- (link 104) or on one of its questions (link 105), with the appeal's columns, the question's,
-- the part's stage and term and the people the register is cut by. Only appeals of journals the
-- application user may read are listed. The own tasks (main, subordinate, additional) and the
-- external tasks (type 0, cut by their authors) are two views over the same rows. The people's
-- columns are those of BREACH_TASK_PART_PEOPLE.
CREATE VIEW BREACH_COMPL_ROWS AS
SELECT
  BIN_AND(P.TASK_PARAMS, 7) AS TASK_TYPE,
  RJ.DEPARTMENT_INFO_ID,
  C.REG_JOURNAL_ID,
  C.REG_JOURNAL_CODE,
  C.REG_JOURNAL_NAME,
  C.COMPLAINT_ID,
  C.COMPLAINT_DATE,
  C.COMPLAINT_EMPTY_NUM,
  C.COMPLAINT_NUM,
  C.COMPLAINT_TALLY_NUM,
  C.COMPLAINT_KIND,
  C.COMPLAINT_TYPE,
  C.COMPLAINT_MODE,
  C.DIRECT_TO_ID AS FIRST_OFFICIAL_ID,
  FO.SHORTNAME AS FIRST_OFFICIAL_SHORT,
  FO.NAME AS FIRST_OFFICIAL_FULL,
  C.OBTAIN_TYPE_ID,
  C.OBTAIN_TYPE_CODE,
  C.OBTAIN_TYPE_NAME,
  C.DECLARANT_NAME,
  C.DECLARANT_SEX,
  C.DECLARANT_CATEGORY_ID,
  DC.DECLARANT_CATEGORY_CODE,
  C.CATEGORY_SHORT_NAME AS DECLARANT_CATEGORY_SHORT_NAME,
  C.CATEGORY_FULL_NAME AS DECLARANT_CATEGORY_FULL_NAME,
  C.DECLARANT_SOCIAL_STATUS_ID,
  SS.SOCIAL_STATUS_CODE,
  C.SOCIAL_STATUS_SHORT_NAME,
  C.SOCIAL_STATUS_NAME,
  C.DECLARANT_COUNT,
  C.ADMIN_UNIT_ID,
  AU.ADMIN_UNIT_CODE,
  C.ADMIN_UNIT_NAME,
  C.ADDRESS,
  C.TELEPHONE,
  C.HIGH_CONTROL,
  C.COMPLAINT_INDEX,
  C.COMPLAINT_STATE,
  C.QUESTIONS_COUNT,
  C.THROUGH_HIGHER_ORG,
  COALESCE(HO.NAME, W.CORRESPONDENT_NAME) AS CORR_FULL_NAME,
  COALESCE(HO.SHORT_NAME, HO.NAME, W.CORRESPONDENT_NAME) AS CORR_SHORT_NAME,
  W.DOC_DATE AS CORR_DOC_DATE,
  W.DOC_NUM AS CORR_DOC_NUM,
  C.ADD_COMPL_CLASSIFY_ID,
  C.CLASSIFY_CODE AS ADD_COMPL_CLASSIFY_CODE,
  C.CLASSIFY_NAME AS ADD_COMPL_CLASSIFY_NAME,
  Q.COMPL_QUESTION_NUM,
  -- A text blob, so that the grouped rows of the registers stay within the sort's row size.
  CAST(Q.COMPL_QUESTION_CONTENT AS BLOB SUB_TYPE TEXT CHARACTER SET UTF8) AS COMPL_QUESTION_CONTENT,
  Q.REPEATEDLY,
  P.TASK_SUBTYPE,
  COALESCE(P.TASK_EXECUTIVE_TYPE, 0) AS TASK_PART_TYPE,
  P.TASK_STAGE_TYPE,
  P.TASK_DATE,
  -- A question's task is due by the question's own term too while the question is open under the
  -- task's control: the earlier of the two, as the appeals register marks the appeal overdue.
  COALESCE(MINVALUE(P.EXECUTE_DATE, IIF(P.TASK_SUBTYPE = 2, Q.ADD_OPEN_TERM, Q.MAIN_OPEN_TERM)), P.EXECUTE_DATE,
    IIF(P.TASK_SUBTYPE = 2, Q.ADD_OPEN_TERM, Q.MAIN_OPEN_TERM)) AS EXECUTE_DATE,
  PP.*
FROM LINKS L
JOIN TASK_PARTS_VIEW P ON P.TASK_ID = L.CHILD_TASK_ID
LEFT JOIN COMPL_QUESTION_OPEN_TERMS Q ON L.LINK_TYPE = 105 AND Q.COMPL_QUESTION_ID = L.PARENT_COMPL_QUESTION_ID
JOIN RORADOZURO_VIEW C ON C.COMPLAINT_ID = IIF(L.LINK_TYPE = 105, Q.COMPLAINT_ID, L.PARENT_COMPLAINT_ID)
JOIN REGISTRATION_JOURNALS RJ ON RJ.REG_JOURNAL_ID = C.REG_JOURNAL_ID
JOIN JOURNAL_VIEW_RIGHTS AR ON AR.REG_JOURNAL_ID = C.REG_JOURNAL_ID
LEFT JOIN CITIZEN_PICKUPS_VIEW FO ON FO.ID = C.DIRECT_TO_ID
LEFT JOIN DECLARANT_CATEGORIES DC ON DC.DECLARANT_CATEGORY_ID = C.DECLARANT_CATEGORY_ID
LEFT JOIN DECLARANT_SOCIAL_STATUSES SS ON SS.DECLARANT_SOCIAL_STATUS_ID = C.DECLARANT_SOCIAL_STATUS_ID
LEFT JOIN ADMINISTRATIVE_UNITS AU ON AU.ADMIN_UNIT_ID = C.ADMIN_UNIT_ID
LEFT JOIN OBTAINING_WAYS W ON W.OBTAIN_WAY_ID =
  (SELECT MIN(W1.OBTAIN_WAY_ID) FROM OBTAINING_WAYS W1 WHERE W1.COMPLAINT_ID = C.COMPLAINT_ID)
LEFT JOIN HIGHER_ORGANIZATIONS_VIEW HO ON HO.ID = W.HIGHER_ORGANIZATION_ID
-- Last, so that only the rows the links and rights let through look their people up.
LEFT JOIN BREACH_TASK_PART_PEOPLE PP ON PP.PEOPLE_TASK_ID = P.TASK_ID
  AND PP.PEOPLE_TASK_PART_ID IS NOT DISTINCT FROM P.TASK_PART_ID
WHERE L.LINK_TYPE IN (104, 105)
  AND AR.MAY_VIEW = 1
  AND (AR.VIEW_START IS NULL OR C.COMPLAINT_DATE IS NULL OR C.COMPLAINT_DATE >= AR.VIEW_START)
  AND (AR.VIEW_STOP IS NULL OR C.COMPLAINT_DATE IS NULL OR C.COMPLAINT_DATE < AR.VIEW_STOP);

CREATE VIEW BREACH_COMPL_QUESTIONS_INFO AS
SELECT * FROM BREACH_COMPL_ROWS WHERE TASK_TYPE <> 0;

CREATE VIEW EXT_BREACH_COMPL_QUESTIONS_INFO AS
SELECT * FROM BREACH_COMPL_ROWS WHERE TASK_TYPE = 0;

-- The registers themselves: REPBREACH by appeals, REPBREACH2 the extended one, grouped by the
-- addressee of the report's cut.
INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REG_JOURNAL_TYPE, PERSONALIZABLE, REPORT_TEMPLATE)
  VALUES ('REPBREACH', 'Реєстр звернень з простроченням термінів виконання', '1.0', 0, 0, '<?xml version="1.0" encoding="UTF-8"?>
<report>
 <options name="Реєстр звернень з простроченням термінів виконання" author="roradozuro" versionMajor="1" versionMinor="0"/>
 <engine doublePass="1"/>
 <page>
  <reportTitle name="ReportTitle" height="64">
   <text name="TitleText" width="718" height="22" font="Arial,13,bold" align="center">Реєстр звернень з простроченням термінів виконання</text>
   <text name="DepartmentText" top="24" width="718" height="18" font="Arial,10" align="center">[Department]</text>
   <text name="JournalText" top="42" width="718" height="18" font="Arial,10" align="center">[Journal]</text>
  </reportTitle>
  <pageHeader name="PageHeader" height="18">
   <text name="IndexTextHead" left="0" width="90" height="18" font="Arial,8,bold" frame="all">Індекс</text>
   <text name="DateTextHead" left="90" width="70" height="18" font="Arial,8,bold" frame="all">Дата</text>
   <text name="DeclarantTextHead" left="160" width="190" height="18" font="Arial,8,bold" frame="all">Заявник</text>
   <text name="DirectTextHead" left="350" width="150" height="18" font="Arial,8,bold" frame="all">Адресоване</text>
   <text name="TaskTextHead" left="500" width="70" height="18" font="Arial,8,bold" frame="all">Доручено</text>
   <text name="TermTextHead" left="570" width="70" height="18" font="Arial,8,bold" frame="all">Термін</text>
   <text name="ObtainTextHead" left="640" width="78" height="18" font="Arial,8,bold" frame="all">Надходження</text>
  </pageHeader>
  <data name="DataBand" dataSet="Data" height="16" stretch="1">
   <groupHeader name="AddresseeHeader" height="20" condition="VarToStr(&lt;Data.&quot;EXECUTIVE_NAME&quot;&gt;) + VarToStr(&lt;Data.&quot;TASK_OFFICIAL_FULL&quot;&gt;) + VarToStr(&lt;Data.&quot;TASK_CORR_NAME&quot;&gt;)">
    <text name="AddresseeText" top="2" width="718" height="16" font="Arial,9,bold">[&lt;Data.&quot;EXECUTIVE_NAME&quot;&gt;][&lt;Data.&quot;TASK_OFFICIAL_FULL&quot;&gt;][&lt;Data.&quot;TASK_CORR_NAME&quot;&gt;]</text>
   </groupHeader>
   <text name="IndexText" left="0" width="90" height="16" font="Arial,8" autoHeight="1" frame="all">[&lt;Data.&quot;COMPLAINT_INDEX&quot;&gt;]</text>
   <text name="DateText" left="90" width="70" height="16" font="Arial,8" autoHeight="1" frame="all">[DateToStr(&lt;Data.&quot;COMPLAINT_DATE&quot;&gt;)]</text>
   <text name="DeclarantText" left="160" width="190" height="16" font="Arial,8" autoHeight="1" frame="all">[&lt;Data.&quot;DECLARANT_NAME&quot;&gt;]</text>
   <text name="DirectText" left="350" width="150" height="16" font="Arial,8" autoHeight="1" frame="all">[&lt;Data.&quot;FIRST_OFFICIAL_SHORT&quot;&gt;]</text>
   <text name="TaskText" left="500" width="70" height="16" font="Arial,8" autoHeight="1" frame="all">[DateToStr(&lt;Data.&quot;TASK_DATE&quot;&gt;)]</text>
   <text name="TermText" left="570" width="70" height="16" font="Arial,8" autoHeight="1" frame="all">[DateToStr(&lt;Data.&quot;EXECUTE_DATE&quot;&gt;)]</text>
   <text name="ObtainText" left="640" width="78" height="16" font="Arial,8" autoHeight="1" frame="all">[&lt;Data.&quot;OBTAIN_TYPE_CODE&quot;&gt;]</text>
  </data>
  <reportSummary name="ReportSummary" height="40">
   <text name="PrintedBy" top="16" width="718" height="20" font="Arial,9,italic">Надрукував: [&lt;UserInfo.&quot;USER_NAME&quot;&gt;], [DateTimeToStr(&lt;UserInfo.&quot;ACTION_TIME&quot;&gt;)]</text>
  </reportSummary>
  <pageFooter name="PageFooter" height="22">
   <text name="PageNumber" top="4" width="718" height="18" font="Arial,8" align="right">Сторінка [&lt;Page#&gt;] з [&lt;TotalPages#&gt;]</text>
  </pageFooter>
 </page>
</report>');

-- The extended register is the first one under its own name, each row with a second line: the
-- declarant's address, the correspondent and the question.
INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REG_JOURNAL_TYPE, PERSONALIZABLE, REPORT_TEMPLATE)
  SELECT 'REPBREACH2', 'Розгорнутий реєстр звернень з простроченням термінів виконання', REPORT_VERSION,
    REG_JOURNAL_TYPE, PERSONALIZABLE,
    REPLACE(REPLACE(REPLACE(REPORT_TEMPLATE,
      'Реєстр звернень з простроченням', 'Розгорнутий реєстр звернень з простроченням'),
      '<data name="DataBand" dataSet="Data" height="16"', '<data name="DataBand" dataSet="Data" height="30"'),
      '  </data>', '   <text name="AddressText" top="16" left="0" width="718" height="14" font="Arial,8,italic" autoHeight="1">[&lt;Data.&quot;ADDRESS&quot;&gt;] [&lt;Data.&quot;CORR_SHORT_NAME&quot;&gt;] [&lt;Data.&quot;COMPL_QUESTION_CONTENT&quot;&gt;]</text>
  </data>')
  FROM REPORTS WHERE REPORT_SYS_CODE = 'REPBREACH';

COMMIT;
