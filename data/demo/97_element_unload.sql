-- A balcony catalogue with two variants whose elements and components the element and component
-- managers cache and unload: planters in both variants with a global component, a local one per
-- variant and one with rows in both, a planter set made of a saucer, image components with and
-- without an image, and a document on pages 1 and 2 of the base variant.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (10400001, 0, 0, 0, 0, 'Balcony', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (10400001, 10400001, 'Balcony catalogue', '', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10400011, 10400001, 0, 0, 'Balcony base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10400012, 10400001, 0, 10400011, 'Balcony south');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10400101, 10400011, 10400001, 'Planters', 1, 1, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10400101, 10400012, 10400001, 'Planters south', 1, 1, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10400102, 10400011, 10400001, 'Planter set', 2, 2, 2, 1, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10400103, 10400011, 10400001, 'Saucers', 2, 2, 3, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10400104, 10400011, 10400001, 'Trellis', 9, 9, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (10400102, 10400103, 10400011, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (10400201, 0, 10400101, 0, 'Planter frame', 1, 2, 0, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (10400202, 10400011, 10400101, 0, 'Planter text', 1, 1, 0, 2);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (10400203, 10400012, 10400101, 0, 'Planter text south', 1, 1, 0, 2);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (10400207, 10400011, 10400101, 0, 'Planter price', 1, 1, 0, 3);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (10400207, 10400012, 10400101, 0, 'Planter price south', 1, 1, 0, 3);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (10400204, 10400011, 10400103, 0, 'Saucer picture, no image yet', 1, 3, 0, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (10400205, 10400011, 10400103, 0, 'Saucer picture', 1, 3, 10400901, 2);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (10400206, 10400011, 10400104, 0, 'Trellis frame', 1, 2, 0, 1);
-- Stacking orders, group members, image uses and article assignments of the planter components.
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10400201, 10400011, 1);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10400201, 10400012, 2);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10400202, 10400011, 3);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10400207, 10400011, 4);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10400207, 10400012, 5);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (10400201, 180, 10400011, 10400202, 'member', '', 0, 0);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (10400201, 180, 10400012, 10400203, 'member south', '', 0, 0);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (10400202, 180, 10400011, 10400207, 'member', '', 0, 0);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (10400202, 0, 10400011, 10400901);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (10400203, 0, 10400012, 10400901);
INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (10400201, 10400501, 0, 1);
INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (10400207, 10400502, 0, 1);
-- The document on pages 1 and 2 of the base variant, with its variant file.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi)
    VALUES (10400300, 10400011, 10400001, 'Balcony pages', 1, 2, 1, 'Balcony pages', 0, 10400310);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (10400310, 10400300, 10400011, 'Balcony pages base', 0);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (10400321, 10400310, 10400011, '', '', 1);
