-- Page layouts of every page type for the raster template 14700100 beside those of
-- B5_rasters.sql: "Double page" (type 2), "Any page" (type 3, fields 1, 12 and 9999), "Both
-- sides" (type 4, fields on the first and the second page); a page-layout folder (hierarchy type
-- 10) holding "Both sides" and an empty one, an empty element-layout folder (type 4). The
-- raster configuration keys at their defaults; tests that vary one change it in their own copy.
-- Its own keys: 14700611-14700613, 14700703-14700705, 14700952, 14700963 and 14700964.
INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps, rasflgi) VALUES (14700611, 14700100, 'Double page', 1, 1, 2, 0);
INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps, rasflgi) VALUES (14700612, 14700100, 'Any page', 1, 1, 3, 0);
INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps, rasflgi) VALUES (14700613, 14700100, 'Both sides', 1, 1, 4, 0);
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs, rfppnac) VALUES (14700611, 1, 14700201, 0, 1310720, 1310720, 0, NULL);
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs, rfppnac) VALUES (14700611, 2, 14700202, 0, 26214400, 1310720, 0, NULL);
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs, rfppnac) VALUES (14700612, 1, 14700202, 0, 655360, 655360, 0, NULL);
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs, rfppnac) VALUES (14700612, 12, 14700201, 0, 655360, 6553600, 0, 'Whole page');
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs, rfppnac) VALUES (14700612, 9999, 14700203, 0, 13107200, 655360, 0, NULL);
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs, rfppnac) VALUES (14700613, 1, 14700201, 0, 1310720, 1310720, 0, NULL);
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs, rfppnac) VALUES (14700613, 2, 14700202, 0, 1310720, 1310720, 1, NULL);
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs, rfppnac) VALUES (14700613, 3, 14700203, 0, 6553600, 6553600, 1, NULL);
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (14700703, 0, 0, 'Spreads', 14700100, 2, 10, 0);
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (14700704, 0, 0, 'Spare pages', 14700100, 2, 10, 0);
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (14700705, 0, 0, 'Spare boxes', 14700100, 2, 4, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14700703, 0, 14700613, 10, 1, 0);
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Elements', 'GroupElementLayoutsOnReadOut', 'Y');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Elements', 'PageElementRasterFieldNumber', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Layout', 'PageLayoutPrintHeadPosition', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Layout', 'RuleBasedPlacement', 'N');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Prelayout', 'PreserveRasterFieldInfo', 'N');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Features', 'Autopopulation', 'N');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Attributes', 'DisableAttrOrder', 'N');
-- For assigning layouts in a database document: pages 1 and 2 of the project's document
-- 14700902 without a page layout, and an element laid out by Apple whose component of zebra's
-- category beta is placed on page 1 and whose component of Alpha is not.
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c, dpgvf2c, dpgvf3c) VALUES (14700902, 14700960, 0, 0, 0, 1, 0, '', '', '');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c, dpgvf2c, dpgvf3c) VALUES (14700902, 14700960, 1, 0, 0, 2, 0, '', '', '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, prorafkeyi, propfgs) VALUES (14700952, 14700960, 14700970, 'Two boxes', 1, 1, 1, 0, 0, 14700202, 2);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, komplas, kompoxi, kompoyi, komsnrs, komwidi, komheii) VALUES (14700963, 14700960, 14700952, 14700902, 'Placed beta', 1, 1, 14700011, 1, 6553600, 6553600, 1, 1966080, 655360);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi) VALUES (14700964, 14700960, 14700952, 0, 'Loose alpha', 1, 1, 14700012);
-- The sizes of zebra's and Apple's raster components, those of their stored layouts.
UPDATE rkp SET rkpbrei = 1966080, rkphoei = 655360 WHERE rkpkeyi = 14700301;
UPDATE rkp SET rkpbrei = 1966080, rkphoei = 393216 WHERE rkpkeyi = 14700302;
UPDATE rkp SET rkpbrei = 1310720, rkphoei = 1966080 WHERE rkpkeyi = 14700303;
UPDATE rkp SET rkpbrei = 2621440, rkphoei = 786432 WHERE rkpkeyi = 14700304;
