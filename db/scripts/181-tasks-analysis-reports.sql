-- Our templates of the analysis of work with tasks: the tasks given in a period by executive
-- with their stages at the as-of date ("TASKSREP01"), and the state of the current tasks at two
-- dates with the movements between them ("TASKSREP02"). They read the datasets "Data",
-- "UserInfo" and "DepartmentInfo" and the variables "StartDate", "StopDate", "CalcDate".

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('TASKSREP01', 'Звіт по дорученнях, спрямованих до виконання', 0, 'Доручення, надані за період, за виконавцями: їх етапи станом на дату розрахунку, порушення, доопрацювання та документи.', '  <reportTitle name="ReportTitle" height="78">
   <text name="TitleText" width="718" height="28" font="Arial,13,bold" align="center" valign="center">Звіт по дорученнях, спрямованих до виконання</text>
   <text name="DepartmentText" top="30" width="718" height="20" font="Arial,9" align="center">[&lt;DepartmentInfo.&quot;DEP_FULL_NAME&quot;&gt;]</text>
   <text name="PeriodText" top="52" width="718" height="20" font="Arial,9,italic" align="center">Доручення надані з [DateToStr(StartDate)] по [DateToStr(StopDate)], станом на [DateToStr(CalcDate)]</text>
  </reportTitle>
  <data name="DataBand" dataSet="Data" height="20" stretch="1">
   <header name="ColumnsHeader" height="36" reprintOnNewPage="1">
    <text name="NameCaption" width="218" height="36" font="Arial,8,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Виконавець</text>
    <text name="Caption0" left="218" width="44" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Всього</text>
    <text name="Caption1" left="262" width="48" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">З порушен- нями</text>
    <text name="Caption2" left="310" width="44" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Доопра- цьовано</text>
    <text name="Caption3" left="354" width="40" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Призна- чені</text>
    <text name="Caption4" left="394" width="40" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">В роботі</text>
    <text name="Caption5" left="434" width="40" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Відхи- лені</text>
    <text name="Caption6" left="474" width="40" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Вико- нані</text>
    <text name="Caption7" left="514" width="44" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">На доопра- цюванні</text>
    <text name="Caption8" left="558" width="40" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Завер- шені</text>
    <text name="Caption9" left="598" width="40" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Скасо- вані</text>
    <text name="Caption10" left="638" width="40" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Звер- нень</text>
    <text name="Caption11" left="678" width="40" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Вхідних</text>
   </header>
   <text name="NameText" width="218" height="20" font="Arial,8" valign="center" frame="all" autoHeight="1">[&lt;Data.&quot;TASK_EXECUTIVE_NAME&quot;&gt;]</text>
   <text name="Value0" left="218" width="44" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;ALL_TASKS&quot;&gt;]</text>
   <text name="Value1" left="262" width="48" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;ALL_VIOLATED_TASKS&quot;&gt;]</text>
   <text name="Value2" left="310" width="44" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;ALL_REWORKED_TASKS&quot;&gt;]</text>
   <text name="Value3" left="354" width="40" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;TASKS_S0&quot;&gt;]</text>
   <text name="Value4" left="394" width="40" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;TASKS_S1&quot;&gt;]</text>
   <text name="Value5" left="434" width="40" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;TASKS_S2&quot;&gt;]</text>
   <text name="Value6" left="474" width="40" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;TASKS_S3&quot;&gt;]</text>
   <text name="Value7" left="514" width="44" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;TASKS_S4&quot;&gt;]</text>
   <text name="Value8" left="558" width="40" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;TASKS_S5&quot;&gt;]</text>
   <text name="Value9" left="598" width="40" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;TASKS_S6&quot;&gt;]</text>
   <text name="Value10" left="638" width="40" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;ALL_RORADOZURO&quot;&gt;]</text>
   <text name="Value11" left="678" width="40" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;ALL_INCOMING_DOCUMENTS&quot;&gt;]</text>
  </data>
  <reportSummary name="ReportSummary" height="44">
   <text name="PrintedBy" top="16" width="718" height="20" font="Arial,9,italic">Надрукував: [&lt;UserInfo.&quot;USER_NAME&quot;&gt;], [DateTimeToStr(&lt;UserInfo.&quot;ACTION_TIME&quot;&gt;)]</text>
  </reportSummary>
