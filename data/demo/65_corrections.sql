-- Proof corrections on the inside pages' document variant: one for every project variant and
-- one each for the base and the north variant.
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas) VALUES (900, 0, 61, 160, 0, 'Typo on page 3', 3, 0, 0, 1);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas) VALUES (901, 0, 61, 160, 101, 'North price', 4, 0, 0, 2);
INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, korshas) VALUES (902, 0, 61, 160, 100, 'Base picture', 5, 0, 0, 3);
