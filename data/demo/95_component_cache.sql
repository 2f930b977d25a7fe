-- Elements and components for the component cache: element 9500001 in variants 100 and 101 with
-- a global component and a local one per variant, element 9500002 with an image component, and
-- a component whose element does not exist.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (9500001, 100, 10, 'Cache lilies', 3, 3, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (9500001, 101, 10, 'Cache lilies north', 3, 3, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (9500002, 100, 10, 'Cache orchids', 4, 4, 1, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komnums) VALUES (9500010, 0, 9500001, 0, 'Lily frame', 1, 0, 2);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komnums) VALUES (9500011, 100, 9500001, 1001, 'Lily text', 1, 0, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komnums) VALUES (9500011, 101, 9500001, 0, 'Lily text north', 1, 0, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums) VALUES (9500012, 100, 9500002, 0, 'Orchid picture', 1, 3, 4001, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komnums) VALUES (9500013, 100, 9500099, 0, 'Orphan box', 1, 0, 1);
