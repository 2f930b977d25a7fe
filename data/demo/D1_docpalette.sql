-- The project of the document list: three documents of one project variant whose folios are
-- not in page order (9 before 10 before 12, the one at 10 in the flipped range (page 10 alone)), page
-- fields set only on the middle page of the first, open corrections of several kinds (one of a
-- kind the list does not know) and one document in a workflow status.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (24000001, 24000700, 0, 0, 0, 'Palette type', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katkavkeyi, katsaikeyi) VALUES (24000010, 24000001, 'Palette flyer', 'Document list', 0, 24000011, 24000021);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (24000011, 24000010, 0, 0, 'Palette base', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (24000012, 24000010, 0, 24000011, 'Palette north', 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, doklaic, dokvf1c, dokvgbkeyi, dokdvakeyi) VALUES (24000100, 24000011, 24000010, 'Cover', 1, 3, 1, 'Cover pages', 'A', 'north', 0, 24000200);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, doklaic, dokvf1c, dokvgbkeyi, dokdvakeyi) VALUES (24000100, 24000012, 24000010, 'Cover', 1, 3, 1, 'Cover pages north', 'A', 'north', 0, 24000200);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, doklaic, dokvf1c, dokvgbkeyi, dokdvakeyi) VALUES (24000101, 24000011, 24000010, 'Inside', 4, 9, 1, 'Inside pages', 'B', 'south', 0, 24000201);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, doklaic, dokvf1c, dokvgbkeyi, dokdvakeyi) VALUES (24000102, 24000011, 24000010, 'Back', 10, 12, 1, 'Back pages', 'A', 'northern', 0, 24000202);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (24000200, 24000100, 24000011, 'Cover main', 24000701);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (24000201, 24000101, 24000011, 'Inside main', 0);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (24000202, 24000102, 24000011, 'Back main', 0);
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c, dpgvf2c, dpgvf3c) VALUES (24000100, 24000011, 0, 0, 0, 1, 1, '', 'calm', '');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c, dpgvf2c, dpgvf3c) VALUES (24000100, 24000011, 1, 0, 0, 2, 0, 'X', '', '');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c, dpgvf2c, dpgvf3c) VALUES (24000100, 24000011, 2, 0, 0, 2, 1, '', '', '');
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi, pavmiri, pavnpgi) VALUES (24000400, 24000010, 'Palette folios', 0, 9, 1);
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (24000100, 0, 24000400, 12, 'S.', '');
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (24000101, 0, 24000400, 9, '', '');
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (24000102, 0, 24000400, 10, '', '');
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (24000300, 5, 51, 0, 24000101, 150, 24000011);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs) VALUES (24000500, 0, 24000200, 160, 0, 'Cover typo', 1, 0, 0, 1, 0, 0);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs) VALUES (24000501, 0, 24000200, 160, 0, 'Cover price', 2, 0, 0, 1, 0, 0);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs) VALUES (24000502, 0, 24000200, 160, 0, 'Cover mark', 2, 0, 0, 1, 4, 0);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs) VALUES (24000503, 0, 24000200, 160, 0, 'Unknown kind', 3, 0, 0, 1, 9, 0);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs) VALUES (24000504, 0, 24000202, 160, 0, 'Back arrow', 10, 0, 0, 1, 8, 0);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs) VALUES (24000505, 0, 24000202, 160, 0, 'Back done', 11, 0, 0, 1, 1, 1);
-- The cover's kinds no other row of it has: a diamond (drawn without a shape of its own), a
-- struck-out word on the first page's foot, and a remark on the whole document (never drawn).
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korwidi, korheii, korshas, korsyms, korflfs, kortxtc) VALUES (24000508, 0, 24000200, 160, 0, 'Cover diamond', 1, 450, 100, 0, 0, 4, 3, 0, NULL);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korwidi, korheii, korshas, korsyms, korflfs, kortxtc) VALUES (24000509, 0, 24000200, 160, 0, 'Cover apples', 0, 100, 700, 40, 12, 5, 5, 0, 'apples');
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korwidi, korheii, korshas, korsyms, korflfs, kortxtc) VALUES (24000510, 0, 24000200, 160, 0, 'Cover as a whole', 0, 0, 0, 0, 0, 6, 10, 0, NULL);
-- The project tree of the type: two campaigns whose names sort only ignoring case, projects in
-- the states 1 to 4 (the last never shown), sections whose numbers are not in name order and a
-- project whose only children are its hierarchies.
INSERT INTO sai (saikeyi, saiktykeyi, saibezc) VALUES (24000020, 24000001, 'winter sale');
INSERT INTO sai (saikeyi, saiktykeyi, saibezc) VALUES (24000021, 24000001, 'Autumn sale');
INSERT INTO sai (saikeyi, saiktykeyi, saibezc) VALUES (24000022, 24000001, 'Empty sale');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katsaikeyi) VALUES (24000030, 24000001, 'Closed flyer', '', 1, 24000020);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katsaikeyi) VALUES (24000031, 24000001, 'Done flyer', '', 2, 24000020);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katsaikeyi) VALUES (24000032, 24000001, 'Planned flyer', '', 3, 24000020);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katsaikeyi) VALUES (24000033, 24000001, 'Gone flyer', '', 4, 24000020);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katsaikeyi) VALUES (24000034, 24000001, 'Bare flyer', '', 0, 24000021);
INSERT INTO str (strkeyi, strkatkeyi, strbezc, strnums) VALUES (24000040, 24000010, 'Zeta section', 1);
INSERT INTO str (strkeyi, strkatkeyi, strbezc, strnums) VALUES (24000041, 24000010, 'alpha section', 2);
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (24000050, 0, 0, 'Regions', 24000031, 1, 3, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (24000051, 0, 24000050, 'North region', 24000031, 1, 3, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (24000052, 0, 0, 'Themes', 24000010, 1, 3, 2, '');
-- The Dunka edition's tree: a project type with a VL whose WTR group "Flyers" has projects in
-- the calendar weeks 202405, 202352 and 202401 (stored in that order). Whose work the
-- two palette types are is the tests' choice: a user with a type in work sees only those.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (24000002, 0, 0, 0, 0, 'Palette weeks', '');
INSERT INTO mvl (mvlvlid, mvlktykeyi, mvlabpkeyi, mvlmcokeyi, mvlbezc) VALUES (24000060, 24000002, 0, 0, 'VL weeks');
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (24000070, 24000002, 0, 'Week five', 'Flyers', 202405, 'Dunka,1,5');
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (24000071, 24000002, 0, 'Week fifty-two', 'Flyers', 202352, 'Dunka,1,52');
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (24000072, 24000002, 0, 'Week one', 'Flyers', 202401, 'Dunka,1,1');
-- The layout variants of the cover: its own variant with a file in each project variant, a
-- second one on the project type's general template whose file has never been changed.
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (24000700, 24000001, 0, 'Palette general', 1, NULL, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (24000701, 24000001, 0, 'Palette A4', 1, NULL, 0);
-- Their stored layouts, which a document loaded with either template must find; their files
-- are in the store (documents/palette_templates_*.txt).
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (24000700, 0, 0, X'56455348');
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (24000701, 0, 0, X'56455348');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (24000203, 24000100, 24000011, 'Cover B', 24000700);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfdlad, dvfvnrs) VALUES (24000602, 24000203, 24000011, '', '', NULL, 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfdlad, dvfvnrs) VALUES (24000600, 24000200, 24000011, 'ADMIN', 'EDITOR', '2026-03-05 00:00:00', 2);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfdlad, dvfvnrs) VALUES (24000601, 24000200, 24000012, '', 'ADMIN', NULL, 1);
-- Document thumbnails: the cover's is a readable picture (the demo component's), the back's
-- blob is no picture; the inside has none.
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) SELECT 24000200, 8, 24000011, thnthnb FROM thn WHERE thnobjkeyi = 7600001 AND thntyps = 5;
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) SELECT 24000202, 8, 24000011, thnthnb FROM thn WHERE thnobjkeyi = 7600003 AND thntyps = 5;
-- A status with a colour for the cover's workflow object.
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stacoli) VALUES (2400, 7100104, 0, 'Palette check', 9, 14811258);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (24000301, 7100104, 2400, 0, 24000100, 150, 24000011);
-- Nested threading trees of the project's hierarchy "Themes".
INSERT INTO thr (thrkeyi, thrthrkeyi, thrbezc, thrhirkeyi) VALUES (24000080, 0, 'Sale', 24000052);
INSERT INTO thr (thrkeyi, thrthrkeyi, thrbezc, thrhirkeyi) VALUES (24000081, 24000080, 'Kitchen', 24000052);
INSERT INTO thr (thrkeyi, thrthrkeyi, thrbezc, thrhirkeyi) VALUES (24000082, 24000080, 'Garden', 24000052);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfdlad, dvfvnrs) VALUES (24000603, 24000203, 24000012, '', '', NULL, 1);
-- The palette type's template for printed correction lists: the list document is made from its
-- file (documents/corrections_template.txt) rather than from a plain new one.
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (24000702, 24000001, 0, 'Corrections', 1, NULL, 0);
