-- Field rights (keys 14000000 on), on the rights catalogue type of 98_rights.sql: an article
-- type whose definitions share some fields within the catalogue (scope 2) or within the variant
-- type (scope 3), with one privileged field; a rack in both variants of the catalogue in work
-- (RIGHTS_BOB does not hold the region variant) with prices and attribute values, on a
-- brochure whose region variant is in a status only another role works in; a shelf in the base
-- variant and in the flagged catalogue, which is out of work, carried there by a leaflet in the
-- same status.
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14000001, 10500001, 0, 'Field rights furniture', 0, '', 1);
-- artvf1c shared and privileged, artvf2c shared without scope, artvf3c scoped but not shared,
-- artvf4c shared by variant type; the name shared by its column's name; prices alike.
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (14000001, 1, 'artvf1c', 0, 'Finish', 1, 6, 40, 2, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (14000001, 1, 'artvf2c', 0, 'Width', 1, 4, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (14000001, 1, 'artvf3c', 0, 'Depth', 1, 0, 40, 2, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (14000001, 1, 'artvf4c', 0, 'Height', 1, 4, 40, 3, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (14000001, 1, 'artbezc', 0, 'Name', 1, 4, 80, 2, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (14000001, 1, 'prsvf1c', 0, 'Unit price', 6, 4, 20, 2, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (14000001, 1, 'prsprsc', 0, 'Price', 6, 4, 20, 2, '', '', '');
-- Attribute types: the colour shared and privileged as a whole; the size shared only in its
-- first value field.
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (14000050, 10500001, 0, 0, 0, 0, 'Field rights colour', 1, 6, 40, 2, 0, 0);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (14000051, 10500001, 0, 0, 0, 0, 'Field rights size', 1, 0, 40, 2, 0, 0);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (14000051, 4, 'aflvf1c', 0, 'Size code', 1, 4, 40, 2, '', '', '');

INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artinfc, artvf1c, artdels) VALUES (14000100, 10501000, 10500001, 14000001, 1, 'Rack', '', 'oak', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artinfc, artvf1c, artdels) VALUES (14000100, 10501001, 10500001, 14000001, 1, 'Rack', '', 'oak', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artinfc, artvf1c, artdels) VALUES (14000101, 10501000, 10500001, 14000001, 1, 'Shelf', '', 'pine', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc, artinfc, artvf1c, artdels) VALUES (14000101, 10501020, 10500001, 14000001, 1, 'Shelf', '', 'pine', 0);
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (14000100, 10501000, 1, 0, '4999', '4999', 'each');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (14000100, 10501001, 1, 0, '4999', '4999', 'each');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (14000100, 10501000, 14000050, 'white', 1, '', '', '', '', '');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (14000100, 10501001, 14000050, 'white', 1, '', '', '', '', '');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (14000100, 10501000, 14000051, 'large', 2, '', '', 'L', '', '');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (14000100, 10501001, 14000051, 'large', 2, '', '', 'L', '', '');

-- The elements showing them and the documents they stand on.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (14000200, 10501000, 10500100, 'Rack page', 1, 2, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (14000200, 10501001, 10500100, 'Rack page', 1, 2, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (14000201, 10501020, 10500120, 'Shelf page', 1, 1, 1, 0, 0);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (14000200, 10501000, 14000100, 0, 1);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (14000200, 10501001, 14000100, 0, 1);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (14000201, 10501020, 14000101, 0, 1);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (14000300, 10501000, 10500100, 'Field rights brochure', 1, 4, 1, '', 0, 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (14000300, 10501001, 10500100, 'Field rights brochure', 1, 4, 1, '', 0, 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (14000301, 10501020, 10500120, 'Field rights leaflet', 1, 1, 1, '', 0, 0);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (14000400, 10500001, 10502, 0, 14000300, 150, 10501001);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (14000401, 10500001, 10502, 0, 14000301, 150, 10501020);

-- Offered lists and restrictions. FIELD_ERIN holds catalogue type one and document rights in
-- the export catalogue (type two), the south catalogue (a cluster she lacks) and the open one;
-- FIELD_FRANK may access all documents within the north cluster; FIELD_GINA may access all
-- documents but holds only the zero-flagged catalogue.
INSERT INTO bnu (bnukeyi, bnunamc, bnufnac) VALUES (14000601, 'FIELD_ERIN', 'Erin Field');
INSERT INTO bnu (bnukeyi, bnunamc, bnufnac) VALUES (14000602, 'FIELD_FRANK', 'Frank Field');
INSERT INTO bnu (bnukeyi, bnunamc, bnufnac) VALUES (14000603, 'FIELD_GINA', 'Gina Field');
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (14000610, 'Field rights all documents', 524288, 0, 0, 0);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('FIELD_FRANK', 14000610);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('FIELD_GINA', 14000610);
INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('FIELD_ERIN', 10500101);
INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('FIELD_FRANK', 10500101);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (14000500, 10502000, 10500200, 'Field rights export', 1, 1, 1, '', 0, 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (14000501, 10501030, 10500130, 'Field rights south', 1, 1, 1, '', 0, 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (14000502, 10501060, 10500160, 'Field rights open', 1, 1, 1, '', 0, 0);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (10500001, 0, 0, 0, 'FIELD_ERIN', 0, 0);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (14000500, 150, 10502000, 0, 'FIELD_ERIN', 0, 0);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (14000501, 150, 10501030, 0, 'FIELD_ERIN', 0, 0);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (14000502, 150, 10501060, 0, 'FIELD_ERIN', 0, 0);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (10500150, 2, 0, 0, 'FIELD_GINA', 0, 0);
-- Article types: a child whose parent is protected, and a pair naming each other as parent
-- with the second hidden; hierarchy nodes: a child whose root is hidden, and a looping pair.
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14000003, 10500001, 0, 'Field rights parent', 0, '', 2);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14000002, 10500001, 14000003, 'Field rights child', 0, '', 3);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14000004, 10500001, 14000005, 'Field rights loop one', 0, '', 4);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14000005, 10500001, 14000004, 'Field rights loop two', 0, '', 5);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (14000003, 220, 0, 0, 'FIELD_ERIN', 0, 2);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (14000005, 220, 0, 0, 'FIELD_ERIN', 0, 1);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (14000701, 250, 0, 0, 'FIELD_ERIN', 0, 1);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (14000703, 250, 0, 0, 'FIELD_ERIN', 0, 2);
