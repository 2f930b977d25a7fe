-- Automation: a region variant type with a third project variant, a pagination, shops, a status
-- and job settings of the kinds the job list and the settings dump show.
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (5, 1, 0, 0, 'Region');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (102, 10, 5, 100, 'South');
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi, pavmiri, pavnpgi) VALUES (70, 10, 'Main pagination', 0, 0, 0);
INSERT INTO sho (shokeyi, shovarkeyi, shoshokeyi, shosgrkeyi, shomaskeyi, shomtys, shobezc, shonumi, shogfgs)
    VALUES (80, 0, 0, 0, 0, 0, 'Web shop', 1, 0);
INSERT INTO sho (shokeyi, shovarkeyi, shoshokeyi, shosgrkeyi, shomaskeyi, shomtys, shobezc, shonumi, shogfgs)
    VALUES (81, 102, 0, 0, 0, 130, 'Web shop south', 2, 0);
INSERT INTO sho (shokeyi, shovarkeyi, shoshokeyi, shosgrkeyi, shomaskeyi, shomtys, shobezc, shonumi, shogfgs)
    VALUES (82, 5, 0, 0, 0, 100, 'Regional shop', 3, 0);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (3, 0, 0, 'Approved', 3);
INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, jsetf2c, jsetf3c,
                 jsetf4c, jsepris, jseplhc, jsefnmc, jsepacc, jsepasc)
    VALUES (1, 'Nightly PDF', 11, 'worker1', 4, 1, 3, 32, 'Press quality', '/out/pdf', 'Text,Images', 'spare', 0,
            '2,255,0,128', '%P_%V.pdf', 'pac', 'pas');
INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, jsetf2c, jsetf3c,
                 jsetf4c, jsepris, jseplhc, jsefnmc)
    VALUES (2, 'Save documents', 21, '', 7, 0, 0, 0, '', '', '', '', 0, ' -1,9,9', '');
