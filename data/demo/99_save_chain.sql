-- A document of the "Lookup" flyer that the whole save chain writes: document 11700100 on pages
-- 70 to 72 in the north and south variants, its north file, pages, two elements with their
-- components and element property values.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (11700100, 9700001, 9700000, 0, 11700200, 70, 72, 'Chain pages', 1, 'North chain');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (11700100, 9700002, 9700000, 0, 11700200, 70, 72, 'Chain pages', 1, 'South chain');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (11700200, 11700100, 9700001, 0, 'Chain main');
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs, dvfdlad) VALUES (11700301, 11700200, 9700001, '', '', 1, '2026-01-02 03:04:05');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c) VALUES (11700100, 9700001, 0, 0, 0, 1, 1, 'North 70');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c) VALUES (11700100, 9700001, 1, 0, 0, 2, 1, 'North 71');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c) VALUES (11700100, 9700001, 2, 0, 0, 2, 0, 'North 72');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c) VALUES (11700100, 9700002, 0, 0, 0, 1, 1, 'South 70');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (11700500, 9700001, 9700000, 'Chain apples', 70, 70, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (11700500, 9700002, 9700000, 'Chain apples south', 70, 70, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (11700501, 9700001, 9700000, 'Chain pears', 71, 71, 1, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komordi) VALUES (11700600, 9700001, 11700500, 11700100, 'Chain apple text', 1, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komordi) VALUES (11700601, 0, 11700501, 11700100, 'Chain pear picture', 1, 0, 0);
INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc, pfldlad) VALUES (11700500, 170, 9700001, 0, 11700050, 'crisp', '2026-02-03 04:05:06');
INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc, pfldlad) VALUES (11700501, 170, 9700001, 0, 11700050, 'juicy', '2026-02-03 04:05:06');
INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (11700501, 170, 9700001, 0, 11700051, 'green');
