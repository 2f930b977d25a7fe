-- Automation: blobs the blob manager reads (a plain content, an empty one, two bytes that look
-- like a zlib header but are too short to be one).
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (15300001, 3, 0, X'0102030405');
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (15300001, 8, 15300002, X'');
