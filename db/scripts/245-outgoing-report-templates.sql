-- The templates of the outgoing register's printed forms: the document information
-- ("ODCINFOREP"), the documents registry ("ODCREGREP") and both sides of the
-- registration-control card ("RCC5", "RCC6"). The engine tries a journal's own row
-- ("CODE_<journal>") first. REG_JOURNAL_TYPE 4: the journals of outgoing documents.

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('ODCINFOREP', 'Інформація про документ', 4, 'Відомості про вихідний документ: реквізити, підписи та список розсилання.', '  <reportTitle name="ReportTitle" height="34">
   <text name="TitleText" width="718" height="28" font="Arial,14,bold" align="center" valign="center">Інформація про документ</text>
  </reportTitle>
  <data name="PagesBand" dataSet="Pages" height="0" startNewPage="1">
   <data name="DocBand" dataSet="DocData" height="176" stretch="1">
   <text name="IndexCaption" top="0" left="0" width="200" height="20" font="Arial,9,bold">Реєстраційний індекс</text>
   <text name="IndexValue" top="0" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;OUTGOING_DOC_INDEX&quot;&gt;] від [DateToStr(&lt;DocData.&quot;OUTGOING_DOC_DATE&quot;&gt;)]</text>
   <text name="JournalCaption" top="22" left="0" width="200" height="20" font="Arial,9,bold">Журнал</text>
   <text name="JournalValue" top="22" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;REG_JOURNAL_NAME&quot;&gt;]</text>
   <text name="TypeCaption" top="44" left="0" width="200" height="20" font="Arial,9,bold">Тип документа</text>
   <text name="TypeValue" top="44" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;DOC_TYPE_NAME&quot;&gt;]</text>
   <text name="IncomingCaption" top="66" left="0" width="200" height="20" font="Arial,9,bold">На вхідний документ</text>
   <text name="IncomingValue" top="66" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;INCOMING_DOC_NUM&quot;&gt;] [IIF(&lt;DocData.&quot;INCOMING_DOC_DATE&quot;&gt; = Null, '''', ''від '' + DateToStr(&lt;DocData.&quot;INCOMING_DOC_DATE&quot;&gt;))]</text>
   <text name="ContentCaption" top="88" left="0" width="200" height="20" font="Arial,9,bold">Стислий зміст</text>
   <text name="ContentValue" top="88" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;DOC_CONTENT&quot;&gt;]</text>
   <text name="AffirmationCaption" top="110" left="0" width="200" height="20" font="Arial,9,bold">Засвідчив</text>
   <text name="AffirmationValue" top="110" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;AFFIRMATION_SIGN&quot;&gt;]</text>
   <text name="ExecutiveCaption" top="132" left="0" width="200" height="20" font="Arial,9,bold">Підготував</text>
   <text name="ExecutiveValue" top="132" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[GetDocumentSignaturesList(&lt;DocData.&quot;OUTGOING_DOC_ID&quot;&gt;, 2, '''', 0)]</text>
   <text name="ListservCaption" top="154" left="0" width="718" height="20" font="Arial,9,bold">Список розсилання</text>
    <data name="ListservBand" dataSet="ListservData" height="20" stretch="1">
     <text name="CorrespondentText" left="20" width="300" height="20" font="Arial,9" autoHeight="1">[&lt;ListservData.&quot;CORRESPONDENT_NAME&quot;&gt;]</text>
     <text name="SendingText" left="320" width="398" height="20" font="Arial,9" autoHeight="1">[&lt;ListservData.&quot;SENDING_INFO&quot;&gt;]</text>
    </data>
   </data>
  </data>
', 2);

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('ODCREGREP', 'Реєстр документів', 4, 'Реєстр вихідних документів журналу за період.', SYS$REGISTRYREPORTTITLE() || '    <text name="IndexCaption" left="0" width="110" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Індекс</text>
    <text name="DateCaption" left="110" width="80" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Дата</text>
    <text name="ContentCaption" left="190" width="300" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Стислий зміст</text>
    <text name="ListservCaption" left="490" width="228" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Кому надіслано</text>
   </header>
   <text name="IndexText" left="0" width="110" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[&lt;Data.&quot;OUTGOING_DOC_INDEX&quot;&gt;]</text>
   <text name="DateText" left="110" width="80" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[DateToStr(&lt;Data.&quot;OUTGOING_DOC_DATE&quot;&gt;)]</text>
   <text name="ContentText" left="190" width="300" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[&lt;Data.&quot;DOC_CONTENT&quot;&gt;]</text>
   <text name="ListservText" left="490" width="228" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[GetDocumentListserv(&lt;Data.&quot;OUTGOING_DOC_ID&quot;&gt;)]</text>
  </data>
', 2);

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('RCC5', 'Реєстраційно-контрольна картка', 4, 'Лицьовий бік реєстраційно-контрольної картки вихідного документа.', '  <data name="CardsBand" dataSet="Cards" height="0" startNewPage="1">
   <data name="CardBand" dataSet="Data" height="160" stretch="1">
   <text name="TitleText" width="718" height="26" font="Arial,12,bold" align="center">Реєстраційно-контрольна картка [&lt;Data.&quot;DEP_RCC_NAME&quot;&gt;]</text>
   <text name="IndexCaption" top="30" left="0" width="200" height="20" font="Arial,9,bold">Реєстраційний індекс</text>
   <text name="IndexValue" top="30" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;OUTGOING_DOC_INDEX&quot;&gt;] від [DateToStr(&lt;Data.&quot;OUTGOING_DOC_DATE&quot;&gt;)]</text>
   <text name="TypeCaption" top="52" left="0" width="200" height="20" font="Arial,9,bold">Тип документа</text>
   <text name="TypeValue" top="52" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;DOC_TYPE_NAME&quot;&gt;]</text>
   <text name="ContentCaption" top="74" left="0" width="200" height="20" font="Arial,9,bold">Стислий зміст</text>
   <text name="ContentValue" top="74" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;DOC_CONTENT&quot;&gt;]</text>
   <text name="MailingCaption" top="96" left="0" width="200" height="20" font="Arial,9,bold">Кому надіслано</text>
   <text name="MailingValue" top="96" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;MAILING_LIST&quot;&gt;]</text>
   <text name="PagesCaption" top="118" left="0" width="200" height="20" font="Arial,9,bold">Аркушів</text>
   <text name="PagesValue" top="118" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;PAGES_COUNT&quot;&gt;]</text>
   </data>
  </data>
