-- Article writes with scopes (keys 13200000 on): a catalogue type of its own with two
-- catalogues, the first with two variants; an article type whose definitions share the name
-- and the first price field within a catalogue; a kettle in all three variants with a price, an
-- attribute value, and attribute and property types.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (13200001, 0, 0, 0, 0, 'Kitchen', '');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (13200002, 13200001, 0, 0, 'Kitchen region');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13200010, 13200001, 'Kitchen spring', 'Demo project', 0);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13200011, 13200001, 'Kitchen autumn', 'Demo project', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13200020, 13200010, 13200002, 0, 'Spring north');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13200021, 13200010, 13200002, 0, 'Spring south');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13200022, 13200011, 13200002, 0, 'Autumn north');

-- The name (scope 2, the catalogue) and the first price field (typed, scope 2) are shared; the
-- material (typed, scope 0) and every column without a definition stay with their variant.
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (13200030, 13200001, 0, 'Kettles', 0, '', 1);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (13200030, 1, 'artbezc', 0, 'Name', 1, 0, 80, 2, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (13200030, 1, 'artvf1c', 0, 'Material', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (13200030, 1, 'prsvf1c', 0, 'Unit price', 6, 0, 20, 2, '', '', '');

INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artinfc, artvf1c, artdels) VALUES (13200100, 13200020, 13200001, 13200030, 1, 'Kettle', 'quick', 'steel', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artinfc, artvf1c, artdels) VALUES (13200100, 13200021, 13200001, 13200030, 1, 'Kettle', 'quick', 'steel', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artinfc, artvf1c, artdels) VALUES (13200100, 13200022, 13200001, 13200030, 1, 'Kettle', 'quick', 'steel', 0);
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (13200100, 13200020, 1, 0, '2999', '1999', 'each');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (13200100, 13200021, 1, 0, '2999', '1999', 'each');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (13200100, 13200022, 1, 0, '2999', '1999', 'each');

-- Attribute types: the colour is shared within a catalogue, the volume is each variant's own.
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (13200040, 13200001, 0, 0, 0, 0, 'Kettle colour', 1, 0, 40, 2, 0, 0);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (13200041, 13200001, 0, 0, 0, 0, 'Kettle volume', 1, 0, 40, 0, 0, 0);
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (13200100, 13200020, 13200041, '1.5 l', 1, '', '', '', '', '');

-- A property of prices: the deposit, each variant's own.
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (13200050, 13200001, 0, 0, 0, 'Deposit', 211, 1, 0, 0, 0, '', 0, '', 1);
