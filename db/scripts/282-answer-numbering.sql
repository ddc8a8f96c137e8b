-- The number and date of the office's answer to an appeal printed onto a form blank, with the
-- documents it answers: the appeal's data for the template "CANUMB001" (one row; NULLs for an
-- appeal that is not there or that the application user may not view), and the template, whose
-- texts take their place and font from the dialog's variables.

SET TERM ^ ;

CREATE PROCEDURE COMPL$GETCOMPLAINTNUMREPORT (
  ID INTEGER
)
RETURNS (
  COMPLAINT_ID INTEGER,
  COMPLAINT_DATE TIMESTAMP,
  COMPLAINT_INDEX VARCHAR(60),
  REG_JOURNAL_ID INTEGER,
  REG_JOURNAL_NAME VARCHAR(250),
  DECLARANT_NAME VARCHAR(250),
  ADDRESS VARCHAR(250)
)
AS
BEGIN
  SELECT C.COMPLAINT_ID, C.COMPLAINT_DATE, C.COMPLAINT_INDEX, C.REG_JOURNAL_ID, C.REG_JOURNAL_NAME, C.DECLARANT_NAME,
      C.ADDRESS
    FROM RORADOZURO_VIEW C
    WHERE C.COMPLAINT_ID = :ID AND BIN_AND(COMPL$GETAPPEALRIGHTS(C.REG_JOURNAL_ID, C.COMPLAINT_DATE), 1) = 1
    INTO COMPLAINT_ID, COMPLAINT_DATE, COMPLAINT_INDEX, REG_JOURNAL_ID, REG_JOURNAL_NAME, DECLARANT_NAME, ADDRESS;
  SUSPEND;
END^

SET TERM ; ^

INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REG_JOURNAL_TYPE, PERSONALIZABLE, REPORT_TEMPLATE)
  VALUES ('CANUMB001', 'Нумерація відповідей по зверненнях', '1.0', 1, 0, '<?xml version="1.0" encoding="UTF-8"?>
<report>
 <options name="Нумерація відповідей по зверненнях" author="roradozuro" versionMajor="1" versionMinor="0"/>
 <page leftMargin="0" topMargin="0" rightMargin="0" bottomMargin="0">
  <reportTitle name="NumberBand" height="22">
   <text name="AnswerText" width="500" height="22" offsetLeft="LeftMargin" offsetTop="TopMargin" fontName="FontName" fontSize="FontSize" fontStyle="FontStyle">№ [AnswerDocNum] від [DateToStr(AnswerDocDate)]</text>
  </reportTitle>
  <data name="DocumentsBand" dataSet="ParentDocuments" height="20">
   <text name="DocumentText" width="500" height="20" offsetLeft="LeftMargin" offsetTop="TopMargin" fontName="FontName" fontSize="FontSize" fontStyle="FontStyle">на № [&lt;ParentDocuments.&quot;DOC_NUM&quot;&gt;] від [&lt;ParentDocuments.&quot;DOC_DATE&quot;&gt;]</text>
  </data>
 </page>
</report>');

COMMIT;
