-- Elements of the garden catalogue of the other kinds, and the page-generation header of its
-- section template: the group element "Garden set" (protyps 1) with two live sub-elements and a
-- deleted one, and the page element "Garden page" (protyps 2); the component template "Header
-- for page generation" (type 1) of the template "Garden section". They lie on pages 30 and 31,
-- outside the pages of the catalogue's documents.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, prodels) VALUES (15100701, 15100011, 15100010, 'Garden set', 30, 30, 1, 0, 0, 1, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, prodels) VALUES (15100702, 15100011, 15100010, 'Watering can', 30, 30, 1, 0, 0, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, prodels) VALUES (15100703, 15100011, 15100010, 'Garden hose', 30, 30, 1, 0, 0, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, prodels) VALUES (15100704, 15100011, 15100010, 'Old sprinkler', 30, 30, 1, 0, 0, 0, 1);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (15100701, 15100702, 15100011, 1);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (15100701, 15100703, 15100011, 2);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (15100701, 15100704, 15100011, 3);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, prodels) VALUES (15100705, 15100011, 15100010, 'Garden page', 31, 31, 1, 0, 0, 2, 0);
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps, kypvnrs, kypflgi) VALUES (15100710, 0, 15100020, 'Header for page generation', 1, 1, 0);
