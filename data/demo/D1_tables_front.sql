-- A price list of the shop's template (D1_table_ui), beside the tableware price list (C9): with
-- both open, the tables palette's formats follow the front document's template.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (16910100, 16500011, 16500010, 'Shop prices', 1, 1, 1, 'Placed tables', 16900050, 16910200);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (16910200, 16910100, 16500011, 'Shop prices layout', 16900050);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (16910300, 16910200, 16500011, NULL, '', 1);
-- The shop template's stored layout, which opening the list from the file server needs.
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (16900050, 0, 0, X'56455348');
