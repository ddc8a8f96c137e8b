-- The orders a clerk gives the appeals register with a click on a title, each way: the date, the
-- number as the register shows it (with its tally) and the declarant. The engine walks the
-- index of the order and stops after the first screen, instead of sorting every appeal of the
-- journals before the first row comes. The declarant's ascending order is IX_RORADOZURO_DECLARANT.
-- Within one journal the date's order is walked from the journal's first entry, and no other
-- appeal is read: IX_RORADOZURO_DATE ascending, the first one here descending. Over several
-- journals the date alone is walked, keeping the journals' appeals (so are the declarant and the
-- number: the engine walks no index of a journal and a case-insensitive name or an expression).
CREATE DESCENDING INDEX IX_RORADOZURO_JOURNAL_DATE_DESC ON RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE);
CREATE INDEX IX_RORADOZURO_DATE_ORDER ON RORADOZURO (COMPLAINT_DATE);
CREATE DESCENDING INDEX IX_RORADOZURO_DATE_ORDER_DESC ON RORADOZURO (COMPLAINT_DATE);
CREATE DESCENDING INDEX IX_RORADOZURO_DECLARANT_DESC ON RORADOZURO (DECLARANT_NAME);
-- The text of RORADOZURO_VIEW.COMPLAINT_NUM, written the same way, so that its order finds them.
CREATE INDEX IX_RORADOZURO_NUM_TEXT ON RORADOZURO
  COMPUTED BY (CAST(COMPLAINT_NUM || IIF(COMPLAINT_TALLY_NUM > 0, '/' || COMPLAINT_TALLY_NUM, '') AS VARCHAR(30)));
CREATE DESCENDING INDEX IX_RORADOZURO_NUM_TEXT_DESC ON RORADOZURO
  COMPUTED BY (CAST(COMPLAINT_NUM || IIF(COMPLAINT_TALLY_NUM > 0, '/' || COMPLAINT_TALLY_NUM, '') AS VARCHAR(30)));

COMMIT;
