-- Attribute fields of the placeholder project: attribute types of the catalogue type "Market hall"
-- with sub-fields, a script and one type out of use, on the one article of a stall in a catalogue
-- variant of its own, so that the flyer's stands, articles and sums stay as they are.
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (19200200, 18900100, 0, 0, 'Flyer stalls', 18900300);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, proartkeyi, proprsnums, provf1c) VALUES (19201000, 19200200, 18900100, 'Pear stall', 0, 0, 1, 18900030, 0, 19200100, 1, '');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc, aezdlad) VALUES (19201000, 19200200, 19200100, 0, 1, NULL, NULL, NULL, NULL);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyppdc, ftyfg1s, ftyfg2s) VALUES (19200030, 7700001, 0, 7, 0, 0, 'Fit', 1, 560, 40, 0, '', 0, 0);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyppdc, ftyfg1s, ftyfg2s) VALUES (19200031, 7700001, 0, 0, 0, 0, 'Retired', 1, 1, 40, 0, '', 0, 0);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyppdc, ftyfg1s, ftyfg2s) VALUES (19200032, 7700001, 0, 0, 0, 0, 'Rating', 1, 0, 40, 0, '$(result) = "Grade " & $(ARTNAME);', 0, 0);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (19200030, 4, 'aflvf1c', 0, 'Size', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (19200030, 4, 'aflvf2c', 7, 'Weight', 3, 512, 20, 0, '', '$(result) = "1.250";', '');

INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artunjkeyi, artatykeyi, artdepkeyi, artkopi, artbezc, artinfc, artanrc, artbnrc, artvnrs, artvf1c, artvf2c, artvf3c, artdels) VALUES (19200100, 19200200, 7700001, 0, 18900020, 7700010, 0, 'Pear box', '', 'MH-901', '4901', 1, '', '', '', 0);
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (19200100, 19200200, 1, 0, '500', '', '');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (19200100, 19200200, 2, 0, '350', '', '');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (19200100, 19200200, 19200030, 'slim', 1, '', '', 'M', '9.9', '');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (19200100, 19200200, 19200031, 'old', 2, '', '', '', '', '');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (19200100, 19200200, 19200032, 'stored', 3, '', '', '', '', '');
