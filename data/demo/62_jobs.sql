-- Jobs of the demo catalogue: a proofing plan with two statuses and a second plan, a workflow
-- object for the cover document, jobs with their recipients and attachments.
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (5, 0, 1, 'Flyer proofing', 0, 0, 140);
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (6, 0, 1, 'Image retouching', 0, 0, 140);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (51, 5, 0, 'In proof', 1);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (52, 5, 51, 'Approved', 2);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (61, 6, 0, 'Retouching', 1);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (70, 5, 51, 0, 1000, 150, 100);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (500, 0, 70, 51, 'EDITOR', '', 52, 'Proof the cover', 0, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (501, 500, 70, 51, 'EDITOR', '', 52, 'Check the prices', 1, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (502, 0, 0, 52, 'ADMIN', 'LAYOUT', 0, 'Approve the inside pages', 2, 2, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (503, 0, 0, 61, 'EDITOR', '', 0, 'Retouch the tulips', 0, 1, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (500, 3, 0, '', 0, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (500, 0, 0, 'LAYOUT', 0, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (501, 2, 0, '', 0, 0);
INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES (500, 150, 1000, 100, 'Cover');
INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES (503, 140, 4000, 0, 'Tulips');
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('auf', 9000);
