-- The largest number of a journal's year is read whenever a card takes a free number and a
-- transfer renumbers an appeal; a descending index answers it from its first entry instead of
-- reading every appeal of that year.
CREATE DESCENDING INDEX IX_RORADOZURO_NUMBER_DESC ON RORADOZURO (REG_JOURNAL_ID, COMPLAINT_YEAR, COMPLAINT_NUM);

COMMIT;
