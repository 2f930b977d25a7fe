-- The current context's element: one element with its article, whose prices are 1, 2 and 3;
-- the element uses price 1 of the article (pez) and names price 2 as its own; the article has
-- values of two attribute types, "Size" numbered before "Colour".
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (15200001, 0, 0, 0, 0, 'Context shop', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katsaikeyi, katcltkeyi) VALUES (15200002, 15200001, 'Context shop spring', '', 0, 0, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (15200003, 15200002, 0, 0, 'Spring base');
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (15200030, 15200001, 0, 0, 0, 0, 'Colour', 1, 0, 40, 0, 0, 0);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (15200031, 15200001, 0, 0, 0, 0, 'Size', 1, 0, 40, 0, 0, 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artunjkeyi, artatykeyi, artdepkeyi, artkopi, artbezc, artinfc, artanrc, artbnrc, artvnrs, artvf1c, artvf2c, artvf3c, artdels) VALUES (15200100, 15200003, 15200001, 0, 0, 0, 0, 'Garden chair', '', 'GC-1', 'G-100', 1, '', '', '', 0);
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (15200100, 15200003, 1, 0, '49.00', '', '');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (15200100, 15200003, 2, 0, '45.00', '', '');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (15200100, 15200003, 3, 0, '39.00', '', '');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (15200100, 15200003, 15200031, 'large', 1, '', '', '', '', '');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (15200100, 15200003, 15200030, 'green', 2, '', '', '', '', '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, proartkeyi, proprsnums, probezc, prosnei, prosnli, provnrs, proptys, protyps, prodels) VALUES (15200200, 15200003, 15200002, 0, 15200100, 2, 'Chair corner', 1, 1, 1, 0, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, prosnei, prosnli, provnrs, proptys, protyps, prodels) VALUES (15200201, 15200003, 15200002, 0, 'Empty corner', 2, 2, 1, 0, 0, 0);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (15200200, 15200003, 15200100, 0, 1);
INSERT INTO pez (pezprokeyi, pezkavkeyi, pezartkeyi, pezprsnums) VALUES (15200200, 15200003, 15200100, 1);
-- The document template the element is loaded with.
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (15200010, 15200001, 0, 'Context template', 1, NULL, 0);
