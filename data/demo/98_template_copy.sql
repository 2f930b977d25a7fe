-- Copying between document templates (keys 12200000 on): a project type with two variant types,
-- a source flyer and a target flyer that keeps paragraph styles (kind 0) per variant type. The
-- source has variant data, a placeholder template, a template placeholder format, a style of
-- each kind and a table format for all variant types; the target already has variant data and
-- the placeholder template for the first variant type, which the copy overwrites.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (12200001, 0, 0, 12200002, 0, 'Copy type', '');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (12200002, 12200001, 0, 0, 'Copy north');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (12200003, 12200001, 0, 0, 'Copy south');

INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbflgi) VALUES (12200010, 12200001, 0, 'Copy source', 1, NULL, 0, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbflgi) VALUES (12200011, 12200001, 0, 'Copy target', 1, 'EDITOR', 0, 1);

INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdvkgc, tvdnknc, tvdnkgc, tvddpgc, tvdtpvc, tvdtpgc, tvdgrac, tvdgrrc, tvdgrzc, tvdgrvs, tvddpnc, tvdtpnc) VALUES (12200010, 12200002, '', '', '', '', ',', '', '.', 'A4', 'mm', '', 2, ',', '.');
INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdvkgc, tvdnknc, tvdnkgc, tvddpgc, tvdtpvc, tvdtpgc, tvdgrac, tvdgrrc, tvdgrzc, tvdgrvs, tvddpnc, tvdtpnc) VALUES (12200010, 12200003, '', '', '', '', ';', '', ':', 'A5', 'cm', '', 1, ';', ':');
INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdvkgc, tvdnknc, tvdnkgc, tvddpgc, tvdtpvc, tvdtpgc, tvdgrac, tvdgrrc, tvdgrzc, tvdgrvs, tvddpnc, tvdtpnc) VALUES (12200011, 12200002, '', '', '', '', '.', '', ',', 'A3', 'in', '', 3, '.', ',');

INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (12200010, 12200002, 'PRICE', '#,##0.00', 'EUR ', '', ' ');
INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (12200011, 12200002, 'PRICE', '0', '', '', '');
INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfsgri) VALUES (1, 12200010, 2, 0, 'Copy Sans', 12);

INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts, stlstlb) VALUES (12200040, 0, 12200010, 'Copy body', 0, NULL);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts, stlstlb) VALUES (12200041, 12200002, 12200010, 'Copy emphasis north', 1, NULL);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts, stlstlb) VALUES (12200041, 12200003, 12200010, 'Copy emphasis south', 1, NULL);

INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc, tbftyps, tbftbfb) VALUES (12200050, 0, 12200010, 0, 'Copy price table', 1, NULL);
INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc, tbftyps, tbftbfb) VALUES (12200051, 0, 12200011, 0, 'Target price table', 1, NULL);

-- A whole template copied into a new, empty one: a folder with a sub-folder, a component
-- template filed in the sub-folder (generic and for the first variant type) with its thumbnail,
-- layout blob and image usage, the template's image usage, variant data and a style.
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbflgi) VALUES (12200020, 12200001, 0, 'Whole source', 4, NULL, 0, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbflgi) VALUES (12200025, 12200001, 0, 'Whole copy', 1, NULL, 0, 0);
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (12200021, 12200020, 0, 'Whole boxes');
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (12200022, 12200020, 12200021, 'Whole prices');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kypvnrs) VALUES (12200030, 0, 12200020, 0, 12200022, 'Whole price box', 1, 3);
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kypvnrs) VALUES (12200030, 12200002, 12200020, 0, 12200022, 'Whole price box', 1, 3);
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (12200030, 4, 0, X'89504E47');
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (12200030, 1, 0, X'0102030405');
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (12200030, 1, 0, 12200099);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (12200020, 3, 0, 12200098);
INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdvkgc, tvdnknc, tvdnkgc, tvddpgc, tvdtpvc, tvdtpgc, tvdgrac, tvdgrrc, tvdgrzc, tvdgrvs, tvddpnc, tvdtpnc) VALUES (12200020, 0, '', '', '', '', ',', '', '.', 'A2', 'mm', '', 2, ',', '.');
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts, stlstlb) VALUES (12200042, 0, 12200020, 'Whole body', 0, NULL);
