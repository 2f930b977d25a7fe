-- Parts of catalogue layouts: an autumn project of the catalogue type with its campaign and
-- cluster (the layouter works in that cluster), a second project in another cluster, sections of
-- the spring flyer, an element layout of the catalogue's main template with a raster component
-- showing a component template, its spring-layout relation and placement-rule assignments,
-- raster fields placed in the cover document in both variants, and a thumbnail of a component
-- template.
INSERT INTO clt (cltkeyi, cltktykeyi, cltbezc) VALUES (2470, 24, 'South');
INSERT INTO clt (cltkeyi, cltktykeyi, cltbezc) VALUES (2471, 24, 'North');
INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('LAYOUT', 2470);
INSERT INTO sai (saikeyi, saiktykeyi, saibezc) VALUES (2460, 24, 'Autumn campaign');
INSERT INTO sai (saikeyi, saiktykeyi, saibezc) VALUES (2461, 24, 'Winter campaign');
INSERT INTO sai (saikeyi, saiktykeyi, saibezc) VALUES (2462, 24, 'Unplanned campaign');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katsaikeyi, katcltkeyi) VALUES (24, 24, 'Autumn catalogue', '', 0, 2460, 2470);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katsaikeyi, katcltkeyi) VALUES (25, 24, 'Winter catalogue', '', 0, 2461, 2471);
INSERT INTO str (strkeyi, strkatkeyi, strbezc, strnums, strpgcs) VALUES (2480, 10, 'Cover', 1, 2);
INSERT INTO str (strkeyi, strkatkeyi, strbezc, strnums, strpgcs) VALUES (2481, 10, 'Food', 3, 8);
INSERT INTO str (strkeyi, strkatkeyi, strbezc, strnums, strpgcs) VALUES (2482, 10, 'Drinks', 2, 4);
INSERT INTO raf (rafkeyi, rafvgbkeyi, rafbezc, rafvnrs, rafbrei, rafhoei) VALUES (2490, 2400, 'Two columns', 1, 200, 280);
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps) VALUES (2489, 0, 2400, 'Offer box', 0);
INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (2491, 2490, 0, 2489, 1, 0, 0);
INSERT INTO rkr (rkrrkpkeyi, rkrtyps, rkrrefi) VALUES (2491, 1, 5);
INSERT INTO roz (rozmaskeyi, rozmtys, rozprukeyi, rozobjkeyi, rozvarkeyi) VALUES (2491, 410, 7, 2489, 0);
INSERT INTO roz (rozmaskeyi, rozmtys, rozprukeyi, rozobjkeyi, rozvarkeyi) VALUES (2491, 412, 7, 0, 0);
INSERT INTO rfa (rfakeyi, rfakavkeyi, rfadokkeyi, rfarafkeyi, rfasnrs, rfarfns, rfawidi, rfaheii, rfapoxi, rfapoii) VALUES (2495, 100, 1000, 2490, 1, 1, 200, 140, 0, 0);
INSERT INTO rfa (rfakeyi, rfakavkeyi, rfadokkeyi, rfarafkeyi, rfasnrs, rfarfns, rfawidi, rfaheii, rfapoxi, rfapoii) VALUES (2496, 101, 1000, 2490, 1, 1, 200, 140, 0, 0);
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi) VALUES (2497, 4, 0);
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('stl', 9000);
