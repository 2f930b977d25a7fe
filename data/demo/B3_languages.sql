-- Languages and translated names. German, English and French are the languages of the user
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
