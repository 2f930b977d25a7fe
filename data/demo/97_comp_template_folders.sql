-- The component-template folders and templates of a folder workshop (keys 10200000 on): four
-- nested folders and a second top folder, templates at the top level, in folders and in two
-- variant types with their images, template assignments, and a second document template whose
-- templates share names with the first one's, for finding a component's template by name.
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbkopi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbpwii, vgbphei, vgbflgi, vgbnlbc) VALUES (10200010, 0, 0, 0, 'Folder workshop', 1, NULL, 0, 0, 0, 0, '');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbkopi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbpwii, vgbphei, vgbflgi, vgbnlbc) VALUES (10200011, 0, 0, 0, 'Second workshop', 1, NULL, 0, 0, 0, 0, '');
-- Shelves > Boards > Planks > Splinters, and Drawers beside them.
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (10200101, 10200010, 0, 'Shelves');
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (10200102, 10200010, 10200101, 'Boards');
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (10200103, 10200010, 10200102, 'Planks');
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (10200104, 10200010, 10200103, 'Splinters');
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (10200105, 10200010, 0, 'Drawers');
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (10200111, 10200011, 0, 'Second shelves');
-- Deep box in Planks (generic), Twin box in Shelves in two variant types, Top box at the top
-- level, Drawer box in Drawers (generic).
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (10200201, 0, 10200010, 0, 10200103, 'Deep box', 1, 0, 0, 0, '', 1, 0, 0, 0, 0, 0, 0, '', '');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (10200202, 10200005, 10200010, 0, 10200101, 'Twin box', 1, 0, 0, 0, '', 1, 0, 0, 0, 0, 0, 0, '', '');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (10200202, 10200006, 10200010, 0, 10200101, 'Twin box', 1, 0, 0, 0, '', 1, 0, 0, 0, 0, 0, 0, '', '');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (10200203, 0, 10200010, 0, 0, 'Top box', 4, 0, 0, 0, '', 1, 0, 0, 0, 0, 0, 0, '', '');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (10200204, 0, 10200010, 0, 10200105, 'Drawer box', 1, 0, 0, 0, '', 1, 0, 0, 0, 0, 0, 0, '', '');
-- The second workshop names two templates like the twin box and one otherwise.
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (10200301, 0, 10200011, 0, 0, 'Twin box', 1, 0, 0, 0, '', 1, 0, 0, 0, 0, 0, 0, '', '');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (10200302, 0, 10200011, 0, 10200111, 'Twin box', 1, 0, 0, 0, '', 1, 0, 0, 0, 0, 0, 0, '', '');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (10200303, 0, 10200011, 0, 0, 'Deep box copy', 1, 0, 0, 0, '', 1, 0, 0, 0, 0, 0, 0, '', '');
-- Images of the twin box in both variant types and of the deep box.
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (10200202, 1, 10200005, 10200501);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (10200202, 1, 10200006, 10200502);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (10200201, 1, 0, 10200503);
-- The top box is a group assigned to the twin box's second variant, to the deep box in a variant
-- type the deep box has no row for (its generic row answers) and to a template that is gone.
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (10200203, 320, 10200006, 10200202, 'group', '', 0, 0);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (10200203, 320, 10200005, 10200201, 'group', '', 1, 0);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) VALUES (10200203, 320, 0, 10200299, 'group', '', 2, 0);
-- A component placed from the twin box, for the same-named template of the second workshop.
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komkypkeyi) VALUES (10200401, 0, 0, 0, 'Twin box component', 1, 0, 10200202);
