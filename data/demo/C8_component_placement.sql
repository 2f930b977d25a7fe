-- A component placement project (keys 19100000 on) on the catalogue type "Market hall" and its
-- template "Price flyer": the project "Component market" with two project variants of their own
-- variant types, the four-page document "Strawberry week" with one variant file per project
-- variant (the first on the document's template, so that positions are written back), and the
-- element "Strawberries" on page 2 with its components. The stored layouts are the files
-- 191010nn_2_19100200.xml of data/demo/layouts, which also give the components their komchki.
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (19100010, 7700001, 0, 0, 'Market north');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (19100011, 7700001, 0, 0, 'Market south');
INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katpavkeyi, katflgi) VALUES (19100100, 7700001, 0, 'Component market', 0, 0, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (19100200, 19100100, 19100010, 0, 'Market north');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (19100201, 19100100, 19100011, 19100200, 'Market south');
-- The document on pages 1 to 4, its variant on the template and the two variant files.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (19100400, 19100200, 19100100, 'Strawberry week', 1, 4, 1, '', 7700001, 19100500);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (19100500, 19100400, 19100200, 'Strawberry week layout', 7700001);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (19100600, 19100500, 19100200, NULL, '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (19100601, 19100500, 19100201, NULL, '', 1);
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpgflgi) VALUES (19100400, 19100200, 1, 0);
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpgflgi) VALUES (19100400, 19100200, 2, 0);
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpgflgi) VALUES (19100400, 19100200, 3, 0);
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpgflgi) VALUES (19100400, 19100200, 4, 0);
-- The element of the first project variant on page 2.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (19100800, 19100200, 19100100, 'Strawberries', 2, 2, 1, 0, 0, 0);
-- Its components, positions in 16.16 points with their page offsets, none placed yet:
-- a layout object (a group of a text frame and a picture box showing the red kettle), an asset
-- showing the blue teapot with fit action 2 and no stored layout, stored below its page, a copy
-- text box whose assignment names its box "Copy" and the copy text it holds, a global
-- component, and a text component whose rule grows its frame downwards between 10 and 50 mm.
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komlf2i, komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki) VALUES (19101001, 19100200, 19100800, 0, 'Strawberry layout', 1, 2, 0, 0, 0, 0, 1, 2621440, 3932160, 0, 13107200, 13762560, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komlf2i, komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki) VALUES (19101002, 19100200, 19100800, 0, 'Teapot picture', 1, 3, 16100002, 0, 2, 0, 2, 19660800, 58982400, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komlf2i, komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki) VALUES (19101003, 19100200, 19100800, 0, 'Copy text box', 1, 4, 0, 0, 0, 0, 3, 19660800, 3932160, 0, 13107200, 9175040, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komlf2i, komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki) VALUES (19101004, 19100200, 19100800, 0, 'Ripe copy', 1, 1, 0, 0, 0, 0, 4, 19660800, 19660800, 0, 13107200, 1966080, 0);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (19101003, 180, 19100200, 19101004, 'Copy', '', 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komlf2i, komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki) VALUES (19101005, 0, 19100800, 0, 'Market note', 1, 2, 0, 0, 0, 0, 5, 2621440, 45875200, 0, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komlf2i, komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki, komovrc) VALUES (19101006, 19100200, 19100800, 0, 'Strawberry story', 1, 1, 1, 0, 0, 0, 6, 2621440, 26214400, 0, 13107200, 1310720, 0, '2;10;50;0;0;0');
-- The component settings of the central configuration.
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Components', 'CenterImageWhenScaling', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Components', 'CreateHighResComponentThumb', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ArticleMap', 'MatchField', 'artanrc');