', 1);

EXECUTE PROCEDURE SYS$INSREGISTERREPORT('TASKSREP02', 'Звіт про стан виконання поточних доручень', 0, 'Поточні доручення за виконавцями: їх етапи на кінцеву дату і на дату розрахунку та рух між ними.', '  <reportTitle name="ReportTitle" height="78">
   <text name="TitleText" width="718" height="28" font="Arial,13,bold" align="center" valign="center">Звіт про стан виконання поточних доручень</text>
   <text name="DepartmentText" top="30" width="718" height="20" font="Arial,9" align="center">[&lt;DepartmentInfo.&quot;DEP_FULL_NAME&quot;&gt;]</text>
   <text name="PeriodText" top="52" width="718" height="20" font="Arial,9,italic" align="center">Період з [DateToStr(StopDate)] по [DateToStr(CalcDate)]</text>
  </reportTitle>
  <data name="DataBand" dataSet="Data" height="20" stretch="1">
   <header name="ColumnsHeader" height="36" reprintOnNewPage="1">
    <text name="NameCaption" width="306" height="36" font="Arial,8,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Виконавець</text>
    <text name="Caption0" left="306" width="44" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Всього</text>
    <text name="Caption1" left="350" width="48" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Поточні на початок</text>
    <text name="Caption2" left="398" width="40" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Нові</text>
    <text name="Caption3" left="438" width="46" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Виконані</text>
    <text name="Caption4" left="484" width="46" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Відхилені</text>
    <text name="Caption5" left="530" width="46" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Завершені</text>
    <text name="Caption6" left="576" width="46" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Скасовані</text>
    <text name="Caption7" left="622" width="48" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">Поточні на кінець</text>
    <text name="Caption8" left="670" width="48" height="36" font="Arial,7,bold" align="center" valign="center" fill="#d9d9d9" frame="all">З порушен- нями</text>
   </header>
   <text name="NameText" width="306" height="20" font="Arial,8" valign="center" frame="all" autoHeight="1">[&lt;Data.&quot;TASK_EXECUTIVE_NAME&quot;&gt;]</text>
   <text name="Value0" left="306" width="44" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;ALL_TASKS&quot;&gt;]</text>
   <text name="Value1" left="350" width="48" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;ALL_TASKS_S&quot;&gt;]</text>
   <text name="Value2" left="398" width="40" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;NEW_TASKS&quot;&gt;]</text>
   <text name="Value3" left="438" width="46" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;EXECUTED_TASKS&quot;&gt;]</text>
   <text name="Value4" left="484" width="46" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;REJECTED_TASKS&quot;&gt;]</text>
   <text name="Value5" left="530" width="46" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;CLOSED_TASKS&quot;&gt;]</text>
   <text name="Value6" left="576" width="46" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;CANCELED_TASKS&quot;&gt;]</text>
   <text name="Value7" left="622" width="48" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;ALL_TASKS_E&quot;&gt;]</text>
   <text name="Value8" left="670" width="48" height="20" font="Arial,8" align="center" valign="center" frame="all">[&lt;Data.&quot;ALL_VIOLATED_TASKS_E&quot;&gt;]</text>
  </data>
  <reportSummary name="ReportSummary" height="44">
   <text name="PrintedBy" top="16" width="718" height="20" font="Arial,9,italic">Надрукував: [&lt;UserInfo.&quot;USER_NAME&quot;&gt;], [DateTimeToStr(&lt;UserInfo.&quot;ACTION_TIME&quot;&gt;)]</text>
  </reportSummary>
', 1);
