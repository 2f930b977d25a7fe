-- Documents opened in the layout (keys 10700000 on): a flyer of two project variants whose
-- document on pages 3 to 5 has no page rows, page elements or status entries yet (the load
-- writes them), with a template of its own and a pagination per variant or project; and a
-- project flagged read-only (katflgi bit 8) with a one-page document. No variant file is held:
-- its editor is NULL, the only free form the server knows.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (10700091, 0, 0, 0, 0, 'Load type', '');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (10700050, 10700091, 0, 'Load template', 1, '', 0);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katpavkeyi, katflgi) VALUES (10700001, 10700091, 'Load flyer', 'Document load', 0, 10700051, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (10700011, 10700001, 0, 0, 'Load Alpha', 10700052);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (10700012, 10700001, 0, 0, 'Load Beta', 0);
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi, pavmiri, pavnpgi) VALUES (10700051, 10700001, 'Project pagination', 0, 0, 0);
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi, pavmiri, pavnpgi) VALUES (10700052, 10700001, 'Alpha pagination', 0, 0, 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (10700101, 10700011, 10700001, 10700050, 10700201, 3, 5, 1, 'Load pages');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (10700101, 10700012, 10700001, 10700050, 10700201, 3, 5, 1, 'Load pages');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (10700201, 10700101, 10700011, 10700050, 'Load main');
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (10700301, 10700201, 10700011, NULL, '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (10700302, 10700201, 10700012, NULL, '', 1);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (10700401, 0, 3, 10700101, 150, 10700011);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katpavkeyi, katflgi) VALUES (10700002, 10700091, 'Archived flyer', 'Document load', 0, 0, 8);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (10700021, 10700002, 0, 0, 'Archive Alpha', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (10700022, 10700002, 0, 0, 'Archive Beta', 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (10700102, 10700021, 10700002, 10700050, 10700202, 1, 1, 1, 'Archived page');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (10700102, 10700022, 10700002, 10700050, 10700202, 1, 1, 1, 'Archived page');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (10700202, 10700102, 10700021, 10700050, 'Archive main');
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (10700303, 10700202, 10700021, NULL, '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (10700304, 10700202, 10700022, NULL, '', 1);
-- An element on the flyer's first page with two components copied from originals of an element
-- off its pages: one original changed since the copy (check numbers differ), one did not.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps) VALUES (10700601, 10700011, 10700001, 0, 'Copied box', 1, 3, 3, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps) VALUES (10700602, 10700011, 10700001, 0, 'Original box', 1, 20, 20, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, kombezc, kompoli, komkcki, komchki) VALUES (10700701, 10700011, 10700601, 1, 1, 'Copy of a changed original', 10700702, 5, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, kombezc, kompoli, komkcki, komchki) VALUES (10700703, 10700011, 10700601, 1, 1, 'Copy of an unchanged original', 10700704, 9, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, kombezc, kompoli, komkcki, komchki) VALUES (10700702, 10700011, 10700602, 1, 1, 'Changed original', 0, 0, 7);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, kombezc, kompoli, komkcki, komchki) VALUES (10700704, 10700011, 10700602, 1, 1, 'Unchanged original', 0, 0, 9);
