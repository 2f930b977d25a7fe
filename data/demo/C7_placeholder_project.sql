-- A placeholder project (keys 18900000 on) on the catalogue type "Market hall" and its template
-- "Price flyer" of 77_articles_templates.sql: the project "Market hall flyer" with its base
-- variant, the four-page document "Weekly flyer", two elements with their articles and prices,
-- and the field definitions whose scripts read the element name and sum an article's prices.
INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katpavkeyi, katflgi) VALUES (18900100, 7700001, 0, 'Market hall flyer', 0, 18900300, 0);
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi, pavmiri, pavnpgi) VALUES (18900300, 18900100, 'Flyer pagination', 0, 0, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (18900200, 18900100, 0, 0, 'Flyer base', 18900300);
-- The document on pages 1 to 4 of the template, one variant with its file and page range.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (18900400, 18900200, 18900100, 'Weekly flyer', 1, 4, 1, '', 7700001, 18900500);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (18900500, 18900400, 18900200, 'Weekly flyer layout', 7700001);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (18900600, 18900500, 18900200, NULL, '', 1);
INSERT INTO dvs (dvskeyi, dvsdvakeyi, dvskavkeyi, dvsspns, dvsvnrs) VALUES (18900700, 18900500, 18900200, 1, 1);
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (18900400, 18900200, 18900300, 1, '', '');
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpgflgi) VALUES (18900400, 18900200, 1, 0);
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpgflgi) VALUES (18900400, 18900200, 2, 0);
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpgflgi) VALUES (18900400, 18900200, 3, 0);
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpgflgi) VALUES (18900400, 18900200, 4, 0);
-- The element type: the name through a script over the database variable of the element name,
-- and one plain user field. The update flags (0x10 first, 0x20 second) decide what a restricted
-- update may change: the name both, the opening hours only the first.
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (18900030, 7700001, 'Market stand');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (18900030, 2, 'probezc', 0, 'Stand name', 1, 48, 200, 0, '', '$(result) = "Stand: " & $(ELENAME);', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (18900030, 2, 'provf1c', 0, 'Opening hours', 1, 16, 40, 0, '', '', '');
-- The article type: a price total through the sum over the article's prices, the price user
-- field "Deposit" of type 6 (second update flag only) and the attribute "Colour" for the
-- attribute list.
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (18900020, 7700001, 0, 'Stand goods', 0, '', 3);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (18900020, 1, 'artvf1c', 0, 'Price total', 6, 48, 20, 0, '', '$(result) = sum("PRSPRS");', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (18900020, 1, 'prsvf1c', 0, 'Deposit', 6, 32, 20, 0, '', '', '');
INSERT INTO faz (fazatykeyi, fazftykeyi, fazmnikeyi, fazmans, faznums, fazfg1s, fazfg2s, fazfg3s, fazfg4s, fazfg5s, fazflgi) VALUES (18900020, 7700030, 0, 0, 1, 0, 0, 0, 0, 0, 0);
-- "Fruit stand" holds two articles; its flash price is the first price of the second one, which
-- carries the order-number prefix. "Apple crate" holds one.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, proartkeyi, proprsnums, provf1c) VALUES (18901000, 18900200, 18900100, 'Fruit stand', 1, 1, 1, 18900030, 0, 18902002, 1, 'Mon to Sat 7-13');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, proartkeyi, proprsnums, provf1c) VALUES (18901001, 18900200, 18900100, 'Apple crate', 1, 1, 1, 18900030, 0, 18902003, 1, '');
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artunjkeyi, artatykeyi, artdepkeyi, artkopi, artbezc, artinfc, artanrc, artbnrc, artvnrs, artvf1c, artvf2c, artvf3c, artdels) VALUES (18902001, 18900200, 7700001, 0, 18900020, 7700010, 0, 'Cox apples', '', 'MH-101', '4711', 1, '', '', '', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artunjkeyi, artatykeyi, artdepkeyi, artkopi, artbezc, artinfc, artanrc, artbnrc, artvnrs, artvf1c, artvf2c, artvf3c, artdels) VALUES (18902002, 18900200, 7700001, 0, 18900020, 7700010, 0, 'Williams pears', '', 'MH-102', '4712', 1, '', '', '', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artunjkeyi, artatykeyi, artdepkeyi, artkopi, artbezc, artinfc, artanrc, artbnrc, artvnrs, artvf1c, artvf2c, artvf3c, artdels) VALUES (18902003, 18900200, 7700001, 0, 18900020, 7700010, 0, 'Boskoop', '', 'MH-201', '4801', 1, '', '', '', 0);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc, aezdlad) VALUES (18901000, 18900200, 18902001, 0, 1, NULL, NULL, NULL, NULL);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc, aezdlad) VALUES (18901000, 18900200, 18902002, 0, 2, 'No. ', NULL, NULL, NULL);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc, aezdlad) VALUES (18901001, 18900200, 18902003, 0, 1, NULL, NULL, NULL, NULL);
-- Prices as whole hundredths; the pears' sum is 749.
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (18902001, 18900200, 1, 0, '399', '', '');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (18902002, 18900200, 1, 0, '299', '25', '');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (18902002, 18900200, 2, 0, '450', '', '');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (18902003, 18900200, 1, 0, '199', '', '');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (18902002, 18900200, 7700030, 'green', 1, '', '', '', '', '');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (18902003, 18900200, 7700030, 'red', 1, '', '', '', '', '');
-- What the field module reads at start, at its defaults but for one replacement; tests change
-- them in a copy of the database.
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Placeholder', 'EmptyString', '-');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Placeholder', 'UseTemplateForEmpty', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Placeholder', 'ConcatOrderPrePostfix', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Placeholder', 'CharUppercase', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Placeholder', 'ItemSeparator', '');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Placeholder', 'DbItemSeparator', ',');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Placeholder', 'ArticleOrderStartsWith', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Placeholder', 'TrimDecimals', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'PlaceholderFormat', 'Euro', 'EUR');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'PlaceholderFormat', 'ReplacementOrder', '{Euro}');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Articles', 'IgnoreFlashPriceZero', '0');
