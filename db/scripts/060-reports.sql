-- Report templates: one row per template, found by its code. A registration journal may keep a
-- personal copy of a template that allows it: the copy is a row of its own, tied to its common
-- row and to the journal, under the common code followed by "_" and the journal's key (the code
-- the report engine tries first for that journal). Also the parameters some reports take, and
-- the identification of the application user that every report prints.

CREATE SEQUENCE GEN_REPORTS_ID;

-- REPORT_TEMPLATE is the template as delivered, USER_REPORT_TEMPLATE as the users changed it;
-- LOCAL_FILE_NAME and RELATIVE_PATH_NAME name its local copy under the common reports folder.
-- REPORT_TYPE and REG_JOURNAL_TYPE (a bit per journal type) sort the templates for the
-- journals' selectors; PERSONALIZABLE says whether a journal may keep a personal copy.
CREATE TABLE REPORTS (
  REPORT_ID INTEGER NOT NULL,
  REPORT_SYS_CODE VARCHAR(60) COLLATE UNICODE_CI,
  REPORT_NAME VARCHAR(250) COLLATE UNICODE_CI,
  REPORT_VERSION VARCHAR(20),
  LOCAL_FILE_NAME VARCHAR(255),
  RELATIVE_PATH_NAME VARCHAR(255),
  REPORT_TEMPLATE BLOB SUB_TYPE BINARY,
  USER_REPORT_TEMPLATE BLOB SUB_TYPE BINARY,
  REPORT_TYPE SMALLINT DEFAULT 0 NOT NULL,
  REG_JOURNAL_TYPE INTEGER DEFAULT 0 NOT NULL,
  PERSONALIZABLE D_FLAG,
  MAIN_REPORT_ID INTEGER,
  REG_JOURNAL_ID INTEGER,
  CONSTRAINT PK_REPORTS PRIMARY KEY (REPORT_ID),
  CONSTRAINT UK_REPORTS_SYS_CODE UNIQUE (REPORT_SYS_CODE),
  CONSTRAINT FK_REPORTS_MAIN FOREIGN KEY (MAIN_REPORT_ID) REFERENCES REPORTS (REPORT_ID) ON DELETE CASCADE,
  CONSTRAINT CHK_REPORTS_PERSONAL CHECK ((MAIN_REPORT_ID IS NULL) = (REG_JOURNAL_ID IS NULL))
);

-- One personal copy per template and journal.
CREATE UNIQUE INDEX UK_REPORTS_PERSONAL ON REPORTS (MAIN_REPORT_ID, REG_JOURNAL_ID);

SET TERM ^ ;

CREATE TRIGGER REPORTS_BI FOR REPORTS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.REPORT_ID IS NULL) THEN
    NEW.REPORT_ID = NEXT VALUE FOR GEN_REPORTS_ID;
END^

-- The templates a journal may personalise, each with the journal's personal copy when it has one.
CREATE PROCEDURE COMPL$GETPERSONALREPORTSLIST (
  JOURNALID INTEGER
)
RETURNS (
  MAIN_REPORT_ID INTEGER,
  MAIN_REPORT_NAME VARCHAR(250),
  PERSONAL_REPORT SMALLINT,
  REPORT_ID INTEGER,
  REG_JOURNAL_ID INTEGER,
  REPORT_SYS_CODE VARCHAR(60)
)
AS
BEGIN
  FOR SELECT M.REPORT_ID, M.REPORT_NAME, P.REPORT_ID, P.REPORT_SYS_CODE
      FROM REPORTS M
      LEFT JOIN REPORTS P ON P.MAIN_REPORT_ID = M.REPORT_ID AND P.REG_JOURNAL_ID = :JOURNALID
      WHERE M.MAIN_REPORT_ID IS NULL AND M.PERSONALIZABLE = 1
      ORDER BY M.REPORT_NAME, M.REPORT_ID
      INTO :MAIN_REPORT_ID, :MAIN_REPORT_NAME, :REPORT_ID, :REPORT_SYS_CODE
  DO BEGIN
    PERSONAL_REPORT = IIF(REPORT_ID IS NULL, 0, 1);
    REG_JOURNAL_ID = JOURNALID;
    SUSPEND;
  END
