-- Assigned images (keys 19600000 on): a tea set (kind 1) with two sub-elements, an article of
-- each sub-element, a tag shared by an article and an image, and image
-- assignments, some numbered; one image is hidden, one is of a second asset type, and one is
-- assigned to the set and to its article.
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katpavkeyi) VALUES (19600000, 0, 'Tea catalogue', 'Assigned images', 1, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (19600001, 19600000, 0, 0, 'Tea main');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, prodels) VALUES (19600100, 19600001, 19600000, 'Tea set', 1, 1, 1, 0, 0, 1, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, prodels) VALUES (19600101, 19600001, 19600000, 'Teapot', 1, 1, 1, 0, 0, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, prodels) VALUES (19600102, 19600001, 19600000, 'Cups', 1, 1, 1, 0, 0, 0, 0);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (19600100, 19600101, 19600001, 1);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (19600100, 19600102, 19600001, 2);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artinfc, artvf1c, artdels) VALUES (19600200, 19600001, 0, 0, 1, 'Teapot white', '', '', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artinfc, artvf1c, artdels) VALUES (19600201, 19600001, 0, 0, 1, 'Cup set', '', '', 0);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (19600101, 19600001, 19600200, 0, 1);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (19600102, 19600001, 19600201, 0, 1);
INSERT INTO gta (gtakeyi, gtatagc, gtavalc) VALUES (19600300, 'Collection', 'Tea');
INSERT INTO goz (gozgtakeyi, gozobjkeyi, goztyps, gozvarkeyi) VALUES (19600300, 19600200, 210, 19600001);
INSERT INTO goz (gozgtakeyi, gozobjkeyi, goztyps, gozvarkeyi) VALUES (19600300, 19600405, 140, 0);
INSERT INTO bty (btykeyi, btybtykeyi, btybezc, btyfprs, btyarcs, btyprts) VALUES (19600500, 0, 'Tea photo', 0, 1, 0);
INSERT INTO bty (btykeyi, btybtykeyi, btybezc, btyfprs, btyarcs, btyprts) VALUES (19600501, 0, 'Tea drawing', 0, 1, 0);
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids, bldftyc) VALUES (19600401, 19600500, 'Tea set photo', 1, 0, 'jpg');
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids, bldftyc) VALUES (19600402, 19600500, 'Teapot photo', 1, 0, 'jpg');
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids, bldftyc) VALUES (19600403, 19600500, 'Teapot white photo', 1, 0, 'jpg');
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids, bldftyc) VALUES (19600404, 19600500, 'Cup set photo', 1, 0, 'jpg');
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids, bldftyc) VALUES (19600405, 19600500, 'Tea tag photo', 1, 0, 'jpg');
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids, bldftyc) VALUES (19600406, 19600500, 'Hidden tea photo', 1, 1, 'jpg');
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids, bldftyc) VALUES (19600407, 19600501, 'Tea drawing', 1, 0, 'png');
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (19600401, 19600100, 1, 1, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (19600406, 19600100, 1, 2, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (19600407, 19600100, 1, 3, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (19600403, 19600100, 1, 4, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (19600402, 19600101, 1, 0, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (19600403, 19600200, 2, 2, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (19600404, 19600201, 2, 0, 0);
