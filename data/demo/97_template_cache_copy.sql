-- Document templates whose objects are copied between the read-only and the editing caches:
-- "Cache copy layout" with a row of every kind that hangs off a template (blob, folders,
-- placeholder formats, component templates with their formats and assignments, hierarchies
-- with assignments, element layouts with category assignments, their placement rules and
-- relations, style sheets, page layouts with fields, placeholder templates and definitions),
-- an empty template, and a second template with raster rows of its own.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (10100090, 10100001, 0, 0, 0, 'Cache copy type', '');

INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbkopi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbpwii, vgbphei, vgbflgi) VALUES (10100001, 10100090, 0, 0, 'Cache copy layout', 3, NULL, 0, 38928384, 55115776, 1);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbkopi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbpwii, vgbphei, vgbflgi) VALUES (10100002, 10100090, 0, 0, 'Cache copy blank', 1, NULL, 0, 0, 0, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbkopi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbpwii, vgbphei, vgbflgi) VALUES (10100003, 10100090, 0, 0, 'Cache copy second', 1, NULL, 0, 0, 0, 0);

-- The template's own blob.
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (10100001, 0, 0, X'56455348');

-- Component-template folders: two top folders, one below the first.
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (10100011, 10100001, 0, 'Offers');
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (10100012, 10100001, 10100011, 'Weekly offers');
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (10100013, 10100001, 0, 'Headers');

-- Placeholder formats of the template (master type 1).
INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfsgri) VALUES (1, 10100001, 1, 0, 'Serif', 10);
INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfsgri) VALUES (1, 10100001, 2, 0, 'Sans', 12);

-- Component templates: a type-4 template with a generic and a variant row, and a type-1 one.
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kypvnrs) VALUES (10100021, 0, 10100001, 0, 10100011, 'Price box', 4, 1);
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kypvnrs) VALUES (10100021, 10100091, 10100001, 0, 10100011, 'Price box', 4, 1);
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kypvnrs) VALUES (10100022, 0, 10100001, 0, 10100013, 'Header line', 1, 1);

-- Placeholder formats of the component templates (master type 3).
INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfsgri) VALUES (3, 10100021, 1, 0, 'Price', 18);
INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfsgri) VALUES (3, 10100022, 1, 0, 'Header', 24);

-- Component-template assignments of type 320: of the generic price box, of its variant type
-- and one of the type-1 template (never copied).
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tczlf1i) VALUES (10100021, 320, 0, 10100022, 'generic', 0);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tczlf1i) VALUES (10100021, 320, 10100091, 10100022, 'variant', 0);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tczlf1i) VALUES (10100022, 320, 0, 10100021, 'header', 0);

-- Hierarchies of the template: element layouts (4) with a child node, page layouts (10).
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (10100041, 0, 0, 'Layouts', 10100001, 2, 4, 1);
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (10100042, 0, 10100041, 'Narrow layouts', 10100001, 2, 4, 2);
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (10100043, 0, 0, 'Pages', 10100001, 2, 10, 3);

-- Element layouts and their category assignments; one layout of the second template.
INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei) VALUES (10100061, 10100001, 0, 'Two columns', 1, 100, 200);
INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei) VALUES (10100062, 10100001, 0, 'One column', 1, 100, 200);
INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei) VALUES (10100063, 10100003, 0, 'Second layout', 1, 100, 200);

INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (10100051, 10100061, 0, 10100021, 1, 0, 0);
INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (10100052, 10100061, 0, 0, 2, 0, 0);
INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (10100053, 10100062, 0, 0, 1, 0, 0);
INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (10100054, 10100063, 0, 0, 1, 0, 0);

-- Placement rules of the first category assignment, stored out of master-type order.
INSERT INTO roz (rozmaskeyi, rozmtys, rozprukeyi, rozobjkeyi, rozvarkeyi, roznums) VALUES (10100051, 412, 10100101, 0, 0, 1);
INSERT INTO roz (rozmaskeyi, rozmtys, rozprukeyi, rozobjkeyi, rozvarkeyi, roznums) VALUES (10100051, 410, 10100102, 0, 0, 1);
INSERT INTO roz (rozmaskeyi, rozmtys, rozprukeyi, rozobjkeyi, rozvarkeyi, roznums) VALUES (10100051, 411, 10100103, 0, 0, 1);
INSERT INTO roz (rozmaskeyi, rozmtys, rozprukeyi, rozobjkeyi, rozvarkeyi, roznums) VALUES (10100052, 410, 10100104, 0, 0, 1);

-- Relations between category assignments, one of them of the second template.
INSERT INTO rkr (rkrrkpkeyi, rkrtyps, rkrrefi) VALUES (10100051, 1, 10100052);
INSERT INTO rkr (rkrrkpkeyi, rkrtyps, rkrrefi) VALUES (10100052, 2, 10100051);
INSERT INTO rkr (rkrrkpkeyi, rkrtyps, rkrrefi) VALUES (10100054, 1, 10100054);

-- Assignments to the hierarchies: an element layout, a page layout and the template itself.
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohzafgs) VALUES (10100042, 0, 10100061, 4, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohzafgs) VALUES (10100043, 0, 10100071, 10, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohzafgs) VALUES (10100041, 0, 10100001, 17, 0);

-- Style sheets: one for every variant type and one of the variant type.
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (10100081, 0, 10100001, 'Body', 0);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (10100081, 10100091, 10100001, 'Body variant', 0);

-- A page layout with two fields.
INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps) VALUES (10100071, 10100001, 'Title page', 1, 1, 0);
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs) VALUES (10100071, 1, 10100061, 0, 0, 0, 0);
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs) VALUES (10100071, 2, 10100062, 0, 0, 65536, 0);

-- Placeholder templates and template definitions, generic and of the variant type.
INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc) VALUES (10100001, 0, 'A1', '<price>');
INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc) VALUES (10100001, 10100091, 'A1', '<price> EUR');
INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdnknc) VALUES (10100001, 0, 'Issue', 'Page');
INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdnknc) VALUES (10100001, 10100091, 'Edition', 'Side');
