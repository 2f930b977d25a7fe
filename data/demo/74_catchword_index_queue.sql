-- Two catchwords of the demo project type in two variant types, one the other's child, and the
-- key counter of the automation queue.
INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (7400300, 0, 1, 0, 'Tools', 0);
INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (7400300, 5, 1, 0, 'Tools', 0);
INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (7400301, 0, 1, 7400300, 'Watering', 0);
INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (7400301, 5, 1, 7400300, 'Watering', 0);
INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('aqu', 7400900);
