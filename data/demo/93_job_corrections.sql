-- Jobs on the variants of one document and the correction marks the job lists count: open
-- marks of several kinds on the document's page, one kind twice, marks of one variant only,
-- done marks, a mark of a status data set, a mark that is no page mark, and a job on an image.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi)
    VALUES (9300050, 9300100, 0, 'Job count folder', 1, 4, 1, 'Job count folder', 0, 9300060);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (9300060, 9300050, 9300100, 'Job count folder base', 0);

INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (9300601, 0, 0, 0, 9300050, 150, 9300100);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (9300602, 0, 0, 0, 9300050, 150, 9300101);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (9300603, 0, 0, 0, 9300060, 140, 0);

INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (9300701, 0, 9300601, 0, 'EDITOR', '', 0, 'Proof the base folder', 0, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (9300702, 0, 9300602, 0, 'EDITOR', '', 0, 'Proof the north folder', 0, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (9300703, 0, 9300603, 0, 'EDITOR', '', 0, 'Retouch an image', 0, 1, 0);

-- korsyms: the kind; korflfs 1 done; korsdskeyi set: a status data set; kortyps 180: no page mark.
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (9300500, 0, 9300060, 160, 0, 'All variants typo', 1, 0, 0, 1, 1, 0, '', NULL);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (9300501, 0, 9300060, 160, 9300100, 'Base price', 2, 0, 0, 1, 3, 0, '', NULL);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (9300502, 0, 9300060, 160, 9300100, 'Base price again', 3, 0, 0, 1, 3, 0, '', NULL);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (9300503, 0, 9300060, 160, 9300101, 'North image', 4, 0, 0, 1, 8, 0, '', NULL);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (9300504, 0, 9300060, 160, 9300101, 'North done', 5, 0, 0, 1, 6, 1, '', NULL);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (9300505, 9300999, 9300060, 160, 0, 'Status data set', 6, 0, 0, 1, 7, 0, '', NULL);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (9300506, 0, 9300060, 180, 0, 'Component mark', 7, 0, 0, 1, 2, 0, '', NULL);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (9300507, 0, 9300060, 160, 0, 'Unknown kind', 8, 0, 0, 1, 9, 0, '', NULL);
