-- An offer of the autumn flyer in a raster field on its second page, 200 by 100 points at 100
-- points from the left and 150 from the top (16.16 fixed point), placed nowhere: the e-proof
-- export puts its label and text fields over it.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, prorfns, proflgi, propoxi, propoyi, prowidi, proheii)
    VALUES (11500201, 110, 11, 'Raster offer', 2, 2, 1, 0, 0, 0, 3, 0, 6553600, 9830400, 13107200, 6553600);
