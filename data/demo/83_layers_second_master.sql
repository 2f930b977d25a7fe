-- A second kind-2 element in the layer variant with one component, outside the layer catalogue
-- and its document:
-- two masters are ordered by their element numbers.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps, promaskeyi, pronums, prodels, proflgi)
    VALUES (8300008, 8300100, 8300011, 'Layer second master', 1, 2, 1, 0, 0, 2, 8300053, 4, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komnums, komordi, komplas, komspes, komlf1i, komlf2i, komrakkeyi)
    VALUES (8300409, 8300100, 8300008, 8300053, 'Layer second master frame', 1, 0, 1, 35, 1, 0, 0, 0, 0);
