-- Workgroups, a small catchword tree of the demo project type with a characteristic entry that
-- joins the demo project to one catchword, and the key counters of the new tables.
INSERT INTO agr (agrkeyi, agradrkeyi, agrcltkeyi, agrbezc, agrflgi) VALUES (7, 0, 0, 'Layout team', 0);
INSERT INTO agr (agrkeyi, agradrkeyi, agrcltkeyi, agrbezc, agrflgi) VALUES (8, 0, 0, 'Text team', 0);
INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (80, 0, 1, 0, 'Garden', 0);
INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (81, 0, 1, 80, 'Flowers', 0);
INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (82, 0, 1, 0, 'Kitchen', 0);
INSERT INTO cha (chakeyi, chaktykeyi, chabezc, chatyps) VALUES (90, 1, 'Spring', 0);
INSERT INTO chz (chzchakeyi, chzobjkeyi, chztyps) VALUES (90, 10, 130);
INSERT INTO chz (chzchakeyi, chzobjkeyi, chztyps) VALUES (90, 81, 490);
INSERT INTO svw (svwtabc, svwmkyi) VALUES ('cwo', 9000);
INSERT INTO svw (svwtabc, svwmkyi) VALUES ('dvf', 9000);
