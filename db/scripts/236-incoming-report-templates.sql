-- The templates of the incoming register's printed forms: the document information
-- ("IDCINFOREP"), the documents registry ("IDCREGREP") and the registration-control card
-- ("RCC3", "RCC4"). The engine tries a journal's own row ("CODE_<journal>") first. They are
-- printed forms of the register, offered to no journal's selection of reports
-- (REG_JOURNAL_TYPE 0).

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('IDCINFOREP', 'Інформація про документ', 0, 'Відомості про вхідний документ: реквізити, кореспондент, зміст, доручення та виконавці.', '  <reportTitle name="ReportTitle" height="34">
   <text name="TitleText" width="718" height="28" font="Arial,14,bold" align="center" valign="center">Інформація про документ</text>
  </reportTitle>
  <data name="PagesBand" dataSet="Pages" height="0" startNewPage="1">
   <data name="DocBand" dataSet="DocData" height="242" stretch="1">
   <text name="IndexCaption" top="0" left="0" width="200" height="20" font="Arial,9,bold">Реєстраційний індекс</text>
   <text name="IndexCaptionValue" top="0" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;INCOMING_DOC_INDEX&quot;&gt;] від [DateToStr(&lt;DocData.&quot;INCOMING_DOC_DATE&quot;&gt;)]</text>
   <text name="JournalCaption" top="22" left="0" width="200" height="20" font="Arial,9,bold">Журнал</text>
   <text name="JournalCaptionValue" top="22" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;REG_JOURNAL_NAME&quot;&gt;]</text>
   <text name="TypeCaption" top="44" left="0" width="200" height="20" font="Arial,9,bold">Вид документа</text>
   <text name="TypeCaptionValue" top="44" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;DOC_TYPE_NAME&quot;&gt;]</text>
   <text name="CorrCaption" top="66" left="0" width="200" height="20" font="Arial,9,bold">Кореспондент</text>
   <text name="CorrCaptionValue" top="66" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;CORRESPONDENT_NAME&quot;&gt;], № [&lt;DocData.&quot;CORR_DOC_NUM&quot;&gt;] від [DateToStr(&lt;DocData.&quot;CORR_DOC_DATE&quot;&gt;)]</text>
   <text name="DirectCaption" top="88" left="0" width="200" height="20" font="Arial,9,bold">Адресовано</text>
   <text name="DirectCaptionValue" top="88" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;DIRECT_TO&quot;&gt;]</text>
   <text name="ObtainCaption" top="110" left="0" width="200" height="20" font="Arial,9,bold">Надійшов</text>
   <text name="ObtainCaptionValue" top="110" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;OBTAIN_TYPE_NAME&quot;&gt;]</text>
   <text name="ContentCaption" top="132" left="0" width="200" height="20" font="Arial,9,bold">Зміст</text>
   <text name="ContentCaptionValue" top="132" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;DOC_CONTENT&quot;&gt;]</text>
   <text name="TermCaption" top="154" left="0" width="200" height="20" font="Arial,9,bold">Термін розгляду</text>
   <text name="TermCaptionValue" top="154" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[DateToStr(&lt;DocData.&quot;CONSIDERATION_DATE&quot;&gt;)]</text>
   <text name="OfficialCaption" top="176" left="0" width="200" height="20" font="Arial,9,bold">Розглянув</text>
   <text name="OfficialCaptionValue" top="176" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;FIRST_OFFICIAL&quot;&gt;]</text>
   <text name="CloseCaption" top="198" left="0" width="200" height="20" font="Arial,9,bold">Зачинено</text>
   <text name="CloseCaptionValue" top="198" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[DateToStr(&lt;DocData.&quot;CLOSE_DATE&quot;&gt;)]</text>
   <text name="ResultCaption" top="220" left="0" width="200" height="20" font="Arial,9,bold">Результати виконання</text>
   <text name="ResultCaptionValue" top="220" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;CONSIDERATION_CONTENT&quot;&gt;]</text>
' || SYS$TASKSREPORTBAND() || '   </data>
  </data>
