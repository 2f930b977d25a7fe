-- The document rights of six users on a catalogue type of their own. DOCRIGHTS_FULL lays out
-- and edits text, creates and deletes; DOCRIGHTS_TEXT edits text only; DOCRIGHTS_ALL may edit
-- every document file; DOCRIGHTS_BASE holds the base variant type alone (so never a catalogue
-- as a whole); DOCRIGHTS_GROUP edits text and holds one document through its group;
-- DOCRIGHTS_ARCHIVE may edit the files of catalogues that are no longer in work.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (12400001, 0, 0, 0, 0, 'Docrights type', '');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (12400011, 12400001, 0, 0, 'Docrights base');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (12400012, 12400001, 0, 0, 'Docrights region');
INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katflgi) VALUES (12400100, 12400001, 0, 'Docrights in work', 0, 0);
INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katflgi) VALUES (12400110, 12400001, 0, 'Docrights done', 2, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (12401000, 12400100, 12400011, 0, 'Docrights in work base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (12401001, 12400100, 12400012, 0, 'Docrights in work region');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (12401010, 12400110, 12400011, 0, 'Docrights done base');
INSERT INTO bnu (bnukeyi, bnunamc, bnufnac) VALUES (12400001, 'DOCRIGHTS_FULL', 'Full Docrights');
INSERT INTO bnu (bnukeyi, bnunamc, bnufnac) VALUES (12400002, 'DOCRIGHTS_TEXT', 'Text Docrights');
INSERT INTO bnu (bnukeyi, bnunamc, bnufnac) VALUES (12400003, 'DOCRIGHTS_ALL', 'All Docrights');
INSERT INTO bnu (bnukeyi, bnunamc, bnufnac) VALUES (12400004, 'DOCRIGHTS_BASE', 'Base Docrights');
INSERT INTO bnu (bnukeyi, bnunamc, bnufnac) VALUES (12400005, 'DOCRIGHTS_GROUP', 'Group Docrights');
INSERT INTO bnu (bnukeyi, bnunamc, bnufnac) VALUES (12400006, 'DOCRIGHTS_ARCHIVE', 'Archive Docrights');
-- Roles: layout (w1 bit 8), text (w1 bit 9), all documents (w1 bit 19), create (w1 bit 15) and
-- delete (w3 bit 15), files of finished catalogues (w3 bit 19).
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (12400001, 'Docrights layout', 256, 0, 0, 0);
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (12400002, 'Docrights text', 512, 0, 0, 0);
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (12400003, 'Docrights all documents', 524288, 0, 0, 0);
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (12400004, 'Docrights create delete', 32768, 0, 32768, 0);
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (12400005, 'Docrights archive', 0, 0, 524288, 0);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('DOCRIGHTS_FULL', 12400001);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('DOCRIGHTS_FULL', 12400002);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('DOCRIGHTS_FULL', 12400004);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('DOCRIGHTS_TEXT', 12400002);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('DOCRIGHTS_ALL', 12400002);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('DOCRIGHTS_ALL', 12400003);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('DOCRIGHTS_BASE', 12400001);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('DOCRIGHTS_BASE', 12400004);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('DOCRIGHTS_GROUP', 12400002);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('DOCRIGHTS_ARCHIVE', 12400002);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('DOCRIGHTS_ARCHIVE', 12400005);
-- The working plan: layout (layout and text roles), locked (no role; placeholders locked,
-- translation blocked, save allowed), review (text role; status bit 19 of word 2), print
-- (no role; bit 17 of word 2 and bit 12 of word 4).
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (12400001, 0, 12400001, 'Docrights plan', 0, 0, 150);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stareci, starc2i, starc3i, starc4i) VALUES (12401, 12400001, 0, 'Docrights layout', 1, 0, 0, 0, 0);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stareci, starc2i, starc3i, starc4i) VALUES (12402, 12400001, 0, 'Docrights locked', 2, 0, 0, 257, 65536);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stareci, starc2i, starc3i, starc4i) VALUES (12403, 12400001, 0, 'Docrights review', 3, 0, 524288, 0, 0);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stareci, starc2i, starc3i, starc4i) VALUES (12404, 12400001, 0, 'Docrights print', 4, 0, 131072, 0, 4096);
INSERT INTO srz (srzstakeys, srzrolkeyi) VALUES (12401, 12400001);
INSERT INTO srz (srzstakeys, srzrolkeyi) VALUES (12401, 12400002);
INSERT INTO srz (srzstakeys, srzrolkeyi) VALUES (12403, 12400002);
-- Documents: the brochure in both variants of the catalogue in work (layout status in the base
-- variant, locked in the region), the leaflet in the base variant without workflow object, the
-- archive document in the finished catalogue.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (12402000, 12401000, 12400100, 'Docrights brochure', 1, 2, 1, '', 0, 12403000);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (12402000, 12401001, 12400100, 'Docrights brochure', 1, 2, 1, '', 0, 12403000);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (12402001, 12401000, 12400100, 'Docrights leaflet', 1, 1, 1, '', 0, 12403001);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (12402002, 12401010, 12400110, 'Docrights archive', 1, 1, 1, '', 0, 12403002);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (12403000, 12402000, 12401000, 'Docrights brochure layout', 0);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (12403001, 12402001, 12401000, 'Docrights leaflet layout', 0);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (12403002, 12402002, 12401010, 'Docrights archive layout', 0);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (12404000, 12403000, 12401000, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (12404001, 12403000, 12401001, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (12404010, 12403001, 12401000, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (12404020, 12403002, 12401010, '', '', 1);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (12405000, 12400001, 12401, 0, 12402000, 150, 12401000);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (12405001, 12400001, 12402, 0, 12402000, 150, 12401001);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (12405002, 12400001, 12401, 0, 12402002, 150, 12401010);
-- Object rights: the base variant type alone; the brochure in the base variant through the
-- group; the leaflet to the text user himself.
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (12400011, 1, 0, 0, 'DOCRIGHTS_BASE', 0, 0);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (12402000, 150, 12401000, 12400009, NULL, 0, 0);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (12402001, 150, 12401000, 0, 'DOCRIGHTS_TEXT', 0, 0);
INSERT INTO baz (bazagrkeyi, bazbnunamc) VALUES (12400009, 'DOCRIGHTS_GROUP');
-- Elements: the tulips on the first page of both variants (in review in the base variant), the
-- roses on the third page of the base variant without workflow object and without documents;
-- one global component of each.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (12406000, 12401000, 12400100, 'Docrights tulips', 1, 1, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (12406000, 12401001, 12400100, 'Docrights tulips', 1, 1, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (12406001, 12401000, 12400100, 'Docrights roses', 3, 3, 1, 0, 0);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (12405010, 12400001, 12403, 0, 12406000, 170, 12401000);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (12407000, 0, 12406000, 12402000, 'Docrights tulip picture', 1, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (12407001, 0, 12406001, 0, 'Docrights rose picture', 1, 0);
