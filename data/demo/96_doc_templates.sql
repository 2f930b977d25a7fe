-- Document templates of a project type of their own: its general template, templates of two
-- clusters and without cluster (0 and NULL), two special ones; a catalogue with two of them
-- assigned; a project type without templates and one without clusters.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (9600001, 9600101, 0, 0, 0, 'Template workshop', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (9600002, 0, 0, 0, 0, 'Empty template type', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (9600003, 0, 0, 0, 0, 'Unclustered template type', '');

INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (9600011, 9600001, 0, 0, 'Harbour');
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (9600012, 9600001, 0, 0, 'Inland');

INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (9600101, 9600001, 0, 'Main layout', 1, NULL, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (9600102, 9600001, 9600011, 'beta harbour', 1, NULL, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (9600103, 9600001, 9600011, 'Alpha harbour', 1, NULL, 1);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (9600104, 9600001, 9600012, 'Inland layout', 1, NULL, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (9600105, 9600001, NULL, 'cluster-free layout', 1, NULL, 0);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (9600106, 9600001, 0, 'Zeta special', 1, NULL, 1);
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (9600107, 9600003, 9600012, 'Stray cluster layout', 1, NULL, 0);

INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (9600201, 9600001, 'Harbour brochure', '', 0);
INSERT INTO kvz (kvzkatkeyi, kvzvgbkeyi) VALUES (9600201, 9600102);
INSERT INTO kvz (kvzkatkeyi, kvzvgbkeyi) VALUES (9600201, 9600101);
