-- Elements opened in documents of their own (keys 11900000 on): a studio catalogue of two
-- variants with a pagination of its own and one of its second variant, two templates, a set
-- element (kind 1) with a sub-element and components of every kind in its variant, in variant 0
-- and in the second variant, a correction on one of them; a read-only catalogue (katflgi bit 8)
-- with one element; the base set's element layout, which belongs to the poster template; and a document of the studio with its variant file, into which an element
-- off its pages is put.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (11900001, 0, 0, 0, 0, 'Studio type', '');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (11900031, 11900001, 0, 0, 'Studio region');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (11900032, 11900001, 0, 0, 'Studio export');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (11900050, 11900001, 0, 'Studio template', 1, '', 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (11900060, 11900001, 0, 'Studio poster template', 1, '', 0);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katpavkeyi, katflgi) VALUES (11900001, 11900001, 'Studio', 'Element documents', 0, 11900051, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (11900011, 11900001, 11900031, 0, 'Studio base', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (11900012, 11900001, 11900032, 11900011, 'Studio export', 11900052);
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi, pavmiri, pavnpgi) VALUES (11900051, 11900001, 'Studio pagination', 0, 0, 0);
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi, pavmiri, pavnpgi) VALUES (11900052, 11900001, 'Export pagination', 0, 0, 0);
-- The set (kind 1) on page 4 in both variants, its sub-element, and a lamp off every page.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps, prorafkeyi) VALUES (11900101, 11900011, 11900001, 0, 'Desk set', 1, 4, 4, 0, 1, 11900801);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps) VALUES (11900101, 11900012, 11900001, 0, 'Desk set export', 1, 4, 4, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps) VALUES (11900102, 11900011, 11900001, 0, 'Desk pad', 1, 4, 4, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps) VALUES (11900103, 11900011, 11900001, 0, 'Desk lamp', 1, 30, 30, 0, 0);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (11900101, 11900102, 11900011, 1);
-- Components of the set: kind 1 without and with komlf1i, kinds 2 to 6 (kind 4 valid in every
-- variant), and one of the export variant only.
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (11900201, 11900011, 11900101, 0, 'Set text', 1, 1, 0, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (11900202, 11900011, 11900101, 0, 'Set linked text', 1, 1, 7, 2);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (11900203, 11900011, 11900101, 0, 'Set frame', 1, 2, 0, 3);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (11900204, 11900011, 11900101, 0, 'Set picture', 1, 3, 0, 4);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (11900205, 0, 11900101, 0, 'Set price', 1, 4, 0, 5);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (11900206, 11900011, 11900101, 0, 'Set table', 1, 5, 0, 6);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (11900207, 11900011, 11900101, 0, 'Set logo', 1, 6, 0, 7);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (11900208, 11900012, 11900101, 0, 'Set export text', 1, 1, 0, 8);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (11900211, 11900011, 11900102, 0, 'Pad frame', 1, 2, 0, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (11900221, 11900011, 11900103, 0, 'Lamp text', 1, 1, 0, 1);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas) VALUES (11900301, 0, 11900201, 180, 11900011, 'Set text typo', 4, 0, 0, 1);
-- The element layout of the base set, a layout of the poster template.
INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, rafbfls) VALUES (11900801, 11900060, 0, 'Poster box', 1, 40, 30, 0, 0, 0);
-- The read-only catalogue.
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katpavkeyi, katflgi) VALUES (11900002, 11900001, 'Studio archive', 'Element documents', 0, 0, 8);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (11900021, 11900002, 11900031, 0, 'Archive base', 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps) VALUES (11900111, 11900021, 11900002, 0, 'Archived chair', 1, 2, 2, 0, 0);
-- A document of the studio on pages 1 to 2 of the base variant.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (11900401, 11900011, 11900001, 11900050, 11900411, 1, 2, 1, 'Studio pages');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (11900411, 11900401, 11900011, 11900050, 'Studio main');
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (11900421, 11900411, 11900011, NULL, '', 1);
