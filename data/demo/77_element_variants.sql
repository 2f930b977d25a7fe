-- A summer catalogue of a project type of its own with three variants, and an element that stands
-- in the second one already (an element copied into the three variants stops there).
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (7600002, 0, 0, 0, 0, 'Summer', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katsaikeyi, katcltkeyi) VALUES (7600001, 7600002, 'Summer catalogue', '', 0, 0, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (7600010, 7600001, 0, 0, 'Summer base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (7600011, 7600001, 0, 7600010, 'Summer north');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (7600012, 7600001, 0, 7600010, 'Summer south');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (7600101, 7600011, 7600001, 'Sun hats', 1, 1, 1, 0, 0);
