-- The templates of the register's printed forms: the document information ("CCINFOREP"), the
-- documents registry ("CCREGREP"), both sides of the additional-control card ("ADDC1", "ADDC2")
-- and the affair cover ("CAFF"). The engine tries a journal's own row ("CODE_<journal>") first.

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('CCINFOREP', 'Інформація про документ', 1, 'Відомості про звернення: реквізити, питання, доручення та виконавці.', '  <reportTitle name="ReportTitle" height="34">
   <text name="TitleText" width="718" height="28" font="Arial,14,bold" align="center" valign="center">Інформація про документ</text>
  </reportTitle>
  <data name="PagesBand" dataSet="Pages" height="0" startNewPage="1">
   <data name="DocBand" dataSet="DocData" height="240" stretch="1">
   <text name="IndexCaption" top="0" left="0" width="200" height="20" font="Arial,9,bold">Реєстраційний індекс</text>
   <text name="IndexCaptionValue" top="0" left="200" width="518" height="20" font="Arial,9" wordWrap="1" autoHeight="1">[&lt;DocData.&quot;COMPLAINT_INDEX&quot;&gt;] від [DateToStr(&lt;DocData.&quot;COMPLAINT_DATE&quot;&gt;)]</text>
   <text name="JournalCaption" top="22" left="0" width="200" height="20" font="Arial,9,bold">Журнал</text>
   <text name="JournalCaptionValue" top="22" left="200" width="518" height="20" font="Arial,9" wordWrap="1" autoHeight="1">[&lt;DocData.&quot;REG_JOURNAL_NAME&quot;&gt;]</text>
   <text name="DeclarantCaption" top="44" left="0" width="200" height="20" font="Arial,9,bold">Заявник</text>
   <text name="DeclarantCaptionValue" top="44" left="200" width="518" height="20" font="Arial,9" wordWrap="1" autoHeight="1">[&lt;DocData.&quot;DECLARANT_NAME&quot;&gt;]</text>
   <text name="AddressCaption" top="66" left="0" width="200" height="20" font="Arial,9,bold">Адреса</text>
   <text name="AddressCaptionValue" top="66" left="200" width="518" height="20" font="Arial,9" wordWrap="1" autoHeight="1">[&lt;DocData.&quot;ADDRESS&quot;&gt;]</text>
   <text name="TelephoneCaption" top="88" left="0" width="200" height="20" font="Arial,9,bold">Телефон</text>
   <text name="TelephoneCaptionValue" top="88" left="200" width="518" height="20" font="Arial,9" wordWrap="1" autoHeight="1">[&lt;DocData.&quot;TELEPHONE&quot;&gt;]</text>
   <text name="DirectCaption" top="110" left="0" width="200" height="20" font="Arial,9,bold">Адресоване</text>
   <text name="DirectCaptionValue" top="110" left="200" width="518" height="20" font="Arial,9" wordWrap="1" autoHeight="1">[&lt;DocData.&quot;DIRECT_TO&quot;&gt;]</text>
   <text name="CorrCaption" top="132" left="0" width="200" height="20" font="Arial,9,bold">Надійшло через</text>
   <text name="CorrCaptionValue" top="132" left="200" width="518" height="20" font="Arial,9" wordWrap="1" autoHeight="1">[&lt;DocData.&quot;OBTAIN_TYPE_NAME&quot;&gt;] [&lt;DocData.&quot;CORR_FULL_DOC_INFO&quot;&gt;]</text>
   <text name="QuestionsCaption" top="154" left="0" width="200" height="20" font="Arial,9,bold">Питання</text>
   <text name="QuestionsCaptionValue" top="154" left="200" width="518" height="40" font="Arial,9" wordWrap="1" autoHeight="1">[&lt;DocData.&quot;QUESTIONS_LIST&quot;&gt;]</text>
   <text name="TermCaption" top="196" left="0" width="200" height="20" font="Arial,9,bold">Термін розгляду</text>
   <text name="TermCaptionValue" top="196" left="200" width="518" height="20" font="Arial,9" wordWrap="1">[DateToStr(&lt;DocData.&quot;FIRST_CONSIDERATION_DATE&quot;&gt;)]</text>
   <text name="CloseCaption" top="218" left="0" width="200" height="20" font="Arial,9,bold">Знято з контролю</text>
   <text name="CloseCaptionValue" top="218" left="200" width="518" height="20" font="Arial,9" wordWrap="1">[DateToStr(&lt;DocData.&quot;FINAL_CLOSE_DATE&quot;&gt;)]</text>
' || SYS$TASKSREPORTBAND() || '   </data>
  </data>
', 2);

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('CCREGREP', 'Реєстр документів', 1, 'Реєстр звернень журналу за період.', SYS$REGISTRYREPORTTITLE() || '    <text name="IndexCaption" left="0" width="110" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Індекс</text>
    <text name="DateCaption" left="110" width="80" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Дата</text>
    <text name="DeclarantCaption" left="190" width="200" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Заявник</text>
    <text name="AddressCaption" left="390" width="208" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Адреса</text>
    <text name="CorrCaption" left="598" width="120" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Надійшло через</text>
   </header>
   <text name="IndexText" left="0" width="110" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[&lt;Data.&quot;COMPLAINT_INDEX&quot;&gt;]</text>
   <text name="DateText" left="110" width="80" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[DateToStr(&lt;Data.&quot;COMPLAINT_DATE&quot;&gt;)]</text>
   <text name="DeclarantText" left="190" width="200" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[&lt;Data.&quot;DECLARANT_NAME&quot;&gt;]</text>
   <text name="AddressText" left="390" width="208" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[&lt;Data.&quot;ADDRESS&quot;&gt;]</text>
   <text name="CorrText" left="598" width="120" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[&lt;Data.&quot;OBTAIN_TYPE_NAME&quot;&gt;] [&lt;Data.&quot;CORR_SHORT_NAME&quot;&gt;]</text>
  </data>
', 2);

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('ADDC1', 'Картка додаткового контролю', 1, 'Лицьовий бік картки додаткового контролю звернення: поля в рамках, порожні рядки для того, що ще не відомо.', '  <data name="PagesBand" dataSet="Pages" height="0" startNewPage="1">
   <data name="CardBand" dataSet="Data" height="330">
   <text name="TitleText" width="718" height="26" font="Arial,12,bold" align="center">Картка додаткового контролю</text>
   <text name="IndexFrame" top="30" width="440" height="46" frame="all"></text>
   <text name="IndexCaption" top="30" left="4" width="300" height="14" font="Arial,7">Реєстраційний індекс</text>
   <text name="IndexCaptionValue" top="44" width="440" height="32" font="Arial,16,bold" align="center" valign="center">[&lt;Data.&quot;COMPLAINT_INDEX&quot;&gt;]</text>
   <text name="DateFrame" top="30" left="450" width="268" height="46" frame="all"></text>
   <text name="DateCaption" top="30" left="454" width="260" height="14" font="Arial,7">Дата надходження</text>
   <text name="DateCaptionValue" top="44" left="450" width="268" height="32" font="Arial,12,bold" align="center" valign="center">[DateToStr(&lt;Data.&quot;COMPLAINT_DATE&quot;&gt;)]</text>
   <text name="DeclarantFrame" top="82" width="718" height="34" frame="all"></text>
   <text name="DeclarantCaption" top="82" width="170" height="34" font="Arial,8,bold" frame="right" wordWrap="1">Заявник</text>
   <text name="DeclarantCaptionValue" top="82" left="174" width="544" height="34" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;DECLARANT_NAME&quot;&gt;]</text>
   <text name="AddressFrame" top="116" width="718" height="34" frame="all"></text>
   <text name="AddressCaption" top="116" width="170" height="34" font="Arial,8,bold" frame="right" wordWrap="1">Адреса</text>
   <text name="AddressCaptionValue" top="116" left="174" width="544" height="34" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;ADDRESS&quot;&gt;]</text>
   <text name="CorrFrame" top="150" width="718" height="34" frame="all"></text>
   <text name="CorrCaption" top="150" width="170" height="34" font="Arial,8,bold" frame="right" wordWrap="1">Надійшло через</text>
   <text name="CorrCaptionValue" top="150" left="174" width="544" height="34" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;OBTAIN_TYPE_NAME&quot;&gt;] [&lt;Data.&quot;CORR_FULL_DOC_INFO&quot;&gt;]</text>
   <text name="QuestionsFrame" top="184" width="718" height="140" frame="all"></text>
   <text name="QuestionsCaption" top="184" width="170" height="140" font="Arial,8,bold" frame="right" wordWrap="1">Питання</text>
   <text name="QuestionsCaptionValue" top="184" left="174" width="544" height="140" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;QUESTIONS_LIST&quot;&gt;]</text>
   </data>
  </data>
