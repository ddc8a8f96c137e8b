-- The chosen appeals of a register as a list the server holds for the transaction: a register
-- may hand over any number of them (a whole large register selected), which no statement text
-- could carry. The items of the list are kept in SYS_INTEGER_LIST_ITEMS under one call
-- number, and conditions read them through the index by that number and the item.

CREATE INDEX IX_SYS_INTEGER_LIST_ITEMS ON SYS_INTEGER_LIST_ITEMS (LIST_CALL_ID, ITEM);

COMMIT;

SET TERM ^ ;

-- Keeps the integers of the comma-separated list (as SYS$GETINTEGERLISTITEMS reads them, in
-- list order) for the rest of the transaction and answers their call number.
CREATE PROCEDURE SYS$STOREINTEGERLIST (
  ITEMSLIST BLOB SUB_TYPE TEXT CHARACTER SET ASCII
)
RETURNS (
  LIST_CALL_ID BIGINT
)
AS
  DECLARE ITEM INTEGER;
  DECLARE ITEMPOSITION INTEGER = 0;
BEGIN
  LIST_CALL_ID = NEXT VALUE FOR GEN_SYS_INTEGER_LIST_CALLS;
  FOR SELECT ITEM FROM SYS$GETINTEGERLISTITEMS(:ITEMSLIST, ',', 0) INTO ITEM
  DO
  BEGIN
    ITEMPOSITION = ITEMPOSITION + 1;
    INSERT INTO SYS_INTEGER_LIST_ITEMS (LIST_CALL_ID, ITEM_POSITION, ITEM)
      VALUES (:LIST_CALL_ID, :ITEMPOSITION, :ITEM);
  END
  SUSPEND;
END^

SET TERM ; ^

COMMIT;
