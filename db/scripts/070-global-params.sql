-- The global parameters: database-wide values that every client of the database shares, one
-- named row each. A parameter keeps its value in the column of its kind (integer, text or a
-- 64-bit map) and NULL in the other two; its readers take the row by name. No rows are
-- seeded: a reader that finds none takes its own default.
CREATE TABLE SYS_GLOBAL_PARAMS (
  GLOBAL_PARAM_NAME VARCHAR(31) NOT NULL,
  PARAM_TEXT_VALUE VARCHAR(4000),
  PARAM_INT_VALUE INTEGER,
  PARAM_BIGINT_VALUE BIGINT,
  CONSTRAINT PK_SYS_GLOBAL_PARAMS PRIMARY KEY (GLOBAL_PARAM_NAME)
);

INSERT INTO SYS_PHISICAL_OBJECTS (PHIS_OBJECT_NAME, PHIS_OBJECT_DESCRIPTION)
VALUES ('SYS_GLOBAL_PARAMS', 'Глобальні параметри системи');
