-- Copy texts of the component placement project (C8; keys 19300000 on): a second copy text of
-- the element "Strawberries" assigned to the copy-text box's frame "Copy", its stored one-story
-- layout in data/demo/layouts/19301001_2_19100200.xml, the stacking order of the element's
-- components in the first project variant, and the element's position and size on its page in
-- 16.16 points.
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komlf2i, komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki) VALUES (19301001, 19100200, 19100800, 0, 'Early copy', 1, 1, 0, 0, 0, 0, 7, 19660800, 22282240, 0, 13107200, 1966080, 0);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (19101003, 180, 19100200, 19301001, 'Copy', '', 0, 0);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (19101001, 19100200, 1);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (19101002, 19100200, 2);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (19101003, 19100200, 3);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (19101004, 19100200, 4);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (19101006, 19100200, 6);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (19301001, 19100200, 7);
UPDATE pro SET propoxi = 2621440, propoyi = 3932160, prowidi = 32768000, proheii = 45875200 WHERE prokeyi = 19100800 AND prokavkeyi = 19100200;
