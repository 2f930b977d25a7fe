-- Catalogues for the catalogue manager and the catalogue loader. Type 14200001 holds Garden
-- (three variants, two paginations, a document template), autumn (two variants, one
-- pagination) and Bare (neither); type 14200002 holds Poster and Wall. Campaigns (katsaikeyi)
-- and clusters (katcltkeyi) are chosen so that every scope around variant 14200100 selects a
-- different set of variants.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (14200001, 0, 0, 0, 0, 'Shelf catalogues', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (14200002, 0, 0, 0, 0, 'Posters', '');
INSERT INTO kat (katkeyi, katktykeyi, katsaikeyi, katcltkeyi, katvgbkeyi, katbezc, katspes) VALUES (14200010, 14200001, 14200050, 14200060, 14200070, 'Garden', 0);
INSERT INTO kat (katkeyi, katktykeyi, katsaikeyi, katcltkeyi, katvgbkeyi, katbezc, katspes) VALUES (14200011, 14200001, 14200050, 14200061, 0, 'autumn', 0);
INSERT INTO kat (katkeyi, katktykeyi, katsaikeyi, katcltkeyi, katvgbkeyi, katbezc, katspes) VALUES (14200012, 14200001, 14200051, 14200060, 0, 'Bare', 0);
INSERT INTO kat (katkeyi, katktykeyi, katsaikeyi, katcltkeyi, katvgbkeyi, katbezc, katspes) VALUES (14200013, 14200002, 14200051, 14200060, 0, 'Poster', 0);
INSERT INTO kat (katkeyi, katktykeyi, katsaikeyi, katcltkeyi, katvgbkeyi, katbezc, katspes) VALUES (14200014, 14200002, 14200052, 14200062, 0, 'Wall', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (14200100, 14200010, 14200200, 0, 'North');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (14200101, 14200010, 14200201, 0, 'south');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (14200102, 14200010, 14200202, 0, 'Centre');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (14200110, 14200011, 14200200, 0, 'North autumn');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (14200111, 14200011, 14200203, 0, 'East autumn');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (14200130, 14200013, 14200200, 0, 'Poster north');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (14200131, 14200013, 14200201, 0, 'Poster south');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (14200140, 14200014, 14200201, 0, 'Wall south');
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc) VALUES (14200300, 14200010, 'Main run');
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc) VALUES (14200301, 14200010, 'appendix');
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc) VALUES (14200310, 14200011, 'Autumn run');
