-- Saving and closing the autumn flyer (document 1100, variant file 610). Its document variant and
-- document take a template of their own with its layout settings, as a document load reads them;
-- the project variant is the catalogue's main one, so that the flyer's save writes its page
-- records.
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (21300001, 1, 0, 'Autumn flyer template', 1, NULL, 0);
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (21300001, 0, 0, X'56455348');
UPDATE dva SET dvavgbkeyi = 21300001 WHERE dvakeyi = 63;
UPDATE dok SET dokvgbkeyi = 21300001 WHERE dokkeyi = 1100;
UPDATE kat SET katkavkeyi = 110 WHERE katkeyi = 11;
-- A free file's editor is NULL, as the Oracle back end stores an empty text and as a release
-- leaves it; the lock is claimed only on a file without editor.
UPDATE dvf SET dvfbenc = NULL WHERE dvfkeyi = 610;
-- An image the flyer's file was last saved with (a usage of the variant file, type 4); the
-- file's save records the images it places now in its stead.
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (610, 4, 0, 4001);
