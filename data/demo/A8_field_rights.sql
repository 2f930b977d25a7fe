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
