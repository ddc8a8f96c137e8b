-- The templates of the dispositive register's printed forms: the document information
-- ("DDCINFOREP") and the documents registry ("DDCREGREP"). The engine tries a journal's own row
-- ("CODE_<journal>") first. REG_JOURNAL_TYPE 8: the journals of dispositive documents.

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('DDCINFOREP', 'Інформація про документ', 8, 'Відомості про розпорядчий документ: реквізити, підписи та список розсилання.', '  <reportTitle name="ReportTitle" height="34">
   <text name="TitleText" width="718" height="28" font="Arial,14,bold" align="center" valign="center">Інформація про документ</text>
  </reportTitle>
  <data name="PagesBand" dataSet="Pages" height="0" startNewPage="1">
   <data name="DocBand" dataSet="DocData" height="176" stretch="1">
   <text name="IndexCaption" top="0" left="0" width="200" height="20" font="Arial,9,bold">Реєстраційний індекс</text>
   <text name="IndexValue" top="0" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;DISPOSITIVE_DOC_INDEX&quot;&gt;] від [DateToStr(&lt;DocData.&quot;DISPOSITIVE_DOC_DATE&quot;&gt;)]</text>
   <text name="JournalCaption" top="22" left="0" width="200" height="20" font="Arial,9,bold">Журнал</text>
   <text name="JournalValue" top="22" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;REG_JOURNAL_NAME&quot;&gt;]</text>
   <text name="TypeCaption" top="44" left="0" width="200" height="20" font="Arial,9,bold">Тип документа</text>
   <text name="TypeValue" top="44" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;DOC_TYPE_NAME&quot;&gt;]</text>
   <text name="ValidityCaption" top="66" left="0" width="200" height="20" font="Arial,9,bold">Чинність</text>
   <text name="ValidityValue" top="66" left="200" width="518" height="20" font="Arial,9" autoHeight="1">з [DateToStr(&lt;DocData.&quot;DOC_START_DATE&quot;&gt;)], копій: [&lt;DocData.&quot;DISPOSITIVE_DOC_COPIES&quot;&gt;]</text>
   <text name="ContentCaption" top="88" left="0" width="200" height="20" font="Arial,9,bold">Стислий зміст</text>
   <text name="ContentValue" top="88" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;DOC_CONTENT&quot;&gt;]</text>
   <text name="AffirmationCaption" top="110" left="0" width="200" height="20" font="Arial,9,bold">Засвідчив</text>
   <text name="AffirmationValue" top="110" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[&lt;DocData.&quot;AFFIRMATION_SIGN&quot;&gt;]</text>
   <text name="ExecutiveCaption" top="132" left="0" width="200" height="20" font="Arial,9,bold">Підготував</text>
   <text name="ExecutiveValue" top="132" left="200" width="518" height="20" font="Arial,9" autoHeight="1">[GetDocumentSignaturesList(&lt;DocData.&quot;DISPOSITIVE_DOC_ID&quot;&gt;, 2, '''', 0)]</text>
   <text name="ListservCaption" top="154" left="0" width="718" height="20" font="Arial,9,bold">Список розсилання</text>
    <data name="ListservBand" dataSet="ListservData" height="20" stretch="1">
     <text name="CorrespondentText" left="20" width="300" height="20" font="Arial,9" autoHeight="1">[&lt;ListservData.&quot;TARGET_NAME&quot;&gt;]</text>
     <text name="SendingText" left="320" width="398" height="20" font="Arial,9" autoHeight="1">копій: [&lt;ListservData.&quot;DISPOSITIVE_DOC_COPIES&quot;&gt;]</text>
    </data>
   </data>
  </data>
', 2);

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('DDCREGREP', 'Реєстр документів', 8, 'Реєстр розпорядчих документів журналу за період.', SYS$REGISTRYREPORTTITLE() || '    <text name="IndexCaption" left="0" width="110" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Індекс</text>
    <text name="DateCaption" left="110" width="80" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Дата</text>
    <text name="ContentCaption" left="190" width="300" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Стислий зміст</text>
    <text name="ListservCaption" left="490" width="228" height="24" font="Arial,9,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Розсилання</text>
   </header>
   <text name="IndexText" left="0" width="110" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[&lt;Data.&quot;DISPOSITIVE_DOC_INDEX&quot;&gt;]</text>
   <text name="DateText" left="110" width="80" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[DateToStr(&lt;Data.&quot;DISPOSITIVE_DOC_DATE&quot;&gt;)]</text>
   <text name="ContentText" left="190" width="300" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[&lt;Data.&quot;DOC_CONTENT&quot;&gt;]</text>
   <text name="ListservText" left="490" width="228" height="20" font="Arial,9" frame="all" autoHeight="1" fitBand="1">[GetDocumentListserv(&lt;Data.&quot;DISPOSITIVE_DOC_ID&quot;&gt;)]</text>
  </data>
', 2);

COMMIT;
