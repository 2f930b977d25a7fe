-- Automation: blobs the blob manager reads (a plain content, an empty one, two bytes that look
-- like a zlib header but are too short to be one).
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (15300001, 3, 0, X'0102030405');
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (15300001, 8, 15300002, X'');
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (15300003, 3, 0, X'789C');
-- Job settings of the automation: two clusters (15300101, 15300102), settings in one, both or
-- neither, check-configuration groups assigned directly (jcz) or named in jsechkc, and a status
-- whose settings queue jobs.
INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jsepris, jsechkc) VALUES (15300201, 'Auto PDF north', 11, '', 5, '');
INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jsepris, jsechkc) VALUES (15300202, 'Auto collect', 18, '', 5, '');
INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jsepris, jsechkc) VALUES (15300203, 'Auto collect low', 18, '', -2, '');
INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jsepris, jsechkc)
    VALUES (15300204, 'Auto preview', 12, '', 1, ' Auto print checks ,  Auto web checks,No such group');
INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jsepris, jsechkc) VALUES (15300205, 'Auto e-proof', 16, '', 0, '');
INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jsepris, jsechkc) VALUES (15300206, 'Auto certified', 17, '', 0, '');
INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jsepris, jsechkc) VALUES (15300207, 'Auto report', 13, '', 0, '');
INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jsepris, jsechkc) VALUES (15300208, 'Auto PostScript', 15, '', 0, '');
INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jsepris, jsechkc) VALUES (15300209, 'Auto resample', 32, '', 0, '');
INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (15300101, 15300201, 3000);
INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (15300101, 15300202, 3000);
INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (15300102, 15300202, 3000);
INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (15300102, 15300205, 3000);
INSERT INTO crc (crckeyi, crcktykeyi, crcbezc) VALUES (15300301, 0, 'Auto print checks');
INSERT INTO crc (crckeyi, crcktykeyi, crcbezc) VALUES (15300302, 0, 'Auto web checks');
INSERT INTO crc (crckeyi, crcktykeyi, crcbezc) VALUES (15300303, 0, 'Auto unused checks');
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (15300311, 'Auto overset', 1, 'overset');
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (15300312, 'Auto images', 2, 'image');
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (15300313, 'Auto fonts', 0, 'font');
INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (15300301, 15300311, 1);
INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (15300301, 15300312, 2);
INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (15300302, 15300312, 1);
INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (15300302, 15300313, 2);
INSERT INTO jcz (jczjsekeyi, jczcrckeyi) VALUES (15300201, 15300301);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (15300, 0, 0, 'Auto queued', 1);
INSERT INTO sjz (sjzstakeys, sjzjsekeyi) VALUES (15300, 15300201);
INSERT INTO sjz (sjzstakeys, sjzjsekeyi) VALUES (15300, 15300204);
INSERT INTO sjz (sjzstakeys, sjzjsekeyi) VALUES (15300, 15300205);
INSERT INTO sjz (sjzstakeys, sjzjsekeyi) VALUES (15300, 15300206);
INSERT INTO sjz (sjzstakeys, sjzjsekeyi) VALUES (15300, 15300207);
