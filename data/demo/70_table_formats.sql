-- Table formats: a catalogue project type with three variant types (the middle one its default)
-- and its main template, two further templates, matrices and formats in both shapes (one common
-- row, or one row per variant type); a leaflet project type with a single variant type; the
-- character metrics of one font.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (24, 2400, 0, 242, 0, 'Catalogue', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (25, 2500, 0, 0, 0, 'Leaflet', '');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtbezc) VALUES (241, 24, 'Germany');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtbezc) VALUES (242, 24, 'Austria');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtbezc) VALUES (243, 24, 'Switzerland');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtbezc) VALUES (251, 25, 'National');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbbezc, vgbvnrs) VALUES (2400, 24, 'Catalogue main', 1);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbbezc, vgbvnrs) VALUES (2401, 24, 'Catalogue spring', 1);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbbezc, vgbvnrs) VALUES (2402, 24, 'Catalogue autumn', 1);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbbezc, vgbvnrs) VALUES (2500, 25, 'Leaflet main', 1);
INSERT INTO tbm (tbmkeyi, tbmktykeyi, tbmbezc, tbmtdis) VALUES (2410, 24, 'Price matrix', 0);
INSERT INTO tbm (tbmkeyi, tbmktykeyi, tbmbezc, tbmtdis) VALUES (2411, 24, 'Specification matrix', 0);
INSERT INTO tbm (tbmkeyi, tbmktykeyi, tbmbezc, tbmtdis) VALUES (2412, 24, 'Unused matrix', 0);
INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc, tbftyps) VALUES (2450, 0, 2400, 2410, 'Prices', 0);
INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc, tbftyps) VALUES (2451, 0, 2400, 2411, 'Specs', 1);
INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc, tbftyps) VALUES (2452, 241, 2401, 2410, 'Prices', 0);
INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc, tbftyps) VALUES (2452, 242, 2401, 2410, 'Prices', 0);
INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc, tbftyps) VALUES (2452, 243, 2401, 2410, 'Prices', 0);
INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc, tbftyps) VALUES (2453, 0, 2401, 2411, 'Spec sheet', 1);
INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc, tbftyps) VALUES (2454, 0, 2500, 0, 'Leaflet prices', 0);
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('tbf', 9000);
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('tbm', 9000);
INSERT INTO szf (szffntc, szfchrc, szfvhpi, szflspi) VALUES ('Demo Sans', 'A', 667, 12);
INSERT INTO szf (szffntc, szfchrc, szfvhpi, szflspi) VALUES ('Demo Sans', 'i', 222, 12);
