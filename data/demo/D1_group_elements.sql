-- A group element and a page element of the weekly flyer's variant (keys 18901300 on): the
-- breakfast set (kind 1) with two live sub-elements and a deleted one, and the market page
-- (kind 2), all on page 1, for the component areas and the placement order of the flyer.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, prodels) VALUES (18901300, 18900200, 18900100, 'Breakfast set', 1, 1, 1, 18900030, 0, 1, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, prodels) VALUES (18901301, 18900200, 18900100, 'Coffee beans', 1, 1, 1, 18900030, 0, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, prodels) VALUES (18901302, 18900200, 18900100, 'Croissants', 1, 1, 1, 18900030, 0, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, prodels) VALUES (18901303, 18900200, 18900100, 'Old jam', 1, 1, 1, 18900030, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, prodels) VALUES (18901304, 18900200, 18900100, 'Market page', 1, 1, 1, 18900030, 0, 2, 0);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (18901300, 18901301, 18900200, 1);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (18901300, 18901302, 18900200, 2);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (18901300, 18901303, 18900200, 3);
