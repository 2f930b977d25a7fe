-- Document templates whose edited objects are saved: "Save layout" with a row of every kind that
-- the template editor changes (blob, folder, placeholder formats, component templates with their
-- assignments, a hierarchy with an assignment, two element layouts with category assignments,
-- placement rules and a relation, a style sheet, a page layout with a field on each layout,
-- placeholder templates and definitions), a template another user has open for editing, and a
-- second template with a relation of its own.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (12000090, 12000001, 0, 0, 0, 'Template save type', '');

INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbkopi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbpwii, vgbphei, vgbflgi) VALUES (12000001, 12000090, 0, 0, 'Save layout', 3, NULL, 0, 38928384, 55115776, 1);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbkopi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbpwii, vgbphei, vgbflgi) VALUES (12000002, 12000090, 0, 0, 'Save held elsewhere', 1, 'LAYOUT', 0, 0, 0, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbkopi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbpwii, vgbphei, vgbflgi) VALUES (12000003, 12000090, 0, 0, 'Save second', 1, NULL, 0, 0, 0, 0);

INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (12000001, 0, 0, X'56455348');

INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (12000011, 12000001, 0, 'Offers');

-- Placeholder formats of the template and of the price box.
INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfsgri) VALUES (1, 12000001, 1, 0, 'Serif', 10);
INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfsgri) VALUES (3, 12000021, 1, 0, 'Price', 18);

-- Component templates: a type-4 price box with a generic and a variant row, a type-1 header
-- and a type-4 teaser that the editor removes.
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kypvnrs) VALUES (12000021, 0, 12000001, 0, 12000011, 'Price box', 4, 1);
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kypvnrs) VALUES (12000021, 12000091, 12000001, 0, 12000011, 'Price box', 4, 1);
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kypvnrs) VALUES (12000022, 0, 12000001, 0, 12000011, 'Header line', 1, 1);
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kypvnrs) VALUES (12000023, 0, 12000001, 0, 12000011, 'Teaser', 4, 1);
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (12000023, 1, 0, X'01');
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (12000023, 6, 0, X'06');
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi) VALUES (12000023, 4, 0);

INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tczlf1i) VALUES (12000021, 320, 0, 12000022, 'generic', 0);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tczlf1i) VALUES (12000023, 320, 0, 12000022, 'teaser', 0);

INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (12000041, 0, 0, 'Layouts', 12000001, 2, 4, 1);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohzafgs) VALUES (12000041, 0, 12000062, 4, 0);

-- Element layouts: "Two columns" is removed by the editor and takes its category assignment and
-- its page-layout field along; "One column" stays.
INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei) VALUES (12000061, 12000001, 0, 'Two columns', 1, 100, 200);
INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei) VALUES (12000062, 12000001, 0, 'One column', 1, 100, 200);
INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei) VALUES (12000063, 12000003, 0, 'Second layout', 1, 100, 200);

INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (12000051, 12000061, 0, 12000021, 1, 0, 0);
INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (12000052, 12000062, 0, 0, 1, 0, 0);
INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (12000054, 12000063, 0, 0, 1, 0, 0);

INSERT INTO roz (rozmaskeyi, rozmtys, rozprukeyi, rozobjkeyi, rozvarkeyi, roznums) VALUES (12000052, 412, 12000101, 0, 0, 1);
INSERT INTO roz (rozmaskeyi, rozmtys, rozprukeyi, rozobjkeyi, rozvarkeyi, roznums) VALUES (12000052, 410, 12000102, 0, 0, 1);
INSERT INTO roz (rozmaskeyi, rozmtys, rozprukeyi, rozobjkeyi, rozvarkeyi, roznums) VALUES (12000052, 411, 12000103, 0, 0, 1);

INSERT INTO rkr (rkrrkpkeyi, rkrtyps, rkrrefi) VALUES (12000052, 1, 12000052);
INSERT INTO rkr (rkrrkpkeyi, rkrtyps, rkrrefi) VALUES (12000054, 1, 12000054);

INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (12000081, 0, 12000001, 'Body', 0);

INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps) VALUES (12000071, 12000001, 'Title page', 1, 1, 0);
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs) VALUES (12000071, 1, 12000061, 0, 0, 0, 0);
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs) VALUES (12000071, 2, 12000062, 0, 0, 65536, 0);

INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc) VALUES (12000001, 0, 'A1', '<price>');
INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc) VALUES (12000001, 0, 'B1', '<name>');
INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdnknc) VALUES (12000001, 0, 'Issue', 'Page');

-- Rows of both element layouts in mea, which only one installation removes with a layout.
INSERT INTO mea (meakeyi, meamickeyi, meaausznum, mearafkeyi) VALUES (12000301, 0, 0, 12000061);
INSERT INTO mea (meakeyi, meamickeyi, meaausznum, mearafkeyi) VALUES (12000302, 0, 0, 12000062);
