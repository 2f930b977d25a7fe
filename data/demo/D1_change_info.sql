-- Change notification: the watched columns of the central configuration and the change history
-- of element 17100101 (variant 17100001) after its seen mark: its name changed, article
-- 17100201 was assigned to it and price 3 of that article was deleted. Element 17100102 has no
-- seen mark at all. An empty display text watches nothing.
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ChangeNotification', 'AllowLocalConfig', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ChangeNotification', 'probezc', 'Name');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ChangeNotification', 'provnrs', '');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ChangeNotification', 'artbezc', 'Article');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ChangeNotification', 'prsprsc', 'Price');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ChangeNotification', 'aezartkeyi', 'Assigned');
-- The element references and the component merge, at their defaults.
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('DTS', 'Admin', 'ActivateZIV', 'N');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Components', 'SupportComponentMerge', '0');

INSERT INTO crp (crpobjkeyi, crpvarkeyi, crptyps, crpbnunamc, crprtsd) VALUES (17100101, 17100001, 1, NULL, '2025-01-01 10:00:00');
INSERT INTO proh (prohaccs, prohatsd, prohainc, prohkeyi, prohkavkeyi, prohbezc) VALUES (1, '2025-01-02 12:00:00', 'renamed', 17100101, 17100001, 'Old stand');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aeznums) VALUES (17100101, 17100001, 17100201, 1);
INSERT INTO aezh (aezhaccs, aezhatsd, aezhainc, aezhprokeyi, aezhkavkeyi, aezhartkeyi) VALUES (0, '2025-01-02 12:00:00', 'assigned', 17100101, 17100001, 17100201);
INSERT INTO prsh (prshaccs, prshatsd, prshainc, prshartkeyi, prshkavkeyi, prshnums, prshprsc) VALUES (2, '2025-01-02 12:00:00', 'removed', 17100201, 17100001, 3, '7.00');
-- The article's name and the value of its price 1 changed after the stand's mark.
INSERT INTO arth (arthaccs, arthatsd, arthainc, arthkeyi, arthkavkeyi, arthbezc) VALUES (1, '2025-01-02 12:00:00', 'renamed', 17100201, 17100001, 'Old apples');
INSERT INTO prsh (prshaccs, prshatsd, prshainc, prshartkeyi, prshkavkeyi, prshnums, prshprsc) VALUES (1, '2025-01-02 12:00:00', 'repriced', 17100201, 17100001, 1, '1.99');
