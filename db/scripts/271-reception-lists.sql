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
 <options name="Список особистого прийому" author="roradozuro" versionMajor="1" versionMinor="1"/>
 <description>Список громадян, попередньо записаних на особистий прийом посадової особи.</description>
 <engine doublePass="1"/>
 <page>
  <data name="DepartmentBand" dataSet="DepartmentInfo" height="24">
   <text name="DepartmentText" width="718" height="20" font="Arial,10" align="center" autoHeight="1">[&lt;DepartmentInfo.&quot;DEP_FULL_NAME&quot;&gt;]</text>
  </data>
  <data name="OfficialBand" dataSet="Official" height="82">
   <text name="TitleText" width="718" height="26" font="Arial,12,bold" align="center">Список особистого прийому</text>
   <text name="OfficialText" top="28" width="718" height="20" font="Arial,10,bold" align="center" autoHeight="1">[&lt;Official.&quot;FULLNAME&quot;&gt;][IIF(Trim(&lt;Official.&quot;POST_NAME&quot;&gt;) = "", "", ", " + Trim(&lt;Official.&quot;POST_NAME&quot;&gt;))]</text>
   <text name="ReceptionText" top="50" width="718" height="20" font="Arial,10" align="center" autoHeight="1">Прийом [DateToStr(&lt;Official.&quot;RECEPTION_DATE&quot;&gt;)][IIF(FormatDateTime("hh:nn", &lt;Official.&quot;RECEPTION_TIME_FROM&quot;&gt;) = "", "", " з " + FormatDateTime("hh:nn", &lt;Official.&quot;RECEPTION_TIME_FROM&quot;&gt;))][IIF(FormatDateTime("hh:nn", &lt;Official.&quot;RECEPTION_TIME_TO&quot;&gt;) = "", "", " до " + FormatDateTime("hh:nn", &lt;Official.&quot;RECEPTION_TIME_TO&quot;&gt;))][IIF(Trim(&lt;Official.&quot;RECEPTION_PLACE&quot;&gt;) = "", "", ", " + Trim(&lt;Official.&quot;RECEPTION_PLACE&quot;&gt;))]</text>
  </data>
  <data name="DataBand" dataSet="Data" height="22" stretch="1">
   <header name="ColumnsHeader" height="24" reprintOnNewPage="1">
    <text name="NumberCaption" width="40" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">№</text>
    <text name="DeclarantCaption" left="40" width="224" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Заявник</text>
    <text name="AddressCaption" left="264" width="188" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Адреса, телефон</text>
    <text name="QuestionsCaption" left="452" width="266" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Порушені питання</text>
   </header>
   <text name="NumberText" width="40" height="22" font="Arial,9" align="center" frame="all" autoHeight="1" fitBand="1">[&lt;Data.&quot;REGISTER_NUMBER&quot;&gt;]</text>
   <text name="DeclarantText" left="40" width="224" height="22" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[&lt;Data.&quot;DECLARANT_NAME&quot;&gt;][IIF(Trim(&lt;Data.&quot;CATEGORY_NAME&quot;&gt;) = "", "", " (" + Trim(&lt;Data.&quot;CATEGORY_NAME&quot;&gt;) + ")")]</text>
   <text name="AddressText" left="264" width="188" height="22" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[&lt;Data.&quot;ADDRESS&quot;&gt;][IIF(Trim(&lt;Data.&quot;TELEPHONE&quot;&gt;) = "", "", ", тел. " + Trim(&lt;Data.&quot;TELEPHONE&quot;&gt;))]</text>
   <text name="QuestionsText" left="452" width="266" height="22" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[&lt;Data.&quot;QUESTIONSLIST&quot;&gt;]</text>
  </data>
  <reportSummary name="ReportSummary" height="44">
   <text name="PreparedBy" top="16" width="718" height="20" font="Arial,9,italic">Список підготував: [&lt;UserInfo.&quot;USER_NAME&quot;&gt;], [DateTimeToStr(&lt;UserInfo.&quot;ACTION_TIME&quot;&gt;)]</text>
  </reportSummary>
  <pageFooter name="PageFooter" height="22">
   <line name="FooterLine" width="718" height="0"/>
   <text name="PageNumber" top="4" width="718" height="18" font="Arial,8" align="right">Сторінка [&lt;Page#&gt;] з [&lt;TotalPages#&gt;]</text>
  </pageFooter>
 </page>
</report>');
