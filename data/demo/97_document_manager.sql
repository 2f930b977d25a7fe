-- A two-variant flyer whose documents the document manager finds, selects and releases: the
-- "Lookup" catalogue with a north and a south variant, document 9700100 on pages 3 to 5 with
-- two document variants and three variant files (the south file locked by another user), its
-- pages with spreads and a grid, workflow objects with statuses, corrections, elements on and off
-- its pages, and a second document on pages 6 and 7.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (9700900, 0, 0, 0, 0, 'Lookup type', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (9700000, 9700900, 'Lookup flyer', 'Document manager', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (9700001, 9700000, 0, 0, 'Lookup north');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (9700002, 9700000, 0, 9700001, 'Lookup south');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (9700100, 9700001, 9700000, 0, 9700200, 3, 5, 'Lookup pages', 1, 'North pages');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (9700100, 9700002, 9700000, 0, 9700200, 3, 5, 'Lookup pages', 1, 'South pages');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (9700110, 9700001, 9700000, 0, 9700210, 6, 7, 'Lookup back', 1, 'Back pages');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (9700200, 9700100, 9700001, 0, 'Lookup main');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (9700201, 9700100, 9700001, 0, 'Lookup second');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (9700210, 9700110, 9700001, 0, 'Back main');
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (9700301, 9700200, 9700001, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (9700302, 9700200, 9700002, 'OTHER', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (9700303, 9700201, 9700001, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (9700311, 9700210, 9700001, '', '', 1);
-- Pages 3, 4 and 5 as 0, 1 and 2: a right-hand first page alone on spread 1, then spread 2 with
-- its right page listed before its left one; grid 9700500 on the middle page of each variant.
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c) VALUES (9700100, 9700001, 0, 0, 0, 1, 1, 'North 3');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c) VALUES (9700100, 9700001, 1, 9700500, 0, 2, 1, 'North 4');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c) VALUES (9700100, 9700001, 2, 0, 0, 2, 0, 'North 5');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c) VALUES (9700100, 9700002, 0, 0, 0, 1, 1, 'South 3');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c) VALUES (9700100, 9700002, 1, 9700500, 0, 2, 1, 'South 4');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c) VALUES (9700100, 9700002, 2, 0, 0, 2, 0, 'South 5');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c) VALUES (9700110, 9700001, 0, 0, 0, 1, 0, 'Back 6');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c) VALUES (9700110, 9700001, 1, 0, 0, 1, 1, 'Back 7');
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (9700400, 5, 52, 0, 9700100, 150, 9700001);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (9700401, 5, 51, 0, 9700100, 150, 9700002);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (9700410, 5, 51, 0, 9700110, 150, 9700001);
INSERT INTO wfs (wfswobkeyi, wfsstakeys) VALUES (9700400, 51);
INSERT INTO wfs (wfswobkeyi, wfsstakeys) VALUES (9700400, 52);
INSERT INTO wfs (wfswobkeyi, wfsstakeys) VALUES (9700401, 51);
INSERT INTO wfs (wfswobkeyi, wfsstakeys) VALUES (9700410, 51);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas) VALUES (9700700, 0, 9700200, 160, 0, 'Lookup typo', 3, 0, 0, 1);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas) VALUES (9700701, 0, 9700200, 160, 9700001, 'Lookup price', 4, 0, 0, 1);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas) VALUES (9700710, 0, 9700210, 160, 0, 'Back typo', 6, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (9700600, 9700001, 9700000, 'Lookup lamp', 3, 4, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (9700601, 9700001, 9700000, 'Lookup chair', 5, 5, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (9700602, 9700001, 9700000, 'Lookup table', 6, 7, 1, 0, 0);
