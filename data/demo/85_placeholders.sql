-- A catalogue type for the placeholder names: free-field definitions of its documents,
-- catalogues, variants, pages and variant types, two attribute types (one with value-field
-- definitions and a formula), an element type and an article type with named fields, a property
-- type, an image property type, and the placeholder formats of a document template and a
-- component template.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (8500001, 8500005, 0, 0, 0, 'Placeholder demo', '');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (8500005, 8500001, 0, 'Placeholder template', 1, NULL, 0);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8500001, 0, 'dokvf2c', 0, 'Season note', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8500001, 0, 'katpf1c', 0, 'Campaign', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8500001, 0, 'kavvf2c', 0, 'Region', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8500001, 0, 'dpgvf1c', 0, 'Page theme', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8500001, 0, 'kvtvf3c', 0, 'Market', 1, 0, 40, 0, '', '', '');
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyppdc, ftyfg1s, ftyfg2s, ftyfg5s) VALUES (8500030, 8500001, 0, 6, 0, 0, 'Colour', 1, 514, 0, 3, '$(a) = 1 + 2;', 4, 0, 9);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyppdc, ftyfg1s, ftyfg2s, ftyfg5s) VALUES (8500031, 8500001, 0, 0, 0, 0, 'Size', 1, 1, 60, 0, '$(a) = (1 + ;', 0, 0, 0);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8500030, 4, 'aflvf1c', 2, 'Shade', 1, 512, 0, 0, '', '$(a) = 1 + 2;', 'kept');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8500030, 4, 'ftyvf3c', 0, 'Finish', 2, 0, 30, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8500030, 4, 'aflvf6c', 0, 'Too far', 1, 0, 30, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8500030, 4, 'xyzvf2c', 0, 'Stranger', 1, 0, 30, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8500030, 3, 'aflvf2c', 0, 'Other kind', 1, 0, 30, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8500030, 4, 'aflvf99999999999c', 0, 'Huge number', 1, 0, 30, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8500030, 4, 'aflvf-2147483648c', 0, 'Lowest number', 1, 0, 30, 0, '', '', '');
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (8500050, 8500001, 'Shelf');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8500050, 2, 'provf2dc', 0, 'Depth', 1, 0, 40, 0, '', '', '');
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (8500060, 8500001, 0, 'Drinks', 0, NULL, 1);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8500060, 1, 'artvf1dc', 0, 'Brand', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8500060, 1, 'prsvf2dc', 0, 'Deposit', 6, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8500060, 1, 'prsvf11dc', 0, 'Bottle price', 6, 0, 40, 0, '', '', '');
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (8500040, 8500001, 0, 0, 0, 'Volume', 1, 1, 0, 0, 0, '', 0, '', 1);
INSERT INTO bft (bftkeyi, bftbezc, bfttyps, bftlens) VALUES (8500080, 'Resolution', 0, 40);
INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfsgri, plfatrs, plfcolc, plfshai, plfhsci, plfvsci, plftrki, plfblsi, plfcstc, plfhopc, plfhclc, plfoptc, plfcltc) VALUES (1, 8500005, 1, 0, 'Serif', 12, 1, 'Black', 100, 100, 100, 0, 0, '', '', '', '', '');
INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfsgri, plfatrs, plfcolc, plfshai, plfhsci, plfvsci, plftrki, plfblsi, plfcstc, plfhopc, plfhclc, plfoptc, plfcltc) VALUES (1, 8500005, 2, 8500030, 'Sans', 9, 0, 'Red', 80, 90, 100, -5, 2, 'Price', '', '', 'fraction=sup', '');
INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfsgri, plfatrs, plfcolc, plfshai, plfhsci, plfvsci, plftrki, plfblsi, plfcstc, plfhopc, plfhclc, plfoptc, plfcltc) VALUES (3, 8500070, 1, 0, 'Mono', 8, 2, 'Blue', 100, 100, 100, 0, 0, '', '', '', '', '');
