-- The "Span" flyer whose element pages are derived from the layout: a north and a south variant,
-- document 13600100 on pages 4 to 8 in both. Positions and sizes are stored as 16.16 fixed
-- values (layout unit x 65536); element offsets are 30 x 20.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (13600900, 0, 0, 0, 0, 'Span type', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13600000, 13600900, 'Span flyer', 'Element pages', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13600001, 13600000, 0, 0, 'Span north');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13600002, 13600000, 0, 13600001, 'Span south');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (13600100, 13600001, 13600000, 0, 13600200, 4, 8, 'Span pages', 1, 'North');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (13600100, 13600002, 13600000, 0, 13600200, 4, 8, 'Span pages', 1, 'South');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (13600200, 13600100, 13600001, 0, 'Span main');
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (13600301, 13600200, 13600001, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (13600302, 13600200, 13600002, '', '', 1);
-- Element 13600600 on page 5 in both variants. North: a box 990..1190 (page 6 by the tolerance),
-- a variant-free box on page index 2, an unlinked kind-1 box and an unplaced box on index 3.
-- South: a box on its first page.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, propoxi, propoyi, protyps, provnrs, proetykeyi, proptys) VALUES (13600600, 13600001, 13600000, 'Span lamp', 5, 5, 1966080, 1310720, 0, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, propoxi, propoyi, protyps, provnrs, proetykeyi, proptys) VALUES (13600600, 13600002, 13600000, 'Span lamp south', 5, 5, 1966080, 1310720, 0, 1, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komplas, komsnrs, kompoxi, kompoyi, komwidi, komheii) VALUES (13600610, 13600001, 13600600, 13600100, 'Span wide', 1, 0, 0, 1, 0, 64880640, 655360, 13107200, 3276800);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komplas, komsnrs, kompoxi, kompoyi, komwidi, komheii) VALUES (13600611, 0, 13600600, 13600100, 'Span shared', 1, 0, 0, 1, 2, 6553600, 655360, 19660800, 3276800);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komplas, komsnrs, kompoxi, kompoyi, komwidi, komheii) VALUES (13600612, 13600002, 13600600, 13600100, 'Span south', 1, 0, 0, 1, 0, 6553600, 655360, 6553600, 3276800);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komplas, komsnrs, kompoxi, kompoyi, komwidi, komheii) VALUES (13600613, 13600001, 13600600, 13600100, 'Span unlinked', 1, 1, 0, 1, 3, 6553600, 655360, 6553600, 3276800);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komplas, komsnrs, kompoxi, kompoyi, komwidi, komheii) VALUES (13600614, 13600001, 13600600, 0, 'Span unplaced', 1, 0, 0, 2, 3, 6553600, 655360, 6553600, 3276800);
-- Element 13600620 stored on page 4 whose one box lies on the page after it.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, propoxi, propoyi, protyps, provnrs, proetykeyi, proptys) VALUES (13600620, 13600001, 13600000, 'Span chair', 4, 4, 1966080, 1310720, 0, 1, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komplas, komsnrs, kompoxi, kompoyi, komwidi, komheii) VALUES (13600621, 13600001, 13600620, 13600100, 'Span chair box', 1, 0, 0, 1, 1, 6553600, 655360, 6553600, 3276800);
-- Composite element 13600650 without boxes of its own; sub-element 13600651 covers pages 4 and
-- 5, sub-element 13600652 has no boxes. Element 13600670 is of kind 2.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, propoxi, propoyi, protyps, provnrs, proetykeyi, proptys) VALUES (13600650, 13600001, 13600000, 'Span set', 4, 4, 0, 0, 1, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, propoxi, propoyi, protyps, provnrs, proetykeyi, proptys) VALUES (13600651, 13600001, 13600000, 'Span set part', 4, 5, 0, 0, 0, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, propoxi, propoyi, protyps, provnrs, proetykeyi, proptys) VALUES (13600652, 13600001, 13600000, 'Span set bare', 4, 4, 0, 0, 0, 1, 0, 0);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (13600650, 13600651, 13600001, 1);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (13600650, 13600652, 13600001, 2);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komplas, komsnrs, kompoxi, kompoyi, komwidi, komheii) VALUES (13600660, 13600001, 13600651, 13600100, 'Span part left', 1, 0, 0, 1, 0, 655360, 655360, 32768000, 3276800);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komplas, komsnrs, kompoxi, kompoyi, komwidi, komheii) VALUES (13600661, 13600001, 13600651, 13600100, 'Span part right', 1, 0, 0, 1, 1, 0, 655360, 58982400, 3276800);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, propoxi, propoyi, protyps, provnrs, proetykeyi, proptys) VALUES (13600670, 13600001, 13600000, 'Span page element', 4, 4, 0, 0, 2, 1, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komplas, komsnrs, kompoxi, kompoyi, komwidi, komheii) VALUES (13600671, 13600001, 13600670, 13600100, 'Span page box', 1, 0, 0, 1, 2, 6553600, 655360, 6553600, 3276800);