', 2);

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('IDCREGREP', 'Реєстр документів', 0, 'Реєстр вхідних документів журналу за період.', SYS$REGISTRYREPORTTITLE() || '    <text name="IndexCaption" left="0" width="110" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Індекс</text>
    <text name="DateCaption" left="110" width="80" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Дата</text>
    <text name="CorrCaption" left="190" width="190" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Кореспондент</text>
    <text name="ContentCaption" left="380" width="208" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Зміст</text>
    <text name="ExecutivesCaption" left="588" width="130" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Виконавці</text>
   </header>
   <text name="IndexText" left="0" width="110" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[&lt;Data.&quot;INCOMING_DOC_INDEX&quot;&gt;]</text>
   <text name="DateText" left="110" width="80" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[DateToStr(&lt;Data.&quot;INCOMING_DOC_DATE&quot;&gt;)]</text>
   <text name="CorrText" left="190" width="190" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[&lt;Data.&quot;CORRESPONDENT_NAME&quot;&gt;]</text>
   <text name="ContentText" left="380" width="208" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[&lt;Data.&quot;DOC_CONTENT&quot;&gt;]</text>
   <text name="ExecutivesText" left="588" width="130" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[&lt;Data.&quot;EXECUTIVES_LIST&quot;&gt;]</text>
  </data>
', 2);

-- Both sides of the registration-control card ("RCC3" the front, "RCC4" the underside): one
-- card a page, its data by the phase the cards' dialog chose.
EXECUTE PROCEDURE SYS$INSREGISTERREPORT('RCC3', 'Реєстраційно-контрольна картка', 0, 'Лицьовий бік реєстраційно-контрольної картки вхідного документа: поля в рамках, порожні рядки для того, що ще не відомо.', '  <data name="CardsBand" dataSet="Cards" height="0" startNewPage="1">
   <data name="CardBand" dataSet="Data" height="608">
    <text name="SheetTitle" width="718" height="24" font="Arial,13,bold" align="center">Реєстраційно-контрольна картка</text>
    <text name="JournalText" top="24" width="718" height="18" font="Arial,9" align="center">[&lt;Data.&quot;REG_JOURNAL_NAME&quot;&gt;]</text>
    <text name="IndexFrame" top="48" width="440" height="46" frame="all"></text>
    <text name="IndexCaption" top="48" left="4" width="300" height="14" font="Arial,7">Реєстраційний індекс</text>
    <text name="IndexValue" top="62" width="440" height="32" font="Arial,16,bold" align="center" valign="center">[&lt;Data.&quot;INCOMING_DOC_INDEX&quot;&gt;]</text>
    <text name="SideFrame" top="48" left="450" width="268" height="46" frame="all"></text>
    <text name="SideCaption" top="48" left="454" width="260" height="14" font="Arial,7">Дата надходження</text>
    <text name="SideValue" top="62" left="450" width="268" height="32" font="Arial,12,bold" align="center" valign="center">[DateToStr(&lt;Data.&quot;INCOMING_DOC_DATE&quot;&gt;)]</text>
    <text name="TypeFrame" top="100" width="718" height="20" frame="all"></text>
    <text name="TypeCaption" top="100" width="170" height="20" font="Arial,8,bold" frame="right" wordWrap="1">Вид документа</text>
    <text name="TypeValue" top="100" left="174" width="544" height="20" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;DOC_TYPE_NAME&quot;&gt;]</text>
    <text name="CorrFrame" top="120" width="718" height="34" frame="all"></text>
    <text name="CorrCaption" top="120" width="170" height="34" font="Arial,8,bold" frame="right" wordWrap="1">Кореспондент</text>
    <text name="CorrValue" top="120" left="174" width="544" height="34" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;CORRESPONDENT_NAME&quot;&gt;]</text>
    <text name="CorrDocFrame" top="154" width="718" height="34" frame="all"></text>
    <text name="CorrDocCaption" top="154" width="170" height="34" font="Arial,8,bold" frame="right" wordWrap="1">Вихідний № та дата кореспондента</text>
    <text name="CorrDocValue" top="154" left="174" width="544" height="34" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;CORR_DOC_NUM&quot;&gt;] [IIF(&lt;Data.&quot;CORR_DOC_DATE&quot;&gt; = Null, '''', ''від '' + DateToStr(&lt;Data.&quot;CORR_DOC_DATE&quot;&gt;))]</text>
    <text name="AddressFrame" top="188" width="718" height="20" frame="all"></text>
    <text name="AddressCaption" top="188" width="170" height="20" font="Arial,8,bold" frame="right" wordWrap="1">Адреса кореспондента</text>
    <text name="AddressValue" top="188" left="174" width="544" height="20" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;CORR_ADDRESS&quot;&gt;]</text>
    <text name="ObtainFrame" top="208" width="718" height="20" frame="all"></text>
    <text name="ObtainCaption" top="208" width="170" height="20" font="Arial,8,bold" frame="right" wordWrap="1">Надійшов</text>
    <text name="ObtainValue" top="208" left="174" width="544" height="20" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;OBTAIN_TYPE_NAME&quot;&gt;]</text>
    <text name="DirectFrame" top="228" width="718" height="20" frame="all"></text>
    <text name="DirectCaption" top="228" width="170" height="20" font="Arial,8,bold" frame="right" wordWrap="1">Адресовано</text>
    <text name="DirectValue" top="228" left="174" width="544" height="20" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;DIRECT_TO&quot;&gt;]</text>
    <text name="ContentFrame" top="248" width="718" height="80" frame="all"></text>
    <text name="ContentCaption" top="248" width="170" height="80" font="Arial,8,bold" frame="right" wordWrap="1">Стислий зміст</text>
    <text name="ContentValue" top="248" left="174" width="544" height="80" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;DOC_CONTENT&quot;&gt;]</text>
    <text name="PagesFrame" top="328" width="718" height="20" frame="all"></text>
    <text name="PagesCaption" top="328" width="170" height="20" font="Arial,8,bold" frame="right" wordWrap="1">Аркушів, додатки</text>
    <text name="PagesValue" top="328" left="174" width="544" height="20" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;PAGES_COUNT&quot;&gt;] [&lt;Data.&quot;DOC_ATTACHMENT&quot;&gt;]</text>
    <text name="AffairFrame" top="348" width="718" height="20" frame="all"></text>
    <text name="AffairCaption" top="348" width="170" height="20" font="Arial,8,bold" frame="right" wordWrap="1">Справа</text>
    <text name="AffairValue" top="348" left="174" width="544" height="20" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;NOMENCLATURE_CODE&quot;&gt;]</text>
    <text name="FirstFrame" top="368" width="718" height="34" frame="all"></text>
    <text name="FirstCaption" top="368" width="170" height="34" font="Arial,8,bold" frame="right" wordWrap="1">Передано на розгляд</text>
    <text name="FirstValue" top="368" left="174" width="544" height="34" font="Arial,10" wordWrap="1" autoHeight="1">[DateToStr(&lt;Data.&quot;FIRST_OFFICIAL_DATE&quot;&gt;)] [&lt;Data.&quot;FIRST_OFFICIAL&quot;&gt;]</text>
    <text name="TermFrame" top="402" width="718" height="20" frame="all"></text>
    <text name="TermCaption" top="402" width="170" height="20" font="Arial,8,bold" frame="right" wordWrap="1">Термін розгляду</text>
    <text name="TermValue" top="402" left="174" width="544" height="20" font="Arial,10" wordWrap="1">[DateToStr(&lt;Data.&quot;DESIRED_CONSIDERATION_DATE&quot;&gt;)]</text>
    <text name="ExecutivesFrame" top="422" width="718" height="60" frame="all"></text>
    <text name="ExecutivesCaption" top="422" width="170" height="60" font="Arial,8,bold" frame="right" wordWrap="1">Виконавці</text>
    <text name="ExecutivesValue" top="422" left="174" width="544" height="60" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;EXECUTIVES_LIST&quot;&gt;]</text>
    <text name="TasksFrame" top="482" width="718" height="120" frame="all"></text>
    <text name="TasksCaption" top="482" width="170" height="120" font="Arial,8,bold" frame="right" wordWrap="1">Резолюції</text>
    <text name="TasksValue" top="482" left="174" width="544" height="120" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;TASKS_CONTENT&quot;&gt;]</text>
   </data>
  </data>
', 0);

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('RCC4', 'Реєстраційно-контрольна картка (зворот)', 0, 'Зворотний бік реєстраційно-контрольної картки вхідного документа: резолюції, хід і результати виконання, зняття з контролю.', '  <data name="CardsBand" dataSet="Cards" height="0" startNewPage="1">
   <data name="CardBand" dataSet="Data" height="266">
    <text name="SheetTitle" width="718" height="24" font="Arial,13,bold" align="center">Зворотний бік картки [&lt;Data.&quot;INCOMING_DOC_INDEX&quot;&gt;]: хід та результати виконання</text>
    <text name="JournalText" top="24" width="718" height="18" font="Arial,9" align="center">[&lt;Data.&quot;REG_JOURNAL_NAME&quot;&gt;]</text>
    <text name="IndexFrame" top="48" width="440" height="46" frame="all"></text>
    <text name="IndexCaption" top="48" left="4" width="300" height="14" font="Arial,7">Реєстраційний індекс</text>
    <text name="IndexValue" top="62" width="440" height="32" font="Arial,16,bold" align="center" valign="center">[&lt;Data.&quot;INCOMING_DOC_INDEX&quot;&gt;]</text>
    <text name="SideFrame" top="48" left="450" width="268" height="46" frame="all"></text>
    <text name="SideCaption" top="48" left="454" width="260" height="14" font="Arial,7">Знято з контролю</text>
    <text name="SideValue" top="62" left="450" width="268" height="32" font="Arial,12,bold" align="center" valign="center">[DateToStr(&lt;Data.&quot;CLOSE_DATE&quot;&gt;)]</text>
    <text name="ResultFrame" top="100" width="718" height="80" frame="all"></text>
    <text name="ResultCaption" top="100" width="170" height="80" font="Arial,8,bold" frame="right" wordWrap="1">Хід та результати виконання</text>
    <text name="ResultValue" top="100" left="174" width="544" height="80" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;CONSIDERATION_CONTENT&quot;&gt;]</text>
    <text name="AnswerFrame" top="180" width="718" height="20" frame="all"></text>
    <text name="AnswerCaption" top="180" width="170" height="20" font="Arial,8,bold" frame="right" wordWrap="1">Вихідний документ</text>
    <text name="AnswerValue" top="180" left="174" width="544" height="20" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;OUTGOING_DOC_NUM&quot;&gt;] [IIF(&lt;Data.&quot;OUTGOING_DOC_DATE&quot;&gt; = Null, '''', ''від '' + DateToStr(&lt;Data.&quot;OUTGOING_DOC_DATE&quot;&gt;))]</text>
    <text name="PlaceFrame" top="200" width="718" height="20" frame="all"></text>
    <text name="PlaceCaption" top="200" width="170" height="20" font="Arial,8,bold" frame="right" wordWrap="1">Справа №, том, аркуш</text>
    <text name="PlaceValue" top="200" left="174" width="544" height="20" font="Arial,10" wordWrap="1" autoHeight="1">[&lt;Data.&quot;FILE_NUMBER&quot;&gt;] [&lt;Data.&quot;VOLUME_NUMBER&quot;&gt;] [&lt;Data.&quot;PAGE_NUMBER&quot;&gt;]</text>
    <text name="NotesFrame" top="220" width="718" height="40" frame="all"></text>
    <text name="NotesCaption" top="220" width="170" height="40" font="Arial,8,bold" frame="right" wordWrap="1">Примітки</text>
    <text name="NotesValue" top="220" left="174" width="544" height="40" font="Arial,10" wordWrap="1"></text>
   </data>
  </data>
', 0);
