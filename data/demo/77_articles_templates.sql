-- Articles with prices, attribute values and price properties, their article types with field
-- definitions and attribute assignments, and a document template with its formats per variant
-- type and placeholder formats.
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (7700001, 1, 0, 'Price flyer', 1, NULL, 0);
INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdvkgc, tvdnknc, tvdnkgc, tvddpgc, tvdtpvc, tvdtpgc, tvdgrac, tvdgrrc, tvdgrzc, tvdgrvs, tvddpnc, tvdtpnc) VALUES (7700001, 0, '', '', '', '', ',', '', '.', 'A4', 'mm', '', 2, ',', '.');
INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdvkgc, tvdnknc, tvdnkgc, tvddpgc, tvdtpvc, tvdtpgc, tvdgrac, tvdgrrc, tvdgrzc, tvdgrvs, tvddpnc, tvdtpnc) VALUES (7700001, 5, '', '', '', '', '.', '', ',', 'Letter', 'in', '', 3, '.', ',');
INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (7700001, 0, 'PI', '99,99', 'EUR ', 'after', ',');
INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (7700001, 5, 'PI', '99.99', '$', 'before', '.');
