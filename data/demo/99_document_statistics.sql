-- Document statistics: elements of one catalogue variant on and off the page ranges of three
-- documents, with asset components (type 3) in their own variant, valid in all variants or in
-- another one, image assignments of type 1 and 2, and images with and without placeholder flag.
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (12700000, 0, 'Statistics flyer', 'Document statistics', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (12700001, 12700000, 0, 0, 'Statistics main');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (12700002, 12700000, 0, 0, 'Statistics other');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (12700100, 12700001, 12700000, 0, 0, 5, 8, '', 1, 'Statistics pages 5-8');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (12700110, 12700001, 12700000, 0, 0, 9, 10, '', 1, 'Statistics pages 9-10');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (12700120, 12700001, 12700000, 0, 0, 20, 22, '', 1, 'Statistics empty pages');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (12700601, 12700001, 12700000, 'Spans 3-6', 3, 6, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (12700602, 12700001, 12700000, 'Page 5', 5, 5, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (12700603, 12700001, 12700000, 'Asset elsewhere', 7, 8, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (12700604, 12700001, 12700000, 'Spans 8-9', 8, 9, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (12700605, 12700001, 12700000, 'Before range', 1, 2, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (12700606, 12700002, 12700000, 'Other variant', 5, 6, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (12700607, 12700001, 12700000, 'Page 6', 6, 6, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (12700608, 12700001, 12700000, 'Page 10', 10, 10, 1, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i) VALUES (12700701, 12700001, 12700601, 12700100, 'Own variant asset', 1, 3, 12700801);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i) VALUES (12700702, 0, 12700602, 12700100, 'All variants asset', 1, 3, 12700801);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i) VALUES (12700703, 12700002, 12700603, 12700100, 'Other variant asset', 1, 3, 12700809);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i) VALUES (12700704, 12700001, 12700603, 12700100, 'Text only', 1, 0, 12700809);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i) VALUES (12700705, 12700001, 12700605, 12700100, 'Off range asset', 1, 3, 12700805);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i) VALUES (12700706, 12700002, 12700606, 12700100, 'Other element asset', 1, 3, 12700809);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i) VALUES (12700707, 12700001, 12700607, 12700100, 'Page 6 asset', 1, 3, 12700804);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i) VALUES (12700708, 12700001, 12700608, 12700110, 'Page 10 asset', 1, 3, 12700807);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (12700802, 12700602, 1, 1, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (12700806, 12700601, 1, 1, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (12700803, 12700604, 1, 1, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (12700809, 12700604, 2, 2, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (12700808, 12700608, 1, 1, 0);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldtmps) VALUES (12700801, 'Flagged shared', 's1.jpg', 1, 0, 1);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldtmps) VALUES (12700802, 'Plain assigned', 's2.jpg', 1, 0, 0);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldtmps) VALUES (12700803, 'Plain spanning', 's3.jpg', 1, 0, NULL);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldtmps) VALUES (12700804, 'Flagged page 6', 's4.jpg', 1, 0, 2);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldtmps) VALUES (12700805, 'Flagged off range', 's5.jpg', 1, 0, 1);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldtmps) VALUES (12700806, 'Plain second', 's6.jpg', 1, 0, 0);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldtmps) VALUES (12700807, 'Flagged page 10', 's7.jpg', 1, 0, 1);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldtmps) VALUES (12700808, 'Plain page 10', 's8.jpg', 1, 0, 0);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldtmps) VALUES (12700809, 'Flagged unused', 's9.jpg', 1, 0, 1);
