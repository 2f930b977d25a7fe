-- A pear catalogue in three variants whose components are created, changed, localized,
-- globalized and copied: a global group with a global member, blob, thumbnail, image use and
-- article assignment; a local text in two variants; a global image component; a second element
-- with a placed and a free slot of the picture's raster category, a third element without
-- components; and a document on page 1 of the base variant.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (11100001, 0, 0, 0, 0, 'Pears', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (11100001, 11100001, 'Pear catalogue', '', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (11100011, 11100001, 0, 0, 'Pear base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (11100012, 11100001, 0, 11100011, 'Pear north');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (11100013, 11100001, 0, 11100011, 'Pear west');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (11100101, 11100011, 11100001, 'Pears', 1, 1, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (11100101, 11100012, 11100001, 'Pears north', 1, 1, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (11100101, 11100013, 11100001, 'Pears west', 1, 1, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (11100102, 11100011, 11100001, 'Figs', 2, 2, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (11100103, 11100011, 11100001, 'Quinces', 3, 3, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas) VALUES (11100201, 0, 11100101, 0, 'Pear group', 1, 4, 0, 1, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas) VALUES (11100202, 0, 11100101, 0, 'Pear member', 1, 1, 0, 2, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas) VALUES (11100203, 11100011, 11100101, 0, 'Pear text', 1, 1, 7, 3, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas) VALUES (11100203, 11100012, 11100101, 0, 'Pear text north', 1, 1, 7, 3, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas) VALUES (11100204, 0, 11100101, 0, 'Pear picture', 1, 3, 11100901, 4, 11100701, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas) VALUES (11100205, 0, 11100102, 0, 'Fig placed slot', 1, 0, 0, 1, 11100701, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komrakkeyi, komplas) VALUES (11100206, 0, 11100102, 0, 'Fig slot', 1, 0, 0, 2, 11100701, 0);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (11100201, 180, 0, 11100202, 'member', '', 0, 0);
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (11100201, 2, 0, X'47524F55502D4C41594F5554');
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (11100203, 2, 11100011, X'544558542D42415345');
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (11100203, 2, 11100012, X'544558542D4E4F525448');
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (11100201, 5, 0, X'73090000011EFFD8FFE000104A46494600010100000100010000FFDB004300030202020202030202020303030304060404040404080606050609080A0A090809090A0C0F0C0A0B0E0B09090D110D0E0F101011100A0C12131210130F101010FFDB00430103030304030408040408100B090B1010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010FFC00011080002000303011100021101031101FFC40014000100000000000000000000000000000008FFC40014100100000000000000000000000000000000FFC4001501010100000000000000000000000000000709FFC40014110100000000000000000000000000000000FFDA000C03010002110311003F003A03154DFFD96FFF');
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (11100201, 0, 0, 11100902);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (11100203, 0, 11100012, 11100903);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (11100204, 0, 0, 11100901);
INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (11100201, 11100501, 0, 1);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi)
    VALUES (11100300, 11100011, 11100001, 'Pear page', 1, 1, 1, 'Pear page', 0, 11100310);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (11100310, 11100300, 11100011, 'Pear page base', 0);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (11100321, 11100310, 11100011, '', '', 1);
