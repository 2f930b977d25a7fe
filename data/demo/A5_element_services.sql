-- The element services: a catalogue of a type of its own with four variants (east holds nothing),
-- a document on pages 1 to 4 in base, north and south, and elements whose names differ between
-- variants (split suggestions), one only in north (a switch-out against base), a desk split into
-- a partner of its own in south, and components in south that name an element the variant lacks.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (13700001, 0, 0, 0, 0, 'Furnishing', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13700010, 13700001, 'Furnishing catalogue', '', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13700011, 13700010, 0, 0, 'Furnishing base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13700012, 13700010, 0, 13700011, 'Furnishing north');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13700013, 13700010, 0, 13700011, 'Furnishing south');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13700014, 13700010, 0, 13700011, 'Furnishing east');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (13700100, 13700011, 13700010, 0, 0, 1, 4, 1, 'Furnishing pages');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (13700100, 13700012, 13700010, 0, 0, 1, 4, 1, 'Furnishing pages');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (13700100, 13700013, 13700010, 0, 0, 1, 4, 1, 'Furnishing pages');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf1c, provf2c, prosatf) VALUES (13700201, 13700011, 13700010, 'Lamp', 1, 1, 1, 0, 0, 'brass', 'tall', 2.5);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf1c, provf2c, prosatf) VALUES (13700201, 13700012, 13700010, 'Lamp', 1, 1, 1, 0, 0, 'brass', 'tall', 2.5);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf1c, provf2c, prosatf) VALUES (13700201, 13700013, 13700010, 'Lamp red', 1, 1, 1, 0, 0, 'copper', 'tall', 2.5);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (13700202, 13700011, 13700010, 'Chair', 2, 2, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (13700202, 13700012, 13700010, 'Chair', 2, 2, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (13700203, 13700011, 13700010, 'Table', 2, 3, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (13700203, 13700012, 13700010, 'Table oak', 2, 3, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (13700203, 13700013, 13700010, 'Table pine', 2, 3, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (13700204, 13700011, 13700010, 'Rug', 9, 9, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (13700204, 13700012, 13700010, 'Rug blue', 9, 9, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (13700205, 13700012, 13700010, 'Sofa', 3, 4, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (13700206, 13700011, 13700010, 'Desk', 4, 4, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (13700206, 13700012, 13700010, 'Desk', 4, 4, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, prospli) VALUES (13700207, 13700013, 13700010, 'Desk south', 4, 4, 1, 0, 0, 13700206);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (13700201, 13700013, 13700401, 0, 1, '', '', '');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (13700201, 13700013, 13700402, 0, 2, '', '', '');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (13700207, 13700013, 13700403, 0, 1, '', '', '');
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (13700301, 13700013, 13700206, 13700100, 'Desk picture', 1, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (13700302, 13700013, 13700202, 13700100, 'Chair picture', 1, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (13700303, 13700013, 13700203, 13700100, 'Table text', 1, 0);
