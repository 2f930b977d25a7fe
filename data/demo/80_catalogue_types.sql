-- A garden catalogue type with its document template, two variant types, stored field
-- definitions of its family (free fields, a document column of scope 5, names the type does not
-- know), property types, an element type, a catalogue with two variants and the printing plant
-- of one of them, and a parent and child article type with attribute assignments.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (8000001, 8000005, 0, 8000002, 0, 'Garden catalogue', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (8000009, 0, 0, 0, 0, 'Bare catalogue', '');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (8000005, 8000001, 0, 'Garden template', 7, NULL, 0);
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc, kvtctrs) VALUES (8000002, 8000001, 0, 0, 'Garden north', -1);
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc, kvtctrs) VALUES (8000003, 8000001, 0, 0, 'Garden south', 3);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katsaikeyi, katcltkeyi, katflgi, katpf1c, katpf2c, katpf10c) VALUES (8000010, 8000001, 'Garden spring', '', 0, 0, 0, 6, 'plain one', 'season two', 'tenth');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavvf1c, kavvf3c) VALUES (8000020, 8000010, 8000002, 0, 'Garden north base', 'first', 'third');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (8000021, 8000010, 8000003, 8000020, 'Garden south');
INSERT INTO dru (drukeyi, drupafkeyi, drubezc, druknrc, druvf1c, druvf2c, druvf3c, druvf4c) VALUES (8000030, 0, 'Print works North', '', '', 'unused', 'Harbour road', '20095');
INSERT INTO kdr (kdrkeyi, kdrkatkeyi, kdrdrukeyi, kdrurfs, kdrofgs) VALUES (8000031, 8000010, 8000030, 0, 0);
INSERT INTO vdz (vdzkavkeyi, vdzkdrkeyi, vdzstys) VALUES (8000020, 8000031, 0);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000001, 0, 'katpf2c', 0, 'Season', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000001, 0, 'kavvf3c', 0, 'Third', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000001, 0, 'kavvf11c', 0, 'Too far', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000001, 0, 'kavvf0c', 0, 'Before the first', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000001, 0, 'dokvf2c', 0, 'Shared note', 1, 0, 40, 3, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000001, 0, 'dokvf5c', 0, 'Undefined note', 0, 0, 40, 3, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000001, 0, 'dpgvf5c', 0, 'Page five', 2, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000001, 0, 'doknlbc', 0, 'Local label', 1, 0, 20, 5, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000001, 0, 'xyzab1c', 0, 'Other one', 1, 0, 20, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000001, 1, 'katpf3c', 0, 'Article kind', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000009, 0, 'katpf4c', 0, 'Bare four', 1, 0, 40, 0, '', '', '');
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (8000040, 8000001, 0, 0, 0, 'Width', 1, 1, 512, 0, 0, '', 0, '', 1);
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (8000041, 8000001, 5, 0, 0, 'Colour', 2, 1, 546, 80, 2, '$(a) = 1 + 2;', 0, '', 2);
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (8000042, 8000001, 0, 0, 0, 'Broken', 1, 1, 64, 0, 0, '$(a) = (1 + ;', 0, '', 3);
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (8000050, 8000001, 'Garden box');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000050, 2, 'provf10c', 0, 'Tenth', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000050, 2, 'provf11c', 0, 'Eleventh', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000050, 2, 'provf2c', 0, 'Second', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000050, 2, 'care', 0, 'Care notes', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000050, 1, 'provf3c', 0, 'Article row', 1, 0, 40, 0, '', '', '');
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (8000060, 8000001, 0, 'Plants', 0, '', 1);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (8000061, 8000001, 8000060, 'Roses', 0, '', 2);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (8000070, 8000001, 0, 0, 0, 0, 'Height', 1, 4, 40, 0, 1, 6);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (8000071, 8000001, 0, 0, 0, 0, 'Bloom', 1, 0, 40, 0, 0, 0);
INSERT INTO faz (fazatykeyi, fazftykeyi, fazmnikeyi, fazmans, faznums, fazfg1s, fazfg2s, fazfg3s, fazfg4s, fazfg5s, fazflgi) VALUES (8000060, 8000070, 0, 1, 1, 0, 0, 3, 0, 0, 2);
INSERT INTO faz (fazatykeyi, fazftykeyi, fazmnikeyi, fazmans, faznums, fazfg1s, fazfg2s, fazfg3s, fazfg4s, fazfg5s, fazflgi) VALUES (8000061, 8000071, 0, 0, 1, 1, 0, 7, 0, 0, 8);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000060, 1, 'colour', 0, 'Parent colour', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000061, 1, 'colour', 0, 'Child colour', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8000060, 1, 'artvf4c', 0, 'Soil', 1, 0, 40, 0, '', '', '');
