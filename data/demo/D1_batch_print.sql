-- The batch print: print jobs named by a pattern with placeholders, the title as the name when the
-- pattern is empty, and the bound of the steps' waits for a layout window.
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'BatchPrinting', 'PrintJobName', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'BatchPrinting', 'PlaceholderString', 'Batch_$(Catalog)_$(DocVar)');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'BatchPrinting', 'ContextRetries', '12');
