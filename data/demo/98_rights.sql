-- The rights model of three users on two catalogue types of their own: RIGHTS_ALICE holds no
-- rights rows (everything is hers), RIGHTS_BOB is restricted by his own rows and his group's,
-- RIGHTS_CAROL only by her cluster. RIGHTS_DAVE's type right must not restrict anybody else. The
-- group 10500009 of Bob and Carol needs no agr row: rights and membership name it by key.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (10500001, 0, 0, 0, 0, 'Rights type one', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (10500002, 0, 0, 0, 0, 'Rights type two', '');
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (10500101, 10500001, 0, 0, 'Rights north');
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (10500102, 10500001, 0, 0, 'Rights south');
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (10500201, 10500002, 0, 0, 'Rights export');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (10500011, 10500001, 0, 0, 'Rights base');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (10500012, 10500001, 0, 0, 'Rights region');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (10500021, 10500002, 10500201, 0, 'Rights export base');
-- Catalogues: in work, status 2, 3 flagged (1000), clustered south, 1 flagged (stays 1), 0
-- flagged (1000), in work without cluster, and one of the second type.
INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katflgi) VALUES (10500100, 10500001, 10500101, 'Rights in work', 0, 0);
INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katflgi) VALUES (10500110, 10500001, 0, 'Rights status two', 2, 0);
INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katflgi) VALUES (10500120, 10500001, 0, 'Rights three flagged', 3, 8);
INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katflgi) VALUES (10500130, 10500001, 10500102, 'Rights south', 0, 0);
INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katflgi) VALUES (10500140, 10500001, 0, 'Rights one flagged', 1, 8);
INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katflgi) VALUES (10500150, 10500001, 0, 'Rights zero flagged', 0, 8);
INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katflgi) VALUES (10500160, 10500001, 0, 'Rights open', 0, 0);
INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katflgi) VALUES (10500200, 10500002, 10500201, 'Rights export', 0, 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10501000, 10500100, 10500011, 0, 'Rights in work base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10501001, 10500100, 10500012, 0, 'Rights in work region');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10501010, 10500110, 10500011, 0, 'Rights status two base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10501020, 10500120, 10500011, 0, 'Rights flagged base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10501030, 10500130, 10500011, 0, 'Rights south base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10501060, 10500160, 10500011, 0, 'Rights open base');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10502000, 10500200, 10500021, 0, 'Rights export base');
INSERT INTO bnu (bnukeyi, bnunamc, bnufnac) VALUES (10500001, 'RIGHTS_ALICE', 'Alice Rights');
INSERT INTO bnu (bnukeyi, bnunamc, bnufnac) VALUES (10500002, 'RIGHTS_BOB', 'Bob Rights');
INSERT INTO bnu (bnukeyi, bnunamc, bnufnac) VALUES (10500003, 'RIGHTS_CAROL', 'Carol Rights');
-- Roles: layout, text, planning and bit 7, palette sets and bit 6 of word 4, bit 17, other.
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (10500001, 'Rights layout', 256, 0, 0, 0);
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (10500002, 'Rights text', 512, 0, 0, 0);
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (10500003, 'Rights planning', 8320, 0, 0, 0);
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (10500004, 'Rights palettes', 0, 0, 67108864, 64);
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (10500005, 'Rights bit 17', 131072, 0, 0, 0);
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (10500009, 'Rights other', 16384, 0, 0, 0);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('RIGHTS_ALICE', 10500001);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('RIGHTS_ALICE', 10500003);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('RIGHTS_ALICE', 10500005);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('RIGHTS_BOB', 10500001);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('RIGHTS_BOB', 10500004);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('RIGHTS_CAROL', 10500002);
-- Statuses (16-bit keys): one the layout role works in, one only the other role, one without roles.
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (10500001, 0, 10500001, 'Rights plan', 0, 0, 150);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stareci, starc2i, starc3i, starc4i) VALUES (10501, 10500001, 0, 'Rights layout', 1, 4096, 0, 0, 0);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stareci, starc2i, starc3i, starc4i) VALUES (10502, 10500001, 0, 'Rights other', 2, 0, 0, 0, 0);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stareci, starc2i, starc3i, starc4i) VALUES (10503, 10500001, 0, 'Rights open', 3, 0, 0, 0, 0);
INSERT INTO srz (srzstakeys, srzrolkeyi) VALUES (10501, 10500001);
INSERT INTO srz (srzstakeys, srzrolkeyi) VALUES (10502, 10500009);
INSERT INTO baz (bazagrkeyi, bazbnunamc) VALUES (10500009, 'RIGHTS_BOB');
INSERT INTO baz (bazagrkeyi, bazbnunamc) VALUES (10500009, 'RIGHTS_CAROL');
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (10500007, 10500001, 'Rights box');
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (10500001, 0, 0, 0, 'RIGHTS_BOB', 0, 0);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (10500011, 1, 0, 0, 'RIGHTS_BOB', 0, 0);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (10500100, 2, 0, 0, 'RIGHTS_BOB', 0, 0);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (10500007, 230, 0, 0, 'RIGHTS_BOB', 0, 3);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (10500007, 230, 0, 10500009, NULL, 0, 1);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (10500002, 0, 0, 0, 'RIGHTS_DAVE', 0, 0);
INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('RIGHTS_BOB', 10500101);
INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('RIGHTS_CAROL', 10500101);
