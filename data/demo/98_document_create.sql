-- Documents created by the document manager (keys 11800000 on): a project of two variants with a
-- template of its own page size, a working plan whose two lowest statuses share their number, a
-- pagination; a project without variants; a variant of another project; and a document in both
-- variants of the first project, to which further document variants are added.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (11800091, 0, 0, 0, 0, 'Create type', '');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbpwii, vgbphei) VALUES (11800050, 11800091, 0, 'Create template', 1, '', 0, 210000, 297000);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbpwii, vgbphei) VALUES (11800051, 11800091, 0, 'Create small template', 1, '', 0, 148000, 210000);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katpavkeyi, katflgi) VALUES (11800001, 11800091, 'Create flyer', 'Document creation', 0, 0, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (11800011, 11800001, 0, 0, 'Create Alpha', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (11800012, 11800001, 0, 0, 'Create Beta', 0);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katpavkeyi, katflgi) VALUES (11800002, 11800091, 'Create empty', 'No variants', 0, 0, 0);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katpavkeyi, katflgi) VALUES (11800003, 11800091, 'Create other', 'Another project', 0, 0, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavpavkeyi) VALUES (11800031, 11800003, 0, 0, 'Other Alpha', 0);
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi, pavmiri, pavnpgi) VALUES (11800070, 11800001, 'Create pagination', 0, 0, 0);
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (11800060, 0, 11800091, 'Create plan', 0, 0, 150);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (11801, 11800060, 0, 'Create late', 9);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (11802, 11800060, 0, 'Create tie one', 2);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (11803, 11800060, 0, 'Create tie two', 2);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (11800101, 11800011, 11800001, 11800050, 11800201, 7, 8, 1, 'Create base');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokvnrs, dokinfc) VALUES (11800101, 11800012, 11800001, 11800050, 11800201, 7, 8, 1, 'Create base');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (11800201, 11800101, 11800011, 11800050, 'Create main');
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (11800301, 11800201, 11800011, NULL, '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (11800302, 11800201, 11800012, NULL, '', 1);
-- An element document's rows: a group element on page 7 of the Alpha variant with two
-- sub-elements, a component of the group and one of the first sub-element, and a correction
-- on the group's component.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (11800601, 11800011, 11800001, 'Create group', 7, 7, 1, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (11800602, 11800011, 11800001, 'Create part one', 7, 7, 1, 0, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (11800603, 11800011, 11800001, 'Create part two', 7, 7, 1, 0, 0, 0);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (11800601, 11800602, 11800011, 1);
INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (11800601, 11800603, 11800011, 2);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, kombezc) VALUES (11800701, 11800011, 11800601, 1, 1, 'Create group box');
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, kombezc) VALUES (11800702, 11800011, 11800602, 1, 1, 'Create part box');
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korvnrs) VALUES (11800801, 0, 11800701, 180, 11800011, 'Create mark', 7, 0, 0, 1);
