/* File-manager database: files moved between a client and the database
   server travel as blobs, keyed by a content id. */
CREATE TABLE FILETRANS (
  CONTENT_ID  VARCHAR(127) NOT NULL,
  CONTENT     BLOB SUB_TYPE BINARY,
  CONSTRAINT PK_FILETRANS PRIMARY KEY (CONTENT_ID)
);
