-- The job manager and the job and asset searches: a catalogue with two documents (the second
-- locked by ANNA) and an element, a two-status plan (status keys 15001 and 15002, as status keys
-- are 16-bit), workflow objects of the documents and the element, and jobs: one with three
-- recipients and two attachments, one without either, one in work by ANNA, a parent with a child,
-- a done one, and three of the element. Assets whose names the asset search looks for.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (15000001, 0, 0, 0, 0, 'Job manager catalogue type', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (15000010, 15000001, 'Job manager catalogue', '', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (15000011, 15000010, 0, 0, 'Job manager base');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doknlbc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (15000101, 15000011, 15000010, 'Kitchen', '', 1, 2, 1, 'Free', 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doknlbc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (15000102, 15000011, 15000010, 'Bathroom', 'ANNA', 3, 4, 1, 'Locked', 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doknlbc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (15000103, 15000011, 15000010, 'Hallway', '', 5, 5, 1, 'No workflow', 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (15000201, 15000011, 15000010, 'Kettle', 1, 1, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (15000202, 15000011, 15000010, 'Toaster', 2, 2, 1, 0, 0);
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (15000301, 0, 15000001, 'Kitchen proofing', 0, 0, 150);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (15001, 15000301, 0, 'Kitchen draft', 1);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (15002, 15000301, 0, 'Kitchen proof', 2);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (15000401, 15000301, 15001, 0, 15000101, 150, 15000011);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (15000402, 15000301, 15001, 0, 15000201, 170, 15000011);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (15000403, 15000301, 15002, 0, 15000102, 150, 15000011);
-- Jobs of the kitchen document.
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, aufflgi, aufduri, auftyps, aufcons) VALUES (15000501, 0, 15000401, 15001, 'EDITOR', '', 15002, 'Proof the kitchen', 0, 0, 0, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, aufflgi, aufduri, auftyps, aufcons) VALUES (15000502, 0, 15000401, 15001, 'ADMIN', '', 15002, 'Count the kitchen pages', 0, 0, 0, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, aufflgi, aufduri, auftyps, aufcons) VALUES (15000503, 0, 15000401, 15001, 'EDITOR', 'ANNA', 15002, 'Retouch the kitchen', 2, 0, 0, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, aufflgi, aufduri, auftyps, aufcons) VALUES (15000504, 0, 15000403, 15002, 'ADMIN', '', 0, 'Check the bathroom', 0, 0, 0, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, aufflgi, aufduri, auftyps, aufcons) VALUES (15000505, 15000504, 15000403, 15002, 'ADMIN', '', 0, 'Check the bathroom tiles', 0, 0, 0, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, auferld, aufflgi, aufduri, auftyps, aufcons) VALUES (15000506, 0, 15000403, 15002, 'EDITOR', 'EDITOR', 0, 'Bathroom done', 3, '2026-11-30 10:00:00', 0, 0, 1, 0);
-- Jobs of the kettle element.
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, aufflgi, aufduri, auftyps, aufcons) VALUES (15000511, 0, 15000402, 15001, 'LAYOUT', '', 0, 'Kettle photo', 0, 0, 0, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, aufflgi, aufduri, auftyps, aufcons) VALUES (15000512, 0, 15000402, 15001, 'LAYOUT', '', 0, 'Kettle price', 0, 0, 0, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, aufflgi, aufduri, auftyps, aufcons) VALUES (15000513, 0, 15000402, 15001, 'LAYOUT', '', 0, 'Kettle text', 0, 0, 0, 1, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (15000501, 0, 0, 'BOB', 0, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (15000501, 0, 0, 'ANNA', 0, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (15000501, 0, 0, 'LAYOUT', 0, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (15000503, 0, 0, 'ANNA', 0, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (15000504, 0, 0, 'BOB', 0, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (15000511, 0, 0, 'BOB', 0, 0);
INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES (15000501, 150, 15000101, 15000011, 'Kitchen');
INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES (15000501, 170, 15000201, 15000011, 'Kettle');
INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES (15000504, 150, 15000102, 15000011, 'Bathroom');
INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES (15000504, 150, 15000101, 15000011, 'Kitchen');
-- Assets the asset search finds by name.
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldinfc) VALUES (15000601, 'Jobsearch Lemon', 'lemon.jpg', 1, 0, 'yellow');
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldinfc) VALUES (15000602, 'Jobsearch lime', 'lime.jpg', 1, 0, '');
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldinfc) VALUES (15000603, 'Jobsearch Orange', 'orange.jpg', 1, 0, 'orange');
