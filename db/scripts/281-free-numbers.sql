-- The free registration numbers of a journal and year within a range, laid out for printing:
-- one row per printed line of COLUMNSCOUNT numbers, each right-aligned to the width of the
-- range's last number, so the template prints the lines as they come. A number is taken when an
-- appeal of the journal registered in that year has it or it is reserved for that year. The
-- report of them is the template "FREENUMS".

SET TERM ^ ;

CREATE PROCEDURE COMPL$GETEMPTYNUMBERSLIST (
  REGJOURNAL INTEGER,
  REPORTYEAR INTEGER,
  FIRSTNUM INTEGER,
  LASTNUM INTEGER,
  COLUMNSCOUNT INTEGER
)
RETURNS (
  LINE_NUMBER INTEGER,
  FIRST_NUMBER INTEGER,
  LAST_NUMBER INTEGER,
  NUMBERS_COUNT INTEGER,
  FREE_NUMBERS VARCHAR(12000) CHARACTER SET ASCII
)
AS
  DECLARE N INTEGER;
  DECLARE TAKEN INTEGER;
  DECLARE W INTEGER;
  DECLARE YEARSTART DATE;
  DECLARE YEARSTOP DATE;
  DECLARE TAKEN_NUMBERS CURSOR FOR (
    SELECT C.COMPLAINT_NUM FROM RORADOZURO C
      WHERE C.REG_JOURNAL_ID = :REGJOURNAL AND C.COMPLAINT_DATE >= :YEARSTART AND C.COMPLAINT_DATE < :YEARSTOP
        AND C.COMPLAINT_NUM BETWEEN :FIRSTNUM AND :LASTNUM
    UNION
    SELECT R.RESERVED_COMPLAINT_NUM FROM SYS_COMPL_NUMBER_RESERVING R
      WHERE R.REG_JOURNAL_ID = :REGJOURNAL AND R.RESERVED_YEAR = :REPORTYEAR
        AND R.RESERVED_COMPLAINT_NUM BETWEEN :FIRSTNUM AND :LASTNUM
    ORDER BY 1);
BEGIN
  IF (REGJOURNAL IS NULL OR REPORTYEAR IS NULL OR FIRSTNUM IS NULL OR LASTNUM IS NULL OR FIRSTNUM > LASTNUM) THEN
    EXIT;
  COLUMNSCOUNT = IIF(COALESCE(COLUMNSCOUNT, 0) < 1, 1, IIF(COLUMNSCOUNT > 1000, 1000, COLUMNSCOUNT));
  W = CHAR_LENGTH(CAST(LASTNUM AS VARCHAR(12)));
  YEARSTART = CAST(REPORTYEAR || '-01-01' AS DATE);
  YEARSTOP = DATEADD(1 YEAR TO YEARSTART);
  LINE_NUMBER = 0;
  NUMBERS_COUNT = 0;
  OPEN TAKEN_NUMBERS;
  FETCH TAKEN_NUMBERS INTO TAKEN;
  IF (ROW_COUNT = 0) THEN
    TAKEN = NULL;
  N = FIRSTNUM;
  WHILE (N <= LASTNUM) DO
  BEGIN
    IF (TAKEN IS NOT NULL AND TAKEN = N) THEN
    BEGIN
      FETCH TAKEN_NUMBERS INTO TAKEN;
      IF (ROW_COUNT = 0) THEN
        TAKEN = NULL;
    END
    ELSE
    BEGIN
      IF (NUMBERS_COUNT = 0) THEN
      BEGIN
        FIRST_NUMBER = N;
        FREE_NUMBERS = LPAD(N, W);
      END
      ELSE
        FREE_NUMBERS = FREE_NUMBERS || '  ' || LPAD(N, W);
      NUMBERS_COUNT = NUMBERS_COUNT + 1;
      LAST_NUMBER = N;
      IF (NUMBERS_COUNT = COLUMNSCOUNT) THEN
      BEGIN
        LINE_NUMBER = LINE_NUMBER + 1;
        SUSPEND;
        NUMBERS_COUNT = 0;
      END
    END
    IF (N = 2147483647) THEN
      LEAVE;
    N = N + 1;
  END
  CLOSE TAKEN_NUMBERS;
  IF (NUMBERS_COUNT > 0) THEN
  BEGIN
    LINE_NUMBER = LINE_NUMBER + 1;
    SUSPEND;
  END
END^

SET TERM ; ^

INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REG_JOURNAL_TYPE, PERSONALIZABLE, REPORT_TEMPLATE)
  VALUES ('FREENUMS', 'Реєстр вільних номерів', '1.0', 1, 0, '<?xml version="1.0" encoding="UTF-8"?>
<report>
 <options name="Реєстр вільних номерів" author="roradozuro" versionMajor="1" versionMinor="0"/>
 <engine doublePass="1"/>
 <page>
  <reportTitle name="ReportTitle" height="60">
   <text name="TitleText" width="718" height="26" font="Arial,14,bold" align="center">Реєстр вільних номерів</text>
   <text name="JournalText" top="30" width="718" height="20" font="Arial,10" align="center">[RegJournalName], [Year] рік, номери з [FirstNum] по [LastNum]</text>
  </reportTitle>
  <data name="DataBand" dataSet="Data" height="16" stretch="1">
   <text name="NumbersText" width="718" height="16" font="Liberation Mono,9" autoHeight="1">[&lt;Data.&quot;FREE_NUMBERS&quot;&gt;]</text>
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
