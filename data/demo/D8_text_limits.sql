-- Text limits. The switch stays off for everyone (a test switches it on in its own copy); with it
-- on, the faces "B" and "I" and the attributes "f" and "z" may be applied, and a restricted user may
-- not edit a frame whose template has no limit definition. The image scale limits are those of
-- the group "Images" (C6_image_store.sql).
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'LimitText', 'UseLimitText', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'LimitText', 'AllowEditWithoutLimitDef', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'LimitText', 'AllowFace', 'BI');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'LimitText', 'AllowAttrib', 'fz');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'LimitComp', 'RestrictImagesToEqualScaling', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'LimitLanguageSettings', 'UseLimitLanguage', '0');

-- The special fonts (fntsons set): one the host knows by its Windows name, one only by its
-- PostScript name, one it does not have; a plain font beside them.
INSERT INTO fnt (fntpsnc, fntwfnc, fntsons) VALUES ('Tahoma', 'Tahoma', 1);
INSERT INTO fnt (fntpsnc, fntwfnc, fntsons) VALUES ('OrnamentsPS', 'Ornaments Win', 1);
INSERT INTO fnt (fntpsnc, fntwfnc, fntsons) VALUES ('MissingSymbols', 'Missing Symbols', 1);
INSERT INTO fnt (fntpsnc, fntwfnc, fntsons) VALUES ('ArialMT', 'Arial', 0);

-- Two text component templates with limit definitions (layouts/<key>_6_<variant type>.limits):
-- the headline's for the variant type "Germany" (241) only, the caption's for variant type 0, the
-- fallback of every variant type.
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps) VALUES (25100101, 0, 0, 'Limited headline', 1);
INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps) VALUES (25100102, 0, 0, 'Limited caption', 1);