', 1);

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('ADDC2', 'Картка додаткового контролю (зворот)', 1, 'Зворотний бік картки додаткового контролю: доручення та їх виконання.', '  <data name="PagesBand" dataSet="Pages" height="0" startNewPage="1">
   <data name="CardBand" dataSet="Data" height="52" stretch="1">
   <text name="TitleText" width="718" height="26" font="Arial,12,bold" align="center">Хід виконання</text>
   <text name="TasksCaption" top="30" left="0" width="200" height="20" font="Arial,9,bold">Доручення</text>
   <text name="TasksCaptionValue" top="30" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;TASKS_CONTENT&quot;&gt;]</text>
   </data>
  </data>
', 1);

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('CAFF', 'Обкладинка справи', 1, 'Обкладинка справи звернення.', '  <data name="PagesBand" dataSet="Pages" height="0" startNewPage="1">
   <data name="CardBand" dataSet="Data" height="162" stretch="1">
   <text name="TitleText" width="718" height="26" font="Arial,12,bold" align="center">Справа № [&lt;Data.&quot;COMPLAINT_INDEX&quot;&gt;]</text>
   <text name="DeclarantCaption" top="30" left="0" width="200" height="20" font="Arial,9,bold">Заявник</text>
   <text name="DeclarantCaptionValue" top="30" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;DECLARANT_NAME&quot;&gt;]</text>
   <text name="AddressCaption" top="52" left="0" width="200" height="20" font="Arial,9,bold">Адреса</text>
   <text name="AddressCaptionValue" top="52" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;ADDRESS&quot;&gt;]</text>
   <text name="StartCaption" top="74" left="0" width="200" height="20" font="Arial,9,bold">Розпочато</text>
   <text name="StartCaptionValue" top="74" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[DateToStr(&lt;Data.&quot;AFFAIR_START_DATE&quot;&gt;)]</text>
   <text name="StopCaption" top="96" left="0" width="200" height="20" font="Arial,9,bold">Закінчено</text>
   <text name="StopCaptionValue" top="96" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[DateToStr(&lt;Data.&quot;AFFAIR_STOP_DATE&quot;&gt;)]</text>
   <text name="PagesCaption" top="118" left="0" width="200" height="20" font="Arial,9,bold">Аркушів</text>
   <text name="PagesCaptionValue" top="118" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;AFFAIR_PAGES_COUNT&quot;&gt;]</text>
   <text name="StorageCaption" top="140" left="0" width="200" height="20" font="Arial,9,bold">Зберігати</text>
   <text name="StorageCaptionValue" top="140" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;STORAGE_TERM&quot;&gt;]</text>
   </data>
  </data>
', 1);

COMMIT;
