-- Documents as the layout opens them: document variants of the cover and the inside pages, their
-- variant files per project variant, the main variant of each document, the folio of the cover
-- in the main pagination and the project variants that take the documents.
UPDATE dok SET dokdvakeyi = 60 WHERE dokkeyi = 1000;
UPDATE dok SET dokdvakeyi = 61 WHERE dokkeyi = 1001;
UPDATE dva SET dvavgbkeyi = 5 WHERE dvakeyi = 60;
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (61, 1001, 100, 'Inside base', 5);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (62, 1000, 100, 'Cover second layout', 6);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (600, 60, 101, '', '', 3);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (601, 60, 100, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (602, 61, 100, 'EDITOR', 'RESEQUENCED', 2);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (603, 62, 101, '', 'resequenced', 1);
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (1000, 0, 70, 11, 'S.', '*');
INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (1000, 100, 101, 0);
INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (1000, 101, 102, 1);
-- A back page of the spring flyer, and an autumn flyer of its own.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (1002, 100, 10, 'Back', 12, 12, 1, 'Back page', 0);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (11, 1, 'Autumn flyer', 'Second demo project', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (110, 11, 0, 0, 'Autumn base');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (1100, 110, 11, 'Autumn cover', 1, 4, 1, 'Autumn pages', 0);
