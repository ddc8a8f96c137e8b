-- The search of a document registered before under the correspondent's number
-- (WF$FINDINCDOCDUPLICATE) finds the ways by that number.
CREATE INDEX IX_OBTAINING_WAYS_DOC_NUM ON OBTAINING_WAYS (DOC_NUM);
