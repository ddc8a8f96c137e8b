-- System objects every other area builds on: the schema version, the descriptions of the
-- tables that users read in error messages, and the program units the database supports.
--
-- Rules every script of this folder follows:
--  * the database's default character set is UTF8; text columns that are searched use the
--    case-insensitive collation UNICODE_CI;
--  * a table with a generated key has a generator of its own, GEN_<table>_ID, and a
--    before-insert trigger that takes the key from it when the insert brings none;
--  * flags are SMALLINT 0/1 (domain D_FLAG);
--  * every table has a row in SYS_PHISICAL_OBJECTS with its Ukrainian description, inserted
--    by the script that creates the table;
--  * the application user that SYS$INSERTCONNECTION accepted is the one of the connection's row
--    in SYS_CONNECTIONS (found by CURRENT_CONNECTION); procedures and triggers read him and
--    his rights through SYS$GETCURRENTUSERID and SYS$CURRENTUSERHASFULLRIGHTS, never from
--    context variables, which a client may set;
--  * PSQL parameter names are never reserved words; clients bind by position.

CREATE DOMAIN D_FLAG AS SMALLINT DEFAULT 0 NOT NULL CHECK (VALUE IN (0, 1));

-- The version of the schema the scripts created; the client compares it with its own.
CREATE TABLE SYS_SCHEMA_VERSION (
  SCHEMA_VERSION INTEGER NOT NULL,
  CREATED_AT TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
  CONSTRAINT PK_SYS_SCHEMA_VERSION PRIMARY KEY (SCHEMA_VERSION)
);

INSERT INTO SYS_SCHEMA_VERSION (SCHEMA_VERSION) VALUES (1);

-- Tables (and, where needed, their parts) with the names users read in messages.
CREATE SEQUENCE GEN_SYS_PHISICAL_OBJECTS_ID;

CREATE TABLE SYS_PHISICAL_OBJECTS (
  PHIS_OBJECT_ID INTEGER NOT NULL,
  PHIS_OBJECT_NAME VARCHAR(31) NOT NULL,
  PHIS_OBJECT_PART_NAME VARCHAR(31),
  PHIS_OBJECT_DESCRIPTION VARCHAR(250) COLLATE UNICODE_CI,
  CONSTRAINT PK_SYS_PHISICAL_OBJECTS PRIMARY KEY (PHIS_OBJECT_ID)
);

-- One row per table and part; the row of the table as a whole has no part name.
CREATE UNIQUE INDEX UK_SYS_PHISICAL_OBJECTS ON SYS_PHISICAL_OBJECTS
  COMPUTED BY (UPPER(PHIS_OBJECT_NAME) || '.' || COALESCE(UPPER(PHIS_OBJECT_PART_NAME), ''));

SET TERM ^ ;

CREATE TRIGGER SYS_PHISICAL_OBJECTS_BI FOR SYS_PHISICAL_OBJECTS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.PHIS_OBJECT_ID IS NULL) THEN
    NEW.PHIS_OBJECT_ID = NEXT VALUE FOR GEN_SYS_PHISICAL_OBJECTS_ID;
END^

SET TERM ; ^

CREATE VIEW SYS_PHISICAL_OBJECTS_VIEW (
  PHIS_OBJECT_ID, PHIS_OBJECT_NAME, PHIS_OBJECT_PART_NAME, PHIS_OBJECT_DESCRIPTION
) AS
SELECT PHIS_OBJECT_ID, PHIS_OBJECT_NAME, PHIS_OBJECT_PART_NAME, PHIS_OBJECT_DESCRIPTION
FROM SYS_PHISICAL_OBJECTS;

-- Program units the database supports, with the version it supports them at. A program
-- whose file name a unit names and marks obsolete is refused at connection registration.
CREATE TABLE SYS_PROGRAM_UNITS (
  UNIT_SYS_CODE VARCHAR(10) NOT NULL,
  UNIT_VERSION_NUM INTEGER NOT NULL,
  UNIT_NAME VARCHAR(250),
  UNIT_FILE_NAME VARCHAR(255) COLLATE UNICODE_CI,
  IS_OBSOLETE D_FLAG,
  CONSTRAINT PK_SYS_PROGRAM_UNITS PRIMARY KEY (UNIT_SYS_CODE)
);

INSERT INTO SYS_PROGRAM_UNITS (UNIT_SYS_CODE, UNIT_VERSION_NUM, UNIT_NAME, UNIT_FILE_NAME)
  VALUES ('CL004', 1000, 'Клієнт системи', 'roradozuro');
INSERT INTO SYS_PROGRAM_UNITS (UNIT_SYS_CODE, UNIT_VERSION_NUM, UNIT_NAME)
  VALUES ('ORIG2', 1, 'Оригінали документів');

INSERT INTO SYS_PHISICAL_OBJECTS (PHIS_OBJECT_NAME, PHIS_OBJECT_DESCRIPTION)
  VALUES ('SYS_SCHEMA_VERSION', 'Версія схеми бази даних');
INSERT INTO SYS_PHISICAL_OBJECTS (PHIS_OBJECT_NAME, PHIS_OBJECT_DESCRIPTION)
  VALUES ('SYS_PHISICAL_OBJECTS', 'Об’єкти бази даних');
INSERT INTO SYS_PHISICAL_OBJECTS (PHIS_OBJECT_NAME, PHIS_OBJECT_DESCRIPTION)
  VALUES ('SYS_PROGRAM_UNITS', 'Програмні модулі системи');

COMMIT;
