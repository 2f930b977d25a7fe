-- Settings changes of an open document: a document whose variant uses the template its row
-- names, elements with raster fields on and off its page range.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (11600900, 0, 0, 0, 0, 'Settings type', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (11600000, 11600900, 'Settings flyer', 'Document settings', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (11600001, 11600000, 0, 0, 'Settings main');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (11600100, 11600001, 11600000, 11600700, 11600200, 1, 2, '', 1, 'Settings pages');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvaraskeyi, dvabezc) VALUES (11600200, 11600100, 11600001, 11600700, 0, 'Settings main');
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (11600301, 11600200, 11600001, '', '', 1);
-- A second document whose variant has a template of its own.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (11600110, 11600001, 11600000, 11600700, 11600210, 5, 5, '', 1, 'Own template');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvaraskeyi, dvabezc) VALUES (11600210, 11600110, 11600001, 11600701, 0, 'Own template');
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (11600311, 11600210, 11600001, '', '', 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, prorafkeyi) VALUES (11600600, 11600001, 11600000, 'Settings lamp', 1, 1, 1, 0, 0, 11600800);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, prorafkeyi) VALUES (11600601, 11600001, 11600000, 'Settings chair', 2, 3, 1, 0, 0, 11600801);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, prorafkeyi) VALUES (11600602, 11600001, 11600000, 'Settings table', 5, 5, 1, 0, 0, 11600802);
