-- A small catalogue: one project type, one project with two variants, documents, elements,
-- components and images.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (1, 0, 0, 0, 0, 'Flyer', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (10, 1, 'Spring flyer', 'Demo project', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (100, 10, 0, 0, 'Base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (101, 10, 0, 100, 'North');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (1000, 100, 10, 'Cover', 1, 2, 1, 'Front pages', 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (1001, 100, 10, 'Inside', 3, 6, 1, 'Inner pages', 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (1000, 101, 10, 'Cover', 1, 2, 1, 'Front pages north', 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (2000, 100, 10, 'Tulips', 1, 1, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (2001, 100, 10, 'Roses', 3, 3, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (2001, 101, 10, 'Roses north', 3, 3, 1, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (3000, 100, 2000, 1000, 'Tulip picture', 1, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (3001, 100, 2001, 1001, 'Rose text', 1, 0);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi) VALUES (4000, 'Tulips', 'tulips.jpg', 1, 0);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi) VALUES (4001, 'Roses', 'roses.tif', 1, 0);
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (50, 1, 'Product box');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (60, 1000, 101, 'North cover', 0);
