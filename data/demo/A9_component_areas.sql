-- Component areas: a catalogue of its own with a base and a north variant and a document on pages
-- 1 to 4 in base. Kettle (page 1), Toaster (page 2) and Mixer (pages 2 to 3) have areas in base,
-- Mixer's flagged as excluded from the reference areas; Toaster also shares Kettle's area. Blender
-- (page 3) has no area but stored element areas; Old kettle (page 1) is logically deleted; Far
-- lies on page 9 with an area there. Kettle also has an area in north.
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('srf', 14109000);
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (14100001, 0, 0, 0, 0, 'Kitchen', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (14100010, 14100001, 'Kitchen catalogue', '', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (14100011, 14100010, 0, 0, 'Kitchen base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (14100012, 14100010, 0, 14100011, 'Kitchen north');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (14100100, 14100011, 14100010, 0, 0, 1, 4, 1, 'Kitchen pages');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, proaraf, proarrf, proraaf, prorarf, prodels, proapns) VALUES (14100201, 14100011, 14100010, 'Kettle', 1, 1, 1, 0, 0, 300, 0.5, 9, 9, 0, 3);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, proaraf, proarrf, proraaf, prorarf, prodels, proapns) VALUES (14100201, 14100012, 14100010, 'Kettle', 1, 1, 1, 0, 0, 100, 0.25, 0, 0, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, proaraf, proarrf, proraaf, prorarf, prodels, proapns) VALUES (14100202, 14100011, 14100010, 'Toaster', 2, 2, 1, 0, 0, 275, 0.75, 9, 9, 0, 4);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, proaraf, proarrf, proraaf, prorarf, prodels, proapns) VALUES (14100203, 14100011, 14100010, 'Mixer', 2, 3, 1, 0, 0, 600, 1.5, 9, 9, 0, 5);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, proaraf, proarrf, proraaf, prorarf, prodels, proapns) VALUES (14100204, 14100011, 14100010, 'Blender', 3, 3, 1, 0, 0, 77, 0.125, 9, 9, 0, 6);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, proaraf, proarrf, proraaf, prorarf, prodels, proapns) VALUES (14100205, 14100011, 14100010, 'Old kettle', 1, 1, 1, 0, 0, 50, 0.0625, 9, 9, 1, 7);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, proaraf, proarrf, proraaf, prorarf, prodels, proapns) VALUES (14100206, 14100011, 14100010, 'Far', 9, 9, 1, 0, 0, 33, 0.25, 9, 9, 0, 8);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (14100301, 14100011, 14100201, 14100100, 'Kettle picture', 1, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (14100302, 14100011, 14100202, 14100100, 'Toaster picture', 1, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (14100303, 14100011, 14100203, 14100100, 'Mixer text', 1, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (14100304, 14100012, 14100201, 0, 'Kettle north', 1, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (14100305, 14100011, 14100206, 0, 'Far picture', 1, 0);
INSERT INTO srf (srfkeyi, srfkomkeyi, srfkavkeyi, srfsnei, srfsnli, srfinfc, srfaref, srfflgi) VALUES (14100401, 14100301, 14100011, 1, 1, 'Kettle area', 300, 0);
INSERT INTO srf (srfkeyi, srfkomkeyi, srfkavkeyi, srfsnei, srfsnli, srfinfc, srfaref, srfflgi) VALUES (14100402, 14100302, 14100011, 2, 2, 'Toaster area', 400, 0);
INSERT INTO srf (srfkeyi, srfkomkeyi, srfkavkeyi, srfsnei, srfsnli, srfinfc, srfaref, srfflgi) VALUES (14100403, 14100303, 14100011, 2, 3, 'Mixer area', 600, 2);
INSERT INTO srf (srfkeyi, srfkomkeyi, srfkavkeyi, srfsnei, srfsnli, srfinfc, srfaref, srfflgi) VALUES (14100404, 14100304, 14100012, 1, 1, 'Kettle north area', 100, 0);
INSERT INTO srf (srfkeyi, srfkomkeyi, srfkavkeyi, srfsnei, srfsnli, srfinfc, srfaref, srfflgi) VALUES (14100405, 14100305, 14100011, 9, 9, 'Far area', 50, 0);
INSERT INTO spz (spzprokeyi, spzkavkeyi, spzsrfkeyi, spzflgi, spzwgtf) VALUES (14100201, 14100011, 14100401, 0, 1.0);
INSERT INTO spz (spzprokeyi, spzkavkeyi, spzsrfkeyi, spzflgi, spzwgtf) VALUES (14100202, 14100011, 14100401, 1, 0.25);
INSERT INTO spz (spzprokeyi, spzkavkeyi, spzsrfkeyi, spzflgi, spzwgtf) VALUES (14100202, 14100011, 14100402, 0, 0.5);
INSERT INTO spz (spzprokeyi, spzkavkeyi, spzsrfkeyi, spzflgi, spzwgtf) VALUES (14100203, 14100011, 14100403, 0, 1.0);
INSERT INTO spz (spzprokeyi, spzkavkeyi, spzsrfkeyi, spzflgi, spzwgtf) VALUES (14100201, 14100012, 14100404, 0, 1.0);
INSERT INTO spz (spzprokeyi, spzkavkeyi, spzsrfkeyi, spzflgi, spzwgtf) VALUES (14100206, 14100011, 14100405, 0, 1.0);
