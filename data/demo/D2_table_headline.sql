-- Glassware (keys 23100000 on): a catalogue type of its own with one element, the wine glasses,
-- whose three articles have one price each, and a matrix of the element's data that groups by
-- article name down the table and nothing across, so a table inserted without a stored format
-- may get a headline of field names. Its price list opens from the file server like the
-- tableware price list (C9, D1_tables_session).
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (23100001, 0, 0, 0, 0, 'Glassware', '');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (23100031, 23100001, 0, 0, 'Glassware region');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (23100050, 23100001, 0, 'Glassware template', 1, '', 0);
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (23100050, 0, 0, X'56455348');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katpavkeyi, katflgi) VALUES (23100010, 23100001, 'Glassware', 'Table headlines', 0, 0, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (23100011, 23100010, 23100031, 0, 'Glassware base', 0);
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (23100021, 23100001, 'Glass set');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, propnrs, proptys, pronums, protyps) VALUES (23100101, 23100011, 23100010, 23100021, 'Wine glasses', 1, 1, 1, 1, 0, 1, 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artbezc, artanrc, artbnrc, artvnrs) VALUES (23100201, 23100011, 23100001, 0, 'Red wine glass', 'G-1', '3001', 1);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artbezc, artanrc, artbnrc, artvnrs) VALUES (23100202, 23100011, 23100001, 0, 'White wine glass', 'G-2', '3002', 1);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artbezc, artanrc, artbnrc, artvnrs) VALUES (23100203, 23100011, 23100001, 0, 'Water glass', 'G-3', '3003', 1);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (23100101, 23100011, 23100201, 0, 1, '', '', '');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (23100101, 23100011, 23100202, 0, 2, '', '', '');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (23100101, 23100011, 23100203, 0, 3, '', '', '');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc) VALUES (23100201, 23100011, 1, 0, '1150');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc) VALUES (23100202, 23100011, 1, 0, '1050');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc) VALUES (23100203, 23100011, 1, 0, '690');
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (23100400, 23100011, 23100101, 0, 'Wine glasses text', 1, 0);
-- The article name down the table with the retail price in the body, for the element's data
-- (kind 2).
INSERT INTO tbm (tbmkeyi, tbmktykeyi, tbmbezc, tbmtdis, tbmtbmb) VALUES (23100081, 23100001, 'Glasses by name', 2, X'60373001000000C93005000000C93008000000303006000000C93006FFFFFFFF6FFF30380000012D203D00006FFF');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (23100100, 23100011, 23100010, 'Glassware prices', 1, 1, 1, 'Table headlines', 23100050, 23100200);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (23100200, 23100100, 23100011, 'Glassware prices layout', 23100050);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (23100300, 23100200, 23100011, NULL, '', 1);
