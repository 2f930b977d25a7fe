-- Logo folders, links and variants for the logo manager (keys 14800000 on).
-- Catalogue type 14800001 has no clusters and the variant types 14800011 and 14800012 (no
-- default); type 14800002 has the clusters 14800021 (variant types 14800031, 14800032) and
-- 14800022 (14800033), and the default variant type 14800032.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (14800001, 0, 0, 0, 0, 'Logo brands', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (14800002, 0, 0, 14800032, 0, 'Regional logos', '');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtbezc) VALUES (14800011, 14800001, 0, 'Print');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtbezc) VALUES (14800012, 14800001, 0, 'Web');
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (14800021, 14800002, 14800031, 0, 'Coast');
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (14800022, 14800002, 14800033, 0, 'Hills');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtbezc) VALUES (14800031, 14800002, 14800021, 'Coast north');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtbezc) VALUES (14800032, 14800002, 14800021, 'Coast south');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtbezc) VALUES (14800033, 14800002, 14800022, 'Hills');

-- The tree of type 14800001: Brands > Fruit > Apple > Core, Apple also below the top-level
-- Red things; Seals on top; Spare hangs nowhere.
INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (14800100, 14800001, 0, 'Brands');
INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (14800101, 14800001, 0, 'Fruit');
INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (14800102, 14800001, 0, 'Apple');
INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (14800103, 14800001, 0, 'Red things');
INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (14800104, 14800001, 0, 'Core');
INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (14800105, 14800001, 0, 'Seals');
INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (14800106, 14800001, 0, 'Spare');
INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (0, 14800100);
INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (14800100, 14800101);
INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (14800101, 14800102);
INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (0, 14800103);
INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (14800103, 14800102);
INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (14800102, 14800104);
INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (0, 14800105);

-- Type 14800002: Harbour in the cluster Coast, Summit in Hills, both on top.
INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (14800110, 14800002, 14800021, 'Harbour');
INSERT INTO lgo (lgokeyi, lgoktykeyi, lgocltkeyi, lgobezc) VALUES (14800111, 14800002, 14800022, 'Summit');
INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (0, 14800110);
INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (0, 14800111);

-- Variants of Apple: 14800200 for both variant types, each row with its thumbnail and images;
-- 14800201 of variant type 0. Core has a variant whose name only the table knows. The variants'
-- stored layouts (blob type 3) are made from data/demo/layouts by the demo database's build, which
-- also draws the thumbnails of the thn rows below from those layouts.
INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvarakkeyi, lvabldkeyi, lvarkikeyi, lvabezc, lvavnrs, lvaspes, lvaislc, lvaflgi) VALUES (14800200, 14800011, 14800102, 0, 0, 0, 'Apple green', 3, 1, '', 0);
INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvarakkeyi, lvabldkeyi, lvarkikeyi, lvabezc, lvavnrs, lvaspes, lvaislc, lvaflgi) VALUES (14800200, 14800012, 14800102, 0, 0, 0, 'Apple green', 5, 1, '', 0);
INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvarakkeyi, lvabldkeyi, lvarkikeyi, lvabezc, lvavnrs, lvaspes, lvaislc, lvaflgi) VALUES (14800201, 0, 14800102, 0, 0, 0, 'Apple plain', 1, 0, '', 0);
INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvarakkeyi, lvabldkeyi, lvarkikeyi, lvabezc, lvavnrs, lvaspes, lvaislc, lvaflgi) VALUES (14800202, 0, 14800104, 0, 0, 0, 'Seed mark', 1, 0, '', 0);
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (14800200, 0, 14800011, X'');
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (14800200, 0, 14800012, X'');
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (14800200, 2, 14800011, 14800901);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (14800200, 2, 14800012, 14800902);
-- Another object's blob of the same key in another type must outlive the variants.
INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (14800200, 1, 14800011, X'4F74686572');

-- Repair: Seals has a variant for Print only, with a row of a variant type that is gone;
-- Harbour has one for Coast north only, Summit one for Hills (nothing lacks).
INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvarakkeyi, lvabldkeyi, lvarkikeyi, lvabezc, lvavnrs, lvaspes, lvaislc, lvaflgi) VALUES (14800210, 14800011, 14800105, 0, 0, 0, 'Seal gold', 2, 0, '', 0);
INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvarakkeyi, lvabldkeyi, lvarkikeyi, lvabezc, lvavnrs, lvaspes, lvaislc, lvaflgi) VALUES (14800210, 14800019, 14800105, 0, 0, 0, 'Seal gold', 2, 0, '', 0);
INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (14800210, 0, 14800011, X'');
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (14800210, 2, 14800011, 14800903);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (14800210, 2, 14800011, 14800904);
INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvarakkeyi, lvabldkeyi, lvarkikeyi, lvabezc, lvavnrs, lvaspes, lvaislc, lvaflgi) VALUES (14800220, 14800031, 14800110, 0, 0, 0, 'Harbour blue', 1, 0, '', 0);
INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvarakkeyi, lvabldkeyi, lvarkikeyi, lvabezc, lvavnrs, lvaspes, lvaislc, lvaflgi) VALUES (14800221, 14800033, 14800111, 0, 0, 0, 'Summit white', 1, 0, '', 0);

-- An element with two logo components (one of them of Fruit twice over) and a text component.
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, komlf2i) VALUES (14800300, 0, 14800350, 5, 1, 14800101);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, komlf2i) VALUES (14800301, 0, 14800350, 5, 1, 14800105);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, komlf2i) VALUES (14800302, 0, 14800350, 5, 1, 14800101);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, komlf2i) VALUES (14800303, 0, 14800350, 1, 1, 14800102);
