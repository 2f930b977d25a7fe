-- Components that are erased, renumbered, listed with their documents and compared between
-- catalogue variants and catalogues: a plum catalogue in three variants (base, north, west) and a
-- second catalogue whose one variant has the variant type of the base, with elements whose
-- components carry every kind of dependent row, placed components in two documents of two
-- variants and one of one variant, and reference-matched elements whose components differ.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (13800001, 0, 0, 0, 0, 'Plums', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13800001, 13800001, 'Plum catalogue', '', 0);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13800002, 13800001, 'Plum target', '', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13800011, 13800001, 13800021, 0, 'Plum base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13800012, 13800001, 13800022, 13800011, 'Plum north');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13800013, 13800001, 13800023, 13800011, 'Plum west');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13800014, 13800002, 13800021, 0, 'Plum target base');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, provf4c, provf3c) VALUES (13800101, 13800011, 13800001, 'Plum', 1, 1, 1, 0, 0, 0, 0, 0, 1, '', '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, provf4c, provf3c) VALUES (13800101, 13800012, 13800001, 'Plum', 1, 1, 1, 0, 0, 0, 0, 0, 1, '', '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, provf4c, provf3c) VALUES (13800101, 13800013, 13800001, 'Plum', 1, 1, 1, 0, 0, 0, 0, 0, 1, '', '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, provf4c, provf3c) VALUES (13800102, 13800011, 13800001, 'Damson', 1, 1, 1, 0, 0, 0, 0, 0, 1, '', '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, provf4c, provf3c) VALUES (13800103, 13800011, 13800001, 'Sloe', 2, 2, 1, 0, 0, 0, 0, 0, 1, '', '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, provf4c, provf3c) VALUES (13800103, 13800013, 13800001, 'Sloe', 2, 2, 1, 0, 0, 0, 0, 0, 1, '', '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, provf4c, provf3c) VALUES (13800104, 13800011, 13800001, 'Cherry', 1, 1, 1, 0, 0, 0, 0, 0, 1, '', '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, provf4c, provf3c) VALUES (13800104, 13800012, 13800001, 'Cherry', 1, 1, 1, 0, 0, 0, 0, 0, 1, '', '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, provf4c, provf3c) VALUES (13800104, 13800013, 13800001, 'Cherry', 1, 1, 1, 0, 0, 0, 0, 0, 1, '', '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, provf4c, provf3c) VALUES (13800105, 13800011, 13800001, 'Apple', 5, 5, 1, 0, 0, 0, 0, 0, 1, 'APL', 'A1');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, provf4c, provf3c) VALUES (13800106, 13800014, 13800002, 'Apple target', 5, 5, 1, 0, 0, 0, 0, 0, 1, 'APL', 'A1');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, provf4c, provf3c) VALUES (13800107, 13800011, 13800001, 'Pear', 5, 5, 1, 0, 0, 0, 0, 0, 1, 'NOPE', 'A1');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, provf4c, provf3c) VALUES (13800108, 13800011, 13800001, 'Apple page', 5, 5, 1, 2, 0, 0, 0, 0, 1, 'APL', 'A1');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, provf4c, provf3c) VALUES (13800109, 13800011, 13800001, 'Elderberry', 1, 1, 1, 0, 0, 0, 0, 0, 1, '', '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, provf4c, provf3c) VALUES (13800109, 13800012, 13800001, 'Elderberry', 1, 1, 1, 0, 0, 0, 0, 0, 1, '', '');
-- Erased: a local text in base and north, a global component with dependants in two variants, a
-- group and a member that stay, and three global components deleted as a list.
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800201, 13800011, 13800101, 0, 'Plum text', 1, 1, 7, 1, 0, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800201, 13800012, 13800101, 0, 'Plum text north', 1, 1, 7, 1, 0, 0, 0, 0, 0);
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (13800201, 2, 13800011, X'4C41594F5554');
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (13800201, 5, 13800011, X'5448554D42');
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (13800201, 0, 13800011, 13800901);
INSERT INTO srf (srfkeyi, srfkomkeyi, srfkavkeyi, srfsnei, srfsnli) VALUES (13800301, 13800201, 13800011, 1, 1);
INSERT INTO spz (spzprokeyi, spzkavkeyi, spzsrfkeyi, spzflgi, spzwgtf) VALUES (13800101, 13800011, 13800301, 0, 1.0);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (13800201, 13800011, 1);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (13800203, 180, 13800011, 13800201, '', '', 0, 0);
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (13800201, 2, 13800012, X'4C41594F5554');
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (13800201, 5, 13800012, X'5448554D42');
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (13800201, 0, 13800012, 13800901);
INSERT INTO srf (srfkeyi, srfkomkeyi, srfkavkeyi, srfsnei, srfsnli) VALUES (13800302, 13800201, 13800012, 1, 1);
INSERT INTO spz (spzprokeyi, spzkavkeyi, spzsrfkeyi, spzflgi, spzwgtf) VALUES (13800101, 13800012, 13800302, 0, 1.0);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (13800201, 13800012, 1);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (13800203, 180, 13800012, 13800201, '', '', 0, 0);
INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (13800201, 13800501, 0, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800202, 0, 13800101, 0, 'Plum single', 1, 4, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (13800202, 2, 0, X'4C41594F5554');
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (13800202, 5, 0, X'5448554D42');
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (13800202, 0, 0, 13800902);
INSERT INTO srf (srfkeyi, srfkomkeyi, srfkavkeyi, srfsnei, srfsnli) VALUES (13800303, 13800202, 13800011, 1, 1);
INSERT INTO spz (spzprokeyi, spzkavkeyi, spzsrfkeyi, spzflgi, spzwgtf) VALUES (13800101, 13800011, 13800303, 0, 1.0);
INSERT INTO srf (srfkeyi, srfkomkeyi, srfkavkeyi, srfsnei, srfsnli) VALUES (13800304, 13800202, 13800012, 1, 1);
INSERT INTO spz (spzprokeyi, spzkavkeyi, spzsrfkeyi, spzflgi, spzwgtf) VALUES (13800101, 13800012, 13800304, 0, 1.0);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (13800202, 13800011, 1);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (13800202, 13800012, 1);
INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (13800202, 13800501, 0, 1);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (13800202, 180, 13800011, 13800204, '', '', 0, 0);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (13800203, 180, 13800012, 13800202, '', '', 0, 0);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (13800202, 181, 13800011, 13800204, '', '', 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800203, 0, 13800101, 0, 'Plum group', 1, 4, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (13800203, 2, 0, X'4C41594F5554');
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (13800203, 13800011, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800204, 0, 13800101, 0, 'Plum member', 1, 1, 3, 1, 0, 0, 0, 0, 0);
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (13800204, 2, 0, X'4C41594F5554');
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800205, 0, 13800101, 0, 'Plum badge', 1, 0, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (13800205, 2, 0, X'4C41594F5554');
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (13800205, 13800011, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800206, 0, 13800101, 0, 'Plum frame', 1, 0, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (13800206, 2, 0, X'4C41594F5554');
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (13800206, 13800011, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800207, 0, 13800101, 0, 'Plum note', 1, 0, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (13800207, 2, 0, X'4C41594F5554');
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (13800207, 13800011, 1);
-- Renumbered: three global components of the damson; a local component of the cherry in all
-- three variants and a global one.
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800211, 0, 13800102, 0, 'Damson A', 1, 0, 0, 5, 0, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800212, 0, 13800102, 0, 'Damson B', 1, 0, 0, 6, 0, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800213, 0, 13800102, 0, 'Damson C', 1, 0, 0, 7, 0, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800214, 13800011, 13800104, 0, 'Cherry local', 1, 0, 0, 9, 0, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800214, 13800012, 13800104, 0, 'Cherry local', 1, 0, 0, 9, 0, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800214, 13800013, 13800104, 0, 'Cherry local', 1, 0, 0, 9, 0, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800215, 0, 13800104, 0, 'Cherry global', 1, 0, 0, 9, 0, 0, 0, 0, 0);
-- Placed: document 13800300 on page 1 in base and north, 13800310 on page 2 in base and west,
-- 13800330 on page 2 in base only.
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800221, 0, 13800104, 13800300, 'Cherry placed', 1, 0, 0, 9, 0, 1, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800222, 13800011, 13800104, 13800300, 'Cherry base placed', 1, 0, 0, 9, 0, 1, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800223, 13800012, 13800104, 13800300, 'Cherry north placed', 1, 0, 0, 9, 0, 1, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800224, 0, 13800109, 13800300, 'Elderberry placed', 1, 0, 0, 1, 0, 1, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800225, 13800011, 13800103, 13800310, 'Sloe base placed', 1, 0, 0, 1, 0, 1, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800226, 13800013, 13800103, 13800310, 'Sloe west placed', 1, 0, 0, 1, 0, 1, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800227, 13800011, 13800103, 13800330, 'Sloe single placed', 1, 0, 0, 2, 0, 1, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800228, 13800011, 13800109, 13800300, 'Elderberry unlinked', 1, 1, 0, 9, 0, 1, 0, 0, 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (13800300, 13800011, 13800001, 'Plum pages', 1, 1, 1, '', 0, 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (13800300, 13800012, 13800001, 'Plum pages', 1, 1, 1, '', 0, 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (13800310, 13800011, 13800001, 'Plum pages', 2, 2, 1, '', 0, 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (13800310, 13800013, 13800001, 'Plum pages', 2, 2, 1, '', 0, 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (13800330, 13800011, 13800001, 'Plum pages', 2, 2, 1, '', 0, 0);
-- Matched by reference fields: the apple's kind-1 components against the rows of its target.
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800231, 0, 13800105, 0, 'Head', 1, 1, 5, 1, 13800701, 0, 13800241, 77, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800232, 0, 13800105, 0, 'Body', 1, 1, 5, 2, 13800701, 0, 13800242, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800233, 0, 13800105, 0, 'Foot', 1, 1, 0, 3, 13800702, 0, 13800243, 88, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800241, 0, 13800106, 0, 'Head', 1, 1, 5, 1, 13800701, 0, 0, 0, 77);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800242, 0, 13800106, 0, 'Body', 1, 1, 5, 2, 13800701, 0, 0, 0, 55);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800243, 13800014, 13800106, 0, 'Foot', 1, 1, 0, 3, 13800702, 0, 0, 0, 99);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800244, 0, 13800106, 0, 'Tail', 1, 1, 5, 4, 13800701, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800245, 0, 13800106, 0, 'Foot', 1, 1, 3, 5, 13800702, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800246, 0, 13800106, 0, 'Head', 1, 0, 0, 6, 13800701, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800247, 0, 13800106, 0, 'Head', 1, 1, 5, 7, 0, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800248, 0, 13800106, 0, '', 1, 1, 5, 8, 13800701, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800249, 0, 13800108, 0, 'Head', 1, 1, 5, 1, 13800701, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800234, 0, 13800105, 0, 'Neck', 1, 1, 5, 4, 13800701, 0, 13800250, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas, kompoli, komkcki, komchki) VALUES (13800250, 0, 13800106, 0, 'Neck', 1, 1, 5, 9, 13800701, 0, 0, 0, 0);
