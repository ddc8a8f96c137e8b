-- The rows the register of overdue incoming documents reads: one row per task part given on an
-- incoming document (link 103), with the document's columns, the part's stage and term and the
-- people the register is cut by. Only documents of journals the application user may read are
-- listed. The own tasks and the external tasks (type 0, cut by their authors) are two views over
-- the same rows; the addressee columns mean what they mean for the appeals.
CREATE VIEW BREACH_INCOMING_DOC_ROWS AS
SELECT
  BIN_AND(P.TASK_PARAMS, 7) AS TASK_TYPE,
  RJ.DEPARTMENT_INFO_ID,
  D.REG_JOURNAL_ID,
  D.REG_JOURNAL_CODE,
  D.REG_JOURNAL_NAME,
  D.INCOMING_DOC_ID,
  D.INCOMING_DOC_DATE,
  D.INCOMING_DOC_NUM,
  D.INCOMING_DOC_INDEX,
  D.NOMENCLATURE_ID,
  D.NOMENCLATURE_CODE,
  D.NOMENCLATURE_NAME,
  D.DOC_TYPE_ID,
  D.DOC_TYPE_CODE,
  D.DOC_TYPE_NAME,
  D.ADD_INCOMING_DOC_CLASSIFY_ID,
  D.ADD_INCOMING_DOC_CLASSIFY_CODE,
  D.ADD_INCOMING_DOC_CLASSIFY_NAME,
  D.OBTAIN_TYPE_ID,
  D.OBTAIN_TYPE_CODE,
  D.OBTAIN_TYPE_NAME,
  D.CORRESPONDENT_NAME,
  D.CORR_ADDRESS,
  D.CORR_DOC_DATE,
  D.CORR_DOC_NUM,
  D.DIRECT_TO_ID,
  D.DIRECT_TO,
  -- Text blobs, so that the grouped rows of the register stay within the sort's row size.
  CAST(D.DOC_CONTENT AS BLOB SUB_TYPE TEXT CHARACTER SET UTF8) AS DOC_CONTENT,
  D.PAGES_COUNT,
  D.DOC_ATTACHMENT,
  D.DOC_CONTROL_TYPE,
  D.VENALITY_INFO,
  D.FIRST_OFFICIAL_DATE,
  D.DESIRED_CONSIDERATION_DATE,
  CAST(D.CONSIDERATION_CONTENT AS BLOB SUB_TYPE TEXT CHARACTER SET UTF8) AS CONSIDERATION_CONTENT,
  D.FIRST_OFFICIAL_ID,
  FO.NAME AS FIRST_OFFICIAL_FULL,
  FO.SHORTNAME AS FIRST_OFFICIAL_SHORT,
  D.DOC_FILLING_PHASE,
  P.TASK_SUBTYPE,
  COALESCE(P.TASK_EXECUTIVE_TYPE, 0) AS TASK_PART_TYPE,
  P.TASK_STAGE_TYPE,
  P.TASK_DATE,
  P.EXECUTE_DATE,
  PP.*
FROM LINKS L
JOIN TASK_PARTS_VIEW P ON P.TASK_ID = L.CHILD_TASK_ID
JOIN INCOMING_DOCUMENTS_VIEW D ON D.INCOMING_DOC_ID = L.PARENT_INCOMING_DOC_ID
JOIN REGISTRATION_JOURNALS RJ ON RJ.REG_JOURNAL_ID = D.REG_JOURNAL_ID
JOIN JOURNAL_VIEW_RIGHTS AR ON AR.REG_JOURNAL_ID = D.REG_JOURNAL_ID
LEFT JOIN CITIZEN_PICKUPS_VIEW FO ON FO.ID = D.FIRST_OFFICIAL_ID
-- Last, so that only the rows the links and rights let through look their people up.
LEFT JOIN BREACH_TASK_PART_PEOPLE PP ON PP.PEOPLE_TASK_ID = P.TASK_ID
  AND PP.PEOPLE_TASK_PART_ID IS NOT DISTINCT FROM P.TASK_PART_ID
WHERE L.LINK_TYPE = 103
  AND AR.MAY_VIEW = 1
  AND (AR.VIEW_START IS NULL OR D.INCOMING_DOC_DATE IS NULL OR D.INCOMING_DOC_DATE >= AR.VIEW_START)
  AND (AR.VIEW_STOP IS NULL OR D.INCOMING_DOC_DATE IS NULL OR D.INCOMING_DOC_DATE < AR.VIEW_STOP);

CREATE VIEW BREACH_INCOMING_DOCS_VIEW AS
SELECT * FROM BREACH_INCOMING_DOC_ROWS WHERE TASK_TYPE <> 0;

CREATE VIEW EXT_BREACH_INCOMING_DOCS_VIEW AS
SELECT * FROM BREACH_INCOMING_DOC_ROWS WHERE TASK_TYPE = 0;

