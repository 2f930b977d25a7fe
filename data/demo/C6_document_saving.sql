-- Saving and checking database documents. The check of a document runs before its save on "s"
-- and after its opening unless switched off; the rule configurations of 99_document_checks.sql
-- give the rules of the two modes.
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'DocumentCheck', 'ShowWhenOpenOrSave', 's');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'DocumentCheck', 'DocumentCheckModeBeforeSave', 'Layout rules');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'DocumentCheck', 'DocumentCheckModeAfterOpen', 'Picture rules');
-- A flyer whose only variant starts at page 5 and may reach page 8, the page before the next
-- document of the project: saved with 4 pages it stays within, with 5 it would end at page 9.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (13100001, 0, 0, 0, 0, 'Save limits type', '');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (13100011, 13100001, 0, 0, 'Save limits base');
INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katpavkeyi, katflgi) VALUES (13100100, 13100001, 0, 'Save limits flyer', 0, 13100200, 0);
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi, pavmiri, pavnpgi) VALUES (13100200, 13100100, 'Save limits pagination', 0, 0, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13101000, 13100100, 13100011, 0, 'Save limits base');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (13105000, 13100001, 0, 'Save limits template', 1, '', 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (13102000, 13101000, 13100100, 'Limited pages', 5, 8, 1, '', 13105000, 13103000);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (13103000, 13102000, 13101000, 'Limited layout', 13105000);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (13104000, 13103000, 13101000, NULL, '', 1);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (13102002, 13101000, 13100100, 'Next pages', 9, 10, 1, '', 13105000, 0);
-- A second document of the flyer on pages 7 to 9, which the verification service's overlap check
-- finds beside the first.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (13102001, 13101000, 13100100, 'Overlapping pages', 7, 9, 1, '', 13105000, 0);
-- Two users of the flyer (accounts.tsv): SAVER lays out and may keep the file locally, NOSAVE
-- holds every right of the demo editor but that one.
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (13100001, 'Save limits layout', 511, 15, 0, 0);
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (13100002, 'Save limits no local save', 255, 15, 0, 0);
-- The template's layout settings, which a document's load reads.
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (13105000, 0, 0, X'56455348');
