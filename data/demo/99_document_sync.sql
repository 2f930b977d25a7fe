-- Documents of the "Lookup" flyer that the synchronisation and compression tests use: 12600100
-- stands in the north variant only, 12600200 in both with its own texts and pages in each.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (12600100, 9700001, 9700000, 0, 0, 7, 8, 'Sync north only', 1, 'North only');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (12600200, 9700001, 9700000, 0, 0, 9, 12, 'Sync both', 1, 'North both');
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, dokdvakeyi, doksnei, doksnli, dokbenc, dokvnrs, dokinfc) VALUES (12600200, 9700002, 9700000, 0, 0, 9, 10, 'Sync both', 1, 'South both');
