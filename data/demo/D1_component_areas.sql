-- The component-area calculation and the element placement order: the settings of the groups
-- "Zereder" and "Elements". Tests vary them in their own copies.
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Zereder', 'ZerederEnabled', 'Y');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Zereder', 'ClipToMargins', 'N');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Zereder', 'Precision', '2.5');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Zereder', 'ElementAreaCalculationMode', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Zereder', 'PageBasedRelativeElementArea', 'N');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Zereder', 'GroupElementHandling', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Elements', 'PlacementOrderCalculation', 'Y');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Elements', 'PercentThresholdComponentWidth', '25');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Elements', 'PageElementPlacementOrderNo', '99');