END^

-- Without a personal copy: makes the journal's copy of the common template (its users' version
-- when there is one). With one: deletes that copy, and the journal uses the common template.
CREATE PROCEDURE COMPL$CHANGEREPPERSONALSTATE (
  MAINREPORTID INTEGER,
  JOURNALID INTEGER,
  PERSONALID INTEGER
)
AS
BEGIN
  IF (PERSONALID IS NULL) THEN
  BEGIN
    INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, LOCAL_FILE_NAME, RELATIVE_PATH_NAME,
                         REPORT_TEMPLATE, REPORT_TYPE, REG_JOURNAL_TYPE, PERSONALIZABLE, MAIN_REPORT_ID,
                         REG_JOURNAL_ID)
    SELECT M.REPORT_SYS_CODE || '_' || :JOURNALID, M.REPORT_NAME, M.REPORT_VERSION, M.LOCAL_FILE_NAME,
           M.RELATIVE_PATH_NAME, COALESCE(M.USER_REPORT_TEMPLATE, M.REPORT_TEMPLATE), M.REPORT_TYPE,
           M.REG_JOURNAL_TYPE, 0, M.REPORT_ID, :JOURNALID
    FROM REPORTS M
    WHERE M.REPORT_ID = :MAINREPORTID AND M.MAIN_REPORT_ID IS NULL AND M.PERSONALIZABLE = 1
      AND NOT EXISTS (SELECT 1 FROM REPORTS P WHERE P.MAIN_REPORT_ID = :MAINREPORTID AND P.REG_JOURNAL_ID = :JOURNALID);
  END
  ELSE
    DELETE FROM REPORTS WHERE REPORT_ID = :PERSONALID AND MAIN_REPORT_ID = :MAINREPORTID;
END^

SET TERM ; ^

-- The parameters of reports: of an ordinary report (REPORT_ID) or of a statistical report
-- (STAT_REPORT_ID), with their current values and bounds.
CREATE SEQUENCE GEN_REPORT_PARAMS_INFO_ID;

CREATE TABLE REPORT_PARAMS_INFO (
  PARAM_ID INTEGER NOT NULL,
  REPORT_ID INTEGER,
  STAT_REPORT_ID INTEGER,
  ORDINAL_PARAM_NUM INTEGER DEFAULT 0 NOT NULL,
  REPORT_PARAM_TYPE SMALLINT DEFAULT 0 NOT NULL,
  PARAM_CODE VARCHAR(60) COLLATE UNICODE_CI,
  PARAM_NAME VARCHAR(250) COLLATE UNICODE_CI,
  PARAM_COMMENT VARCHAR(1000) COLLATE UNICODE_CI,
  DATA_GROUP_ID INTEGER,
  NUMERIC_PARAM DOUBLE PRECISION,
  DATE_PARAM TIMESTAMP,
  BINARY_PARAM BLOB SUB_TYPE TEXT,
  CHECK_VALUE_RANGE INTEGER DEFAULT 0 NOT NULL,
  NUMERIC_PARAM_MIN DOUBLE PRECISION,
  NUMERIC_PARAM_MAX DOUBLE PRECISION,
  DATE_PARAM_MIN TIMESTAMP,
  DATE_PARAM_MAX TIMESTAMP,
  CONSTRAINT PK_REPORT_PARAMS_INFO PRIMARY KEY (PARAM_ID),
  CONSTRAINT FK_REPORT_PARAMS_INFO_REPORT FOREIGN KEY (REPORT_ID) REFERENCES REPORTS (REPORT_ID) ON DELETE CASCADE
);

SET TERM ^ ;

