-- Component inheritance and element links: a catalogue with a master variant and two others.
-- The lamp is the master in variant 13300100 (flag written in upper case), its local component
-- 13300400 sits elsewhere in the other variants; the south copy keeps its own placement (flag
-- bit 2). The chair has no master; the table's master is variant 13300101. The tent links to
-- the stove, which is placed on page 1 of the document under a pagination starting at folio 10,
-- and to the lantern, which is placed nowhere.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (13300000, 0, 0, 0, 0, 'Inheritance flyer', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13300010, 13300000, 'Home flyer', 'Inheritance demo', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13300100, 13300010, 0, 0, 'Master');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13300101, 13300010, 0, 13300100, 'North');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13300102, 13300010, 0, 13300100, 'South');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf1c) VALUES (13300200, 13300100, 13300010, 'Lamp', 1, 1, 1, 0, 0, 'TRUE');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf1c) VALUES (13300200, 13300101, 13300010, 'Lamp north', 1, 1, 1, 0, 0, 'False');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf1c) VALUES (13300200, 13300102, 13300010, 'Lamp south', 1, 2, 1, 0, 0, '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf1c) VALUES (13300201, 13300100, 13300010, 'Chair', 2, 2, 1, 0, 0, 'False');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf1c) VALUES (13300201, 13300101, 13300010, 'Chair north', 2, 2, 1, 0, 0, 'False');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf1c) VALUES (13300202, 13300100, 13300010, 'Table', 3, 4, 1, 0, 0, 'False');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf1c) VALUES (13300202, 13300101, 13300010, 'Table north', 3, 4, 1, 0, 0, 'True');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (13300500, 13300100, 13300010, 'Living', 1, 4, 1, 'Home flyer pages', 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (13300501, 13300101, 13300010, 'Living north', 1, 4, 1, 'Home flyer pages', 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, komplas, kompoxi, kompoyi, komsnrs, komwidi, komheii, komflgi, komchki) VALUES (13300400, 13300100, 13300200, 13300500, 'Lamp text', 1, 0, 0, 1, 655360, 1310720, 1, 3276800, 1638400, 0, 111);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, komplas, kompoxi, kompoyi, komsnrs, komwidi, komheii, komflgi, komchki) VALUES (13300400, 13300101, 13300200, 0, 'Lamp text north', 1, 0, 0, 0, 65536, 65536, 2, 655360, 655360, 9, 222);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, komplas, kompoxi, kompoyi, komsnrs, komwidi, komheii, komflgi, komchki) VALUES (13300400, 13300102, 13300200, 0, 'Lamp text south', 1, 0, 0, 0, 131072, 131072, 2, 655360, 655360, 12, 333);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, komplas, kompoxi, kompoyi, komsnrs, komwidi, komheii, komflgi, komchki) VALUES (13300401, 0, 13300200, 13300500, 'Lamp logo', 1, 0, 0, 1, 0, 0, 1, 65536, 65536, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, komplas, kompoxi, kompoyi, komsnrs, komwidi, komheii, komflgi, komchki) VALUES (13300410, 13300100, 13300201, 13300500, 'Chair text', 1, 0, 0, 1, 65536, 65536, 2, 655360, 655360, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, komplas, kompoxi, kompoyi, komsnrs, komwidi, komheii, komflgi, komchki) VALUES (13300410, 13300101, 13300201, 0, 'Chair text north', 1, 0, 0, 0, 131072, 131072, 2, 655360, 655360, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, komplas, kompoxi, kompoyi, komsnrs, komwidi, komheii, komflgi, komchki) VALUES (13300420, 13300100, 13300202, 13300500, 'Table text', 1, 0, 0, 1, 65536, 65536, 3, 655360, 655360, 0, 444);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, komplas, kompoxi, kompoyi, komsnrs, komwidi, komheii, komflgi, komchki) VALUES (13300420, 13300101, 13300202, 13300501, 'Table text north', 1, 0, 0, 1, 327680, 393216, 4, 983040, 1310720, 0, 555);
-- Links of the tent (variant 13300100): numbers 1, 2 and 5.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf1c) VALUES (13300300, 13300100, 13300010, 'Tent', 1, 1, 1, 0, 0, '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf1c) VALUES (13300301, 13300100, 13300010, 'Stove', 2, 2, 1, 0, 0, '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf1c) VALUES (13300301, 13300101, 13300010, 'Stove north', 2, 2, 1, 0, 0, '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf1c) VALUES (13300302, 13300100, 13300010, 'Lantern', 3, 3, 1, 0, 0, '');
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi, komplas, kompoxi, kompoyi, komsnrs, komwidi, komheii, komflgi, komchki) VALUES (13300430, 13300100, 13300301, 13300500, 'Stove text', 1, 0, 0, 1, 0, 0, 1, 655360, 655360, 0, 0);
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi, pavmiri, pavnpgi) VALUES (13300600, 13300010, 'Folio pagination', 0, 0, 0);
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (13300500, 0, 13300600, 10, NULL, NULL);
INSERT INTO lnk (lnkkeyi, lnklcakeyi, lnkkavkeyi, lnktyps, lnksobkeyi, lnkdobkeyi, lnknums, lnkmaskeyi, lnkmtys) VALUES (13300700, 0, 0, 0, 13300300, 13300301, 1, 13300010, 0);
INSERT INTO lnk (lnkkeyi, lnklcakeyi, lnkkavkeyi, lnktyps, lnksobkeyi, lnkdobkeyi, lnknums, lnkmaskeyi, lnkmtys) VALUES (13300701, 0, 0, 0, 13300300, 13300302, 2, 13300010, 0);
INSERT INTO lnk (lnkkeyi, lnklcakeyi, lnkkavkeyi, lnktyps, lnksobkeyi, lnkdobkeyi, lnknums, lnkmaskeyi, lnkmtys) VALUES (13300702, 0, 0, 0, 13300300, 13300301, 5, 13300010, 0);
