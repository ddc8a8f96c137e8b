-- The refusals of the task objects. What the task objects read of the handbooks and the settings
-- (the people's views, the journals' working parameters, the global parameters) their own
-- scripts hold.
CREATE EXCEPTION E_TASK_NO_PRIVILEGE 'Ви не маєте прав на виконання цієї дії з дорученням.';
CREATE EXCEPTION E_TASK_STAGE_MOVE 'Перехід доручення на обраний етап не дозволено.';
CREATE EXCEPTION E_TASK_STAGE_DATE 'Дата переведення доручення на обраний етап виходить за дозволені межі.';
CREATE EXCEPTION E_TASK_DOCUMENT_AUTHOR 'Автором документа має бути рівно одна особа: виконавець, куратор або кореспондент.';

COMMIT;
