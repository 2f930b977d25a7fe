-- The central configuration the login's administration step and its plug-in check read: the
-- picture connector, the undefined-box and blob-compaction switches, and one host plug-in that
-- conflicts with the layout client (the list names it; its entry holds its host id, a number and
-- the text shown for it).
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Images', 'Connector', 'default');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Admin', 'UndefBoxIsImage', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Admin', 'BlobCompact', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ConflictExt', 'ConflictExt', 'LegacyTools');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ConflictExt', 'LegacyTools', '$(713984)$(1)$(Legacy Layout Tools)');
