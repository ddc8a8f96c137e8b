-- The registration-control card of a prepared pre-record: its front ("RCC1") over the card
-- list "Cards" and one card's data "Data", and its back ("RCC2") with the executives of its
-- questions.
INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REG_JOURNAL_TYPE, PERSONALIZABLE, REPORT_TEMPLATE)
  VALUES ('RCC1', 'РКК попереднього запису', '1.0', 1, 0, '<?xml version="1.0" encoding="UTF-8"?>
<report>
 <options name="РКК попереднього запису" author="roradozuro" versionMajor="1" versionMinor="0"/>
 <description>Лицьовий бік реєстраційно-контрольної картки попереднього запису на особистий прийом.</description>
 <engine doublePass="1"/>
 <page>
  <data name="CardsBand" dataSet="Cards" height="0" startNewPage="1">
   <data name="CardBand" dataSet="Data" height="228" stretch="1">
   <text name="DepartmentText" width="718" height="20" font="Arial,9" align="center" autoHeight="1">[&lt;Data.&quot;DEP_FULL_NAME&quot;&gt;]</text>
   <text name="TitleText" top="22" width="718" height="26" font="Arial,12,bold" align="center">Реєстраційно-контрольна картка особистого прийому</text>
   <text name="IndexCaption" top="52" left="0" width="200" height="20" font="Arial,9,bold">Реєстраційний індекс</text>
   <text name="IndexCaptionValue" top="52" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;COMPLAINT_INDEX&quot;&gt;]</text>
   <text name="ReceptionCaption" top="74" left="0" width="200" height="20" font="Arial,9,bold">Прийом</text>
   <text name="ReceptionCaptionValue" top="74" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;RECEPTION_DATE_STR&quot;&gt;], № [&lt;Data.&quot;REGISTER_NUMBER&quot;&gt;] від [&lt;Data.&quot;REGISTER_DATE_STR&quot;&gt;]</text>
   <text name="OfficialCaption" top="96" left="0" width="200" height="20" font="Arial,9,bold">Адресоване</text>
   <text name="OfficialCaptionValue" top="96" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;OFFICIAL_NAME&quot;&gt;] [&lt;Data.&quot;OFFICIAL_POST_NAME&quot;&gt;]</text>
   <text name="DeclarantCaption" top="118" left="0" width="200" height="20" font="Arial,9,bold">Заявник</text>
   <text name="DeclarantCaptionValue" top="118" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;DECLARANT_NAME&quot;&gt;]</text>
   <text name="CategoryCaption" top="140" left="0" width="200" height="20" font="Arial,9,bold">Категорія</text>
   <text name="CategoryCaptionValue" top="140" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;CATEGORY_NAME&quot;&gt;]</text>
   <text name="AddressCaption" top="162" left="0" width="200" height="20" font="Arial,9,bold">Адреса</text>
   <text name="AddressCaptionValue" top="162" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;ADDRESS&quot;&gt;] [&lt;Data.&quot;TELEPHONE&quot;&gt;]</text>
   <text name="QuestionsCaption" top="184" left="0" width="200" height="20" font="Arial,9,bold">Питання</text>
   <text name="QuestionsCaptionValue" top="184" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;QUESTIONSLIST&quot;&gt;]</text>
   </data>
  </data>
 </page>
</report>');

INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REG_JOURNAL_TYPE, PERSONALIZABLE, REPORT_TEMPLATE)
  VALUES ('RCC2', 'РКК попереднього запису (зворот)', '1.0', 1, 0, '<?xml version="1.0" encoding="UTF-8"?>
<report>
 <options name="РКК попереднього запису (зворот)" author="roradozuro" versionMajor="1" versionMinor="0"/>
 <description>Зворотний бік реєстраційно-контрольної картки попереднього запису: виконавці питань.</description>
 <engine doublePass="1"/>
 <page>
  <data name="CardsBand" dataSet="Cards" height="0" startNewPage="1">
   <data name="CardBand" dataSet="Data" height="74" stretch="1">
   <text name="TitleText" width="718" height="26" font="Arial,12,bold" align="center">Виконавці</text>
   <text name="NumberCaption" top="30" left="0" width="200" height="20" font="Arial,9,bold">Запис</text>
   <text name="NumberCaptionValue" top="30" left="200" width="518" height="20" font="Arial,9" autoHeight="1">№ [&lt;Data.&quot;REGISTER_NUMBER&quot;&gt;] [&lt;Data.&quot;DECLARANT_NAME&quot;&gt;]</text>
   <text name="ExecutivesCaption" top="52" left="0" width="200" height="20" font="Arial,9,bold">Доручення</text>
   <text name="ExecutivesCaptionValue" top="52" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;EXECUTIVES_LIST&quot;&gt;]</text>
   </data>
  </data>
 </page>
</report>');