-- The register itself, grouped by the addressee of the report's cut; the documents' summaries and
-- the course of execution are printed when the report's switches ask for them.
INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REG_JOURNAL_TYPE, PERSONALIZABLE, REPORT_TEMPLATE)
  VALUES ('REPBREACH3', 'Реєстр вхідних документів з простроченням термінів виконання', '1.0', 1, 0, '<?xml version="1.0" encoding="UTF-8"?>
<report>
 <options name="Реєстр вхідних документів з простроченням термінів виконання" author="roradozuro" versionMajor="1" versionMinor="0"/>
 <engine doublePass="1"/>
 <page>
  <reportTitle name="ReportTitle" height="64">
   <text name="TitleText" width="718" height="22" font="Arial,13,bold" align="center">Реєстр вхідних документів з простроченням термінів виконання</text>
   <text name="DepartmentText" top="24" width="718" height="18" font="Arial,10" align="center">[Department]</text>
   <text name="JournalText" top="42" width="718" height="18" font="Arial,10" align="center">[Journal]</text>
  </reportTitle>
  <pageHeader name="PageHeader" height="18">
   <text name="IndexTextHead" left="0" width="90" height="18" font="Arial,8,bold" frame="all">Індекс</text>
   <text name="DateTextHead" left="90" width="70" height="18" font="Arial,8,bold" frame="all">Дата</text>
   <text name="CorrespondentTextHead" left="160" width="190" height="18" font="Arial,8,bold" frame="all">Кореспондент</text>
   <text name="DirectTextHead" left="350" width="150" height="18" font="Arial,8,bold" frame="all">Адресоване</text>
   <text name="TaskTextHead" left="500" width="70" height="18" font="Arial,8,bold" frame="all">Доручено</text>
   <text name="TermTextHead" left="570" width="70" height="18" font="Arial,8,bold" frame="all">Термін</text>
   <text name="ObtainTextHead" left="640" width="78" height="18" font="Arial,8,bold" frame="all">Надходження</text>
  </pageHeader>
  <data name="DataBand" dataSet="Data" height="16" stretch="1">
   <groupHeader name="AddresseeHeader" height="20" condition="VarToStr(&lt;Data.&quot;EXECUTIVE_NAME&quot;&gt;) + VarToStr(&lt;Data.&quot;TASK_OFFICIAL_FULL&quot;&gt;) + VarToStr(&lt;Data.&quot;TASK_CORR_NAME&quot;&gt;)">
    <text name="AddresseeText" top="2" width="718" height="16" font="Arial,9,bold">[&lt;Data.&quot;EXECUTIVE_NAME&quot;&gt;][&lt;Data.&quot;TASK_OFFICIAL_FULL&quot;&gt;][&lt;Data.&quot;TASK_CORR_NAME&quot;&gt;]</text>
   </groupHeader>
   <text name="IndexText" left="0" width="90" height="16" font="Arial,8" autoHeight="1" frame="all">[&lt;Data.&quot;INCOMING_DOC_INDEX&quot;&gt;]</text>
   <text name="DateText" left="90" width="70" height="16" font="Arial,8" autoHeight="1" frame="all">[DateToStr(&lt;Data.&quot;INCOMING_DOC_DATE&quot;&gt;)]</text>
   <text name="CorrespondentText" left="160" width="190" height="16" font="Arial,8" autoHeight="1" frame="all">[&lt;Data.&quot;CORRESPONDENT_NAME&quot;&gt;]</text>
   <text name="DirectText" left="350" width="150" height="16" font="Arial,8" autoHeight="1" frame="all">[&lt;Data.&quot;DIRECT_TO&quot;&gt;]</text>
   <text name="TaskText" left="500" width="70" height="16" font="Arial,8" autoHeight="1" frame="all">[DateToStr(&lt;Data.&quot;TASK_DATE&quot;&gt;)]</text>
   <text name="TermText" left="570" width="70" height="16" font="Arial,8" autoHeight="1" frame="all">[DateToStr(&lt;Data.&quot;EXECUTE_DATE&quot;&gt;)]</text>
   <text name="ObtainText" left="640" width="78" height="16" font="Arial,8" autoHeight="1" frame="all">[&lt;Data.&quot;OBTAIN_TYPE_NAME&quot;&gt;]</text>
   <text name="ContentText" top="16" left="0" width="718" height="14" font="Arial,8,italic" autoHeight="1" visible="ShowDocContent = 1">Зміст: [&lt;Data.&quot;DOC_CONTENT&quot;&gt;]</text>
   <text name="ConsiderationText" top="30" left="0" width="718" height="14" font="Arial,8,italic" autoHeight="1" visible="ShowConsiderationContent = 1">Хід виконання: [&lt;Data.&quot;CONSIDERATION_CONTENT&quot;&gt;]</text>
  </data>
  <reportSummary name="ReportSummary" height="40">
   <text name="PrintedBy" top="16" width="718" height="20" font="Arial,9,italic">Надрукував: [&lt;UserInfo.&quot;USER_NAME&quot;&gt;], [DateTimeToStr(&lt;UserInfo.&quot;ACTION_TIME&quot;&gt;)]</text>
  </reportSummary>
  <pageFooter name="PageFooter" height="22">
   <text name="PageNumber" top="4" width="718" height="18" font="Arial,8" align="right">Сторінка [&lt;Page#&gt;] з [&lt;TotalPages#&gt;]</text>
  </pageFooter>
 </page>
</report>');

COMMIT;
