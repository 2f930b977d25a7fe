-- Document checks. Rule configurations: 'Layout rules' exists in two catalogue types with an
-- overlapping rule; 'Picture rules' repeats a rule of the first.
INSERT INTO crc (crckeyi, crcktykeyi, crcbezc) VALUES (12500001, 1, 'Layout rules');
INSERT INTO crc (crckeyi, crcktykeyi, crcbezc) VALUES (12500002, 24, 'Layout rules');
INSERT INTO crc (crckeyi, crcktykeyi, crcbezc) VALUES (12500003, 1, 'Picture rules');
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (12500101, 'Corrections', 0, '');
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (12500102, 'Components', 0, '');
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (12500103, 'Pictures', 0, '');
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (12500104, 'Sections', 0, '');
INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (12500001, 12500101, 1);
INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (12500001, 12500102, 2);
INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (12500002, 12500102, 1);
INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (12500002, 12500104, 2);
INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (12500003, 12500103, 1);
INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (12500003, 12500101, 2);

-- A catalogue whose first document (pages 4 to 7) overlaps a second one (pages 6 to 9) in the
-- same variant; a third document stands alone on pages 20 and 21.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (12500001, 0, 0, 0, 0, 'Checks type', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (12500010, 12500001, 'Checked flyer', 'Document checks', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (12500100, 12500010, 0, 0, 'Ost');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (12501000, 12500100, 12500010, 'Checked pages', 4, 7, 1, '', 0, 12500060);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (12501001, 12500100, 12500010, 'Overlapping pages', 6, 9, 1, '', 0, 12500061);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (12501002, 12500100, 12500010, 'Lone pages', 20, 21, 1, '', 0, 12500062);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (12500060, 12501000, 12500100, 'Checked layout', 0);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (12500061, 12501001, 12500100, 'Overlapping layout', 0);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (12500062, 12501002, 12500100, 'Lone layout', 0);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (12500600, 12500060, 12500100, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (12500601, 12500061, 12500100, '', '', 1);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (12500602, 12500062, 12500100, '', '', 1);
