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
   <text name="IndexText" left="0" width="110" height="20" font="Arial,9" frame="all" autoHeight="1">[&lt;Data.&quot;INCOMING_DOC_INDEX&quot;&gt;]</text>
   <text name="DateText" left="110" width="80" height="20" font="Arial,9" frame="all" autoHeight="1">[DateToStr(&lt;Data.&quot;INCOMING_DOC_DATE&quot;&gt;)]</text>
   <text name="CorrText" left="190" width="190" height="20" font="Arial,9" frame="all" autoHeight="1">[&lt;Data.&quot;CORRESPONDENT_NAME&quot;&gt;]</text>
   <text name="ContentText" left="380" width="208" height="20" font="Arial,9" frame="all" autoHeight="1">[&lt;Data.&quot;DOC_CONTENT&quot;&gt;]</text>
   <text name="ExecutivesText" left="588" width="130" height="20" font="Arial,9" frame="all" autoHeight="1">[&lt;Data.&quot;EXECUTIVES_LIST&quot;&gt;]</text>
  </data>
', 2);

-- Both sides of the registration-control card ("RCC3" the front, "RCC4" the underside): one
-- card a page, its data by the phase the cards' dialog chose.
EXECUTE PROCEDURE SYS$INSREGISTERREPORT('RCC3', 'Реєстраційно-контрольна картка', 0, 'Лицьовий бік реєстраційно-контрольної картки вхідного документа.', '  <data name="CardsBand" dataSet="Cards" height="0" startNewPage="1">
   <data name="CardBand" dataSet="Data" height="164" stretch="1">
   <text name="TitleText" width="718" height="26" font="Arial,12,bold" align="center">Реєстраційно-контрольна картка</text>
   <text name="IndexCaption" top="30" left="0" width="200" height="20" font="Arial,9,bold">Реєстраційний індекс</text>
   <text name="IndexCaptionValue" top="30" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;INCOMING_DOC_INDEX&quot;&gt;] від [DateToStr(&lt;Data.&quot;INCOMING_DOC_DATE&quot;&gt;)]</text>
   <text name="CorrCaption" top="52" left="0" width="200" height="20" font="Arial,9,bold">Кореспондент</text>
   <text name="CorrCaptionValue" top="52" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;CORRESPONDENT_NAME&quot;&gt;] № [&lt;Data.&quot;CORR_DOC_NUM&quot;&gt;]</text>
   <text name="ContentCaption" top="74" left="0" width="200" height="20" font="Arial,9,bold">Зміст</text>
   <text name="ContentCaptionValue" top="74" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;DOC_CONTENT&quot;&gt;]</text>
   <text name="TasksCaption" top="96" left="0" width="200" height="20" font="Arial,9,bold">Резолюції</text>
   <text name="TasksCaptionValue" top="96" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;TASKS_CONTENT&quot;&gt;]</text>
   </data>
  </data>
', 0);

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('RCC4', 'Реєстраційно-контрольна картка (зворот)', 0, 'Зворотний бік реєстраційно-контрольної картки вхідного документа.', '  <data name="CardsBand" dataSet="Cards" height="0" startNewPage="1">
   <data name="CardBand" dataSet="Data" height="80" stretch="1">
   <text name="TitleText" width="718" height="26" font="Arial,12,bold" align="center">Зворотний бік картки [&lt;Data.&quot;INCOMING_DOC_INDEX&quot;&gt;]</text>
   <text name="OfficialCaption" top="30" left="0" width="200" height="20" font="Arial,9,bold">Розглянув</text>
   <text name="OfficialCaptionValue" top="30" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;FIRST_OFFICIAL&quot;&gt;]</text>
   <text name="CloseCaption" top="52" left="0" width="200" height="20" font="Arial,9,bold">Знято з контролю</text>
   <text name="CloseCaptionValue" top="52" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[DateToStr(&lt;Data.&quot;CLOSE_DATE&quot;&gt;)]</text>
   </data>
  </data>
', 0);
