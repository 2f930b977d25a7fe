-- A document template with its component templates (keys 8400000 on): the catalogue type with
-- two variant types and a layout class, the template's definitions and placeholder templates,
-- component templates of several types, variant types, switches and folders, their images,
-- content and thumbnail, and the assignments of a group template.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (8400001, 8400010, 0, 0, 0, 'Shop flyer', '');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (8400002, 8400001, 8400004, 0, 'North');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (8400003, 8400001, 0, 0, 'South');
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (8400004, 8400001, 0, 0, 'Coast');
-- A4 in 16.16 fixed point; flags: paragraph styles localised.
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbkopi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbpwii, vgbphei, vgbflgi, vgbnlbc) VALUES (8400010, 8400001, 0, 0, 'Shop flyer A4', 4, 'LAYOUT', 0, 39011982, 55174090, 1, '');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbkopi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbpwii, vgbphei, vgbflgi, vgbnlbc) VALUES (8400011, 8400001, 8400004, 0, 'Coast flyer', 1, NULL, 0, 0, 0, 0, '');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbkopi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbpwii, vgbphei, vgbflgi, vgbnlbc) VALUES (8400012, 0, 0, 0, 'Loose template', 1, NULL, 0, 0, 0, 0, '');
INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdvkgc, tvdnknc, tvdnkgc, tvddpgc, tvdtpvc, tvdtpgc, tvdgrac, tvdgrrc, tvdgrzc, tvdgrvs, tvddpnc, tvdtpnc) VALUES (8400010, 0, 'vkv', 'vkg', 'nkn', 'nkg', ',', 'tpv', '.', 'A4', 'mm', 'grz', 2, ';', ':');
INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdvkgc, tvdnknc, tvdnkgc, tvddpgc, tvdtpvc, tvdtpgc, tvdgrac, tvdgrrc, tvdgrzc, tvdgrvs, tvddpnc, tvdtpnc) VALUES (8400010, 8400002, 'north vkv', 'north vkg', 'north nkn', 'north nkg', '.', 'north tpv', ',', 'Letter', 'in', 'north grz', 3, '!', '?');
INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (8400010, 8400002, 'AK', 'article number', 'No. ', '.', '/');
INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (8400010, 8400002, '+A', 'catalogue', '<', '>', '|');
INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (8400010, 8400002, '1L12', 'price 12', '', '', '');
INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (8400010, 8400002, '0A', 'page', '', '', '');
-- Component templates: kyppfls, kypifls, kypbfls give the switch mode; kypwidi, kypheii the size.
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (8400100, 0, 8400010, 0, 0, 'Price box', 1, 0, 0, 0, '', 1, 0, 6553600, 3276800, 1, 1, 0, '', '');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (8400101, 8400002, 8400010, 8400050, 8400060, 'Headline north', 1, 7, 0, 0, '', 1, 0, 0, 0, 0, 1, 0, '', '');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (8400102, 8400003, 8400010, 0, 0, 'Briefing south', 2, 0, 0, 0, '', 1, 0, 0, 0, 1, 0, 1, '', '');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (8400103, 0, 8400010, 8400050, 0, 'Group', 4, 0, 0, 0, '', 1, 0, 0, 0, 0, 0, 0, '', '');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (8400104, 8400002, 8400010, 0, 0, 'Group north', 4, 0, 0, 0, '', 1, 0, 0, 0, 0, 0, 0, '', '');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (8400105, 0, 8400012, 0, 0, 'Loose box', 1, 0, 0, 0, '', 1, 0, 0, 0, 0, 0, 0, '', '');
-- Images of the price box, its layout content and thumbnail (a red 3 x 2 picture).
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (8400100, 1, 0, 8400201);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (8400100, 1, 0, 8400202);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (8400101, 1, 8400002, 8400203);
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (8400100, 4, 0, X'73090000011EFFD8FFE000104A46494600010100000100010000FFDB004300030202020202030202020303030304060404040404080606050609080A0A090809090A0C0F0C0A0B0E0B09090D110D0E0F101011100A0C12131210130F101010FFDB00430103030304030408040408100B090B1010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010FFC00011080002000303011100021101031101FFC40014000100000000000000000000000000000008FFC40014100100000000000000000000000000000000FFC4001501010100000000000000000000000000000709FFC40014110100000000000000000000000000000000FFDA000C03010002110311003F003A03154DFFD96FFF');
-- The group template is assigned to the price box (first) and the north headline (second).
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (8400103, 320, 0, 8400100, 'group', '', 0, 0);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (8400103, 320, 8400002, 8400101, 'group', 'north', 1, 9);
