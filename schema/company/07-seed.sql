/* Rows every company database starts with, at data version 11.1.0. */
INSERT INTO ACCVERSION (REC, MAJOR, MINOR1, MINOR2, MEMO) VALUES (1, 11, 1, 0, '');
INSERT INTO TUSIN_ID (REC, HOLDER, PASWORD) VALUES (1, '', '');
