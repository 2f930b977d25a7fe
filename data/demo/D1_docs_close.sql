-- The autumn flyer (document 1100) with a second layout variant in its project variant, whose
-- file the demo layouter holds (role 3, without the layout rights the demo editor's role has);
-- no file of it is stored.
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (22600064, 1100, 110, 'Autumn second layout', 21300001);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (22600613, 22600064, 110, 'LAYOUT', '', 1);