', 0);

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('RCC6', 'Реєстраційно-контрольна картка (зворот)', 4, 'Зворотний бік реєстраційно-контрольної картки вихідного документа: підписи.', '  <data name="CardsBand" dataSet="Cards" height="0" startNewPage="1">
   <data name="CardBand" dataSet="Data" height="160" stretch="1">
   <text name="TitleText" width="718" height="26" font="Arial,12,bold" align="center">Зворотний бік картки [&lt;Data.&quot;OUTGOING_DOC_INDEX&quot;&gt;]</text>
   <text name="AffirmationCaption" top="30" left="0" width="200" height="20" font="Arial,9,bold">Засвідчив</text>
   <text name="AffirmationValue" top="30" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;AFFIRMATION_SIGN&quot;&gt;]</text>
   <text name="ExecutiveCaption" top="52" left="0" width="200" height="20" font="Arial,9,bold">Підготував</text>
   <text name="ExecutiveValue" top="52" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;EXECUTIVE_SIGN&quot;&gt;]</text>
   <text name="AdjustmentCaption" top="74" left="0" width="200" height="20" font="Arial,9,bold">Узгодив</text>
   <text name="AdjustmentValue" top="74" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;ADJUSTMENT_SIGN&quot;&gt;]</text>
   <text name="FileCaption" top="96" left="0" width="200" height="20" font="Arial,9,bold">Справа</text>
   <text name="FileValue" top="96" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;Data.&quot;FILE_NUMBER&quot;&gt;]</text>
   </data>
  </data>
', 0);
