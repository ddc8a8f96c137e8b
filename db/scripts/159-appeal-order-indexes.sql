-- The orders a clerk gives the appeals register with a click on a title, each way: the date, the
-- number as the register shows it (with its tally) and the declarant. The engine walks the
-- index of the order and stops after the first screen, instead of sorting every appeal of the
-- journals before the first row comes. The declarant's ascending order is IX_RORADOZURO_DECLARANT.
CREATE INDEX IX_RORADOZURO_DATE_ORDER ON RORADOZURO (COMPLAINT_DATE);
CREATE DESCENDING INDEX IX_RORADOZURO_DATE_ORDER_DESC ON RORADOZURO (COMPLAINT_DATE);
CREATE DESCENDING INDEX IX_RORADOZURO_DECLARANT_DESC ON RORADOZURO (DECLARANT_NAME);
-- The text of RORADOZURO_VIEW.COMPLAINT_NUM, written the same way, so that its order finds them.
CREATE INDEX IX_RORADOZURO_NUM_TEXT ON RORADOZURO
  COMPUTED BY (CAST(COMPLAINT_NUM || IIF(COMPLAINT_TALLY_NUM > 0, '/' || COMPLAINT_TALLY_NUM, '') AS VARCHAR(30)));
CREATE DESCENDING INDEX IX_RORADOZURO_NUM_TEXT_DESC ON RORADOZURO
  COMPUTED BY (CAST(COMPLAINT_NUM || IIF(COMPLAINT_TALLY_NUM > 0, '/' || COMPLAINT_TALLY_NUM, '') AS VARCHAR(30)));

COMMIT;
