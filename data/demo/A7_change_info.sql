-- Change history of variant 13900001: the marks of what was last seen and the history rows
-- before and after them. Element 13900101 has element history; element 13900102 shows article
-- 13900201 and has assignment, article, price and attribute history; element 13900103 has no
-- seen mark yet (only one of another kind) and a change dated far ahead; element 13900104 is
-- marked by a user, which the history reads do not follow.
INSERT INTO crp (crpobjkeyi, crpvarkeyi, crptyps, crpbnunamc, crprtsd) VALUES (13900101, 13900001, 1, NULL, '2025-01-01 10:00:00');
INSERT INTO crp (crpobjkeyi, crpvarkeyi, crptyps, crpbnunamc, crprtsd) VALUES (13900102, 13900001, 1, NULL, '2025-01-01 10:00:00');
INSERT INTO crp (crpobjkeyi, crpvarkeyi, crptyps, crpbnunamc, crprtsd) VALUES (13900103, 13900001, 2, NULL, '2025-01-01 10:00:00');
INSERT INTO crp (crpobjkeyi, crpvarkeyi, crptyps, crpbnunamc, crprtsd) VALUES (13900104, 13900001, 1, 'ANNA', '2025-01-01 10:00:00');

INSERT INTO proh (prohaccs, prohatsd, prohainc, prohkeyi, prohkavkeyi, prohbezc) VALUES (1, '2025-01-01 09:00:00', 'before the mark', 13900101, 13900001, 'Oldest name');
INSERT INTO proh (prohaccs, prohatsd, prohainc, prohkeyi, prohkavkeyi, prohbezc) VALUES (1, '2025-01-02 12:00:00', 'first after the mark', 13900101, 13900001, 'Old name');
INSERT INTO proh (prohaccs, prohatsd, prohainc, prohkeyi, prohkavkeyi, prohbezc) VALUES (1, '2025-01-03 12:00:00', 'later', 13900101, 13900001, 'Current name');
INSERT INTO proh (prohaccs, prohatsd, prohainc, prohkeyi, prohkavkeyi, prohbezc) VALUES (1, '2099-01-01 00:00:00', 'to come', 13900103, 13900001, 'Coming name');
INSERT INTO proh (prohaccs, prohatsd, prohainc, prohkeyi, prohkavkeyi, prohbezc) VALUES (1, '2025-01-02 12:00:00', 'after a user mark', 13900104, 13900001, 'User name');

INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aeznums) VALUES (13900102, 13900001, 13900201, 1);
INSERT INTO aezh (aezhaccs, aezhatsd, aezhainc, aezhprokeyi, aezhkavkeyi, aezhartkeyi) VALUES (0, '2025-01-02 12:00:00', 'assigned', 13900102, 13900001, 13900201);
INSERT INTO aezh (aezhaccs, aezhatsd, aezhainc, aezhprokeyi, aezhkavkeyi, aezhartkeyi) VALUES (2, '2025-01-02 12:00:00', 'unassigned', 13900102, 13900001, 13900203);

INSERT INTO arth (arthaccs, arthatsd, arthainc, arthkeyi, arthkavkeyi, arthbezc) VALUES (1, '2025-01-02 12:00:00', 'renamed', 13900201, 13900001, 'Old article');
INSERT INTO prsh (prshaccs, prshatsd, prshainc, prshartkeyi, prshkavkeyi, prshnums, prshprsc) VALUES (1, '2025-01-02 12:00:00', 'repriced', 13900201, 13900001, 1, '1.99');
INSERT INTO prsh (prshaccs, prshatsd, prshainc, prshartkeyi, prshkavkeyi, prshnums, prshprsc, prshvf1c) VALUES (0, '2025-01-02 12:00:00', 'added', 13900201, 13900001, 2, '5.00', 'old note');
INSERT INTO prsh (prshaccs, prshatsd, prshainc, prshartkeyi, prshkavkeyi, prshnums, prshprsc) VALUES (2, '2025-01-02 12:00:00', 'removed', 13900201, 13900001, 3, '7.00');
INSERT INTO aflh (aflhaccs, aflhatsd, aflhainc, aflhartkeyi, aflhkavkeyi, aflhftykeyi, aflhfldc) VALUES (1, '2025-01-02 12:00:00', 'retold', 13900201, 13900001, 13900301, 'old text');
