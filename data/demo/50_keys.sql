-- Counter rows of the key manager: new keys start above the demo rows.
INSERT INTO svw (svwtabc, svwmkyi) VALUES ('dok', 9000);
INSERT INTO svw (svwtabc, svwmkyi) VALUES ('pro', 9000);
INSERT INTO svw (svwtabc, svwmkyi) VALUES ('kom', 9000);
INSERT INTO svw (svwtabc, svwmkyi) VALUES ('bld', 9000);
INSERT INTO svw (svwtabc, svwmkyi) VALUES ('kat', 9000);
INSERT INTO svw (svwtabc, svwmkyi) VALUES ('kav', 9000);
INSERT INTO svw (svwtabc, svwmkyi) VALUES ('dva', 9000);
INSERT INTO svw (svwtabc, svwmkyi) VALUES ('epr', 9000);
INSERT INTO svw (svwtabc, svwmkyi) VALUES ('ety', 9000);
INSERT INTO svw (svwtabc, svwmkyi) VALUES ('fty', 9000);
INSERT INTO svw (svwtabc, svwmkyi) VALUES ('grd', 9000);
INSERT INTO svw (svwtabc, svwmkyi) VALUES ('dvs', 9000);
INSERT INTO svw (svwtabc, svwmkyi) VALUES ('gta', 9000);
