-- Popup menus of the menu-information tests. Menu keys are 16-bit, so they cannot lie in the
-- 7500000 key range of these rows; 7501 to 7504 keep the range's prefix.
INSERT INTO mnu (mnukeys, mnuktykeyi, mnutyps, mnubezc) VALUES (7501, 7500001, 2, 'colours');
INSERT INTO mnu (mnukeys, mnuktykeyi, mnutyps, mnubezc) VALUES (7502, 7500001, 1, 'Sizes');
INSERT INTO mnu (mnukeys, mnuktykeyi, mnutyps, mnubezc) VALUES (7503, 7500001, 2, 'Brands');
INSERT INTO mnu (mnukeys, mnuktykeyi, mnutyps, mnubezc) VALUES (7504, 7500001, 3, 'materials');
