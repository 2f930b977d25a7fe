-- Image types, images with metadata tags (one marked deleted, one whose deleted flag is NULL),
-- keywords and the snapshot counter.
INSERT INTO bty (btykeyi, btybezc, btyarcs, btyprts, btyfprs) VALUES (31, 'Product photo', 1, 0, 0);
INSERT INTO bty (btykeyi, btybezc, btyarcs, btyprts, btyfprs) VALUES (32, 'Mood picture', 0, 1, 0);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, blddels) VALUES (4101, 'Kettle', 'kettle.jpg', 1, 31, 0);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, blddels) VALUES (4102, 'Old kettle', 'kettle-old.jpg', 1, 31, 1);
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi, blddels) VALUES (4103, 'Beach', 'beach.jpg', 1, 32, NULL);
INSERT INTO mmd (mmdbldkeyi, mmdtagc, mmdvalc) VALUES (4101, 'Camera', 'Nikon D850');
INSERT INTO mmd (mmdbldkeyi, mmdtagc, mmdvalc) VALUES (4101, 'ImageWidth', '4000');
INSERT INTO mmd (mmdbldkeyi, mmdtagc, mmdvalc) VALUES (4102, 'Camera', 'Nikon D70');
INSERT INTO mmd (mmdbldkeyi, mmdtagc, mmdvalc) VALUES (4102, 'ImageWidth', '3000');
INSERT INTO mmd (mmdbldkeyi, mmdtagc, mmdvalc) VALUES (4103, 'Camera', 'nikon Z6');
INSERT INTO mmd (mmdbldkeyi, mmdtagc, mmdvalc) VALUES (4103, 'ImageWidth', '6000');
INSERT INTO svw (svwtabc, svwmkyi) VALUES ('snp', 9000);
