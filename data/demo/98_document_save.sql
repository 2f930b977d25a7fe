-- A document of the "Lookup" flyer that the save tests write: document 11300100 on pages 3 to 5
-- in the north and south variants, one document variant with its north file, and its pages.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (11300100, 9700001, 9700000, 0, 11300200, 3, 5, 'Save pages', 1, 'North save');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (11300100, 9700002, 9700000, 0, 11300200, 3, 5, 'Save pages', 1, 'South save');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (11300200, 11300100, 9700001, 0, 'Save main');
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (11300301, 11300200, 9700001, '', '', 1);
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c) VALUES (11300100, 9700001, 0, 0, 0, 1, 1, 'North 3');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c) VALUES (11300100, 9700001, 1, 0, 0, 2, 1, 'North 4');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c) VALUES (11300100, 9700001, 2, 0, 0, 2, 0, 'North 5');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c) VALUES (11300100, 9700002, 0, 0, 0, 1, 1, 'South 3');
