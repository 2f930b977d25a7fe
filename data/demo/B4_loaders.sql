-- Document templates for the template loader. Tools (14600201) carries one row of every table
-- of its graph and asks for its plain styles to be completed (vgbflgi 1): its catalogue type
-- (14600301) has variant types 14600305, 14600307 and 14600309, the main one 14600309; style A
-- (14600211) has rows for 05 and 09, B (14600212) for 09 only, C (14600213, special) for 05
-- only. Same (14600202) is the same on a type without main variant type (14600302). Special
-- (14600203) asks only for special styles, and has plain ones only. Plain (14600204) asks for
-- nothing. Lost (14600205) names a catalogue type that is not stored.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (14600301, 0, 0, 14600309, 0, 'Loader tools', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (14600302, 0, 0, 0, 0, 'Loader no main', '');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (14600305, 14600301, 0, 0, 'five');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (14600307, 14600301, 0, 0, 'seven');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (14600309, 14600301, 0, 0, 'nine');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (14600315, 14600302, 0, 0, 'five');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (14600317, 14600302, 0, 0, 'seven');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (14600319, 14600302, 0, 0, 'nine');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbflgi) VALUES (14600201, 14600301, 0, 'Loader tools', 1, NULL, 0, 1);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbflgi) VALUES (14600202, 14600302, 0, 'Loader same', 1, NULL, 0, 1);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbflgi) VALUES (14600203, 14600301, 0, 'Loader special', 1, NULL, 0, 2);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbflgi) VALUES (14600204, 14600399, 0, 'Loader plain', 1, NULL, 0, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbflgi) VALUES (14600205, 14600399, 0, 'Loader lost', 1, NULL, 0, 1);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (14600211, 14600305, 14600201, 'A five', 0);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (14600211, 14600309, 14600201, 'A nine', 0);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (14600212, 14600309, 14600201, 'B nine', 0);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (14600213, 14600305, 14600201, 'C five', 1);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (14600221, 14600315, 14600202, 'A five', 0);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (14600221, 14600319, 14600202, 'A nine', 0);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (14600231, 14600309, 14600203, 'plain nine', 0);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (14600241, 14600309, 14600204, 'plain nine', 0);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (14600251, 14600309, 14600205, 'lost nine', 0);
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (14600201, 0, 0, X'0102');
INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdvkgc, tvdnknc, tvdnkgc, tvddpgc, tvdtpvc, tvdtpgc, tvdgrac, tvdgrrc, tvdgrzc, tvdgrvs, tvddpnc, tvdtpnc) VALUES (14600201, 0, '', '', '', '', ',', '', '.', 'A4', 'mm', '', 2, ',', '.');
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (14600261, 14600201, 0, 'Top');
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (14600262, 14600201, 14600261, 'Below');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps) VALUES (14600271, 0, 14600201, 'Box', 0);
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps) VALUES (14600272, 0, 14600201, 'Group', 4);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (14600272, 320, 0, 14600271, 'group', '', 0, 0);
INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (14600201, 0, 'PI', '99,99', 'EUR ', 'after', ',');
INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, rafbfls) VALUES (14600281, 14600201, 0, 'Layout', 1, 40, 30, 0, 0, 0);
INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (14600282, 14600281, 0, 14600271, 1, 0, 0);
INSERT INTO rkr (rkrrkpkeyi, rkrtyps, rkrrefi) VALUES (14600282, 1, 5);
INSERT INTO roz (rozmaskeyi, rozmtys, rozprukeyi, rozobjkeyi, rozvarkeyi) VALUES (14600282, 410, 7, 14600271, 0);
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (14600291, 0, 0, 'Sections', 14600201, 2, 4, 0);
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (14600292, 0, 0, 'Chapters', 14600201, 2, 10, 0);
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (14600293, 0, 0, 'Not of the graph', 14600201, 2, 8, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14600291, 0, 14600271, 4, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14600292, 0, 14600271, 10, 1, 0);
INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps, rasflgi) VALUES (14600295, 14600201, 'Page', 1, 2, 0, 0);
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs, rfppnac) VALUES (14600295, 1, 14600281, 0, 0, 0, 1, NULL);
INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfsgri, plfatrs, plfcolc, plfshai, plfhsci, plfvsci, plftrki, plfblsi, plfcstc, plfhopc, plfhclc, plfoptc, plfcltc) VALUES (3, 14600271, 1, 0, 'Serif', 12, 1, 'Black', 100, 100, 100, 0, 0, '', '', '', '', '');
INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi, plffntc, plfsgri, plfatrs, plfcolc, plfshai, plfhsci, plfvsci, plftrki, plfblsi, plfcstc, plfhopc, plfhclc, plfoptc, plfcltc) VALUES (1, 14600201, 1, 0, 'Serif', 12, 1, 'Black', 100, 100, 100, 0, 0, '', '', '', '', '');
