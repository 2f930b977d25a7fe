-- A harbour flyer in two project variants (Alpha, Beta) whose document on pages 5 to 8 is
-- opened in the layout: no page rows but one, a workflow object per variant (only Beta's with a
-- status entry), equivalences, raster fields, marks, elements with articles, prices, images,
-- links and components, a group element with its sub-element, and a page element in Alpha
-- only. A second document shares pages 7 and 8 and has page elements of its own. The flyer
-- and its article belong to a project type (9800091) of their own that no other row uses.
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katpavkeyi) VALUES (9800001, 9800091, 'Harbour flyer', 'Document rows', 0, 9800051);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (9800011, 9800001, 0, 0, 'Harbour Alpha');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (9800012, 9800001, 0, 0, 'Harbour Beta');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (9800101, 9800011, 9800001, 0, 9800201, 5, 8, 1, 'Harbour pages');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (9800101, 9800012, 9800001, 0, 9800201, 5, 8, 1, 'Harbour pages');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (9800201, 9800101, 9800011, 0, 'Harbour main');
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (9800301, 9800201, 9800011, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (9800302, 9800201, 9800012, '', '', 1);
INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpgflgi) VALUES (9800101, 9800011, 1, 77);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (9800401, 0, 3, 9800101, 150, 9800011);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (9800402, 0, 4, 9800101, 150, 9800012);
INSERT INTO wfs (wfswobkeyi, wfsstakeys) VALUES (9800402, 4);
INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (9800101, 9800011, 9800012, 0);
INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (9800101, 9800012, 9800011, 1);
INSERT INTO rfa (rfakeyi, rfakavkeyi, rfadokkeyi, rfasnrs, rfarfns, rfawidi, rfaheii, rfapoxi, rfapoii) VALUES (9800501, 9800011, 9800101, 0, 1, 100, 100, 0, 0);
INSERT INTO rfa (rfakeyi, rfakavkeyi, rfadokkeyi, rfasnrs, rfarfns, rfawidi, rfaheii, rfapoxi, rfapoii) VALUES (9800502, 9800012, 9800101, 0, 1, 100, 100, 0, 0);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korsnrs, korpoxi, korpoyi, korbezc) VALUES (9800551, 0, 9800201, 160, 0, 0, 10, 10, 'All variants');
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korsnrs, korpoxi, korpoyi, korbezc) VALUES (9800552, 0, 9800201, 160, 9800012, 0, 10, 10, 'Beta only');
-- Elements: a plain one and a group on the pages, the group's sub-element, one off the pages,
-- Alpha's page element and the second document's page elements.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps) VALUES (9800601, 9800011, 9800001, 0, 'Anchor', 1, 5, 6, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps) VALUES (9800601, 9800012, 9800001, 0, 'Anchor', 1, 5, 6, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps) VALUES (9800602, 9800011, 9800001, 0, 'Buoys', 1, 7, 7, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps) VALUES (9800602, 9800012, 9800001, 0, 'Buoys', 1, 7, 7, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps) VALUES (9800603, 9800011, 9800001, 0, 'Red buoy', 1, 30, 30, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps) VALUES (9800603, 9800012, 9800001, 0, 'Red buoy', 1, 30, 30, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps) VALUES (9800604, 9800011, 9800001, 0, 'Far away', 1, 20, 21, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps, promaskeyi) VALUES (9800605, 9800011, 9800001, 0, 'Page element', 1, 5, 8, 2, 2, 9800101);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps, promaskeyi) VALUES (9800607, 9800011, 9800001, 0, 'Page element', 1, 7, 8, 2, 2, 9800102);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, proptys, protyps, promaskeyi) VALUES (9800607, 9800012, 9800001, 0, 'Page element', 1, 7, 8, 2, 2, 9800102);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (9800102, 9800011, 9800001, 0, 0, 7, 8, 1, 'Harbour insert');
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (9800602, 9800603, 9800011, 1);
-- Components: one of the plain element in Alpha, one for every variant, one of the sub-element.
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, kombezc) VALUES (9800701, 9800011, 9800601, 1, 1, 'Anchor text');
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, kombezc) VALUES (9800702, 0, 9800601, 1, 1, 'Anchor picture');
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, kombezc) VALUES (9800703, 9800012, 9800603, 1, 1, 'Buoy text');
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi) VALUES (9800701, 180, 9800011, 9800901);
INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi) VALUES (9800703, 180, 9800012, 9800901);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (9800701, 9800011, 5);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (9800702, 9800012, 6);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (9800701, 0, 9800011, 9800801);
INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (9800701, 9800901, 9800011, 1);
-- One article referenced by the plain element and the sub-element in Alpha (split partners),
-- with its price, attribute value, price assignment and property field.
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artbezc, artvnrs) VALUES (9800901, 9800011, 9800091, 0, 'Rope', 1);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aeznums) VALUES (9800601, 9800011, 9800901, 1);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aeznums) VALUES (9800603, 9800011, 9800901, 1);
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsprsc) VALUES (9800901, 9800011, 1, '9.90');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc) VALUES (9800901, 9800011, 1, 'hemp');
INSERT INTO pez (pezprokeyi, pezkavkeyi, pezartkeyi, pezprsnums) VALUES (9800601, 9800011, 9800901, 1);
INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (9800901, 211, 9800011, 0, 1, 'article field');
INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (9800601, 170, 9800012, 0, 1, 'element field');
-- Images of the plain element, one hidden; its overlay, multimedia link and element link.
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids) VALUES (9800801, 1, 'anchor.jpg', 1, 0);
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids) VALUES (9800802, 1, 'secret.jpg', 1, 1);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums) VALUES (9800801, 9800601, 1, 1);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums) VALUES (9800802, 9800601, 1, 2);
INSERT INTO lov (lovkeyi, lovprokeyi, lovkavkeyi, lovtyps, lovobjkeyi, lovpoxi, lovpoyi, lovwidi, lovheii) VALUES (9800951, 9800601, 0, 1, 0, 0, 0, 10, 10);
INSERT INTO mlk (mlkprokeyi, mlkkavkeyi, mlkbldkeyi, mlktyps, mlknums) VALUES (9800601, 9800011, 9800801, 1, 1);
INSERT INTO lnk (lnkkeyi, lnkkavkeyi, lnktyps, lnksobkeyi, lnkdobkeyi, lnkmaskeyi, lnkmtys) VALUES (9800961, 9800011, 0, 9800601, 9800603, 9800001, 0);
