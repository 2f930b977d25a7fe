-- Placed tables of the tableware catalogue (C3, C4): the dinner set's text component, and rule
-- 500 of the document check (the table rule) in a rule configuration of the tableware type.
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (16500300, 16500011, 16500101, 0, 'Dinner set text', 1, 0);
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (500, 'Tables', 0, '');
INSERT INTO crc (crckeyi, crcktykeyi, crcbezc) VALUES (16500400, 16500001, 'Table rules');
INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (16500400, 500, 1);
-- A cutlery set of four articles: the dinner set's three and a teaspoon, each with two prices.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, propnrs, proptys, pronums, protyps) VALUES (16500103, 16500011, 16500010, 16500021, 'Cutlery set', 1, 1, 1, 29, 0, 4, 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artbezc, artanrc, artbnrc, artvnrs) VALUES (16500204, 16500011, 16500001, 16500042, 'Teaspoon', 'T-1', '1004', 1);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (16500103, 16500011, 16500201, 0, 1, '', '', '');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (16500103, 16500011, 16500202, 0, 2, '', '', '');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (16500103, 16500011, 16500203, 0, 3, '', '', '');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) VALUES (16500103, 16500011, 16500204, 0, 4, '', '', '');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc) VALUES (16500204, 16500011, 1, 0, '399');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc) VALUES (16500204, 16500011, 2, 0, '449');
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (16500301, 16500011, 16500103, 0, 'Cutlery set text', 1, 0);
