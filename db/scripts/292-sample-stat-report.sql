-- The sample kind of statistical report that comes with the database: the appeals handled by
-- the accountable organisations, by quarter. Its main function sums the values of the
-- registered reports of the kind for a year and period by the category of the strings; its
-- second source, a detail of the main rows, lists the strings of one category; its signature
-- function gives the kind's three signature lines. The department 1 stands for the whole
-- office (every department's reports); an organisation limits the sums to that organisation's
-- reports. Without an organisation a last row counts the office's own appeals of the period.
-- Each main row carries the department and organisation it was made for, so that the strings
-- of its detail are those of the same reports.

SET TERM ^ ;

CREATE PROCEDURE STAT$SAMPLEREPORTDATA (
  DEPARTMENT INTEGER,
  ORGANIZATION INTEGER,
  REPYEAR INTEGER,
  REPPERIOD INTEGER
)
RETURNS (
  STAT_REPORT_ID INTEGER,
  REPORT_YEAR INTEGER,
  REPORT_PERIOD INTEGER,
  DEP_CATEGORY_ID INTEGER,
  DEP_CATEGORY_NAME VARCHAR(250),
  ORGANIZATIONS INTEGER,
  RECEIVED DOUBLE PRECISION,
  SOLVED DOUBLE PRECISION,
  REJECTED DOUBLE PRECISION,
  DEPARTMENT_ID INTEGER,
  ORGANIZATION_ID INTEGER
)
AS
  DECLARE FIRSTMONTH INTEGER;
  DECLARE MONTHS INTEGER;
  DECLARE STARTDAY DATE;
  DECLARE STOPDAY DATE;
BEGIN
  STAT_REPORT_ID = (SELECT STAT_REPORT_ID FROM STAT_REPORTS_INFO WHERE STAT_REPORT_NUM = 'ЗГ-1');
  REPORT_YEAR = REPYEAR;
  REPORT_PERIOD = REPPERIOD;
  DEPARTMENT_ID = DEPARTMENT;
  ORGANIZATION_ID = ORGANIZATION;
  FOR SELECT S.DEP_CATEGORY_ID, MIN(C.DEP_CATEGORY_NAME), SUM(S.ORGANIZATIONS_IN_STRING),
      SUM((SELECT SUM(D.CURRENT_PARAM_VALUE) FROM REGISTRED_STAT_REPORT_DATA D JOIN REPORT_PARAMS_INFO P
        ON P.PARAM_ID = D.PARAM_ID WHERE D.STAT_REPORT_STRING_ID = S.STAT_REPORT_STRING_ID AND P.PARAM_CODE = 'RECEIVED')),
      SUM((SELECT SUM(D.CURRENT_PARAM_VALUE) FROM REGISTRED_STAT_REPORT_DATA D JOIN REPORT_PARAMS_INFO P
        ON P.PARAM_ID = D.PARAM_ID WHERE D.STAT_REPORT_STRING_ID = S.STAT_REPORT_STRING_ID AND P.PARAM_CODE = 'SOLVED')),
      SUM((SELECT SUM(D.CURRENT_PARAM_VALUE) FROM REGISTRED_STAT_REPORT_DATA D JOIN REPORT_PARAMS_INFO P
        ON P.PARAM_ID = D.PARAM_ID WHERE D.STAT_REPORT_STRING_ID = S.STAT_REPORT_STRING_ID AND P.PARAM_CODE = 'REJECTED'))
    FROM REGISTRED_STAT_REPORTS R
    JOIN REGISTRED_STAT_REPORT_STRS S ON S.REGISTRED_STAT_REPORT_ID = R.REGISTRED_STAT_REPORT_ID
    LEFT JOIN DEPARTMENT_CATEGORIES C ON C.DEP_CATEGORY_ID = S.DEP_CATEGORY_ID
    WHERE R.STAT_REPORT_ID = :STAT_REPORT_ID AND R.REPORT_YEAR = :REPYEAR AND R.REPORT_PERIOD = :REPPERIOD
      AND (:DEPARTMENT = 1 OR R.DEPARTMENT_INFO_ID = :DEPARTMENT)
      AND (:ORGANIZATION IS NULL OR R.ACCOUNTABLE_ORGANIZATION_ID = :ORGANIZATION)
    GROUP BY S.DEP_CATEGORY_ID
    ORDER BY 2
    INTO :DEP_CATEGORY_ID, :DEP_CATEGORY_NAME, :ORGANIZATIONS, :RECEIVED, :SOLVED, :REJECTED
  DO
    SUSPEND;
  -- The office's own appeals of the period, registered in its journals (those of the department,
  -- or of every department for 1): how many came in, and how many went off control in it.
  IF (ORGANIZATION IS NULL AND REPPERIOD BETWEEN 0 AND 19) THEN
  BEGIN
    FIRSTMONTH = IIF(REPPERIOD < 12, REPPERIOD + 1, IIF(REPPERIOD < 16, 3 * (REPPERIOD - 12) + 1,
      IIF(REPPERIOD = 17, 7, 1)));
    MONTHS = IIF(REPPERIOD < 12, 1, IIF(REPPERIOD < 16, 3, IIF(REPPERIOD < 18, 6, IIF(REPPERIOD = 18, 9, 12))));
    STARTDAY = CAST(REPYEAR || '-' || FIRSTMONTH || '-1' AS DATE);
    STOPDAY = DATEADD(MONTHS MONTH TO STARTDAY);
    SELECT COUNT(*), SUM(IIF(S.FINAL_CLOSE_DATE >= :STARTDAY AND S.FINAL_CLOSE_DATE < :STOPDAY, 1, 0))
      FROM RORADOZURO C
      JOIN REGISTRATION_JOURNALS J ON J.REG_JOURNAL_ID = C.REG_JOURNAL_ID
      LEFT JOIN COMPL$GETRORADOZUROTATES(C.COMPLAINT_ID) S ON 1 = 1
      WHERE C.COMPLAINT_DATE >= :STARTDAY AND C.COMPLAINT_DATE < :STOPDAY
        AND (:DEPARTMENT = 1 OR J.DEPARTMENT_INFO_ID = :DEPARTMENT)
      INTO :RECEIVED, :SOLVED;
    IF (RECEIVED > 0) THEN
    BEGIN
      DEP_CATEGORY_ID = NULL;
      DEP_CATEGORY_NAME = 'Звернення, зареєстровані в системі';
      ORGANIZATIONS = NULL;
      REJECTED = NULL;
      SUSPEND;
    END
  END
