-- The Dunka edition: catalogue types with VLs, catalogue groups (katvf1c) with their numbers
-- (katlf1i) and import texts, and the EDITOR's rights on three of the types.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (15400001, 0, 0, 0, 0, 'Dunka shelves', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (15400002, 0, 0, 0, 0, 'Dunka posters', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (15400003, 0, 0, 0, 0, 'Dunka hidden', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (15400004, 0, 0, 0, 0, 'Dunka twins', '');
INSERT INTO mvl (mvlvlid, mvlktykeyi, mvlabpkeyi, mvlmcokeyi, mvlbezc) VALUES (15400010, 15400001, 0, 0, 'VL north');
INSERT INTO mvl (mvlvlid, mvlktykeyi, mvlabpkeyi, mvlmcokeyi, mvlbezc) VALUES (15400011, 15400003, 0, 0, 'VL hidden');
INSERT INTO mvl (mvlvlid, mvlktykeyi, mvlabpkeyi, mvlmcokeyi, mvlbezc) VALUES (15400013, 15400004, 0, 0, 'VL twin b');
INSERT INTO mvl (mvlvlid, mvlktykeyi, mvlabpkeyi, mvlmcokeyi, mvlbezc) VALUES (15400014, 15400004, 0, 0, 'VL twin a');
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (15400001, 0, 0, 0, 'EDITOR', 0, 0);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (15400002, 0, 0, 0, 'EDITOR', 0, 0);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (15400004, 0, 0, 0, 'EDITOR', 0, 0);
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (15400100, 15400001, 0, 'Garden one', 'Garden', 1, 'Dunka,2,7,1,15');
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (15400101, 15400001, 0, 'Garden one b', 'Garden', 1, 'Dunka,1,x,1,4');
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (15400102, 15400001, 0, 'Garden two', 'Garden', 2, 'Other,1,9');
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (15400103, 15400001, 0, 'Kitchen three', 'Kitchen', 3, 'Dunka,1,22');
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (15400104, 15400001, 0, 'Kitchen none', 'Kitchen', 0, 'Dunka,1,5');
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (15400110, 15400004, 0, 'Twin garden', 'Garden', 1, 'Dunka,1,8');
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (15400120, 15400003, 0, 'Hidden garden', 'Garden', 1, 'Dunka,1,3');
