-- Jobs of a summer catalogue: a three-status proofing plan (status keys 8601 to 8603, as status
-- keys are 16-bit), workflow objects of two documents and an image, a planned date for the
-- second status, and jobs with users, a workgroup (the shared "Text team") and a role as
-- recipients and with documents, an image and an element as attachments.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (8600090, 0, 0, 0, 0, 'Job demo catalogue', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (8600001, 8600090, 'Summer catalogue', 'Job demo', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (8600011, 8600001, 0, 0, 'South');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (8600101, 8600011, 8600001, 'Garden', 3, 3, 1, 'One page', 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (8600102, 8600011, 8600001, 'Terrace', 3, 4, 1, 'Two pages', 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (8600103, 0, 8600001, 'Cover', 3, 3, 1, 'All variants', 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (8600201, 8600011, 8600001, 'Garden chairs', 3, 3, 1, 0, 0);
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (8600401, 'Art director', 0, 0, 0, 0);
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (8600501, 0, 8600090, 'Summer proofing', 0, 0, 150);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (8601, 8600501, 0, 'Drafted', 1);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (8602, 8600501, 0, 'Proofed', 2);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (8603, 8600501, 0, 'Printed', 3);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (8600601, 8600501, 8601, 0, 8600101, 150, 8600011);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (8600602, 8600501, 8601, 0, 8600102, 150, 8600011);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (8600603, 8600501, 8601, 0, 8600901, 140, 0);
INSERT INTO wfs (wfswobkeyi, wfsstakeys, wfsetsd) VALUES (8600601, 8602, '2027-03-15 00:00:00');
-- Due by the plan (the date of status 8602), by a status without a planned date, and by hand.
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufbisd, aufstas, aufflgi, aufduri, auftyps, aufcons) VALUES (8600701, 0, 8600601, 8601, 'EDITOR', '', 8603, 'Proof the garden pages', '2027-02-01 00:00:00', 0, 8, 45, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufbisd, aufstas, aufflgi, aufduri, auftyps, aufcons) VALUES (8600702, 0, 8600601, 8601, 'EDITOR', '', 8602, 'Draft the garden pages', '2027-02-01 00:00:00', 0, 0, 0, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufaufd, aufbisd, aufstas, aufflgi, aufduri, auftyps, aufcons) VALUES (8600703, 0, 0, 8601, 'ADMIN', '', 0, 'Retouch the chairs', '2027-01-10 00:00:00', '2027-04-30 00:00:00', 0, 0, 0, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, aufflgi, aufduri, auftyps, aufcons) VALUES (8600704, 0, 8600603, 8601, 'ADMIN', '', 0, 'Crop the chairs', 0, 0, 0, 1, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (8600701, 0, 0, 'BOB', 0, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (8600701, 0, 0, 'ANNA', 0, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (8600701, 0, 8, '', 0, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (8600701, 8600401, 0, '', 0, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (8600701, 0, 0, 'CARL', 1, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (8600701, 0, 0, 'DORA', 2, 0);
INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES (8600701, 150, 8600101, 8600011, 'Garden');
INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES (8600701, 150, 8600103, 0, 'Cover');
INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES (8600701, 140, 8600901, 0, 'Chairs');
INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES (8600701, 170, 8600201, 8600011, 'Chairs element');
