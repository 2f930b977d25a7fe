-- An order catalogue with two variants whose elements are numbered on their document's pages and
-- whose articles are ordered and paired by article columns.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (13500001, 0, 0, 0, 0, 'Order test', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13500001, 13500001, 'Order catalogue', '', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13500011, 13500001, 0, 0, 'Order base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13500012, 13500001, 0, 13500011, 'Order south');
-- Elements whose articles are ordered (101 in both variants) and paired (101 with 102).
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (13500101, 13500011, 13500001, 'Lamps', 7, 7, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (13500101, 13500012, 13500001, 'Lamps south', 7, 7, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (13500102, 13500011, 13500001, 'Bulbs', 8, 8, 2, 0, 0, 0, 0, 0, 1);
-- Articles: order numbers (artanrc) and supplier numbers (artbnrc) to pair by.
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artanrc, artbnrc, artdels) VALUES (13500201, 13500011, 13500001, 0, 1, 'Desk lamp', 'L-1', 'S-9', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artanrc, artbnrc, artdels) VALUES (13500202, 13500011, 13500001, 0, 1, 'Floor lamp', 'L-2', 'S-2', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artanrc, artbnrc, artdels) VALUES (13500203, 13500011, 13500001, 0, 1, 'Wall lamp', 'L-3', NULL, 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artanrc, artbnrc, artdels) VALUES (13500204, 13500011, 13500001, 0, 1, 'Bulb E27', 'L-1', 'S-4', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artanrc, artbnrc, artdels) VALUES (13500205, 13500011, 13500001, 0, 1, 'Bulb E14', 'L-2', 'S-9', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artanrc, artbnrc, artdels) VALUES (13500206, 13500011, 13500001, 0, 1, 'Bulb G9', 'L-2', NULL, 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artanrc, artbnrc, artdels) VALUES (13500201, 13500012, 13500001, 0, 1, 'Desk lamp', 'L-1', 'S-9', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artanrc, artbnrc, artdels) VALUES (13500202, 13500012, 13500001, 0, 1, 'Floor lamp', 'L-2', 'S-2', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artanrc, artbnrc, artdels) VALUES (13500203, 13500012, 13500001, 0, 1, 'Wall lamp', 'L-3', NULL, 0);
-- Lamps: numbered 1, 2 in the base variant; in the south variant with a third article and a
-- numbering that is not valid (a number twice).
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (13500101, 13500011, 13500201, 0, 1);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (13500101, 13500011, 13500202, 0, 2);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (13500101, 13500012, 13500201, 0, 5);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (13500101, 13500012, 13500202, 0, 5);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (13500101, 13500012, 13500203, 0, 7);
-- Bulbs: 204 pairs with 201 by order number, 205 and 206 both with 202; 203 lies on both.
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (13500102, 13500011, 13500204, 0, 1);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (13500102, 13500011, 13500205, 0, 2);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (13500102, 13500011, 13500206, 0, 3);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (13500102, 13500011, 13500203, 0, 4);
-- A document on pages 1 and 2 of the order catalogue in both variants, with a variant file per
-- variant, and the elements on its pages: its own master M (kind 2), A, B and C numbered, D
-- numbered by letters.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi)
    VALUES (13500300, 13500011, 13500001, 'Order pages', 1, 2, 1, 'Order pages', 0, 13500310);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi)
    VALUES (13500300, 13500012, 13500001, 'Order pages', 1, 2, 1, 'Order pages', 0, 13500310);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (13500310, 13500300, 13500011, 'Order pages base', 0);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (13500321, 13500310, 13500011, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (13500322, 13500310, 13500012, '', '', 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, propnrs, protyps, prodels, proflgi, proetykeyi, proptys, promaskeyi, provnrs) VALUES (13500111, 13500011, 13500001, 'A', 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, propnrs, protyps, prodels, proflgi, proetykeyi, proptys, promaskeyi, provnrs) VALUES (13500112, 13500011, 13500001, 'B', 1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, propnrs, protyps, prodels, proflgi, proetykeyi, proptys, promaskeyi, provnrs) VALUES (13500113, 13500011, 13500001, 'C', 2, 2, 3, 3, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, propnrs, protyps, prodels, proflgi, proetykeyi, proptys, promaskeyi, provnrs) VALUES (13500114, 13500011, 13500001, 'M', 1, 2, 0, 0, 2, 0, 0, 0, 0, 13500300, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, propnrs, protyps, prodels, proflgi, proetykeyi, proptys, promaskeyi, provnrs) VALUES (13500115, 13500011, 13500001, 'D', 2, 2, 4, 1, 0, 0, 0, 0, 1, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, propnrs, protyps, prodels, proflgi, proetykeyi, proptys, promaskeyi, provnrs) VALUES (13500111, 13500012, 13500001, 'A', 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, propnrs, protyps, prodels, proflgi, proetykeyi, proptys, promaskeyi, provnrs) VALUES (13500112, 13500012, 13500001, 'B', 1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, propnrs, protyps, prodels, proflgi, proetykeyi, proptys, promaskeyi, provnrs) VALUES (13500113, 13500012, 13500001, 'C', 2, 2, 3, 3, 0, 0, 0, 0, 0, 0, 1);
