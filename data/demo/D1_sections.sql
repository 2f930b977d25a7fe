-- Section documents: switched on in the group "Document". A garden catalogue with one project
-- variant (of variant type Spring in cluster South) and three documents made from the section
-- template, whose keys run 101, 102, 103 while their first pages are 17, 1 and 9, each with its
-- document variant, file and components of several types.
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', 'EnableSectionDocuments', '1');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (15100001, 0, 0, 0, 0, 'Garden', '');
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (15100007, 15100001, 0, 0, 'South');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (15100005, 15100001, 15100007, 0, 'Spring');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (15100010, 15100001, 'Garden catalogue', 'Section documents', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (15100011, 15100010, 15100005, 0, 'Garden spring');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (15100020, 15100001, 0, 'Garden section', 1, NULL, 0);
-- The template's stored layout, which every load of one of its documents reads.
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (15100020, 0, 0, X'56455348');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (15100101, 15100011, 15100010, 15100020, 15100111, 17, 18, 1, 'Garden tools');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (15100102, 15100011, 15100010, 15100020, 15100112, 1, 2, 1, 'Garden cover');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (15100103, 15100011, 15100010, 15100020, 15100113, 9, 10, 1, 'Garden plants');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (15100111, 15100101, 15100011, 'Garden tools', 15100020);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (15100112, 15100102, 15100011, 'Garden cover', 15100020);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (15100113, 15100103, 15100011, 'Garden plants', 15100020);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (15100121, 15100111, 15100011, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (15100122, 15100112, 15100011, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (15100123, 15100113, 15100011, '', '', 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (15100201, 15100011, 15100010, 'Spade', 17, 17, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (15100202, 15100011, 15100010, 'Rake', 18, 18, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (15100203, 15100011, 15100010, 'Cover offer', 1, 1, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (15100204, 15100011, 15100010, 'Roses', 9, 9, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (15100205, 15100011, 15100010, 'Tulips', 10, 10, 1, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (15100301, 15100011, 15100201, 15100101, 'Spade picture', 1, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (15100302, 15100011, 15100201, 15100101, 'Spade text', 1, 2);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (15100303, 15100011, 15100202, 15100101, 'Rake price', 1, 3);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (15100304, 15100011, 15100203, 15100102, 'Cover picture', 1, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (15100305, 15100011, 15100203, 15100102, 'Cover headline', 1, 2);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (15100306, 15100011, 15100204, 15100103, 'Roses text', 1, 2);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (15100307, 15100011, 15100205, 15100103, 'Tulips price', 1, 3);
