-- The automation's central configuration at the values an absent row reads as, so that the
-- automaton's login finds its groups and a test varies one value in its copy. The automaton's
-- own login (AUTOMAT, the editor's role) is in accounts.tsv. The group "Offline" stays absent: its
-- presence alone moves the offline settings out of the group "Automat".
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Automat', 'ReloadPicts', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Automat', 'IncrementWaitCount', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Automat', 'CreateSWFfile', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Automat', 'SWFResolution', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Automat', 'VariantPDFMergeCheckInterval', '5');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'PDFGeneration', 'Enabled', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'PDFGeneration', 'PDFMarkTexts', 'T1,T2,T3,T4,T5');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'PDFGeneration', 'PDFMarkHeight', '18');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'PDFGeneration', 'PDFMarkLabelWidth', '60');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'PDFGeneration', 'PDFMarkTextWidth', '90');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'PDFGeneration', 'PlaceholderMarksInAllPDFs', '0');
