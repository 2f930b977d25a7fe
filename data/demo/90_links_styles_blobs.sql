-- Hierarchy assignments, blobs, styles, an element link and component z-order entries for the
-- tests of the business objects over them. Keys 9000000 to 9099999.

-- Node 9000001 (variants 0 and 9000002) and node 9000003: an element layout (type 4), a page
-- layout (type 10) and an attribute type (type 7) filed under them; 9000010 is also the key
-- of a page layout, so only the type tells the two apart.
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (9000001, 0, 9000010, 4, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (9000001, 0, 9000011, 10, 2, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (9000001, 9000002, 9000012, 7, 3, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (9000001, 9000002, 9000010, 10, 4, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (9000003, 0, 9000012, 7, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (9000003, 0, 9000010, 4, 2, 0);

-- Blobs of a logo variant (type 3) and a raster component (type 8), one of them empty.
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (9000100, 3, 0, X'0102030405');
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (9000100, 8, 0, X'');
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (9000101, 3, 9000102, X'0A0B');

-- Styles of document template 9000210: one for every variant type, one for type 9000211 only,
-- one with stlcsts set.
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (9000201, 0, 9000210, 'Body', 0);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (9000202, 9000211, 9000210, 'Head', 0);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (9000203, 9000212, 9000210, 'Note', 1);

-- A style of document template 9000220 with its stored value: the demo maker writes it from
-- styles/9000221_0.style (12 pt on 14 pt).
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (9000221, 0, 9000220, 'Sized body', 0);

-- A link from element 9000301 to element 9000302.
INSERT INTO lnk (lnkkeyi, lnklcakeyi, lnkkavkeyi, lnktyps, lnksobkeyi, lnkdobkeyi, lnknums, lnkmaskeyi, lnkmtys)
    VALUES (9000300, 0, 0, 0, 9000301, 9000302, 1, 9000303, 0);

-- Z-order of component 9000400 in two catalogue variants.
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (9000400, 9000401, 5);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (9000400, 9000402, 7);
