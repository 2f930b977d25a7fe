-- Values for the debug palette's SQL console: a column of each kind it writes, one blob stored as a
-- zlib stream (of "Packed value") and one raw.
CREATE TABLE dbw (dbwkeyi NUMBER(10) NOT NULL, dbwprir NUMBER(8,2), dbwbezc VARCHAR2(40), dbwdatd DATE, dbwblob BLOB, PRIMARY KEY (dbwkeyi));
INSERT INTO dbw (dbwkeyi, dbwprir, dbwbezc, dbwdatd, dbwblob) VALUES (1, 2.5, 'Packed', '2027-01-02 10:30:00', X'789C0B484CCE4E4D51284BCC294D05001CA10486');
INSERT INTO dbw (dbwkeyi, dbwprir, dbwbezc, dbwdatd, dbwblob) VALUES (2, 3, 'Raw', '2027-01-03 00:00:00', X'000102030405');
