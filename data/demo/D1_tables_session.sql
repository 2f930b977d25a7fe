-- The stored layout of the "Tableware template", which the tableware price list needs to be
-- opened from the file server by a user at the desk.
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (16500050, 0, 0, X'56455348');
