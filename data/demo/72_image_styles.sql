-- A project type with two variant types, a document template with styles (a common one, one per
-- variant type, one character style), images with an assignment each way of hiding, image fields
-- with their visibility, and a variant group with one variant type.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (7200001, 0, 0, 0, 0, 'Style demo', '');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (7200011, 7200001, 0, 0, 'North');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (7200012, 7200001, 0, 0, 'South');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (7200031, 7200001, 0, 'Style demo template', 1, NULL, 0);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (7200041, 0, 7200031, 'Body', 0);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (7200042, 7200011, 7200031, 'Head north', 0);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (7200042, 7200012, 7200031, 'Head south', 0);
INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (7200043, 0, 7200031, 'Emphasis', 1);
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('stl', 7200900);
INSERT INTO bty (btykeyi, btybezc, btyarcs, btyprts, btyfprs) VALUES (7200051, 'Style demo photo', 0, 0, 0);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldhids) VALUES (7200101, 'Shown', 'shown.jpg', 1, 7200051, 0);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldhids) VALUES (7200102, 'Hidden', 'hidden.jpg', 1, 7200051, 1);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldhids) VALUES (7200103, 'Unflagged', 'unflagged.jpg', 1, 7200051, NULL);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, bldhids) VALUES (7200104, 'Copy target', 'target.jpg', 1, 7200051, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (7200101, 7200201, 1, 1, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (7200102, 7200201, 1, 2, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (7200103, 7200201, 1, 3, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (7200101, 7200202, 2, 1, 2);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (7200104, 7200202, 2, 5, 0);
INSERT INTO bft (bftkeyi, bftbezc, bfttyps, bftlens) VALUES (7200301, 'Photographer', 0, 40);
INSERT INTO bfz (bfzbtykeyi, bfzbftkeyi, bfznums) VALUES (7200051, 7200301, 1);
INSERT INTO bfl (bflkeyi, bflbldkeyi, bflbftkeyi, bflfldc) VALUES (7200401, 7200101, 7200301, 'Studio North');
INSERT INTO bfl (bflkeyi, bflbldkeyi, bflbftkeyi, bflfldc) VALUES (7200402, 7200102, 7200301, 'Studio South');
INSERT INTO bfv (bfvbflkeyi, bfvkvtkeyi) VALUES (7200401, 7200011);
INSERT INTO adc (adckeyi, adcktykeyi, adccltkeyi, adckvtkeyi, adcbezc) VALUES (7200501, 7200001, NULL, 0, 'Coast');
INSERT INTO avz (avzkeyi, avzadckeyi, avzkvtkeyi, avznums) VALUES (7200601, 7200501, 7200011, 1);
INSERT INTO avz (avzkeyi, avzadckeyi, avzkvtkeyi, avznums) VALUES (7200602, 7200501, 7200012, 2);
