-- Transfer service, paginations, logos, media and file-server jobs, UI sets and raw proofs of
-- a catalogue of their own, with the mail settings of the raw-proof workflow.
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('tsj', 7390000);
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('vfj', 7390000);
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('lgo', 7390000);
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('lva', 7390000);
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('mjb', 7390000);
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('uic', 7390000);
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('rpd', 7390000);

-- Import and transfer-service configurations and two jobs, one the child of the other.
INSERT INTO unt (untkeyi, untktykeyi, untbezc, untarts) VALUES (7300001, 7300001, 'Import prices', 0);
INSERT INTO unt (untkeyi, untktykeyi, untbezc, untarts) VALUES (7300002, 7300001, 'Import texts', 2);
INSERT INTO unt (untkeyi, untktykeyi, untbezc, untarts) VALUES (7300003, 7300001, 'Import images', 2);
INSERT INTO tsc (tsckeyi, tsctyps, tscsnmc, tscreps) VALUES (7300011, 1, 'Nightly', 1);
INSERT INTO tsc (tsckeyi, tsctyps, tscsnmc, tscreps) VALUES (7300012, 2, 'Hourly', 24);
INSERT INTO tsj (tsjkeyi, tsjtsjkeyi, tsjtsckeyi, tsjuntkeyi, tsjpris, tsjtyps, tsjstas, tsjmsgc) VALUES (7300021, 0, 7300011, 7300001, 5, 1, 0, 'Waiting');
INSERT INTO tsj (tsjkeyi, tsjtsjkeyi, tsjtsckeyi, tsjuntkeyi, tsjpris, tsjtyps, tsjstas, tsjmsgc) VALUES (7300022, 7300021, 7300011, 7300002, 5, 1, 2, 'Done');

-- The catalogue of the raw proofs: two variants, two documents, a layout variant each.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (7300001, 0, 0, 0, 0, 'Weekly flyer', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes, katvf1c, katvf2c) VALUES (7300010, 7300001, 'Summer 27', 'Raw proofs', 0, 'North region', 'Week 27');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavvf1c) VALUES (7300100, 7300010, 0, 0, 'Base', 'Stores A');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc, kavvf1c) VALUES (7300101, 7300010, 0, 7300100, 'South', 'Stores B');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (7301000, 7300100, 7300010, 'Back pages', 12, 16, 1, '', 0);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (7301001, 7300100, 7300010, 'Front pages', 4, 8, 1, '', 0);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (7300060, 7301000, 7300100, 'Back layout', 0);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (7300061, 7301001, 7300100, 'Front layout', 0);

-- Two paginations of the catalogue; folios of the back pages, one of them with a quote in its prefix.
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi) VALUES (7300201, 7300010, 'Print', 0);
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi) VALUES (7300202, 7300010, 'Online', 0);
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (7301000, 7300100, 7300201, 12, 'A', 'top');
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (7301000, 7300101, 7300201, 14, NULL, NULL);
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (7301001, 7300100, 7300201, 4, 'O''B', 'top');

-- Logo folders of the catalogue type: a root folder with one sub-folder, variants in both.
INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (7300301, 7300001, 0, 'Brands');
INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (7300302, 7300001, 0, 'Seals');
INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (7300303, 7300001, 0, 'Empty folder');
INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (0, 7300301);
INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (7300301, 7300302);
INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvabezc, lvavnrs) VALUES (7300311, 0, 7300301, 'Sunny Fruit', 1);
INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvabezc, lvavnrs) VALUES (7300312, 0, 7300302, 'Organic seal', 1);

-- An image in its second version with conversion jobs of both versions.
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi) VALUES (7304000, 'Beach', 'beach.jpg', 2, 0);
INSERT INTO mjb (mjbkeyi, mjbbldkeyi, mjbbvns, mjbinsc, mjbstas) VALUES (7300401, 7304000, 1, 'scale 50%', 2);
INSERT INTO mjb (mjbkeyi, mjbbldkeyi, mjbbvns, mjbinsc, mjbstas) VALUES (7300402, 7304000, 2, 'scale 50%', 0);
INSERT INTO mjb (mjbkeyi, mjbbldkeyi, mjbbvns, mjbinsc, mjbstas) VALUES (7300403, 7304000, 2, 'grey', 0);

