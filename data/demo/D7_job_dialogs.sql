-- The job dialogs (keys 15380000 on): a working plan whose statuses are numbered out of key
-- order (status keys 4711 to 4713, as status keys are 16-bit), a document of the summer
-- catalogue with two folio versions and three layout variants of which two have a file, the
-- first being its standard variant, and a job on it with users, a work group and a role as
-- recipients and the document as its only attachment.
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (15380501, 0, 8600090, 'Patio proofing', 0, 0, 150);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (4711, 15380501, 0, 'Approved', 30);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (4712, 15380501, 0, 'Drafted', 10);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (4713, 15380501, 0, 'Proofed', 20);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (15380101, 8600011, 8600001, 'Patio', 5, 6, 1, 'Two pages', 0, 15380301);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvaraskeyi, dvabezc, dvachgs) VALUES (15380301, 15380101, 8600011, 0, 0, 'Print', 0);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvaraskeyi, dvabezc, dvachgs) VALUES (15380302, 15380101, 8600011, 0, 0, 'Web', 0);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvaraskeyi, dvabezc, dvachgs) VALUES (15380303, 15380101, 8600011, 0, 0, 'Draft', 0);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (15380311, 15380301, 8600011, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (15380312, 15380302, 8600011, '', '', 1);
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi) VALUES (15380201, 8600001, 'Main', 0);
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi) VALUES (15380202, 8600001, 'Reprint', 0);
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (15380101, 8600011, 15380201, 5, '', '');
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (15380101, 8600011, 15380202, 7, '', '');
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (15380601, 15380501, 4712, 0, 15380101, 150, 8600011);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, aufflgi, aufduri, auftyps, aufcons) VALUES (15380701, 0, 15380601, 4712, 'EDITOR', '', 4713, 'Lay out the patio', 1, 0, 30, 1, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (15380701, 0, 0, 'ANNA', 0, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (15380701, 0, 7, '', 0, 0);
INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (15380701, 8600401, 0, '', 0, 0);
INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES (15380701, 150, 15380101, 8600011, 'Patio');
-- The job search's project variants: an autumn catalogue of the job demo type whose two
-- variants stand for the type's two variant types under names of their own.
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (15380160, 8600090, 0, 0, 'Print run');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (15380161, 8600090, 0, 0, 'Web shop');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (15380002, 8600090, 'Autumn catalogue', 'Job search', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (15380021, 15380002, 15380160, 0, 'Autumn paper');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (15380022, 15380002, 15380161, 0, 'Autumn online');
