-- A garden catalogue with two variants whose rows the object-graph save writes over: elements and
-- components as another client may change them meanwhile, a component's layout blob and
-- thumbnail, a stacking order and an image use, and a document in both variants pointing to its
-- first document variant.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (10600001, 0, 0, 0, 0, 'Garden', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (10600001, 10600001, 'Garden catalogue', '', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10600011, 10600001, 0, 0, 'Garden base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10600012, 10600001, 0, 10600011, 'Garden north');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, proinfc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10600101, 10600011, 10600001, 'Lamp', 'solar', 1, 1, 1, 0, 0, 0, 0, 0, 3);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, proinfc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10600102, 10600011, 10600001, 'Chair', 'teak', 1, 1, 2, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, proinfc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10600103, 10600011, 10600001, 'Bench', '', 2, 2, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, proinfc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10600103, 10600012, 10600001, 'Bench north', '', 2, 2, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komchki, komplas, kompfls, komifls) VALUES (10600201, 10600011, 10600101, 0, 'Lamp text', 2, 1, 0, 1, 7, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komchki, komplas, kompfls, komifls) VALUES (10600202, 10600011, 10600101, 0, 'Lamp picture', 1, 3, 0, 2, 7, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komchki, komplas, kompfls, komifls) VALUES (10600203, 10600011, 10600102, 0, 'Chair text', 1, 1, 0, 1, 0, 0, 0, 0);
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (10600201, 2, 10600011, X'0102');
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (10600202, 2, 10600011, X'0A0B');
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (10600202, 5, 10600011, X'0C');
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10600201, 10600011, 1);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10600203, 10600011, 2);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (10600202, 0, 10600011, 10600901);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, dokinfc, doksnei, doksnli, dokvnrs) VALUES (10600301, 10600011, 10600001, 0, 10600401, 'Garden pages', 1, 2, 1);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, dokinfc, doksnei, doksnli, dokvnrs) VALUES (10600301, 10600012, 10600001, 0, 10600401, 'Garden pages north', 1, 2, 1);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (10600401, 10600301, 10600011, 0, 'first');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (10600402, 10600301, 10600011, 0, 'second');
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (10600501, 0, 10, 10600301, 150, 10600011);
-- A document template with a component template, an element layout and a page layout, a
-- correction mark and two document-variant files, one held for editing, for the save's stamps.
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbbezc, vgbvnrs, vgbbenc, vgbnlbc) VALUES (10600701, 10600001, 'Garden template', 1, '', '');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyptyps, kypvnrs) VALUES (10600711, 0, 10600701, 1, 1);
INSERT INTO raf (rafkeyi, rafvgbkeyi, rafvnrs, rafbrei, rafhoei) VALUES (10600721, 10600701, 1, 10, 10);
INSERT INTO ras (raskeyi, rasvgbkeyi, rasvnrs, rasszls, rastyps) VALUES (10600731, 10600701, 1, 1, 1);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korsnrs, korpoxi, korpoyi, korvnrs) VALUES (10600741, 10600301, 10600201, 1, 10600011, 1, 0, 0, 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (10600751, 10600401, 10600011, 'GARDENER', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (10600752, 10600401, 10600012, '', '', 1);
