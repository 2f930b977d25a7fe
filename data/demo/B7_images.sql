-- Image usages and image rights: a catalogue marked 1 with a pagination over two documents, a
-- catalogue marked 2, a master element and its variant, a logo variant, a component template
-- and a document template that use images, workflow states of a document and an element, and
-- images that are hidden, of a listed type or assigned to user groups.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (14900990, 0, 0, 0, 0, 'Image type', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katpavkeyi) VALUES (14900000, 14900990, 'Image flyer', 'Image usages', 1, 14900050);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (14900001, 14900000, 0, 0, 'Image main');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katpavkeyi) VALUES (14900010, 0, 'Image archive', 'Image usages', 2, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (14900011, 14900010, 0, 0, 'Archive main');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (14900100, 14900001, 14900000, 0, 0, 10, 19, '', 1, 'Image pages 10-19');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (14900110, 14900001, 14900000, 0, 0, 20, 29, '', 1, 'Image pages 20-29');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (14900120, 14900100, 14900001, 0, 'Image pages 10-19');
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi, pavnpgi) VALUES (14900050, 14900000, 'Folio', 0, 20);
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi, pavnpgi) VALUES (14900051, 14900000, 'appendix', 0, 4);
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (14900100, 14900001, 14900050, 1, 'S.', 'a');
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (14900110, 14900001, 14900050, 0, 'T.', 'b');
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (14900110, 14900001, 14900051, 3, 'A-', 'b');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (14900121, 14900110, 14900001, 0, 'Image pages 20-29');
-- Element on page 12 with a placed component on its page 2; one spanning both documents; a
-- variant of the first (master set); one in the archive; one inside the unnumbered document.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, propnrs, provnrs, proetykeyi, proptys, protyps, prodels) VALUES (14900601, 14900001, 14900000, 'Page twelve', 12, 12, 3, 1, 0, 0, 4, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, propnrs, provnrs, proetykeyi, proptys, protyps, prodels) VALUES (14900602, 14900001, 14900000, 'Spans 18-22', 18, 22, 0, 1, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, propnrs, provnrs, proetykeyi, proptys, promaskeyi) VALUES (14900603, 14900001, 14900000, 'Variant of twelve', 12, 12, 0, 1, 0, 0, 14900601);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (14900611, 14900011, 14900010, 'Archived', 1, 1, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (14900604, 14900001, 14900000, 'Page 22', 22, 22, 1, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komplas, komsnrs, komlf1i) VALUES (14900701, 14900001, 14900601, 14900100, 'Placed picture', 1, 3, 1, 2, 14900801);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komplas, komsnrs, komlf1i) VALUES (14900702, 14900001, 14900602, 0, 'Loose picture', 1, 3, 0, 0, 14900802);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komplas, komsnrs, komlf1i) VALUES (14900703, 0, 14900603, 0, 'Shared picture', 1, 3, 0, 0, 14900803);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komplas, komsnrs) VALUES (14900711, 14900011, 14900611, 0, 'Archive picture', 1, 3, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komplas, komsnrs) VALUES (14900704, 14900001, 14900604, 14900110, 'Unnumbered picture', 1, 3, 1, 0);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (14900701, 0, 14900001, 14900801);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (14900702, 0, 14900001, 14900802);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (14900703, 0, 0, 14900803);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (14900711, 0, 14900011, 14900804);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (14900704, 0, 14900001, 14900811);
-- One image in a logo variant, a component template and a document template.
INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (14900200, 0, 0, 'Image logo');
INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvabezc, lvavnrs) VALUES (14900210, 14900220, 14900200, 'Image logo variant', 1);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbbezc, vgbvnrs) VALUES (14900310, 0, 'Image document template', 1);
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps) VALUES (14900300, 14900220, 14900310, 'Image component template', 0);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (14900210, 2, 14900220, 14900805);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (14900300, 1, 14900220, 14900805);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (14900310, 3, 0, 14900805);
-- Workflow states: the document of the placed picture, the element of the loose one.
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (14900400, 0, 7, 14900100, 150, 14900001);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (14900401, 0, 9, 14900602, 170, 14900001);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (14900402, 0, 8, 14900601, 170, 14900001);
-- Images: plain, used, hidden, hidden flag empty, in a foreign group, in the editor's group,
-- of a listed type.
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids, bldftyc) VALUES (14900801, 0, 'Placed image', 1, 0, 'jpg');
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids, bldftyc) VALUES (14900802, 0, 'Loose image', 1, 0, 'TIF');
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids, bldftyc) VALUES (14900803, 0, 'Shared image', 1, 0, 'eps');
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids, bldftyc) VALUES (14900804, 0, 'Archive image', 1, 0, 'PNG');
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids) VALUES (14900805, 0, 'Logo image', 1, 0);
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids) VALUES (14900806, 0, 'Hidden image', 1, 1);
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs) VALUES (14900807, 0, 'Hidden flag empty', 1);
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids) VALUES (14900808, 0, 'Foreign group image', 1, 0);
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids) VALUES (14900809, 0, 'Own group image', 1, 0);
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids) VALUES (14900810, 14900950, 'Typed image', 1, 0);
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids) VALUES (14900811, 0, 'Unnumbered image', 1, 0);
INSERT INTO baz (bazagrkeyi, bazbnunamc) VALUES (14900900, 'SOMEONE');
INSERT INTO baz (bazagrkeyi, bazbnunamc) VALUES (14900901, 'EDITOR');
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi) VALUES (14900808, 4, 0, 14900900);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi) VALUES (14900809, 4, 0, 14900901);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi) VALUES (14900808, 5, 0, 14900901);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi) VALUES (14900809, 5, 0, 14900900);
-- Asset export: an image assigned to an element and, through an article, to the same element,
-- another assigned through the article only (no bld row), and a text component using an image.
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (14900812, 14900601, 1, 1, 0);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (14900601, 14900001, 14900650, 0, 1);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (14900812, 14900650, 2, 1, 0);
INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (14900813, 14900650, 2, 2, 0);
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids, bldftyc) VALUES (14900812, 0, 'Assigned image', 1, 0, 'JPEG');
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids, bldftyc) VALUES (14900814, 0, 'Text image', 1, 0, 'tif');
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komplas, komsnrs) VALUES (14900705, 14900001, 14900601, 0, 'Text with image', 1, 0, 0, 0);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (14900705, 0, 14900001, 14900814);
-- The position-font map.
INSERT INTO pfm (pfmfntc, pfmposs, pfmafls, pfmstrc) VALUES ('Image Sans', 1, 0, 'one');
INSERT INTO pfm (pfmfntc, pfmposs, pfmafls, pfmstrc) VALUES ('Image Sans', 2, 1, 'two bold');
-- File-server servlets and file types for prefetch jobs.
INSERT INTO vfs (vfskeyi, vfsnamc, vfsurlc) VALUES (14900960, 'Image servlet', 'http://files.image.test/servlet/vfs');
INSERT INTO vfs (vfskeyi, vfsnamc, vfsurlc) VALUES (14900961, 'Secure servlet', 'https://secure.image.test/vfs');
INSERT INTO vft (vftkeyi, vftnamc, vfttyps) VALUES (14900970, 'IMG', 4);
INSERT INTO vft (vftkeyi, vftnamc, vfttyps) VALUES (14900971, 'DOC', 3);
