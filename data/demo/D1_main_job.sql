-- The main job's own document: a winter flyer of four single pages in a project of its own, whose
-- variant has a variant type (the rights of a document ask for one), on the autumn flyer's
-- template. Its layout file is made at build time from documents/main_job_flyer.txt. Project type
-- and variant type are its own, so that the lists of the demo's other types stay as they are.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (88030000, 0, 0, 0, 0, 'Main job flyers', '');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (88030005, 88030000, 0, 0, 'Winter region');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (88030001, 88030000, 'Winter flyer', 'The main job''s project', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (88030011, 88030001, 88030005, 0, 'Winter base');
UPDATE kat SET katkavkeyi = 88030011 WHERE katkeyi = 88030001;
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (88030101, 88030011, 88030001, 'Winter pages', 1, 4, 1, 'Four single pages', 21300001, 88030201);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (88030201, 88030101, 88030011, 'Winter main', 21300001);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (88030301, 88030201, 88030011, NULL, '', 1);
-- The automaton stores the documents it updates back on the file server as their next version:
-- besides the editor's role it holds the element-layout right (word 1, bit 24), which saving a
-- document variant's file to the server asks for, and the layout right (bit 8), without which the
-- editor's content rights would make it a content-only user whose saves are never stored.
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (88020001, 'Automaton element layout', 16777472, 0, 0, 0);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('AUTOMAT', 88020001);
-- The component on the flyer's page 2: the orchard stall, an element of the winter project with
-- an element type of its own, placed on that page as one component.
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (88030030, 88030000, 'Winter stall');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, proartkeyi, proprsnums, provf1c) VALUES (88030401, 88030011, 88030001, 'Orchard stall', 2, 2, 1, 88030030, 0, 0, 0, '');
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komplas, komsnrs) VALUES (88030501, 88030011, 88030401, 88030101, 'Orchard stall', 1, 0, 1, 2);
