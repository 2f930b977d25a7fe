-- Saving and closing the autumn flyer (document 1100, variant file 610). Its document variant and
-- document take a template of their own with its layout settings, as a document load reads them;
-- the project variant is the catalogue's main one, so that the flyer's save writes its page
-- records.
-- The template is of a catalogue type of its own, so that the flyer type's template lists stay as
-- they are.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (21300000, 0, 0, 0, 0, 'Autumn flyer templates', '');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (21300001, 21300000, 0, 'Autumn flyer template', 1, NULL, 0);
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
-- An element of the flyer's first page with components stored for the document (positions in
-- 16.16 points): a text one version ahead of the slug the layout file gives it, a picture two
-- versions ahead, and a price box stored but not yet in the layout file.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (21300010, 110, 11, 'Pumpkins', 1, 1, 1, 0, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komlf2i, komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki) VALUES (21300101, 110, 21300010, 1100, 'Pumpkin text', 2, 1, 1, 0, 0, 1, 1, 2359296, 2359296, 0, 37748736, 13107200, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komlf2i, komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki) VALUES (21300102, 110, 21300010, 1100, 'Pumpkin picture', 3, 1, 1, 0, 0, 1, 2, 2359296, 14417920, 0, 37748736, 35127296, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komlf2i, komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki) VALUES (21300103, 110, 21300010, 1100, 'Pumpkin price', 1, 1, 1, 0, 0, 0, 3, 26214400, 26214400, 0, 6553600, 3276800, 0);
