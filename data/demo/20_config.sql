-- The central configuration "VESK" and one cluster override.
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Admin', 'UseAuthorization', 'N');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Admin', 'UseCluster', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Admin', 'Customer', '4711 Demo');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Admin', 'UseDepartments', 'Y');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Admin', 'IgnoreCaseBySearch', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', 'LockAlways', 'J');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Workflow', 'WorkflowEnabled', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Workflow', 'JobListMaxEntries', '5000');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Thumbnails', 'Size', '80');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Thumbnails', 'Quality', '85');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'DialogOptions', 'StatusDlgCloseDoc', 'C');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ProgrammVersion', 'VersionCheck', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ProgrammVersion', 'VESK CS', 'min:4.13.0.0,max:4.13.99.9999');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('PRINT', 'Output', 'Resolution', '300');
INSERT INTO ccn (ccncltkeyi, ccnnamc, ccnsecc, ccntagc, ccnvalc) VALUES (7, '', 'Document', 'LockAlways', 'N');
INSERT INTO ccn (ccncltkeyi, ccnnamc, ccnsecc, ccntagc, ccnvalc) VALUES (7, '', 'Thumbnails', 'Size', '200');
