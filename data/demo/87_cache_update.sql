-- A workflow status whose four permission words differ, for the document status a save hands on.
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stareci, stacoli, starc2i, starc3i, starc4i)
    VALUES (11400, 0, 0, 'Cache update proof', 1, 17, 0, 34, 68, 136);
-- The workflow object of document 11400030 in variant 11400001 stands in that status; the
-- document in variant 11400002 has none.
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi)
    VALUES (11400050, 0, 11400, 0, 11400030, 150, 11400001);
