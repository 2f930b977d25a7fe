-- Page grids of one document template (14700100, catalogue type 14700001) for the raster
-- manager. Categories beta, Alpha (type 1) and gamma (type 2); element layouts zebra, Apple and
-- mango; zebra holds three raster components numbered 2, 1, 1 with relations, placement rules
-- (two placement rules, a copy-text and an asset rule on 14700301) and folders 14700701 and
-- 14700702. Page layouts "Right page" (fields 1 to 3, placed bottom-up and right to left) and
-- "left page"; a grid 14700801 used by two pages of document 14700901 and a grid without pages,
-- both of four columns with 12 pt gaps and six rows with 6 pt gaps (counts in 16.16 like lengths).
-- For the layout service: project 14700970 with variant 14700960, element 14700951 on page 1
-- with a component of category beta (14700961) and one of a category no layout places
-- (14700962); the first shows component template 14700501, which a copy-text rule of zebra names;
-- the raster components of zebra and Apple have stored layouts (layouts/147003*_8_0.xml);
-- layouts/14700906_1_0.xml holds two picture frames as content for a layout part template of two;
-- document 14700902 holds the project's pages.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (14700001, 0, 0, 0, 0, 'Raster tests', '');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (14700100, 14700001, 0, 'Raster template', 1, NULL, 0);
INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (14700011, 14700001, 'beta', 1, 1, 100, 50, 0);
INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (14700012, 14700001, 'Alpha', 1, 1, 100, 50, 0);
INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (14700013, 14700001, 'gamma', 1, 2, 100, 50, 0);
INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (14700014, 14700002, 'other type', 1, 1, 100, 50, 0);
-- A logo category of the catalogue type, for the editor's logo identification.
INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (14700015, 14700001, 'Logo', 1, 5, 100, 50, 0);
INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, rafbfls) VALUES (14700201, 14700100, 0, 'zebra', 1, 40, 30, 0, 0, 0);
INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, rafbfls) VALUES (14700202, 14700100, 0, 'Apple', 1, 40, 30, 0, 0, 0);
INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, rafbfls) VALUES (14700203, 14700100, 0, 'mango', 1, 40, 30, 0, 0, 0);
INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (14700301, 14700201, 14700011, 0, 2, 65536, 131072);
INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (14700302, 14700201, 14700012, 0, 1, 0, 0);
INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (14700303, 14700201, 14700013, 0, 1, 0, 0);
INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (14700304, 14700202, 14700011, 0, 1, 0, 0);
INSERT INTO rkr (rkrrkpkeyi, rkrtyps, rkrrefi) VALUES (14700301, 1, 5);
INSERT INTO rkr (rkrrkpkeyi, rkrtyps, rkrrefi) VALUES (14700302, 2, 7);
-- The placement rules the assignments name, of the catalogue type: two of type 0, a copy-text
-- rule of type 1 and an asset rule.
INSERT INTO pru (prukeyi, pruktykeyi, prubezc, prurulc, prutyps) VALUES (14700401, 14700001, 'Keep together', 'together', 0);
INSERT INTO pru (prukeyi, pruktykeyi, prubezc, prurulc, prutyps) VALUES (14700402, 14700001, 'Align left', 'left', 0);
INSERT INTO pru (prukeyi, pruktykeyi, prubezc, prurulc, prutyps) VALUES (14700403, 14700001, 'Copy text first', 'first', 1);
INSERT INTO pru (prukeyi, pruktykeyi, prubezc, prurulc, prutyps) VALUES (14700404, 14700001, 'Fill picture', 'fill', 2);
INSERT INTO pru (prukeyi, pruktykeyi, prubezc, prurulc, prutyps) VALUES (14700405, 14700001, 'Spread out', 'spread', 0);
INSERT INTO roz (rozmaskeyi, rozmtys, rozprukeyi, rozobjkeyi, rozvarkeyi, roznums) VALUES (14700301, 410, 14700401, 0, 0, 2);
INSERT INTO roz (rozmaskeyi, rozmtys, rozprukeyi, rozobjkeyi, rozvarkeyi, roznums) VALUES (14700301, 410, 14700402, 0, 0, 1);
INSERT INTO roz (rozmaskeyi, rozmtys, rozprukeyi, rozobjkeyi, rozvarkeyi, roznums) VALUES (14700301, 411, 14700403, 14700501, 0, 1);
INSERT INTO roz (rozmaskeyi, rozmtys, rozprukeyi, rozobjkeyi, rozvarkeyi, roznums) VALUES (14700301, 412, 14700404, 14700502, 0, 0);
INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps, rasflgi) VALUES (14700601, 14700100, 'Right page', 1, 1, 1, 0);
INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps, rasflgi) VALUES (14700602, 14700100, 'left page', 1, 1, 0, 0);
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs, rfppnac) VALUES (14700601, 1, 14700201, 0, 0, 131072, 1, NULL);
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs, rfppnac) VALUES (14700601, 2, 14700202, 0, 327680, 0, 2, NULL);
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs, rfppnac) VALUES (14700601, 3, 14700203, 0, 0, 0, 3, NULL);
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (14700701, 0, 0, 'Layouts', 14700100, 2, 4, 0);
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (14700702, 0, 14700701, 'Boxes', 14700100, 2, 4, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14700701, 0, 14700201, 4, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14700702, 0, 14700201, 4, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14700701, 0, 14700601, 10, 1, 0);
INSERT INTO grd (grdkeyi, grdktykeyi, grdbezc, grdhfgs, grdhori, grdhgai, grdvfgs, grdveri, grdvgai, grdmati, grdmabi, grdmaii, grdmaoi, grdpgli, grdhglc, grdvglc) VALUES (14700801, 14700001, 'Raster grid', 1, 262144, 786432, 1, 393216, 393216, 0, 0, 0, 0, 0, '', '');
INSERT INTO grd (grdkeyi, grdktykeyi, grdbezc, grdhfgs, grdhori, grdhgai, grdvfgs, grdveri, grdvgai, grdmati, grdmabi, grdmaii, grdmaoi, grdpgli, grdhglc, grdvglc) VALUES (14700802, 14700001, 'Unused grid', 1, 262144, 786432, 1, 393216, 393216, 0, 0, 0, 0, 0, '', '');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (14700901, 0, 0, 'Raster pages', 1, 3, 1, '', 14700100);
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c, dpgvf2c, dpgvf3c) VALUES (14700901, 0, 0, 14700801, 0, 1, 0, '', '', '');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c, dpgvf2c, dpgvf3c) VALUES (14700901, 0, 1, 14700801, 0, 1, 1, '', '', '');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c, dpgvf2c, dpgvf3c) VALUES (14700901, 0, 2, 0, 0, 2, 0, '', '', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (14700970, 14700001, 'Raster project', '', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (14700960, 14700970, 0, 0, 'Raster base');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (14700951, 14700960, 14700970, 'Laid out', 1, 1, 1, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi) VALUES (14700961, 14700960, 14700951, 0, 'Beta box', 1, 1, 14700011);
UPDATE kom SET komkypkeyi = 14700501 WHERE komkeyi = 14700961;
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi) VALUES (14700962, 14700960, 14700951, 0, 'Loose box', 1, 1, 14700099);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (14700902, 14700960, 14700970, 'Raster project pages', 1, 2, 1, '', 14700100);
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('rkp', 9000);
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('raf', 9000);
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('ras', 9000);
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('grd', 9000);
