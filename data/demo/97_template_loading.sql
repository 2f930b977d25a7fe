-- Document templates to load and release (keys 10000000 on): a project type without clusters and
-- two variant types, one with a cluster; a flyer with definitions, a folder, its own blob and
-- component templates (a generic one with a variant row beside it, a generic one alone), a second
-- flyer, one whose edit lock the layouter holds, templates of the clustered type with and without
-- cluster, and one without project type.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (10000001, 0, 0, 10000003, 0, 'Loading type', '');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (10000002, 10000001, 0, 0, 'North load');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (10000003, 10000001, 0, 0, 'South load');

INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (10000005, 0, 0, 0, 0, 'Clustered loading type', '');
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (10000006, 10000005, 10000008, 0, 'Loading cluster');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (10000007, 10000005, 10000006, 0, 'Cluster east');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (10000008, 10000005, 10000006, 0, 'Cluster west');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (10000009, 10000005, 0, 0, 'Outside the cluster');

INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (10000010, 10000001, 0, 'Loading flyer', 3, NULL, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (10000011, 10000001, 0, 'Second loading flyer', 1, NULL, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (10000012, 10000001, 0, 'Flyer held by the layouter', 1, 'LAYOUT', 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (10000013, 10000005, 10000006, 'Cluster flyer', 1, NULL, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (10000014, 10000005, 0, 'Clusterless flyer', 1, NULL, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (10000015, 0, 0, 'Typeless flyer', 1, NULL, 0);

INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdvkgc, tvdnknc, tvdnkgc, tvddpgc, tvdtpvc, tvdtpgc, tvdgrac, tvdgrrc, tvdgrzc, tvdgrvs, tvddpnc, tvdtpnc) VALUES (10000010, 0, '', '', '', '', ',', '', '.', 'A4', 'mm', '', 2, ',', '.');
INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdvkgc, tvdnknc, tvdnkgc, tvddpgc, tvdtpvc, tvdtpgc, tvdgrac, tvdgrrc, tvdgrzc, tvdgrvs, tvddpnc, tvdtpnc) VALUES (10000010, 10000002, '', '', '', '', '.', '', ',', 'A5', 'mm', '', 1, '.', ',');
INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdvkgc, tvdnknc, tvdnkgc, tvddpgc, tvdtpvc, tvdtpgc, tvdgrac, tvdgrrc, tvdgrzc, tvdgrvs, tvddpnc, tvdtpnc) VALUES (10000011, 0, '', '', '', '', ',', '', '.', 'A3', 'mm', '', 2, ',', '.');

INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (10000020, 10000010, 0, 'Boxes');
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps) VALUES (10000030, 0, 10000010, 0, 10000020, 'Price box', 1);
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps) VALUES (10000030, 10000002, 10000010, 0, 10000020, 'Price box', 1);
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps) VALUES (10000031, 0, 10000010, 0, 0, 'Headline', 1);
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (10000010, 0, 0, NULL);
