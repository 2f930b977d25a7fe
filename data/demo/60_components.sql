-- Components of the business-object tests: one valid in every variant of its element, placed
-- on page 3 with its position, size, order and layout checksum; one with a row per variant.
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki) VALUES (3002, 0, 2001, 1001, 'Rose price tag', 1, 1, 0, 1, 7, 655360, 1310720, 3, 3276800, 1638400, 77);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komordi) VALUES (3003, 100, 2001, 1001, 'Rose headline', 1, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komordi) VALUES (3003, 101, 2001, 0, 'Rose headline north', 1, 0, 0);