END^

CREATE PROCEDURE STAT$SAMPLEREPORTSTRINGS (
  STATREPORTID INTEGER,
  REPYEAR INTEGER,
  REPPERIOD INTEGER,
  CATEGORYID INTEGER,
  DEPARTMENT INTEGER = 1,
  ORGANIZATION INTEGER = NULL
)
RETURNS (
  ORG_NAME VARCHAR(250),
  ORGANIZATIONS INTEGER,
  RECEIVED DOUBLE PRECISION
)
AS
BEGIN
  FOR SELECT COALESCE(O.ACCOUNTABLE_ORG_NAME, 'Кумулятивні дані'), S.ORGANIZATIONS_IN_STRING,
      (SELECT SUM(D.CURRENT_PARAM_VALUE) FROM REGISTRED_STAT_REPORT_DATA D JOIN REPORT_PARAMS_INFO P
        ON P.PARAM_ID = D.PARAM_ID WHERE D.STAT_REPORT_STRING_ID = S.STAT_REPORT_STRING_ID AND P.PARAM_CODE = 'RECEIVED')
    FROM REGISTRED_STAT_REPORTS R
    JOIN REGISTRED_STAT_REPORT_STRS S ON S.REGISTRED_STAT_REPORT_ID = R.REGISTRED_STAT_REPORT_ID
    LEFT JOIN ACCOUNTABLE_ORGANIZATIONS O ON O.ACCOUNTABLE_ORGANIZATION_ID = S.ACCOUNTABLE_ORGANIZATION_ID
    WHERE R.STAT_REPORT_ID = :STATREPORTID AND R.REPORT_YEAR = :REPYEAR AND R.REPORT_PERIOD = :REPPERIOD
      AND S.DEP_CATEGORY_ID = :CATEGORYID
      AND (:DEPARTMENT = 1 OR R.DEPARTMENT_INFO_ID = :DEPARTMENT)
      AND (:ORGANIZATION IS NULL OR R.ACCOUNTABLE_ORGANIZATION_ID = :ORGANIZATION)
    ORDER BY 1
    INTO :ORG_NAME, :ORGANIZATIONS, :RECEIVED
  DO
    SUSPEND;
