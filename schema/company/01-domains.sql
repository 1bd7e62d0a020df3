/* Domains of the company database. Codes are short ASCII texts, names
   Shift-JIS texts of up to 28 bytes, money fixed-point with four decimals. */
CREATE DOMAIN AC_CODE AS VARCHAR(6) CHARACTER SET ASCII;
CREATE DOMAIN AC_NAME AS VARCHAR(14) CHARACTER SET SJIS_0208;
CREATE DOMAIN CURRENCY AS NUMERIC(16,4);
CREATE DOMAIN LONGINT AS INTEGER;
