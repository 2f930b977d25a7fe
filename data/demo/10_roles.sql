-- Roles with their rights words.
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (1, 'Administrator', -1, -1, -1, -1);
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (2, 'Editor', 255, 15, 0, 0);
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (3, 'Layouter', 7, 1, 0, 0);
