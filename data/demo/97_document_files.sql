-- Document files that the file server may lack: a catalogue type with a general template, a
-- project of two catalogue variants (the first the default), a document in both whose variant
-- files fall back to the default variant's file, then to their template (version 1), then to the
-- general template; a document whose template is at version 2 (no general fallback), one whose
-- catalogue type has no general template, and one whose document variant has no template.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (10800001, 10800010, 0, 0, 0, 'Docfile flyer', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (10800002, 0, 0, 0, 0, 'Docfile poster', '');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (10800010, 10800001, 0, 'Docfile general', 1, NULL, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (10800011, 10800001, 0, 'Docfile A4', 1, NULL, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (10800012, 10800001, 0, 'Docfile A3', 2, NULL, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (10800020, 10800002, 0, 'Docfile poster', 1, NULL, 0);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (10800100, 10800001, 'Docfile flyer', 'Document files', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10800200, 10800100, 0, 0, 'Nord');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10800201, 10800100, 0, 10800200, 'Süd');
UPDATE kat SET katkavkeyi = 10800200 WHERE katkeyi = 10800100;
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (10801000, 10800200, 10800100, 'Docfile market', 1, 2, 1, '', 10800011, 10801100);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (10801000, 10800201, 10800100, 'Docfile market', 1, 2, 1, '', 10800011, 10801100);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (10801001, 10800200, 10800100, 'Docfile A3', 1, 1, 1, '', 10800012, 10801110);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (10801002, 10800200, 10800100, 'Docfile poster', 1, 1, 1, '', 10800020, 10801120);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (10801003, 10800200, 10800100, 'Docfile blank', 1, 1, 1, '', 0, 10801130);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (10801100, 10801000, 10800200, 'Market layout', 10800011);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (10801110, 10801001, 10800200, 'A3 layout', 10800012);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (10801120, 10801002, 10800200, 'Poster layout', 10800020);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (10801130, 10801003, 10800200, 'Blank layout', 0);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (10801200, 10801100, 10800200, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (10801201, 10801100, 10800201, '', '', 3);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (10801210, 10801110, 10800200, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (10801220, 10801120, 10800200, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (10801230, 10801130, 10800200, '', '', 1);
