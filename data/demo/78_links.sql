-- Links of elements and typed images: a media catalogue type with a two-variant project, two
-- elements with components in a main-text and a picture raster category, a four-page document
-- with its pages (free page fields, spread positions), overlay links and multimedia links of the
-- elements, and two image types with their column definitions, property types and ordering.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (7800000, 0, 0, 0, 0, 'Media flyer', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (7800010, 7800000, 'Media flyer', 'Links demo', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (7800100, 7800010, 0, 0, 'Base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (7800101, 7800010, 0, 7800100, 'Coast');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (7800200, 7800100, 7800010, 'Kayak', 1, 1, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (7800200, 7800101, 7800010, 'Kayak coast', 1, 1, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (7800201, 7800100, 7800010, 'Paddle', 2, 2, 1, 0, 0);
INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (7800300, 7800000, 'Story', 1, 1, 100, 100, 0);
INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (7800301, 7800000, 'Picture', 1, 2, 100, 100, 0);
INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (7800302, 7800000, 'Teaser', 1, 1, 100, 100, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi) VALUES (7800400, 7800100, 7800200, 7800500, 'Kayak story', 1, 0, 7800300);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi) VALUES (7800401, 7800100, 7800200, 7800500, 'Kayak photo', 1, 0, 7800301);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi) VALUES (7800402, 7800100, 7800200, 7800500, 'Kayak teaser', 1, 0, 7800302);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi) VALUES (7800403, 7800100, 7800201, 7800500, 'Paddle story', 1, 0, 7800300);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (7800500, 7800100, 7800010, 'Water', 1, 4, 1, 'Water sports', 0);
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c, dpgvf2c, dpgvf3c) VALUES (7800500, 7800100, 0, 0, 0, 1, 0, 'Cover', 'calm', 'soon');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c, dpgvf2c, dpgvf3c) VALUES (7800500, 7800100, 1, 0, 0, 2, 1, 'Boats', 'windy', '2026-05-01');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfbezc, fdftyps, fdflens) VALUES (7800000, 0, 'dpgvf3c', 'Release', 4, 10);
INSERT INTO lov (lovkeyi, lovprokeyi, lovkavkeyi, lovkomkeyi, lovtyps, lovobjkeyi, lovbezc, lovsnrs, lovpoxi, lovpoyi, lovwidi, lovheii) VALUES (7800600, 7800200, 0, 7800400, 1, 7800700, 'Video', 1, 65536, -32768, 131072, 98304);
INSERT INTO lov (lovkeyi, lovprokeyi, lovkavkeyi, lovkomkeyi, lovtyps, lovobjkeyi, lovbezc, lovsnrs, lovpoxi, lovpoyi, lovwidi, lovheii) VALUES (7800601, 7800200, 7800101, 0, 2, 7800701, 'Coast map', 1, 0, 0, 65536, 65536);
INSERT INTO lov (lovkeyi, lovprokeyi, lovkavkeyi, lovkomkeyi, lovtyps, lovobjkeyi, lovbezc, lovsnrs, lovpoxi, lovpoyi, lovwidi, lovheii) VALUES (7800602, 7800201, 0, 0, 1, 7800700, 'Paddle clip', 2, 0, 0, 65536, 65536);
INSERT INTO bty (btykeyi, btybtykeyi, btybezc, btyfprs, btyarcs, btyprts) VALUES (7800800, 0, 'Photo', 0, 1, 0);
INSERT INTO bty (btykeyi, btybtykeyi, btybezc, btyfprs, btyarcs, btyprts) VALUES (7800801, 7800800, 'Drawing', 0, 0, 1);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi) VALUES (7800700, 'Kayak clip', 'kayak.mp4', 1, 7800800);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi) VALUES (7800701, 'Coast map', 'coast.png', 1, 7800801);
INSERT INTO mlk (mlkprokeyi, mlkkavkeyi, mlkbldkeyi, mlktyps, mlknums) VALUES (7800200, 0, 7800700, 1, 2);
INSERT INTO mlk (mlkprokeyi, mlkkavkeyi, mlkbldkeyi, mlktyps, mlknums) VALUES (7800200, 7800101, 7800701, 2, 1);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfbezc, fdftyps, fdflens) VALUES (7800800, 3, 'bldvf1c', 'Photographer', 1, 40);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfbezc, fdftyps, fdflens) VALUES (7800800, 3, 'bldvf4c', 'Licence', 1, 40);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfbezc, fdftyps, fdflens) VALUES (7800800, 3, 'blddels', 'Deleted', 1, 1);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfbezc, fdftyps, fdflens) VALUES (7800801, 3, 'bldvf3c', 'Scale', 2, 10);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfbezc, fdftyps, fdflens) VALUES (7800801, 3, 'nocolumn', 'Unknown', 1, 10);
INSERT INTO bft (bftkeyi, bftbezc, bfttyps, bftflgi, bftlens, bftppdc) VALUES (7800900, 'Credit', 1, 0, 0, '');
INSERT INTO bft (bftkeyi, bftbezc, bfttyps, bftflgi, bftlens, bftppdc) VALUES (7800901, 'Usage', 1, 1, 40, '');
INSERT INTO bft (bftkeyi, bftbezc, bfttyps, bftflgi, bftlens, bftppdc) VALUES (7800902, 'Hidden', 0, 0, 12, '');
INSERT INTO bfz (bfzbtykeyi, bfzbftkeyi, bfznums) VALUES (7800800, 7800900, 20);
INSERT INTO bfz (bfzbtykeyi, bfzbftkeyi, bfznums) VALUES (7800800, 7800901, 10);
INSERT INTO bfz (bfzbtykeyi, bfzbftkeyi, bfznums) VALUES (7800800, 7800902, 30);
INSERT INTO bfz (bfzbtykeyi, bfzbftkeyi, bfznums) VALUES (7800801, 7800999, 5);
INSERT INTO bfz (bfzbtykeyi, bfzbftkeyi, bfznums) VALUES (7800899, 7800900, 1);
-- New overlay links draw their keys above the demo ones.
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('lov', 7800650);
