-- Element creation and sub-elements: a catalogue type with two element types and one without
-- any, a catalogue of three variants for each, a planter set made of three parts in two
-- variants, an element with three pictures, and two documents on pages 1 to 4 of the first
-- variant that show the elements created there.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (13400001, 0, 0, 0, 0, 'Creation', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (13400002, 0, 0, 0, 0, 'Creation without element types', '');
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (13400051, 13400001, 'Creation box');
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (13400052, 13400001, 'Creation banner');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13400001, 13400001, 'Creation catalogue', '', 0);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13400002, 13400002, 'Creation catalogue without types', '', 0);
-- A catalogue whose type is not in the database.
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13400003, 13400099, 'Creation catalogue of a lost type', '', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13400011, 13400001, 0, 0, 'Creation base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13400012, 13400001, 0, 13400011, 'Creation north');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13400013, 13400001, 0, 13400011, 'Creation south');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13400021, 13400002, 0, 0, 'Creation bare base');
-- The planter set (kind 1) and its parts in the base and north variants.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (13400101, 13400011, 13400001, 'Planter set', 6, 6, 1, 1, 0, 0, 13400051, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (13400101, 13400012, 13400001, 'Planter set north', 6, 6, 1, 1, 0, 0, 13400051, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (13400102, 13400011, 13400001, 'Planter', 6, 6, 2, 0, 0, 0, 13400051, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (13400102, 13400012, 13400001, 'Planter north', 6, 6, 2, 0, 0, 0, 13400051, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (13400103, 13400011, 13400001, 'Saucer', 6, 6, 3, 0, 0, 0, 13400051, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (13400103, 13400012, 13400001, 'Saucer north', 6, 6, 3, 0, 0, 0, 13400051, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (13400104, 13400011, 13400001, 'Soil', 6, 6, 4, 0, 0, 0, 13400051, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (13400104, 13400012, 13400001, 'Soil north', 6, 6, 4, 0, 0, 0, 13400051, 0, 1);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (13400101, 13400102, 13400011, 1);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (13400101, 13400103, 13400011, 2);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (13400101, 13400102, 13400012, 1);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (13400101, 13400103, 13400012, 2);
-- A trellis with three pictures in order.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (13400105, 13400011, 13400001, 'Trellis', 7, 7, 1, 0, 0, 0, 13400051, 0, 1);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi) VALUES (13400901, 'Trellis front', 'trellis-front.jpg', 1, 0);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi) VALUES (13400902, 'Trellis side', 'trellis-side.jpg', 1, 0);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi) VALUES (13400903, 'Trellis detail', 'trellis-detail.jpg', 1, 0);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi) VALUES (13400904, 'Trellis in use', 'trellis-use.jpg', 1, 0);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi) VALUES (13400905, 'Trellis packed', 'trellis-packed.jpg', 1, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (13400901, 13400105, 1, 1, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (13400902, 13400105, 1, 2, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (13400903, 13400105, 1, 3, 0);
-- Two documents on pages 1 to 4 of the base variant, each with its variant file.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi)
    VALUES (13400300, 13400011, 13400001, 'Creation front', 1, 4, 1, 'Creation front', 0, 13400310);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi)
    VALUES (13400301, 13400011, 13400001, 'Creation proof', 1, 4, 1, 'Creation proof', 0, 13400311);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (13400310, 13400300, 13400011, 'Creation front base', 0);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (13400311, 13400301, 13400011, 'Creation proof base', 0);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (13400321, 13400310, 13400011, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (13400322, 13400311, 13400011, '', '', 1);
-- A reference catalogue type: its reference catalogue holds the rows of the reference group
-- (provf4c, and provf3c for role 1) that a changed element of a working catalogue reaches.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (13400004, 0, 13400005, 13400041, 0, 'Creation references', '');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtbezc) VALUES (13400041, 13400004, 'Creation region');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13400005, 13400004, 'Creation reference catalogue', '', 0);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13400006, 13400004, 'Creation working catalogue', '', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13400065, 13400005, 13400041, 0, 'Creation reference region');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13400066, 13400006, 13400041, 0, 'Creation working region');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, prorefs, provf4c, provf3c) VALUES (13400120, 13400066, 13400006, 'Fence', 3, 3, 1, 2, 0, 0, 0, 0, 1, 1, 'FENCE', 'A');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, prorefs, provf4c, provf3c) VALUES (13400121, 13400065, 13400005, 'Fence reference', 3, 3, 1, 2, 0, 0, 0, 0, 1, 0, 'FENCE', 'A');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs, prorefs, provf4c, provf3c) VALUES (13400122, 13400065, 13400005, 'Fence of another role', 3, 3, 2, 2, 0, 0, 0, 0, 1, 0, 'FENCE', 'B');
-- Two property types of the creation type: one value for all variants of an element (scope 2)
-- and one per variant; a bench cached in all three variants of the creation catalogue carries them.
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (13400061, 13400001, 0, 0, 0, 'Creation finish', 2, 1, 0, 40, 2, '', 0, '', 1);
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (13400062, 13400001, 0, 0, 0, 'Creation note', 2, 1, 0, 40, 0, '', 0, '', 2);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (13400106, 13400011, 13400001, 'Bench', 9, 9, 1, 0, 0, 0, 13400051, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (13400106, 13400012, 13400001, 'Bench north', 9, 9, 1, 0, 0, 0, 13400051, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (13400106, 13400013, 13400001, 'Bench south', 9, 9, 1, 0, 0, 0, 13400051, 0, 1);
