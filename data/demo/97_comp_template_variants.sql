-- A document template whose component templates are copied, completed and split (keys 10300000
-- on): a catalogue type with three variant types, a template in two of them, one in a single
-- variant type, a generic one and one of another document template, with their images,
-- thumbnails and placeholder formats. Layout contents live with the blob manager.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (10300001, 10300010, 0, 0, 0, 'Variant flyer', '');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (10300005, 10300001, 0, 0, 'Five');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (10300007, 10300001, 0, 0, 'Seven');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (10300009, 10300001, 0, 0, 'Nine');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbkopi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbpwii, vgbphei, vgbflgi, vgbnlbc) VALUES (10300010, 10300001, 0, 0, 'Variant flyer', 1, NULL, 0, 0, 0, 0, '');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbkopi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbpwii, vgbphei, vgbflgi, vgbnlbc) VALUES (10300011, 10300001, 0, 0, 'Other flyer', 1, NULL, 0, 0, 0, 0, '');
-- Teaser in variant types 5 and 7 (in folder 10300050, raster category 10300060, 40 x 20 pt).
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (10300100, 10300005, 10300010, 10300060, 10300050, 'Teaser', 1, 3, 0, 0, 'five', 2, 8, 2621440, 1310720, 1, 1, 0, '', '');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (10300100, 10300007, 10300010, 10300060, 10300050, 'Teaser', 1, 3, 0, 0, 'seven', 2, 8, 2621440, 1310720, 1, 1, 0, '', '');
-- Banner only in variant type 7; Stamp generic; Corner generic in the other document template.
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (10300101, 10300007, 10300010, 0, 0, 'Banner', 2, 0, 0, 0, '', 1, 0, 0, 0, 0, 1, 0, '', '');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (10300102, 0, 10300010, 0, 0, 'Stamp', 1, 0, 0, 0, 'generic', 1, 4, 655360, 655360, 0, 0, 1, '', '');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (10300103, 0, 10300011, 0, 0, 'Corner', 1, 0, 0, 0, '', 1, 0, 0, 0, 0, 0, 0, '', '');
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (10300100, 1, 10300005, 10300201);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (10300100, 1, 10300005, 10300202);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (10300100, 1, 10300007, 10300203);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (10300101, 1, 10300007, 10300204);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (10300102, 1, 0, 10300205);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (10300102, 1, 0, 10300206);
-- Thumbnails (a red 3 x 2 picture) of the teaser in variant type 5 and of the stamp.
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (10300100, 4, 10300005, X'73090000011EFFD8FFE000104A46494600010100000100010000FFDB004300030202020202030202020303030304060404040404080606050609080A0A090809090A0C0F0C0A0B0E0B09090D110D0E0F101011100A0C12131210130F101010FFDB00430103030304030408040408100B090B1010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010FFC00011080002000303011100021101031101FFC40014000100000000000000000000000000000008FFC40014100100000000000000000000000000000000FFC4001501010100000000000000000000000000000709FFC40014110100000000000000000000000000000000FFDA000C03010002110311003F003A03154DFFD96FFF');
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (10300102, 4, 0, X'73090000011EFFD8FFE000104A46494600010100000100010000FFDB004300030202020202030202020303030304060404040404080606050609080A0A090809090A0C0F0C0A0B0E0B09090D110D0E0F101011100A0C12131210130F101010FFDB00430103030304030408040408100B090B1010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010FFC00011080002000303011100021101031101FFC40014000100000000000000000000000000000008FFC40014100100000000000000000000000000000000FFC4001501010100000000000000000000000000000709FFC40014110100000000000000000000000000000000FFDA000C03010002110311003F003A03154DFFD96FFF');
-- Placeholder formats whose master is the teaser.
INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfsgri, plfatrs, plfcolc, plfshai, plfhsci, plfvsci, plftrki, plfblsi, plfcstc, plfhopc, plfhclc, plfoptc, plfcltc) VALUES (3, 10300100, 1, 0, 'Serif', 11, 1, 'Black', 100, 100, 100, 0, 0, '', '', '', '', '');
INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfsgri, plfatrs, plfcolc, plfshai, plfhsci, plfvsci, plftrki, plfblsi, plfcstc, plfhopc, plfhclc, plfoptc, plfcltc) VALUES (3, 10300100, 2, 10300030, 'Sans', 8, 0, 'Red', 90, 100, 100, -3, 1, 'Price', '', '', 'fraction=sup', '');
