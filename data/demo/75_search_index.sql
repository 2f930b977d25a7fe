-- The search index (words and their occurrences) and what the full-text search maps its hits
-- to: a project with two variants of one variant type in language 7500120, elements, an
-- article of an element and components, one of them valid for every variant (variant 0).
CREATE TABLE isw (iswkeyi NUMBER(10) NOT NULL, iswworc VARCHAR2(80), iswlankeyi NUMBER(10));
CREATE TABLE ioz (ioziswkeyi NUMBER(10) NOT NULL, ioztyps NUMBER(5), iozobjkeyi NUMBER(10), iozvarkeyi NUMBER(10));
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc) VALUES (7500100, 7500101, 0, 'Garden catalogue');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtlankeyi, kvtbezc) VALUES (7500110, 7500101, 7500120, 'Garden print');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi) VALUES (7500130, 7500100, 7500110);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi) VALUES (7500131, 7500100, 7500110);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, provnrs, prosnei, prosnli, proptys, protyps, probezc) VALUES (7500200, 7500130, 7500100, 0, 1, 0, 0, 0, 1, 'Garden chair');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, provnrs, prosnei, prosnli, proptys, protyps, probezc) VALUES (7500200, 7500131, 7500100, 0, 1, 0, 0, 0, 1, 'Garden chair');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, provnrs, prosnei, prosnli, proptys, protyps, probezc) VALUES (7500201, 7500130, 7500100, 0, 1, 0, 0, 0, 1, 'Red sofa');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, provnrs, prosnei, prosnli, proptys, protyps, probezc) VALUES (7500202, 7500130, 7500100, 0, 1, 0, 0, 0, 1, 'O''Neil lamp');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, provnrs, prosnei, prosnli, proptys, protyps, probezc) VALUES (7500203, 7500130, 7500100, 0, 1, 0, 0, 0, 1, 'Red chair');
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc) VALUES (7500300, 7500130, 7500101, 0, 1, 'Sofa cover');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi) VALUES (7500201, 7500130, 7500300);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs) VALUES (7500400, 7500130, 7500202, 0, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs) VALUES (7500401, 0, 7500200, 0, 1);
INSERT INTO isw (iswkeyi, iswworc, iswlankeyi) VALUES (7500500, 'chair', 7500120);
INSERT INTO isw (iswkeyi, iswworc, iswlankeyi) VALUES (7500501, 'red', 7500120);
INSERT INTO isw (iswkeyi, iswworc, iswlankeyi) VALUES (7500502, 'o''neil', 7500120);
INSERT INTO isw (iswkeyi, iswworc, iswlankeyi) VALUES (7500503, 'cover', 7500120);
INSERT INTO isw (iswkeyi, iswworc, iswlankeyi) VALUES (7500504, 'oak', 7500120);
INSERT INTO isw (iswkeyi, iswworc, iswlankeyi) VALUES (7500505, 'brass', 7500120);
INSERT INTO isw (iswkeyi, iswworc, iswlankeyi) VALUES (7500506, 'chair', 7500121);
-- Elements: chair in the garden chair and the red chair, red in the red sofa and red chair.
INSERT INTO ioz (ioziswkeyi, ioztyps, iozobjkeyi, iozvarkeyi) VALUES (7500500, 170, 7500200, 7500130);
INSERT INTO ioz (ioziswkeyi, ioztyps, iozobjkeyi, iozvarkeyi) VALUES (7500500, 170, 7500203, 7500130);
INSERT INTO ioz (ioziswkeyi, ioztyps, iozobjkeyi, iozvarkeyi) VALUES (7500501, 170, 7500201, 7500130);
INSERT INTO ioz (ioziswkeyi, ioztyps, iozobjkeyi, iozvarkeyi) VALUES (7500501, 170, 7500203, 7500130);
INSERT INTO ioz (ioziswkeyi, ioztyps, iozobjkeyi, iozvarkeyi) VALUES (7500502, 170, 7500202, 7500130);
-- The article of the red sofa; the lamp's component in its variant; the chair's component
-- in every variant; a word of another language on the lamp.
INSERT INTO ioz (ioziswkeyi, ioztyps, iozobjkeyi, iozvarkeyi) VALUES (7500503, 210, 7500300, 7500130);
INSERT INTO ioz (ioziswkeyi, ioztyps, iozobjkeyi, iozvarkeyi) VALUES (7500505, 180, 7500400, 7500130);
INSERT INTO ioz (ioziswkeyi, ioztyps, iozobjkeyi, iozvarkeyi) VALUES (7500504, 180, 7500401, 0);
INSERT INTO ioz (ioziswkeyi, ioztyps, iozobjkeyi, iozvarkeyi) VALUES (7500506, 170, 7500202, 7500130);
