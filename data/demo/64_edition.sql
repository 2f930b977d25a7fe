-- Rows of the two tables of the Dunka edition: two VLs and the price-number names of the
-- project type.
INSERT INTO mvl (mvlvlid, mvlktykeyi, mvlabpkeyi, mvlmcokeyi, mvlbezc) VALUES (7, 1, 0, 0, 'VL spring');
INSERT INTO mvl (mvlvlid, mvlktykeyi, mvlabpkeyi, mvlmcokeyi, mvlbezc) VALUES (8, 1, 0, 0, 'VL summer');
INSERT INTO pnz (pnzktykeyi, pnzprsnums, pnzbezc) VALUES (1, 1, 'Regular price');
INSERT INTO pnz (pnzktykeyi, pnzprsnums, pnzbezc) VALUES (1, 2, 'Offer price');
