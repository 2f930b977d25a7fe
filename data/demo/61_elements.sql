-- Elements of the business-object tests: a composite bouquet of the base variant and two
-- elements that can be its parts, on raster sizes of which one is measured in raster units.
INSERT INTO rsz (rszkeyi, rszktykeyi, rszbezc, rszwrfs, rszwidi, rszhrfs, rszheii) VALUES (80, 1, 'Quarter page', 1, 6553600, 1, 3276800);
INSERT INTO rsz (rszkeyi, rszktykeyi, rszbezc, rszwrfs, rszwidi, rszhrfs, rszheii) VALUES (81, 1, 'Free size', 0, 6553600, 1, 3276800);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (2002, 100, 10, 'Bouquet', 4, 4, 1, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, prorszkeyi) VALUES (2003, 100, 10, 'Tulip bunch', 4, 4, 1, 0, 0, 0, 80);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, prorszkeyi) VALUES (2004, 100, 10, 'Lilies', 4, 4, 1, 0, 0, 0, 81);
