-- Documents whose pages get their placeholder texts from the placeholder service: a project of
-- two catalogue variants, a document of three pages (10 to 12) in both, a one-page document in
-- the first only, and the departments of the three-page document's raster fields (one of them
-- twice, one through an object-department row, one only in the second variant).
-- The flyer has a project type (9900091) of its own, so lists of the shared types stay as they are.
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (9900010, 9900091, 'Placeholder flyer', 'Placeholder texts', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (9900100, 9900010, 0, 0, 'Nord');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (9900101, 9900010, 0, 9900100, 'München');
UPDATE kat SET katkavkeyi = 9900100 WHERE katkeyi = 9900010;
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (9901000, 9900100, 9900010, 'Market pages', 10, 12, 1, '', 0, 9900060);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (9901000, 9900101, 9900010, 'Market pages', 10, 12, 1, '', 0, 9900060);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (9901001, 9900100, 9900010, 'Single page', 7, 7, 1, '', 0, 9900061);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (9900060, 9901000, 9900100, 'Market layout', 0);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (9900061, 9901001, 9900100, 'Single layout', 0);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (9900600, 9900060, 9900100, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (9900601, 9900060, 9900101, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (9900610, 9900061, 9900100, '', '', 1);
INSERT INTO dep (depkeyi, depktykeyi, depdepkeyi, depbezc, depinac, depcoli) VALUES (9900201, 1, 0, 'Celle', '', 0);
INSERT INTO dep (depkeyi, depktykeyi, depdepkeyi, depbezc, depinac, depcoli) VALUES (9900202, 1, 0, 'aachen', '', 0);
INSERT INTO dep (depkeyi, depktykeyi, depdepkeyi, depbezc, depinac, depcoli) VALUES (9900203, 1, 0, 'Bern', '', 0);
INSERT INTO dep (depkeyi, depktykeyi, depdepkeyi, depbezc, depinac, depcoli) VALUES (9900204, 1, 0, 'Zeta', '', 0);
INSERT INTO dep (depkeyi, depktykeyi, depdepkeyi, depbezc, depinac, depcoli) VALUES (9900205, 1, 0, 'Ämter', '', 0);
INSERT INTO rfa (rfakeyi, rfakavkeyi, rfadokkeyi, rfarafkeyi, rfadepkeyi, rfasnrs, rfarfns, rfawidi, rfaheii, rfapoxi, rfapoii) VALUES (9900301, 9900100, 9901000, 0, 9900201, 10, 1, 40, 30, 0, 0);
INSERT INTO rfa (rfakeyi, rfakavkeyi, rfadokkeyi, rfarafkeyi, rfadepkeyi, rfasnrs, rfarfns, rfawidi, rfaheii, rfapoxi, rfapoii) VALUES (9900302, 9900100, 9901000, 0, 9900202, 10, 2, 40, 30, 0, 0);
INSERT INTO rfa (rfakeyi, rfakavkeyi, rfadokkeyi, rfarafkeyi, rfadepkeyi, rfasnrs, rfarfns, rfawidi, rfaheii, rfapoxi, rfapoii) VALUES (9900303, 9900100, 9901000, 0, 9900201, 11, 1, 40, 30, 0, 0);
INSERT INTO rfa (rfakeyi, rfakavkeyi, rfadokkeyi, rfarafkeyi, rfadepkeyi, rfasnrs, rfarfns, rfawidi, rfaheii, rfapoxi, rfapoii) VALUES (9900304, 9900100, 9901000, 0, 0, 11, 2, 40, 30, 0, 0);
INSERT INTO rfa (rfakeyi, rfakavkeyi, rfadokkeyi, rfarafkeyi, rfadepkeyi, rfasnrs, rfarfns, rfawidi, rfaheii, rfapoxi, rfapoii) VALUES (9900305, 9900100, 9901000, 0, 9900205, 12, 1, 40, 30, 0, 0);
INSERT INTO rfa (rfakeyi, rfakavkeyi, rfadokkeyi, rfarafkeyi, rfadepkeyi, rfasnrs, rfarfns, rfawidi, rfaheii, rfapoxi, rfapoii) VALUES (9900306, 9900101, 9901000, 0, 9900204, 10, 1, 40, 30, 0, 0);
INSERT INTO odz (odzdepkeyi, odzobjkeyi, odzvarkeyi, odztyps) VALUES (9900203, 9900304, 9900100, 401);
