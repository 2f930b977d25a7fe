-- A garden catalogue with two variants and a tool catalogue, whose elements the element manager
-- caches: pages, kinds, numbers, a logically deleted one and a marked one.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (9400001, 0, 0, 0, 0, 'Garden', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (9400001, 9400001, 'Garden catalogue', '', 0);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (9400002, 9400001, 'Tool catalogue', '', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (9400011, 9400001, 0, 0, 'Garden base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (9400012, 9400001, 0, 9400011, 'Garden south');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (9400021, 9400002, 0, 0, 'Tool base');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (9400101, 9400011, 9400001, 'Hoses', 1, 1, 3, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (9400101, 9400012, 9400001, 'Hoses south', 1, 1, 3, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (9400102, 9400011, 9400001, 'Spades', 2, 3, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (9400103, 9400011, 9400001, 'Cover', 1, 1, 9, 2, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (9400104, 9400011, 9400001, 'Withdrawn rakes', 5, 5, 2, 0, 1, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (9400105, 9400011, 9400001, 'Gloves', 1, 2, 1, 0, 0, 32, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (9400106, 9400012, 9400001, 'Sprinklers', 4, 4, 1, 0, 0, 32, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (9400201, 9400021, 9400002, 'Drills', 1, 1, 1, 0, 0, 0, 0, 0, 1);
-- A document of the garden catalogue on pages 1 and 2, with a variant file of the base variant.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi)
    VALUES (9400300, 9400011, 9400001, 'Garden pages', 1, 2, 1, 'Garden pages', 0, 9400310);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi)
    VALUES (9400300, 9400012, 9400001, 'Garden pages', 1, 2, 1, 'Garden pages', 0, 9400310);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (9400310, 9400300, 9400011, 'Garden pages base', 0);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (9400321, 9400310, 9400011, '', '', 1);
