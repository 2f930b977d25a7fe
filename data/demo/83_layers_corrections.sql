-- A catalogue of its own for the component selectors and the corrections: elements on the
-- pages of document 8300050 in a base and a north variant (a master, one element numbered
-- differently per variant, one only in north, one off the document's pages, one deleted),
-- their components with lock bits, kinds, links and stacking orders, and correction marks on
-- the document variant and on components.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (8300001, 0, 0, 0, 0, 'Layer flyer type', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (8300010, 8300001, 'Layer flyer', 'Layer project', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (8300100, 8300010, 0, 0, 'Layer base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (8300101, 8300010, 0, 8300100, 'Layer north');

INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, promaskeyi, pronums, prodels, proflgi)
    VALUES (8300001, 8300100, 8300010, 'Layer master', 1, 2, 1, 0, 0, 2, 8300050, 5, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, promaskeyi, pronums, prodels, proflgi)
    VALUES (8300002, 8300100, 8300010, 'Layer coffee', 2, 3, 1, 0, 0, 0, 0, 3, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, promaskeyi, pronums, prodels, proflgi)
    VALUES (8300002, 8300101, 8300010, 'Layer coffee north', 2, 3, 1, 0, 0, 0, 0, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, promaskeyi, pronums, prodels, proflgi)
    VALUES (8300003, 8300100, 8300010, 'Layer tea', 3, 3, 1, 0, 0, 0, 0, 3, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, promaskeyi, pronums, prodels, proflgi)
    VALUES (8300004, 8300101, 8300010, 'Layer north cocoa', 4, 4, 1, 0, 0, 0, 0, 2, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, promaskeyi, pronums, prodels, proflgi)
    VALUES (8300005, 8300100, 8300010, 'Layer back page', 9, 9, 1, 0, 0, 0, 0, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, promaskeyi, pronums, prodels, proflgi)
    VALUES (8300006, 8300100, 8300010, 'Layer withdrawn', 2, 2, 1, 0, 0, 0, 0, 4, 1, 0);

INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi)
    VALUES (8300050, 8300100, 8300010, 'Layer folder', 1, 4, 1, 'Layer folder', 0, 8300060);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi)
    VALUES (8300050, 8300101, 8300010, 'Layer folder', 1, 4, 1, 'Layer folder', 0, 8300060);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (8300060, 8300050, 8300100, 'Layer folder base', 0);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (8300070, 8300060, 8300101, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (8300071, 8300060, 8300100, '', '', 1);

-- komspes: value 2 read automatically, value 4 automatic, value 16 a bit no filter reads.
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komnums, komordi, komplas, komspes, komlf1i, komlf2i, komrakkeyi)
    VALUES (8300400, 0, 8300001, 8300050, 'Layer master frame', 1, 0, 1, 30, 1, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komnums, komordi, komplas, komspes, komlf1i, komlf2i, komrakkeyi)
    VALUES (8300401, 8300100, 8300002, 8300050, 'Layer coffee text', 1, 0, 2, 10, 1, 2, 0, 0, 8300300);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komnums, komordi, komplas, komspes, komlf1i, komlf2i, komrakkeyi)
    VALUES (8300402, 8300101, 8300002, 8300050, 'Layer coffee text north', 1, 0, 1, 20, 1, 4, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komnums, komordi, komplas, komspes, komlf1i, komlf2i, komrakkeyi)
    VALUES (8300403, 0, 8300003, 0, 'Layer tea picture', 1, 3, 1, 5, 0, 6, 0, 0, 8300300);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komnums, komordi, komplas, komspes, komlf1i, komlf2i, komrakkeyi)
    VALUES (8300404, 8300101, 8300004, 8300050, 'Layer cocoa slot', 1, 1, 1, 40, 1, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komnums, komordi, komplas, komspes, komlf1i, komlf2i, komrakkeyi)
    VALUES (8300405, 8300101, 8300004, 8300050, 'Layer cocoa linked slot', 1, 1, 2, 45, 1, 0, 0, 8300402, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komnums, komordi, komplas, komspes, komlf1i, komlf2i, komrakkeyi)
    VALUES (8300406, 8300100, 8300002, 8300051, 'Layer coffee elsewhere', 1, 0, 3, 15, 1, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komnums, komordi, komplas, komspes, komlf1i, komlf2i, komrakkeyi)
    VALUES (8300407, 8300100, 8300005, 8300050, 'Layer back page text', 1, 0, 1, 50, 1, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komnums, komordi, komplas, komspes, komlf1i, komlf2i, komrakkeyi)
    VALUES (8300408, 8300100, 8300002, 8300050, 'Layer coffee price', 1, 1, 2, 25, 2, 16, 8300401, 0, 0);

-- Marks on the document variant (160) and on components (180); 8300503 is done, 8300504
-- belongs to a status data set.
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (8300500, 0, 8300060, 160, 0, 'Layer typo', 1, 0, 0, 2, 1, 0, '', NULL);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (8300501, 0, 8300060, 160, 8300101, 'Layer north price', 2, 0, 0, 1, 1, 0, '', NULL);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (8300502, 0, 8300060, 160, 8300100, 'Layer base highlight', 2, 0, 0, 3, 4, 0, '', NULL);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (8300503, 0, 8300060, 160, 0, 'Layer done', 3, 0, 0, 4, 1, 1, 'REVIEWER', '2026-03-02 10:00:00');
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (8300504, 8300999, 8300060, 160, 0, 'Layer status set', 3, 0, 0, 5, 1, 0, '', NULL);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (8300505, 0, 8300060, 160, 0, 'Layer strike', 4, 0, 0, 2, 5, 0, '', NULL);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (8300510, 0, 8300401, 180, 0, 'Layer coffee text mark', 2, 0, 0, 1, 2, 0, '', NULL);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (8300511, 0, 8300402, 180, 8300101, 'Layer north text mark', 2, 0, 0, 2, 2, 0, '', NULL);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas, korsyms, korflfs, korbnec, kordfsd)
    VALUES (8300512, 0, 8300407, 180, 0, 'Layer back page mark', 9, 0, 0, 1, 2, 0, '', NULL);
