-- Rows of the per-kind rights managers: a workflow that still has a job of type 1 waiting in one
-- of its statuses and one whose only job is of another type; corrections of the editor and of
-- another user, for all variants and for one variant.
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (12900001, 0, 0, 'Kind rights busy', 0, 0, 150);
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (12900002, 0, 0, 'Kind rights idle', 0, 0, 150);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (12901, 12900001, 0, 'Kind busy', 1);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (12902, 12900002, 0, 'Kind idle', 1);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, aufflgi, aufduri, auftyps, aufcons) VALUES (12900101, 0, 0, 12901, 'EDITOR', '', 0, 'Kind busy job', 0, 0, 0, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, aufflgi, aufduri, auftyps, aufcons) VALUES (12900102, 0, 0, 12902, 'EDITOR', '', 0, 'Kind idle job', 0, 0, 0, 2, 0);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korbnac) VALUES (12900201, 0, 0, 160, 0, 'Editor all variants', 1, 0, 0, 1, 'EDITOR');
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korbnac) VALUES (12900202, 0, 0, 160, 12900900, 'Editor one variant', 2, 0, 0, 1, 'EDITOR');
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korbnac) VALUES (12900203, 0, 0, 160, 12900900, 'Another user', 3, 0, 0, 1, 'editor');
-- Two catalogues with variants, and variant files: one whose variant's catalogue is missing.
INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katflgi) VALUES (12900800, 0, 0, 'Kind rights one', 0, 0);
INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katflgi) VALUES (12900810, 0, 0, 'Kind rights two', 0, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (12900900, 12900800, 0, 0, 'Kind one base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (12900901, 12900800, 0, 0, 'Kind one region');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (12900910, 12900810, 0, 0, 'Kind two base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (12900920, 12900899, 0, 0, 'Kind orphan');
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (12900600, 0, 12900900, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (12900601, 0, 12900920, '', '', 1);
