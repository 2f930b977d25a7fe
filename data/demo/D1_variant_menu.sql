-- The application menu's variant lists: a tableware project of its own with two project
-- variants, "Coast" and "Alpine", whose one-page leaflet has one layout variant and a file in
-- each of them; a second layout variant in the "Coast" variant for the e-proof list.
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katpavkeyi, katflgi) VALUES (22700010, 16500001, 'Tableware leaflets', 'Variant menu', 0, 0, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (22700011, 22700010, 16500031, 0, 'Coast', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (22700012, 22700010, 16570031, 22700011, 'alpine', 0);
UPDATE kat SET katkavkeyi = 22700011 WHERE katkeyi = 22700010;
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (22700100, 22700011, 22700010, 'Leaflet', 1, 1, 1, 'Variant menu', 16500050, 22700200);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (22700100, 22700012, 22700010, 'Leaflet', 1, 1, 1, 'Variant menu', 16500050, 22700200);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (22700200, 22700100, 22700011, 'Leaflet main', 16500050);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (22700201, 22700100, 22700011, 'leaflet B', 16500050);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (22700300, 22700200, 22700011, NULL, '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (22700301, 22700200, 22700012, NULL, '', 1);
