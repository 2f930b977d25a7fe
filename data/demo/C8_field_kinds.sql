-- The field kinds of the placeholder project of C7_placeholder_project.sql (keys 18901010 on):
-- a page field and a document field that the catalogue type "Market hall" defines, with their
-- texts on "Weekly flyer"; a variant field of the flyer's base variant; the position numbers and
-- numbering classes of the stand and the crate, and a group "Fruit corner" whose four
-- sub-elements number in two runs (classes 0, 0, 3, 0); two designers with their roles on the
-- flyer. The position-number settings stay at their defaults.
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (7700001, 0, 'dpgvf1c', 0, 'Page motto', 1, 48, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (7700001, 0, 'dokvf1c', 0, 'Campaign', 1, 48, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (7700001, 0, 'kavvf1c', 0, 'Region', 1, 48, 40, 0, '', '', '');
UPDATE dpg SET dpgvf1c = 'Autumn fruit' WHERE dpgdokkeyi = 18900400 AND dpgkavkeyi = 18900200 AND dpgsnrs = 2;
UPDATE dok SET dokvf1c = 'Harvest week' WHERE dokkeyi = 18900400 AND dokkavkeyi = 18900200;
UPDATE kav SET kavvf1c = 'North' WHERE kavkeyi = 18900200;
UPDATE pro SET propnrs = 1, proptys = 0, pronums = 1 WHERE prokeyi = 18901000 AND prokavkeyi = 18900200;
UPDATE pro SET propnrs = 3, proptys = 1, pronums = 2 WHERE prokeyi = 18901001 AND prokavkeyi = 18900200;
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, propnrs, pronums, proartkeyi, proprsnums) VALUES (18901010, 18900200, 18900100, 'Fruit corner', 2, 2, 1, 18900030, 2, 1, 0, 3, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, propnrs, pronums, proartkeyi, proprsnums) VALUES (18901011, 18900200, 18900100, 'Plums', 2, 2, 1, 18900030, 0, 0, 1, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, propnrs, pronums, proartkeyi, proprsnums) VALUES (18901012, 18900200, 18900100, 'Quinces', 2, 2, 1, 18900030, 0, 0, 2, 2, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, propnrs, pronums, proartkeyi, proprsnums) VALUES (18901013, 18900200, 18900100, 'Grapes', 2, 2, 1, 18900030, 3, 0, 3, 3, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, propnrs, pronums, proartkeyi, proprsnums) VALUES (18901014, 18900200, 18900100, 'Figs', 2, 2, 1, 18900030, 0, 0, 4, 4, 0, 0);
-- A sub-element without a number of its own, listed first, counts for nothing.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, propnrs, pronums, proartkeyi, proprsnums) VALUES (18901015, 18900200, 18900100, 'Baskets', 2, 2, 1, 18900030, 2, 0, 9, 0, 0, 0);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (18901010, 18901013, 18900200, 1);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (18901010, 18901011, 18900200, 2);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (18901010, 18901014, 18900200, 3);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (18901010, 18901012, 18900200, 4);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (18901010, 18901015, 18900200, 5);
-- Two designers on the flyer (names without an account): one with two roles, one with one.
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (18901100, 'Flyer layout', 0, 0, 0, 0);
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (18901101, 'Flyer proof', 0, 0, 0, 0);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('FLYER_ANNA', 18901100);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('FLYER_ANNA', 18901101);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('FLYER_BEN', 18901101);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (18900400, 150, 18900200, 0, 'FLYER_ANNA', 0, 0);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (18900400, 150, 18900200, 0, 'FLYER_BEN', 0, 0);
-- Three more variants of the project: two take "Weekly flyer" as it is (the first order), the
-- third takes it through the east one (the second order).
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (18900201, 18900100, 0, 18900200, 'Flyer south', 18900300);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (18900202, 18900100, 0, 18900200, 'flyer east', 18900300);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (18900203, 18900100, 0, 18900202, 'Flyer east coast', 18900300);
INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (18900400, 18900200, 18900201, 0);
INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (18900400, 18900200, 18900202, 0);
INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (18900400, 18900202, 18900203, 1);
-- The flyer's section.
INSERT INTO str (strkeyi, strkatkeyi, strbezc, strnums, strpgcs) VALUES (18901200, 18900100, 'Fresh produce', 1, 4);
UPDATE dok SET dokstrkeyi = 18901200 WHERE dokkeyi = 18900400 AND dokkavkeyi = 18900200;
