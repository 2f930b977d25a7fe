-- Elements of the business-object tests: a composite bouquet of the base variant and two
-- elements that can be its parts.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (2002, 100, 10, 'Bouquet', 4, 4, 1, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (2003, 100, 10, 'Tulip bunch', 4, 4, 1, 0, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (2004, 100, 10, 'Lilies', 4, 4, 1, 0, 0, 0);
