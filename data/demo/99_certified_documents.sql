-- Certified documents: a document variant with the current e-proof rows of two spreads, live
-- corrections on both pages (one valid in all variants, one of another variant, one already
-- certified), a snapshot row for spread 0 and an earlier certification of another variant.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (12700130, 12700001, 12700000, 0, 12700230, 0, 1, '', 1, 'Certified spreads');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (12700140, 12700001, 12700000, 0, 12700240, 0, 0, '', 1, 'No e-proof yet');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (12700230, 12700130, 12700001, 0, 'Certified main');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (12700240, 12700140, 12700001, 0, 'No e-proof');
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (12700330, 5, 52, 0, 12700130, 150, 12700001);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (12700340, 5, 51, 0, 12700140, 150, 12700001);
INSERT INTO kdc (kdckeyi, kdcsdskeyi, kdcobjkeyi, kdctyps, kdcvarkeyi, kdcsnpkeyi, kdcspns, kdcfnmc, kdcvnrs) VALUES (12700901, 0, 12700230, 160, 12700001, 0, 0, 'spread0.pdf', 0);
INSERT INTO kdc (kdckeyi, kdcsdskeyi, kdcobjkeyi, kdctyps, kdcvarkeyi, kdcsnpkeyi, kdcspns, kdcfnmc, kdcvnrs) VALUES (12700902, 0, 12700230, 160, 12700001, 0, 1, 'spread1.pdf', 0);
-- Not current: of another catalogue variant.
INSERT INTO kdc (kdckeyi, kdcsdskeyi, kdcobjkeyi, kdctyps, kdcvarkeyi, kdcsnpkeyi, kdcspns, kdcfnmc, kdcvnrs) VALUES (12700903, 0, 12700230, 160, 12700002, 0, 0, 'other.pdf', 0);
INSERT INTO snp (snpkeyi, snptyps, snpobjkeyi, snpnumi) VALUES (12700950, 370, 12700901, 0);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas) VALUES (12700401, 0, 12700230, 160, 0, 'Spread 0 all variants', 0, 0, 0, 1);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas) VALUES (12700402, 0, 12700230, 160, 12700001, 'Spread 1 own variant', 1, 0, 0, 1);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas) VALUES (12700403, 0, 12700230, 160, 12700002, 'Spread 1 other variant', 1, 0, 0, 2);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas) VALUES (12700404, 12700500, 12700230, 160, 12700001, 'Certified before', 1, 0, 0, 1);
INSERT INTO sds (sdskeyi, sdsstakeys, sdsobjkeyi, sdstyps, sdsvarkeyi, sdsnums, sdsbnunamc, sdsctfs, sdsinfc) VALUES (12700500, 52, 12700230, 160, 12700002, 7, 'EDITOR', 1, 'Other variant');
INSERT INTO sds (sdskeyi, sdsstakeys, sdsobjkeyi, sdstyps, sdsvarkeyi, sdsnums, sdsbnunamc, sdsctfs, sdsinfc) VALUES (12700501, 52, 12700230, 160, 12700001, 2, 'EDITOR', 1, 'Earlier');
