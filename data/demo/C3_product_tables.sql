-- Product tables (keys 16500000 on): a tableware catalogue type with a variant type, a template
-- with placeholder templates (prefix, suffix, and a separator for variant type 0 only), element
-- and article types (cutlery under a parent type) with two attribute types; a dinner set of
-- three articles with two prices each (the spoon has no article type) and a tea set made of
-- three sub-elements of one article each, with a few user fields; two table matrices follow in a
-- file of their own.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (16500001, 0, 0, 0, 0, 'Tableware', '');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (16500031, 16500001, 0, 0, 'Tableware region');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (16500050, 16500001, 0, 'Tableware template', 1, '', 0);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katpavkeyi, katflgi) VALUES (16500010, 16500001, 'Tableware', 'Product tables', 0, 16500051, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (16500011, 16500010, 16500031, 0, 'Tableware base', 0);
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi, pavmiri, pavnpgi) VALUES (16500051, 16500010, 'Tableware pagination', 0, 0, 0);
-- Element name (0C) has a template of the variant type; article name (1C) and retail price
-- (2A) only those of variant type 0, the article name's with a separator.
INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (16500050, 16500031, '0C', '', '#', '', '');
INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (16500050, 0, '1C', '', '<', '>', ' / ');
INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (16500050, 0, '2A', '', 'EUR ', ' net', '');
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (16500021, 16500001, 'Place setting');
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (16500041, 16500001, 0, 'Tableware articles', 0, '', 1);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (16500042, 16500001, 16500041, 'Cutlery', 0, '', 2);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (16500061, 16500001, 0, 0, 0, 0, 'Size', 1, 0, 40, 0, 0, 0);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (16500062, 16500001, 0, 0, 0, 0, 'Share', 1, 0, 40, 0, 0, 0);
INSERT INTO faz (fazatykeyi, fazftykeyi, fazmnikeyi, fazmans, faznums, fazfg1s, fazfg2s, fazfg3s, fazfg4s, fazfg5s, fazflgi) VALUES (16500041, 16500061, 0, 0, 1, 0, 0, 0, 0, 0, 0);
INSERT INTO faz (fazatykeyi, fazftykeyi, fazmnikeyi, fazmans, faznums, fazfg1s, fazfg2s, fazfg3s, fazfg4s, fazfg5s, fazflgi) VALUES (16500042, 16500062, 0, 0, 2, 0, 0, 0, 0, 0, 0);
-- A pattern field of the element type, a steel field of cutlery and a packing price field that
-- cutlery takes from its parent type.
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (16500021, 2, 'provf1c', 0, 'Pattern', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (16500042, 1, 'artvf1c', 0, 'Steel', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (16500041, 1, 'prsvf1c', 0, 'Packing', 1, 0, 40, 0, '', '', '');
-- The dinner set: position 28 of letter type, flash price the fork's second price.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, propnrs, proptys, pronums, protyps, proartkeyi, proprsnums, provf1c) VALUES (16500101, 16500011, 16500010, 16500021, 'Dinner set', 1, 1, 1, 28, 1, 1, 0, 16500202, 2, 'Willow');
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artbezc, artanrc, artbnrc, artvnrs, artvf1c) VALUES (16500201, 16500011, 16500001, 16500042, 'Knife', 'K-1', '1001', 1, 'Inox');
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artbezc, artanrc, artbnrc, artvnrs) VALUES (16500202, 16500011, 16500001, 16500042, 'Fork', 'F-1', '1002', 1);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artbezc, artanrc, artbnrc, artvnrs) VALUES (16500203, 16500011, 16500001, 0, 'Spoon', 'S-1', '1003', 1);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (16500101, 16500011, 16500201, 0, 1, 'DS-', '/a', '');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (16500101, 16500011, 16500202, 0, 2, '', '', '');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (16500101, 16500011, 16500203, 0, 3, '', '', '');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c) VALUES (16500201, 16500011, 1, 0, '1299', 'gift box');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc) VALUES (16500201, 16500011, 2, 0, '1499');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc) VALUES (16500202, 16500011, 1, 0, '5');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c) VALUES (16500202, 16500011, 2, 0, '1299', 'bag');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc) VALUES (16500203, 16500011, 1, 0, '899');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc) VALUES (16500203, 16500011, 2, 0, '899');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums) VALUES (16500201, 16500011, 16500061, 'Size 9', 1);
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums) VALUES (16500202, 16500011, 16500061, 'Size 10', 1);
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums) VALUES (16500201, 16500011, 16500062, '1/2', 2);
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums) VALUES (16500202, 16500011, 16500062, '3/4', 2);
-- The tea set (kind 1) and its cup, saucer and pot, of one article and one price each.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, propnrs, proptys, pronums, protyps) VALUES (16500102, 16500011, 16500010, 16500021, 'Tea set', 1, 2, 2, 3, 0, 2, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, propnrs, proptys, pronums, protyps) VALUES (16500111, 16500011, 16500010, 16500021, 'Cup', 1, 2, 2, 1, 0, 1, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, propnrs, proptys, pronums, protyps) VALUES (16500112, 16500011, 16500010, 16500021, 'Saucer', 1, 2, 2, 2, 0, 2, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, propnrs, proptys, pronums, protyps) VALUES (16500113, 16500011, 16500010, 16500021, 'Pot', 1, 2, 2, 0, 0, 3, 0);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (16500102, 16500111, 16500011, 1);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (16500102, 16500112, 16500011, 2);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (16500102, 16500113, 16500011, 3);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artbezc, artanrc, artbnrc, artvnrs) VALUES (16500211, 16500011, 16500001, 16500041, 'Cup', 'C-1', '2001', 1);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artbezc, artanrc, artbnrc, artvnrs) VALUES (16500212, 16500011, 16500001, 16500041, 'Saucer', 'C-2', '2002', 1);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artbezc, artanrc, artbnrc, artvnrs) VALUES (16500213, 16500011, 16500001, 16500041, 'Pot', 'C-3', '2003', 1);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (16500111, 16500011, 16500211, 0, 1, '', '', '');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (16500112, 16500011, 16500212, 0, 1, '', '', '');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (16500113, 16500011, 16500213, 0, 1, '', '', '');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc) VALUES (16500211, 16500011, 1, 0, '450');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc) VALUES (16500212, 16500011, 1, 0, '250');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc) VALUES (16500213, 16500011, 1, 0, '1950');