CREATE TRIGGER REPORT_PARAMS_INFO_BI FOR REPORT_PARAMS_INFO
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.PARAM_ID IS NULL) THEN
    NEW.PARAM_ID = NEXT VALUE FOR GEN_REPORT_PARAMS_INFO_ID;
END^

SET TERM ; ^

-- The ordinary reports that have parameters.
CREATE VIEW REPORTS_WITH_SETTINGS_VIEW (REPORT_ID, REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION) AS
SELECT R.REPORT_ID, R.REPORT_SYS_CODE, R.REPORT_NAME, R.REPORT_VERSION
FROM REPORTS R
WHERE EXISTS (SELECT 1 FROM REPORT_PARAMS_INFO P WHERE P.REPORT_ID = R.REPORT_ID);

SET TERM ^ ;

-- Who prints: the application user of this connection (never the database user, which is the
-- same for every client), the computer and the moment.
CREATE PROCEDURE SYS$GETACTIONIDENTIFICATION
RETURNS (
  USER_ID INTEGER,
  USER_LOGIN VARCHAR(256),
  USER_NAME VARCHAR(250),
  COMPUTER_NAME VARCHAR(255),
  ACTION_DATE DATE,
  ACTION_TIME TIMESTAMP
)
AS
BEGIN
  USER_ID = SYS$GETCURRENTUSERID();
  SELECT U.USER_LOGIN, U.COMPOSITE_NAME FROM SYS_USERS U WHERE U.USER_ID = :USER_ID
    INTO :USER_LOGIN, :USER_NAME;
  SELECT C.COMPUTER_NAME FROM SYS_CONNECTIONS C
    WHERE C.CONNECTION_ID = SYS$GETCURRENTCONNECTIONID()
    INTO :COMPUTER_NAME;
  ACTION_DATE = CURRENT_DATE;
  ACTION_TIME = CURRENT_TIMESTAMP;
  SUSPEND;
END^

SET TERM ; ^

INSERT INTO SYS_PHISICAL_OBJECTS (PHIS_OBJECT_NAME, PHIS_OBJECT_DESCRIPTION)
VALUES ('REPORTS', 'Шаблони звітів');
INSERT INTO SYS_PHISICAL_OBJECTS (PHIS_OBJECT_NAME, PHIS_OBJECT_DESCRIPTION)
VALUES ('REPORT_PARAMS_INFO', 'Параметри звітів');

