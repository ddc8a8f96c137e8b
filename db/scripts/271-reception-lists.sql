-- The lists of personal reception: the pre-records of an official's reception as the list of
-- who comes prints them, in the order of their numbers, and the list's delivered template. A
-- discarded pre-record does not come and is not listed.
CREATE VIEW RECEPTION_LIST_PRINT_VIEW (
  PRERECORD_ID, DEPARTMENT_INFO_ID, CITIZEN_PICKUP_ID, RECEPTION_SCHEDULE_ID, REGISTER_NUMBER, REGISTER_DATE,
  REGISTER_DATE_STR, SORT_ORDER, DECLARANT_NAME, DECLARANT_COUNT, ADDRESS, TELEPHONE, CATEGORY_NAME,
  PRERECORD_STATE, COMPLAINT_NOTE
) AS
SELECT P.PRERECORD_ID, P.DEPARTMENT_INFO_ID, P.CITIZEN_PICKUP_ID, P.RECEPTION_SCHEDULE_ID, P.REGISTER_NUMBER,
  P.REGISTER_DATE, DATETIMETOSTR(P.REGISTER_DATE, 'DD.MM.YYYY'), P.SORT_ORDER, P.DECLARANT_NAME, P.DECLARANT_COUNT,
  P.ADDRESS, P.TELEPHONE, C.CATEGORY_FULL_NAME, P.PRERECORD_STATE, P.COMPLAINT_NOTE
FROM PRERECORDED_RORADOZURO P
LEFT JOIN DECLARANT_CATEGORIES C ON C.DECLARANT_CATEGORY_ID = P.DECLARANT_CATEGORY_ID
WHERE P.PRERECORD_STATE <> 3;

INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REG_JOURNAL_TYPE, PERSONALIZABLE, REPORT_TEMPLATE)
  VALUES ('RECLIST001', 'Список особистого прийому', '1.0', 1, 0, '<?xml version="1.0" encoding="UTF-8"?>
<report>
 <options name="Список особистого прийому" author="roradozuro" versionMajor="1" versionMinor="0"/>
 <description>Список громадян, попередньо записаних на особистий прийом посадової особи.</description>
 <engine doublePass="1"/>
 <page>
  <data name="DepartmentBand" dataSet="DepartmentInfo" height="24">
   <text name="DepartmentText" width="718" height="20" font="Arial,10" align="center" autoHeight="1">[&lt;DepartmentInfo.&quot;DEP_FULL_NAME&quot;&gt;]</text>
  </data>
  <data name="OfficialBand" dataSet="Official" height="74">
   <text name="TitleText" width="718" height="26" font="Arial,12,bold" align="center">Список особистого прийому</text>
   <text name="OfficialText" top="28" width="718" height="20" font="Arial,10" align="center" autoHeight="1">[&lt;Official.&quot;FULLNAME&quot;&gt;], [&lt;Official.&quot;POST_NAME&quot;&gt;]</text>
   <text name="ReceptionText" top="50" width="718" height="20" font="Arial,10" align="center" autoHeight="1">[&lt;Official.&quot;RECEPTION_DATE&quot;&gt;] [&lt;Official.&quot;RECEPTION_PLACE&quot;&gt;]</text>
  </data>
  <data name="DataBand" dataSet="Data" height="22" stretch="1">
   <text name="NumberText" width="40" height="20" font="Arial,9" align="center">[&lt;Data.&quot;REGISTER_NUMBER&quot;&gt;]</text>
   <text name="DeclarantText" left="44" width="220" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;DECLARANT_NAME&quot;&gt;]</text>
   <text name="AddressText" left="268" width="180" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;ADDRESS&quot;&gt;] [&lt;Data.&quot;TELEPHONE&quot;&gt;]</text>
   <text name="QuestionsText" left="452" width="266" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;QUESTIONSLIST&quot;&gt;]</text>
  </data>
  <data name="UserBand" dataSet="UserInfo" height="24">
   <text name="UserText" top="4" width="718" height="20" font="Arial,8" align="right">[&lt;UserInfo.&quot;USER_NAME&quot;&gt;]</text>
  </data>
 </page>
</report>');