END^

CREATE PROCEDURE STAT$REPORTSIGNATURES (
  REPORTID INTEGER
)
RETURNS (
  REP_SIGNATURE_CODE VARCHAR(20),
  REP_SIGNATURE_NAME VARCHAR(100),
  REP_SIGNATURE_CONTENT VARCHAR(250)
)
AS
BEGIN
  FOR SELECT REP_SIGNATURE_CODE, REP_SIGNATURE_NAME, COALESCE(REP_SIGNATURE_CONTENT, '')
    FROM REPORT_SIGNATURES WHERE STAT_REPORT_ID = :REPORTID ORDER BY SORT_ORDER, REP_SIGNATURE_ID
    INTO :REP_SIGNATURE_CODE, :REP_SIGNATURE_NAME, :REP_SIGNATURE_CONTENT
  DO
    SUSPEND;
END^

SET TERM ; ^

INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REPORT_TEMPLATE)
  VALUES ('STATREP_ZG1', 'Звіт про роботу зі зверненнями громадян', '1.0', '<?xml version="1.0" encoding="UTF-8"?>
<report>
 <options name="Звіт про роботу зі зверненнями громадян" author="roradozuro" versionMajor="1" versionMinor="0"/>
 <page>
  <reportTitle name="ReportTitle" height="50" stretch="1">
   <text name="TitleText" width="718" height="26" font="Arial,14,bold" align="center" autoHeight="1">Звіт про роботу зі зверненнями громадян[OrgStr]</text>
   <text name="PeriodText" top="28" width="718" height="20" font="Arial,10" align="center">[ReportYear] рік, [ReportPeriodName]</text>
  </reportTitle>
  <data name="MainBand" dataSet="MainData" height="20" stretch="1">
   <header name="ColumnsHeader" height="20" reprintOnNewPage="1">
    <text name="CategoryCaption" width="318" height="20" font="Arial,9,bold" align="center" frame="all">Категорія</text>
    <text name="OrgsCaption" left="318" width="100" height="20" font="Arial,9,bold" align="center" frame="all">Складові</text>
    <text name="ReceivedCaption" left="418" width="100" height="20" font="Arial,9,bold" align="center" frame="all">Надійшло</text>
    <text name="SolvedCaption" left="518" width="100" height="20" font="Arial,9,bold" align="center" frame="all">Вирішено</text>
    <text name="RejectedCaption" left="618" width="100" height="20" font="Arial,9,bold" align="center" frame="all">Відмовлено</text>
   </header>
   <text name="CategoryText" width="318" height="20" font="Arial,9" frame="all">[&lt;MainData.&quot;DEP_CATEGORY_NAME&quot;&gt;]</text>
   <text name="OrgsText" left="318" width="100" height="20" font="Arial,9" align="center" frame="all">[&lt;MainData.&quot;ORGANIZATIONS&quot;&gt;]</text>
   <text name="ReceivedText" left="418" width="100" height="20" font="Arial,9" align="center" frame="all">[&lt;MainData.&quot;RECEIVED&quot;&gt;]</text>
   <text name="SolvedText" left="518" width="100" height="20" font="Arial,9" align="center" frame="all">[&lt;MainData.&quot;SOLVED&quot;&gt;]</text>
   <text name="RejectedText" left="618" width="100" height="20" font="Arial,9" align="center" frame="all">[&lt;MainData.&quot;REJECTED&quot;&gt;]</text>
   <data name="SecondBand" dataSet="SecondData" height="16" stretch="1">
    <text name="OrgText" left="20" width="398" height="16" font="Arial,8,italic">[&lt;SecondData.&quot;ORG_NAME&quot;&gt;]</text>
    <text name="OrgReceivedText" left="418" width="100" height="16" font="Arial,8,italic" align="center">[&lt;SecondData.&quot;RECEIVED&quot;&gt;]</text>
   </data>
  </data>
  <reportSummary name="ReportSummary" height="10"/>
  <data name="SignaturesBand" dataSet="Signatures" height="22" stretch="1">
   <text name="SignatureName" width="318" height="22" font="Arial,9">[&lt;Signatures.&quot;REP_SIGNATURE_NAME&quot;&gt;]</text>
   <text name="SignatureContent" left="418" width="300" height="22" font="Arial,9">[&lt;Signatures.&quot;REP_SIGNATURE_CONTENT&quot;&gt;]</text>
  </data>
 </page>
</report>');

INSERT INTO STAT_REPORTS_INFO (STAT_REPORT_ID, STAT_REPORT_NUM, STAT_REPORT_COMMENT, REP_RECEIVE_INTERVALS, START_DATE,
    REPORT_ID, MAIN_PRINT_FUNCTION, SECOND_PRINT_FUNCTION, SECOND_DATASOURCE, SIGNATURE_FUNCTION)
  SELECT 100, 'ЗГ-1', 'Звіт про роботу зі зверненнями громадян', 2, DATE '2020-01-01', REPORT_ID, 'STAT$SAMPLEREPORTDATA',
    'STAT$SAMPLEREPORTSTRINGS(:STAT_REPORT_ID, :REPORT_YEAR, :REPORT_PERIOD, :DEP_CATEGORY_ID, :DEPARTMENT_ID, :ORGANIZATION_ID)', 1, 'STAT$REPORTSIGNATURES'
  FROM REPORTS WHERE REPORT_SYS_CODE = 'STATREP_ZG1';

ALTER SEQUENCE GEN_STAT_REPORTS_INFO_ID RESTART WITH 100;

INSERT INTO REPORT_SIGNATURES (STAT_REPORT_ID, REP_SIGNATURE_CODE, REP_SIGNATURE_NAME, REP_SIGNATURE_LENGTH, SORT_ORDER)
  VALUES (100, 'HEAD', 'Керівник', 100, 1);
INSERT INTO REPORT_SIGNATURES (STAT_REPORT_ID, REP_SIGNATURE_CODE, REP_SIGNATURE_NAME, REP_SIGNATURE_LENGTH, SORT_ORDER)
  VALUES (100, 'EXECUTOR', 'Виконавець', 100, 2);
INSERT INTO REPORT_SIGNATURES (STAT_REPORT_ID, REP_SIGNATURE_CODE, REP_SIGNATURE_NAME, REP_SIGNATURE_LENGTH, SORT_ORDER)
  VALUES (100, 'PHONE', 'Телефон виконавця', 20, 3);

INSERT INTO REPORT_PARAMS_INFO (STAT_REPORT_ID, ORDINAL_PARAM_NUM, REPORT_PARAM_TYPE, PARAM_CODE, PARAM_NAME, PARAM_COMMENT)
  VALUES (100, 1, 2, 'RECEIVED', 'Надійшло звернень', 'Кількість звернень, що надійшли за період');
INSERT INTO REPORT_PARAMS_INFO (STAT_REPORT_ID, ORDINAL_PARAM_NUM, REPORT_PARAM_TYPE, PARAM_CODE, PARAM_NAME, PARAM_COMMENT)
  VALUES (100, 2, 2, 'SOLVED', 'Вирішено позитивно', 'Кількість звернень, вирішених позитивно');
INSERT INTO REPORT_PARAMS_INFO (STAT_REPORT_ID, ORDINAL_PARAM_NUM, REPORT_PARAM_TYPE, PARAM_CODE, PARAM_NAME, PARAM_COMMENT)
  VALUES (100, 3, 2, 'REJECTED', 'Відмовлено', 'Кількість звернень, у задоволенні яких відмовлено');

COMMIT;
