-- Hierarchy trees for the hierarchy manager (keys 14400000 on).
-- Master 14400900 (document template, master type 2): element-layout folders (detail 4) and
-- page-layout folders (detail 10); master 14400901 a second template; master 14400950 a
-- catalogue type (master type 3, detail 7); master 14400960 a catalogue (master type 1,
-- detail 3); and two nodes of the one global tree (master type 4, master 0, detail 15).
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (14400001, 0, 0, 'Layouts', 14400900, 2, 4, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (14400002, 0, 14400001, 'beverages', 14400900, 2, 4, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (14400003, 0, 14400001, 'Bakery', 14400900, 2, 4, 2, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (14400003, 14400099, 14400001, 'Bakery north', 14400900, 2, 4, 2, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (14400004, 0, 14400002, 'Cold', 14400900, 2, 4, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (14400005, 0, 14400004, 'Juice', 14400900, 2, 4, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (14400006, 0, 0, 'archive', 14400900, 2, 4, 2, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (14400010, 0, 0, 'Pages', 14400900, 2, 10, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (14400011, 0, 14400010, 'Spreads', 14400900, 2, 10, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (14400020, 0, 0, 'Other template', 14400901, 2, 4, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (14400030, 0, 0, 'Type folder', 14400950, 3, 7, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (14400031, 0, 14400030, 'Type subfolder', 14400950, 3, 7, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (14400040, 0, 0, 'Catalogue folder', 14400960, 1, 3, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (14400050, 0, 0, 'Global', 0, 4, 15, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (14400051, 0, 14400050, 'Shared', 0, 4, 15, 2, '');
-- Element layouts filed under the template's folders (type 4), a page layout (type 10), an
-- element layout of the second template, and objects filed in the global tree, one of them
-- in two folders.
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14400005, 0, 14400500, 4, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14400003, 0, 14400501, 4, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14400001, 0, 14400502, 4, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14400011, 0, 14400510, 10, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14400020, 0, 14400530, 4, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14400050, 0, 14400520, 15, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14400050, 0, 14400521, 15, 2, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14400051, 0, 14400521, 15, 1, 0);
