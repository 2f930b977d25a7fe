-- Logos with their links and variants, hierarchy nodes with their assignments, an article type
-- with field definitions in several scopes, and a document variant (keys 8700000 on).

-- Logos of the catalogue type 8700010: a folder with two logos, the pear also below the apple.
INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (8700100, 8700010, 0, 'Fruit logos');
INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (8700101, 8700010, 8700150, 'Apple');
INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (8700102, 8700010, 8700151, 'Pear');
INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (0, 8700100);
INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (8700100, 8700101);
INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (8700100, 8700102);
INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (8700101, 8700102);

-- Logo variants: the apple for the variant type 8700020 with two images, one without images,
-- and one whose logo does not exist.
INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvarakkeyi, lvabldkeyi, lvarkikeyi, lvabezc, lvavnrs, lvaspes, lvaislc, lvaflgi) VALUES (8700200, 8700020, 8700101, 0, 8700300, 0, 'Apple red', 1, 0, '', 0);
INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvarakkeyi, lvabldkeyi, lvarkikeyi, lvabezc, lvavnrs, lvaspes, lvaislc, lvaflgi) VALUES (8700201, 8700020, 8700102, 0, 0, 0, 'Pear plain', 1, 0, '', 0);
INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvarakkeyi, lvabldkeyi, lvarkikeyi, lvabezc, lvavnrs, lvaspes, lvaislc, lvaflgi) VALUES (8700202, 8700020, 8700199, 0, 0, 0, 'Lost pear', 1, 0, '', 0);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (8700200, 2, 8700020, 8700301);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (8700200, 2, 8700020, 8700300);
-- The same logo variant key in another variant type, and a component use of the same key.
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (8700200, 2, 8700021, 8700302);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (8700200, 0, 8700020, 8700303);

-- A hierarchy of the document template 8700900 (master type 2, detail type 5):
-- 8700001 > (8700002 > 8700004, 8700003); a second root 8700005 of detail type 6; roots owned
-- by users; 8700002 also in the variant 8700030.
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (8700001, 0, 0, 'Seasons', 8700900, 2, 5, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (8700002, 0, 8700001, 'Summer', 8700900, 2, 5, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (8700002, 8700030, 8700001, 'Summer north', 8700900, 2, 5, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (8700003, 0, 8700001, 'Winter', 8700900, 2, 5, 2, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (8700004, 0, 8700002, 'July', 8700900, 2, 5, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (8700005, 0, 0, 'Formats', 8700900, 2, 6, 2, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (8700006, 0, 0, 'Mine', 8700900, 2, 5, 3, 'EDITOR');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (8700007, 0, 0, 'Theirs', 8700900, 2, 5, 4, 'OTHER');
-- Another master of the same types, and a catalogue type's hierarchy.
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (8700008, 0, 0, 'Elsewhere', 8700901, 2, 5, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (8700009, 0, 0, 'Type tree', 8700900, 3, 5, 1, '');
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (8700002, 0, 8700500, 17, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (8700002, 0, 8700501, 17, 2, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (8700002, 0, 8700502, 4, 3, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (8700002, 8700030, 8700500, 17, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (8700003, 0, 8700503, 7, 1, 0);

-- An article type whose definitions put columns into several scopes.
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (8700400, 8700010, 0, 'Scoped', 0, '', 1);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8700400, 1, 'artvf1c', 0, 'Taste', 1, 0, 40, 3, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8700400, 1, 'artvf2c', 0, 'Unused', 0, 0, 40, 5, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8700400, 1, 'artvf3c', 0, 'Harvest', 4, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8700400, 1, 'artbezc', 0, 'Name', 1, 0, 80, 4, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8700400, 1, 'artatykeyi', 0, 'Type', 1, 0, 10, 8, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8700400, 1, 'artdlad', 0, 'Changed', 4, 0, 10, 9, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8700400, 1, 'artvnrs', 0, 'Version', 1, 0, 10, 4, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8700400, 1, 'prsvf1c', 0, 'Unit price', 6, 0, 20, 2, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8700400, 1, 'prsvf2c', 0, 'Unused', 0, 0, 20, 2, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8700400, 1, 'prsvf12c', 0, 'Late field', 1, 0, 20, 6, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8700400, 1, 'prsprsc', 0, 'Price text', 1, 0, 20, 7, '', '', '');

-- A document variant of document 8700700 in the catalogue variant 8700031.
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi, dvaraskeyi, dvachgs) VALUES (8700600, 8700700, 8700031, 'Spring cover', 8700910, 8700920, 0);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi, dvaraskeyi, dvachgs) VALUES (8700601, 8700700, 8700032, 'Spring inside', 0, 0, 0);