-- The common report templates (a journal's personal copies are not offered), with the system
-- code as the code the selector shows. REG_JOURNAL_TYPE has bit 1<<type for every journal type
-- the template applies to.
CREATE VIEW REPORTS_SELECTOR_VIEW (REPORT_ID, REPORT_CODE, REPORT_NAME, REPORT_TYPE, REG_JOURNAL_TYPE) AS
SELECT REPORT_ID, REPORT_SYS_CODE, REPORT_NAME, REPORT_TYPE, REG_JOURNAL_TYPE
FROM REPORTS
WHERE MAIN_REPORT_ID IS NULL;

SET TERM ^ ;

-- Stores one printed form of a register as its template: the frame every such template has
-- around its page (the XML declaration, its name, author and version, its description, a
-- double pass), the page's own bands, then as CLOSING asks the bands that end it: 0 none,
-- 1 the page footer with the page number, 2 the line of who printed it before that footer.
-- The forms are common ones (no personal copies), version 1.0.
CREATE PROCEDURE SYS$INSREGISTERREPORT (
  REPORT_SYS_CODE VARCHAR(60),
  REPORT_NAME VARCHAR(250) CHARACTER SET UTF8,
  REG_JOURNAL_TYPE INTEGER,
  DESCRIPTION VARCHAR(1000) CHARACTER SET UTF8,
  BANDS BLOB SUB_TYPE TEXT CHARACTER SET UTF8,
  CLOSING SMALLINT
)
AS
DECLARE NL CHAR(1);
DECLARE TEMPLATE BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
BEGIN
  NL = ASCII_CHAR(10);
  TEMPLATE = '<?xml version="1.0" encoding="UTF-8"?>' || NL || '<report>' || NL
    || ' <options name="' || REPORT_NAME || '" author="roradozuro" versionMajor="1" versionMinor="0"/>' || NL
    || ' <description>' || DESCRIPTION || '</description>' || NL
    || ' <engine doublePass="1"/>' || NL
    || ' <page>' || NL
    || BANDS;
  IF (CLOSING >= 2) THEN
    TEMPLATE = TEMPLATE
      || '  <reportSummary name="ReportSummary" height="40">' || NL
      || '   <text name="PrintedBy" top="16" width="718" height="20" font="Arial,9,italic">Надрукував: [&lt;UserInfo.&quot;USER_NAME&quot;&gt;], [DateTimeToStr(&lt;UserInfo.&quot;ACTION_TIME&quot;&gt;)]</text>' || NL
      || '  </reportSummary>' || NL;
  IF (CLOSING >= 1) THEN
    TEMPLATE = TEMPLATE
      || '  <pageFooter name="PageFooter" height="22">' || NL
      || '   <line name="FooterLine" width="718" height="0"/>' || NL
      || '   <text name="PageNumber" top="4" width="718" height="18" font="Arial,8" align="right">Сторінка [&lt;Page#&gt;] з [&lt;TotalPages#&gt;]</text>' || NL
      || '  </pageFooter>' || NL;
  INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REG_JOURNAL_TYPE, PERSONALIZABLE, REPORT_TEMPLATE)
    VALUES (:REPORT_SYS_CODE, :REPORT_NAME, '1.0', :REG_JOURNAL_TYPE, 0, :TEMPLATE || ' </page>' || ASCII_CHAR(10) || '</report>');
END^

-- The bands the registers' printed forms share. The title of a documents registry with the
-- journal and the period, and the opening of its data band and column header, which each
-- registry completes with its own columns:
CREATE FUNCTION SYS$REGISTRYREPORTTITLE
RETURNS VARCHAR(2000) CHARACTER SET UTF8
AS
BEGIN
  RETURN '  <reportTitle name="ReportTitle" height="60">
   <text name="TitleText" width="718" height="26" font="Arial,14,bold" align="center" valign="center">Реєстр документів журналу «[&lt;Header.&quot;REG_JOURNAL_NAME&quot;&gt;]»</text>
   <text name="PeriodText" top="30" width="718" height="20" font="Arial,10" align="center">з [DateToStr(StartDate)] по [DateToStr(StopDate)], [&lt;Header.&quot;DEP_FULL_NAME&quot;&gt;]</text>
  </reportTitle>
  <data name="DataBand" dataSet="Data" height="20" stretch="1">
   <header name="ColumnsHeader" height="24" reprintOnNewPage="1">
';
END^

-- The tasks of a document with their executives and terms, within its information band:
CREATE FUNCTION SYS$TASKSREPORTBAND
RETURNS VARCHAR(2000) CHARACTER SET UTF8
AS
BEGIN
  RETURN '    <data name="TasksBand" dataSet="TasksData" height="20" stretch="1">
   <text name="TaskText" width="718" height="20" font="Arial,9" frame="all" autoHeight="1">[DateToStr(&lt;TasksData.&quot;TASK_DATE&quot;&gt;)] [&lt;TasksData.&quot;TASK_OFFICIAL&quot;&gt;]: [&lt;TasksData.&quot;TASK_CONTENT&quot;&gt;]</text>
     <data name="PartsBand" dataSet="TaskPartsData" height="18" stretch="1">
   <text name="PartText" left="40" width="678" height="18" font="Arial,8" autoHeight="1">[&lt;TaskPartsData.&quot;TASK_EXECUTIVE_NAME&quot;&gt;] до [&lt;TaskPartsData.&quot;EXECUTE_TERM&quot;&gt;][&lt;TaskPartsData.&quot;EXECUTION_TEXT&quot;&gt;]</text>
     </data>
    </data>
';
END^

SET TERM ; ^
