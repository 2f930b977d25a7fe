-- Placed tables of the tableware catalogue (C3, C4): a flyer document of the tableware variant
-- on its template, the dinner set's text component on its first page, and rule 500 of the
-- document check (the table rule) in a rule configuration of the tableware type.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (16501000, 16500011, 16500010, 'Tableware flyer', 1, 2, 1, 'Placed tables', 16500050, 16500060);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (16500060, 16501000, 16500011, 'Tableware flyer layout', 16500050);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (16500600, 16500060, 16500011, '', '', 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (16500300, 16500011, 16500101, 16501000, 'Dinner set text', 1, 0);
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (500, 'Tables', 0, '');
INSERT INTO crc (crckeyi, crcktykeyi, crcbezc) VALUES (16500400, 16500001, 'Table rules');
INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (16500400, 500, 1);