-- A file-server job.
INSERT INTO vfj (vfjkeyi, vfjvfskeyi, vfjfidi, vfjvftkeyi, vfjcodi, vfjdt1d, vfjfins, vfjusrc, vfjprii) VALUES (7300501, 1, 7301000, 8, 0, '2027-06-01 08:00:00', 0, 'EDITOR', 1);

-- UI sets of the type the login dialog asks for, and one of another type.
INSERT INTO uic (uickeyi, uicbezc, uictyps, uicdlad) VALUES (7300601, 'Layout palettes', 2001, '2027-05-02 00:00:00');
INSERT INTO uic (uickeyi, uicbezc, uictyps, uicdlad) VALUES (7300602, 'Proof palettes', 2001, '2027-05-03 00:00:00');
INSERT INTO uic (uickeyi, uicbezc, uictyps, uicdlad) VALUES (7300603, 'Debug palettes', 2002, '2027-05-04 00:00:00');

-- Users who order raw proofs: one whose full name holds a comma, quotes and non-ASCII letters,
-- one without full name, one without e-mail address.
INSERT INTO bnu (bnukeyi, bnunamc, bnufnac, bnuemac) VALUES (7300701, 'RPDOE', 'Doe, Jane "JD" Ødegård', 'jane.doe@example.test');
INSERT INTO bnu (bnukeyi, bnunamc, bnufnac, bnuemac) VALUES (7300702, 'RPPLAIN', NULL, 'plain@example.test');
INSERT INTO bnu (bnukeyi, bnunamc, bnufnac, bnuemac) VALUES (7300703, 'RPNOMAIL', 'No Mail', NULL);

-- Raw proofs of one job: two variants of the back layout, the front layout for all variants.
INSERT INTO rpd (rpdkeyi, rpddvakeyi, rpdkavkeyi, rpddatd, rpdbnunamc, rpdkfgs) VALUES (7300801, 7300060, 7300101, '2027-06-01 10:00:00', 'RPDOE', 0);
INSERT INTO rpd (rpdkeyi, rpddvakeyi, rpdkavkeyi, rpddatd, rpdbnunamc, rpdkfgs) VALUES (7300802, 7300060, 7300100, '2027-06-01 10:00:00', 'RPDOE', 0);
INSERT INTO rpd (rpdkeyi, rpddvakeyi, rpdkavkeyi, rpddatd, rpdbnunamc, rpdkfgs) VALUES (7300803, 7300061, 0, '2027-06-01 10:00:00', 'RPDOE', 0);

-- Perspectives of the demo editor, each a whole palette set as XML text in the blob (a wide
-- string, uncompressed): the one the editor works with, and one made later that the editor has
-- not taken over yet.
INSERT INTO uic (uickeyi, uicbezc, uictyps, uicdlad, uicuicb) VALUES (7300604, 'Editor palettes', 2001, '2027-05-05 00:00:00', X'900100000090003C003F0078006D006C002000760065007200730069006F006E003D00220031002E00300022003F003E003C007500690063006F006E006600690067002000690064003D0022003700330030003000360030003400220020006E0061006D0065003D00220045006400690074006F0072002000700061006C006500740074006500730022003E003C0063006F006E00740072006F006C0073003E003C0076006900650077002000690064003D00220038003200220020006E0061006D0065003D00220043006F006D0070006F006E0065006E007400730022002000760069007300690062006C0065003D002200310022002F003E003C002F0063006F006E00740072006F006C0073003E003C002F007500690063006F006E006600690067003E6FFF');
INSERT INTO uic (uickeyi, uicbezc, uictyps, uicdlad, uicuicb) VALUES (7300605, 'Editor palettes, June', 2001, '2027-06-10 00:00:00', X'900100000096003C003F0078006D006C002000760065007200730069006F006E003D00220031002E00300022003F003E003C007500690063006F006E006600690067002000690064003D0022003700330030003000360030003500220020006E0061006D0065003D00220045006400690074006F0072002000700061006C00650074007400650073002C0020004A0075006E00650022003E003C0063006F006E00740072006F006C0073003E003C0076006900650077002000690064003D00220038003200220020006E0061006D0065003D00220043006F006D0070006F006E0065006E007400730022002000760069007300690062006C0065003D002200300022002F003E003C002F0063006F006E00740072006F006C0073003E003C002F007500690063006F006E006600690067003E6FFF');
