-- The tableware template's component templates (keys 23400000 on): a group with one box template
-- for every variant type, which the template palette shows for the tableware price list and
-- which can be dragged onto its page: "Price tag box" is a text with its box (type 1, kyplf1i 1;
-- a copy text, kyplf1i 0, would go only into a text frame) for print (channel 0: kyppfls, kypifls,
-- kypbfls all 0; a component not for print is made but not placed) of 100 x 50 pt (16.16 fixed
-- point), and its stored layout (blob type 1, variant type 0) is layouts/23400010_1_0.xml, a
-- text frame of that size. layouts/23400091_1_0.xml is the same frame whose text holds an article
-- and an asset placeholder: the layout of a template that tests add to their own copies.
-- layouts/23400097_1_0.xml is that frame with a raw-text placeholder (kind "#") inside its text,
-- for a template of raw texts that tests add to their own copies.
INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (23400001, 16500050, 0, 'Tableware boxes');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES (23400010, 0, 16500050, 0, 23400001, 'Price tag box', 1, 1, 0, 0, '', 1, 0, 6553600, 3276800, 0, 0, 0, '', '');
