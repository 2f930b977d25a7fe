-- The table generator's settings in the central configuration: grouped selection on, smart
-- sorting with fraction sort.
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'TableGenerator', 'GroupSelect', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'TableGenerator', 'SmartSorting', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'TableGenerator', 'DoFractionSort', '1');
