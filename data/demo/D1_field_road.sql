-- The stored layout of the "Price flyer" template, which a document on it needs to be loaded: the
-- weekly flyer of the placeholder project opens on it.
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (7700001, 0, 0, X'56455348');
