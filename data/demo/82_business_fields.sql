-- User fields of documents and prices: a shop catalogue type whose documents carry an amount,
-- a date, an unused and a text field (its working plan 8200099), a catalogue of that type with
-- one variant and one document, a bulb article type whose prices define a pack and a deposit
-- field, and an element of the shop catalogue with three bulb articles and their prices.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (8200010, 0, 0, 0, 8200099, 'Shop catalogue', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katsaikeyi, katcltkeyi, katflgi) VALUES (8200020, 8200010, 'Shop autumn', '', 0, 0, 0, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (8200030, 8200020, 0, 0, 'Shop autumn base');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8200010, 0, 'dokvf1c', 0, 'Budget', 6, 0, 20, 2, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8200010, 0, 'dokvf2c', 0, 'Issue date', 4, 0, 20, 3, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8200010, 0, 'dokvf4c', 0, 'Front note', 1, 0, 80, 2, '', '', '');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, dokstrkeyi, dokkopi, doksnei, doksnli, dokpods, dokvf1c, dokvf2c, dokvf3c, dokvf4c, dokinfc) VALUES (8200040, 8200030, 8200020, 0, 0, 0, 0, 1, 8, 0, '1250', '2026-03-01', 'unused text', 'Front page', '');
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (8200001, 8200010, 0, 'Bulbs', 0, '', 1);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8200001, 1, 'prsvf1c', 0, 'Pack', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (8200001, 1, 'prsvf2c', 0, 'Deposit', 6, 0, 20, 0, '', '', '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (8200050, 8200030, 8200020, 'Bulb box', 2, 2, 1, 0, 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artbezc, artbnrc, artvnrs, artdels) VALUES (8200060, 8200030, 8200010, 8200001, 'Crocus', 'C-1', 1, 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artbezc, artbnrc, artvnrs, artdels) VALUES (8200061, 8200030, 8200010, 8200001, 'Narcissus', 'N-2', 1, 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artbezc, artbnrc, artvnrs, artdels) VALUES (8200062, 8200030, 8200010, 8200001, 'Old tulip', 'T-3', 1, 1);
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsprsc, prsvf1c, prsvf2c) VALUES (8200060, 8200030, 1, '199', '10 bulbs', '050');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsprsc, prsvf1c, prsvf2c) VALUES (8200060, 8200030, 4, '899', '50 bulbs', '050');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsprsc, prsvf1c, prsvf2c) VALUES (8200061, 8200030, 2, '249', '25 bulbs', '100');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsprsc, prsvf1c, prsvf2c) VALUES (8200061, 8200030, 3, '299', '10 bulbs', '');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsprsc, prsvf1c, prsvf2c) VALUES (8200062, 8200030, 5, '99', '5 bulbs', '');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc) VALUES (8200050, 8200030, 8200060, 0, 1, '', '');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc) VALUES (8200050, 8200030, 8200061, 0, 2, '', '');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc) VALUES (8200050, 8200030, 8200062, 0, 3, '', '');
