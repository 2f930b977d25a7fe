-- Languages and translated names (the element rows of reference roles, pinboard and split marks
-- follow below). German, English and French are the languages of the user
-- interface (shared with other demo rows, hence OR IGNORE); Swiss German and US English fall back
-- to them by their locales, Swiss Italian has nothing to fall back to. The translations belong to
-- objects of this file's key range: a catalogue type 14500100 (one field of its catalogue in
-- type 900), a variant type 14500110, a catalogue variant 14500130, an element type 14500140
-- (with an alternative text) and an attribute type 14500160 (its name and its pattern column); a
-- type-900 row without a field name is not a translation; one row overrides a user-interface text
-- (6 << 16 | 2, "YES") in German.
INSERT OR IGNORE INTO lan (lankeyi, lanbezc, lanlocc, laninac) VALUES (2, 'Deutsch', 'de', '');
INSERT OR IGNORE INTO lan (lankeyi, lanbezc, lanlocc, laninac) VALUES (3, 'English', 'en', '');
INSERT OR IGNORE INTO lan (lankeyi, lanbezc, lanlocc, laninac) VALUES (4, 'Francais', 'fr', '');
INSERT INTO lan (lankeyi, lanbezc, lanlocc, laninac) VALUES (14500001, 'Deutsch (Schweiz)', 'de_CH', '');
INSERT INTO lan (lankeyi, lanbezc, lanlocc, laninac) VALUES (14500002, 'English (US)', 'en_US', '');
INSERT INTO lan (lankeyi, lanbezc, lanlocc, laninac) VALUES (14500003, 'Italiano (Svizzera)', 'it_CH', '');
INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES (2, 14500100, 100, '', 'Gartenmoebel', '', '');
INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES (3, 14500100, 100, 'ktybezc', 'Garden furniture', '', '');
INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES (4, 14500100, 100, '', 'Meubles de jardin', '', '');
INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES (2, 14500100, 900, 'katpf1c', 'Saison', '', '');
INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES (2, 14500110, 110, '', 'Druckausgabe', '', '');
INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES (2, 14500130, 270, '', 'Nordausgabe', '', '');
INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES (2, 14500130, 270, 'kavvf1c', 'Region', '', '');
INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES (2, 14500140, 230, '', 'Artikelblock', '', 'Block');
INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES (3, 14500140, 230, '', 'Article block', '', '');
INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES (2, 14500160, 260, '', 'Farbe', '', '');
INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES (2, 14500160, 260, 'ftypatc', 'Muster', '', '');
INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES (2, 14500170, 900, '', 'Ohne Feld', '', '');
INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES (2, 393218, 1001, '', 'Jawohl', 'YES', '');
-- Reference roles, pinboard and split marks: a catalogue 14500300 with two print variants (variant
-- type 14500310) and a web variant (variant type 14500311).
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (14500300, 0, 'Reference catalogue', '', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (14500320, 14500300, 14500310, 0, 'Print north');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (14500321, 14500300, 14500310, 14500320, 'Print south');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (14500322, 14500300, 14500311, 14500320, 'Web');
-- Reference group G1 in the print variants: 401 has no role (in both print variants), 402 holds
-- subgroup A's role, 403 subgroup B's (from the server), 404 the group's (from the server); 405
-- holds the group role in the web variant, which is outside the print group; 406 has no subgroup.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf3c, provf4c, prorefs) VALUES (14500401, 14500320, 14500300, 'Oak table', 1, 1, 1, 0, 0, 'A', 'G1', 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf3c, provf4c, prorefs) VALUES (14500401, 14500321, 14500300, 'Oak table south', 1, 1, 1, 0, 0, 'A', 'G1', 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf3c, provf4c, prorefs) VALUES (14500402, 14500320, 14500300, 'Pine table', 1, 1, 1, 0, 0, 'A', 'G1', 3);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf3c, provf4c, prorefs) VALUES (14500403, 14500321, 14500300, 'Birch table', 1, 1, 1, 0, 0, 'B', 'G1', 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf3c, provf4c, prorefs) VALUES (14500404, 14500321, 14500300, 'Ash table', 1, 1, 1, 0, 0, 'B', 'G1', 2);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf3c, provf4c, prorefs) VALUES (14500405, 14500322, 14500300, 'Web table', 1, 1, 1, 0, 0, 'A', 'G1', 4);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf3c, provf4c, prorefs) VALUES (14500406, 14500320, 14500300, 'Loose table', 1, 1, 1, 0, 0, '', 'G1', 0);
-- Pinboard marks in provf9c: 501 "ja", 502 "nein", 503 "Yes" in print north, 504 "J" in print
-- south; 505 ("y") and the member 506 of kind 3 ("n") belong to the shop entry 14500600.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf9c) VALUES (14500501, 14500320, 14500300, 'Pinned chair', 2, 2, 1, 0, 0, 'ja');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf9c) VALUES (14500502, 14500320, 14500300, 'Unpinned chair', 2, 2, 1, 0, 0, 'nein');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf9c) VALUES (14500503, 14500320, 14500300, 'Pinned stool', 2, 2, 1, 0, 0, 'Yes');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf9c) VALUES (14500504, 14500321, 14500300, 'Pinned bench', 2, 2, 1, 0, 0, 'J');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf9c) VALUES (14500505, 14500320, 14500300, 'Shop chair', 2, 2, 1, 0, 0, 'y');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, promaskeyi, provf9c) VALUES (14500506, 14500320, 14500300, 'Shop member', 2, 2, 1, 0, 0, 3, 14500600, 'n');
INSERT INTO psz (pszshokeyi, pszprokeyi, pszkavkeyi, psznumi) VALUES (14500600, 14500505, 14500320, 1);
INSERT INTO psz (pszshokeyi, pszprokeyi, pszkavkeyi, psznumi) VALUES (14500600, 14500506, 14500320, 2);
-- Split partners on pages 3 and 4: 702 in print south is split from 701 (prospli); 703 has no
-- partner; 704 and 705 share provf8c "S1" in print north and web.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, prospli) VALUES (14500701, 14500320, 14500300, 'Split lamp', 3, 4, 1, 0, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, prospli) VALUES (14500702, 14500321, 14500300, 'Split lamp south', 4, 4, 1, 0, 0, 14500701);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, prospli) VALUES (14500703, 14500320, 14500300, 'Single lamp', 3, 3, 1, 0, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf8c) VALUES (14500704, 14500320, 14500300, 'Field lamp', 3, 3, 1, 0, 0, 'S1');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, provf8c) VALUES (14500705, 14500322, 14500300, 'Field lamp web', 3, 4, 1, 0, 0, 'S1');
