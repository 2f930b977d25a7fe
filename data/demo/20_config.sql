-- The central configuration "VESK" and one cluster override.
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Admin', 'UseAuthorization', 'N');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Admin', 'UseCluster', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Admin', 'Customer', '4711 Demo');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Admin', 'UseDepartments', 'Y');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Admin', 'IgnoreCaseBySearch', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', 'LockAlways', 'J');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Workflow', 'WorkflowEnabled', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Workflow', 'JobListMaxEntries', '5000');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Thumbnails', 'JPEGOnly', 'N');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Thumbnails', 'Size', '80');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Thumbnails', 'Quality', '100');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'DialogOptions', 'StatusDlgCloseDoc', 'C');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ProgrammVersion', 'VersionCheck', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ProgrammVersion', 'VESK CS', 'min:4.13.0.0,max:4.13.99.9999');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('PRINT', 'Output', 'Resolution', '300');
-- The print spooler's login: its password is shown and exported masked.
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('PRINT', 'Output', 'SpoolUser', 'spool');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('PRINT', 'Output', 'SpoolPassword', 'spool-demo-7');
INSERT INTO ccn (ccncltkeyi, ccnnamc, ccnsecc, ccntagc, ccnvalc) VALUES (7, '', 'Document', 'LockAlways', 'N');
INSERT INTO ccn (ccncltkeyi, ccnnamc, ccnsecc, ccntagc, ccnvalc) VALUES (7, '', 'Thumbnails', 'Size', '200');
-- The file accesses the settings module lists: three names whose order in the central
-- configuration (Print, archive, files: by the stored key) differs from their order sorted without
-- case (archive, files, Print). The login's database configurations name "files" as "vfs-name".
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'FileAccess', 'Print', 'Print file server');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'FileAccess', 'files', 'Main file server');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'FileAccess', 'archive', 'Archive file server');
