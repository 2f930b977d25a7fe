-- Clusters, working plans, job-setting entries, article types and article references of two
-- project types of their own.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (7100001, 0, 0, 0, 0, 'Regional flyer', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (7100002, 0, 0, 0, 0, 'Export catalogue', '');

-- Two clusters of the regional flyer, one of the export catalogue; CLUSTERUSER works in the
-- south and in the export cluster.
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (7100011, 7100001, 0, 0, 'North');
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (7100012, 7100001, 0, 0, 'South');
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (7100013, 7100002, 0, 0, 'Export');
INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('CLUSTERUSER', 7100012);
INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('CLUSTERUSER', 7100013);

-- Working plans: of each project type, of none (0 and NULL), of another plan type; assigned to
-- clusters by ocz rows of object type 280 (plan 7100101 to two clusters).
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (7100101, 0, 7100001, 'Flyer approval', 0, 0, 140);
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (7100102, 0, 7100002, 'Export approval', 0, 0, 140);
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (7100103, 0, 0, 'Any type approval', 0, 0, 140);
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (7100104, 7100103, NULL, 'Untyped plan', 0, 0, NULL);
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (7100105, 0, 7100001, 'Flyer retouching', 0, 0, 7);
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (7100106, 0, 1, 'Other type approval', 0, 0, 140);
INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (7100011, 7100101, 280);
INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (7100012, 7100101, 280);
INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (7100012, 7100102, 280);
INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (7100011, 7100105, 281);

-- Job-setting entries: two crc entries of job setting 7100301, crm entries assigned to the first.
INSERT INTO crc (crckeyi, crcktykeyi, crcbezc) VALUES (7100201, 7100001, 'Print checks');
INSERT INTO crc (crckeyi, crcktykeyi, crcbezc) VALUES (7100202, 7100001, 'Web checks');
INSERT INTO crc (crckeyi, crcktykeyi, crcbezc) VALUES (7100203, 7100002, 'Unused checks');
INSERT INTO jcz (jczjsekeyi, jczcrckeyi) VALUES (7100301, 7100201);
INSERT INTO jcz (jczjsekeyi, jczcrckeyi) VALUES (7100301, 7100202);
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (7100211, 'Overset text', 1, 'overset');
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (7100212, 'Missing image', 2, 'image');
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (7100213, 'Low resolution', 0, NULL);
INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (7100201, 7100212, 2);
INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (7100201, 7100211, 1);

-- Article types (a tree) and the articles 7100601 and 7100602 on elements 7100501 and 7100502
-- in the variants 7100701 and 7100702.
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (7100401, 7100001, 0, 'Food', 0, NULL, 1);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (7100402, 7100001, 7100401, 'Fruit', 0, NULL, 2);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (7100403, 7100002, 0, 'Tools', 0, NULL, 1);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc, aezdlad) VALUES (7100501, 7100701, 7100601, 0, 1, NULL, NULL, NULL, NULL);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc, aezdlad) VALUES (7100501, 7100702, 7100601, 0, 1, NULL, NULL, NULL, NULL);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc, aezdlad) VALUES (7100501, 7100701, 7100602, 0, 2, NULL, NULL, NULL, NULL);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc, aezdlad) VALUES (7100502, 7100701, 7100601, 0, 3, NULL, NULL, NULL, NULL);
-- New article types draw keys above the demo rows.
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('aty', 7109000);
