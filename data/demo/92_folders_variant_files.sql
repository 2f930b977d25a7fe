-- Component template folders, component-article assignments and document variant files
-- (keys 9200000 on).

-- Folders of the document template 9200900: 9200001 > (9200002 > 9200003, 9200004), a second
-- top folder 9200005; the template 9200901 holds two folders whose parent keys form a loop.
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (9200001, 9200900, 0, 'Products');
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (9200002, 9200900, 9200001, 'Shoes');
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (9200003, 9200900, 9200002, 'Boots');
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (9200004, 9200900, 9200001, 'Bags');
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (9200005, 9200900, 0, 'Offers');
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (9200010, 9200901, 9200011, 'Round');
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (9200011, 9200901, 9200010, 'About');

-- Articles of the component 9200100 in the variant 9200300, stored out of their order; one
-- article also on the component 9200101.
INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (9200100, 9200200, 9200300, 2);
INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (9200100, 9200201, 9200300, 1);
INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (9200100, 9200202, 9200300, 3);
INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (9200101, 9200200, 9200300, 1);

-- Variant files of the document variant 9200400 in three catalogue variants, one of another.
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (9200410, 9200400, 9200300, 'EDITOR', '', 2);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (9200411, 9200400, 9200301, '', 'RESEQUENCED', 4);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (9200412, 9200400, 9200302, '', 'RESEQUENCED ', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (9200413, 9200401, 9200300, '', '', 1);

-- Article references of the element 9200500 in the variant 100: one article the tests make,
-- one that does not exist.
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (9200500, 100, 9200200, 0, 1, '', '', '');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (9200500, 100, 9200299, 0, 2, '', '', '');
