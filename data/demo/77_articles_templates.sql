-- Articles with prices, attribute values and price properties, their article types with field
-- definitions and attribute assignments, and a document template with its formats per variant
-- type and placeholder formats.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (7700001, 7700001, 0, 0, 0, 'Market hall', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katsaikeyi, katcltkeyi) VALUES (7700002, 7700001, 'Market hall weekly', '', 0, 0, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (7700003, 7700002, 0, 0, 'Weekly base');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (7700200, 7700003, 7700002, 'Fruit stand', 1, 1, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (7700201, 7700003, 7700002, 'Apple crate', 2, 2, 1, 0, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (7700001, 7700001, 0, 'Price flyer', 1, NULL, 0);
INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdvkgc, tvdnknc, tvdnkgc, tvddpgc, tvdtpvc, tvdtpgc, tvdgrac, tvdgrrc, tvdgrzc, tvdgrvs, tvddpnc, tvdtpnc) VALUES (7700001, 0, '', '', '', '', ',', '', '.', 'A4', 'mm', '', 2, ',', '.');
INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdvkgc, tvdnknc, tvdnkgc, tvddpgc, tvdtpvc, tvdtpgc, tvdgrac, tvdgrrc, tvdgrzc, tvdgrvs, tvddpnc, tvdtpnc) VALUES (7700001, 5, '', '', '', '', '.', '', ',', 'Letter', 'in', '', 3, '.', ',');
INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (7700001, 0, 'PI', '99,99', 'EUR ', 'after', ',');
INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (7700001, 5, 'PI', '99.99', '$', 'before', '.');
INSERT INTO dep (depkeyi, depktykeyi, depdepkeyi, depbezc, depinac, depcoli) VALUES (7700010, 7700001, 0, 'Fresh produce', '', 0);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (7700020, 7700001, 0, 'Food', 0, '', 1);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (7700021, 7700001, 7700020, 'Fruit', 0, '', 2);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (7700030, 7700001, 0, 0, 0, 0, 'Colour', 1, 0, 40, 2, 1, 0);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (7700031, 7700001, 0, 0, 0, 0, 'Origin', 1, 0, 40, 0, 0, 0);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (7700032, 7700001, 0, 0, 0, 0, 'Weight', 6, 0, 10, 0, 0, 0);
INSERT INTO faz (fazatykeyi, fazftykeyi, fazmnikeyi, fazmans, faznums, fazfg1s, fazfg2s, fazfg3s, fazfg4s, fazfg5s, fazflgi) VALUES (7700020, 7700031, 0, 1, 2, 0, 0, 0, 0, 0, 0);
INSERT INTO faz (fazatykeyi, fazftykeyi, fazmnikeyi, fazmans, faznums, fazfg1s, fazfg2s, fazfg3s, fazfg4s, fazfg5s, fazflgi) VALUES (7700020, 7700030, 0, 0, 1, 0, 0, 0, 0, 0, 0);
INSERT INTO faz (fazatykeyi, fazftykeyi, fazmnikeyi, fazmans, faznums, fazfg1s, fazfg2s, fazfg3s, fazfg4s, fazfg5s, fazflgi) VALUES (7700021, 7700032, 0, 1, 1, 0, 0, 0, 0, 0, 0);
INSERT INTO faz (fazatykeyi, fazftykeyi, fazmnikeyi, fazmans, faznums, fazfg1s, fazfg2s, fazfg3s, fazfg4s, fazfg5s, fazflgi) VALUES (7700021, 7700031, 0, 0, 9, 0, 0, 0, 0, 0, 0);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (7700020, 1, 'artvf2c', 0, 'Taste', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (7700021, 1, 'artvf2c', 0, 'Fruit taste', 4, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (7700021, 1, 'artvf3c', 0, 'Harvest', 4, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (7700021, 1, 'prsvf1c', 0, 'Unit price', 6, 0, 20, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (7700030, 4, 'aflvf2c', 0, 'Shade', 1, 0, 40, 0, '', '', '');
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artunjkeyi, artatykeyi, artdepkeyi, artkopi, artbezc, artinfc, artanrc, artbnrc, artvnrs, artvf1c, artvf2c, artvf3c, artdels) VALUES (7700100, 7700003, 7700001, 0, 7700021, 7700010, 0, 'Apples', '', 'AP-1', 'A-100', 1, 'crisp', 'sweet', '2026-09-01', 0);
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (7700100, 7700003, 1, 0, '', '199', 'kg');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (7700100, 7700003, 2, 0, '3,50', '', '');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (7700100, 7700003, 3, 0, '3.50', '', '');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (7700100, 7700003, 4, 0, '299', '', '');
INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (7700100, 211, 7700003, 2, 7700040, 'organic');
INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (7700100, 211, 7700003, 3, 7700040, 'regional');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (7700100, 7700003, 7700030, 'red', 5, '', '', 'glossy', 'dark', 'striped');
