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
-- Copying an element into catalogue variants: element 13650600 of the "Copy source" catalogue
-- (variants A 13650001 and B 13650002, pages 4 to 5) goes into the "Copy target" catalogue
-- (variants X 13660001, Y 13660002, Z 13660003) whose document 13660100 shows pages 10 to 12.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (13650900, 0, 0, 0, 0, 'Copy source type', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (13660900, 0, 0, 0, 0, 'Copy target type', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13650000, 13650900, 'Copy source', 'Element copy', 0);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13660000, 13660900, 'Copy target', 'Element copy', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13650001, 13650000, 0, 0, 'Copy A');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13650002, 13650000, 0, 13650001, 'Copy B');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13660001, 13660000, 0, 0, 'Copy X');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13660002, 13660000, 0, 13660001, 'Copy Y');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13660003, 13660000, 0, 13660001, 'Copy Z');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (13660100, 13660001, 13660000, 13660500, 13660200, 10, 12, 'Copy pages', 1, 'X');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (13660100, 13660002, 13660000, 13660500, 13660200, 10, 12, 'Copy pages', 1, 'Y');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (13660100, 13660003, 13660000, 13660500, 13660200, 10, 12, 'Copy pages', 1, 'Z');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (13660200, 13660100, 13660001, 13660500, 'Copy main');
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (13660301, 13660200, 13660001, '', '', 1);
-- The element type of the copied sofa.
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (13650950, 13650900, 'Copy furniture');
-- Same-named component templates of the two document templates.
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps) VALUES (13650400, 0, 13650500, 'Copy box', 0);
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps) VALUES (13660400, 0, 13660500, 'Copy box', 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, protyps, provnrs, proetykeyi, proptys) VALUES (13650600, 13650001, 13650000, 'Copy sofa', 4, 5, 0, 1, 13650950, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, protyps, provnrs, proetykeyi, proptys) VALUES (13650600, 13650002, 13650000, 'Copy sofa B', 4, 5, 0, 1, 13650950, 0);
-- Article 13650700 exists in A, B, X and Y; article 13650701 in A and X only.
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc) VALUES (13650700, 13650001, 13650900, 0, 1, 'Copy cushion');
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc) VALUES (13650700, 13650002, 13650900, 0, 1, 'Copy cushion');
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc) VALUES (13650700, 13660001, 13660900, 0, 1, 'Copy cushion');
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc) VALUES (13650700, 13660002, 13660900, 0, 1, 'Copy cushion');
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc) VALUES (13650701, 13650001, 13650900, 0, 1, 'Copy blanket');
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc) VALUES (13650701, 13660001, 13660900, 0, 1, 'Copy blanket');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (13650600, 13650001, 13650700, 0, 1);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (13650600, 13650001, 13650701, 0, 2);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (13650600, 13650002, 13650700, 0, 1);
-- Components: a text box in A and B, a variant-free box, and in A a group holding a linked box.
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komkypkeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komplas, komnums) VALUES (13650610, 13650001, 13650600, 13650400, 0, 'Copy text A', 1, 0, 0, 1, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komkypkeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komplas, komnums) VALUES (13650610, 13650002, 13650600, 13650400, 0, 'Copy text B', 1, 0, 0, 1, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komkypkeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komplas, komnums) VALUES (13650611, 0, 13650600, 0, 0, 'Copy global', 1, 0, 0, 1, 2);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komkypkeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komplas, komnums) VALUES (13650612, 13650001, 13650600, 0, 0, 'Copy group', 1, 4, 0, 1, 3);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komkypkeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komplas, komnums) VALUES (13650613, 13650001, 13650600, 0, 0, 'Copy member', 1, 1, 1, 1, 4);
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (13650610, 2, 13650001, X'AA01');
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (13650610, 2, 13650002, X'BB02');
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (13650611, 2, 0, X'CC03');
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (13650612, 2, 13650001, X'DD04');
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (13650610, 5, 13650001, X'0A0B0C');
-- The text box shows both articles and one the element does not have.
INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (13650610, 13650700, 0, 1);
INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (13650610, 13650701, 0, 2);
INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (13650610, 13650799, 0, 3);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (13650612, 180, 13650001, 13650613, 'member', '', 0, 0);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldhids) VALUES (13650800, 'Copy front', 'copy-front.jpg', 1, 0, 0);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldhids) VALUES (13650801, 'Copy back', 'copy-back.jpg', 1, 0, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (13650800, 13650600, 1, 1, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (13650801, 13650600, 1, 2, 0);
