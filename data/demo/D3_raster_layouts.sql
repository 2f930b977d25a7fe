-- Page layouts of every page type for the raster template 14700100 beside those of
-- B5_rasters.sql: "Double page" (type 2), "Any page" (type 3, fields 1, 12 and 9999), "Both
-- sides" (type 4, fields on the first and the second page); a page-layout folder (hierarchy type
-- 10) holding "Both sides" and an empty one, an empty element-layout folder (type 4). The
-- raster configuration keys at their defaults; tests that vary one change it in their own copy.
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
