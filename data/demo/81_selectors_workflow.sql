-- Two projects of their own for the selector tests: a master element of document 8100050 in
-- both variants of the first, a member of its group, and page-range elements (one deleted, one
-- flagged); one element of the second project. The document has variant files in both variants
-- and a workflow object in the north variant. Status keys are 16-bit, so they are numbered 8101
-- and up.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (8100001, 0, 0, 0, 0, 'Selector flyer type', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (8100010, 8100001, 'Selector flyer', 'Selector project', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (8100100, 8100010, 0, 0, 'Selector base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (8100101, 8100010, 0, 8100100, 'Selector north');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (8100011, 8100001, 'Selector leaflet', 'Selector project', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (8100110, 8100011, 0, 0, 'Selector leaflet base');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, promaskeyi, pronums, prodels, proflgi)
    VALUES (8100001, 8100101, 8100010, 'Selector master north', 1, 2, 1, 0, 0, 2, 8100050, 5, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, promaskeyi, pronums, prodels, proflgi)
    VALUES (8100001, 8100100, 8100010, 'Selector master base', 1, 2, 1, 0, 0, 2, 8100050, 5, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, promaskeyi, pronums, prodels, proflgi)
    VALUES (8100002, 8100100, 8100010, 'Selector pages five to eight', 5, 8, 1, 0, 0, 0, 0, 3, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, promaskeyi, pronums, prodels, proflgi)
    VALUES (8100003, 8100100, 8100010, 'Selector deleted', 5, 5, 1, 0, 0, 0, 0, 3, 1, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, promaskeyi, pronums, prodels, proflgi)
    VALUES (8100004, 8100101, 8100010, 'Selector group member', 20, 20, 1, 0, 0, 3, 8100001, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, promaskeyi, pronums, prodels, proflgi)
    VALUES (8100005, 8100100, 8100010, 'Selector flagged', 12, 12, 1, 0, 0, 0, 0, 2, 0, 4);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, promaskeyi, pronums, prodels, proflgi)
    VALUES (8100006, 8100110, 8100011, 'Selector autumn', 1, 3, 1, 0, 0, 0, 0, 9, 0, 0);

INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi)
    VALUES (8100050, 8100100, 8100010, 'Selector folder', 1, 2, 1, 'Selector folder', 0, 8100060);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi)
    VALUES (8100050, 8100101, 8100010, 'Selector folder', 1, 2, 1, 'Selector folder', 0, 8100060);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (8100060, 8100050, 8100100, 'Selector folder base', 0);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (8100070, 8100060, 8100101, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (8100071, 8100060, 8100100, '', '', 1);

-- A working plan whose statuses are stored out of number order.
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (8100201, 0, 8100001, 'Selector plan', 0, 0, 140);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (8101, 8100201, 0, 'Plan third', 30);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (8102, 8100201, 0, 'Plan first', 10);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (8103, 8100201, 0, 'Plan second', 20);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (8100080, 8100201, 8102, 0, 8100050, 150, 8100101);
