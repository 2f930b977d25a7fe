-- A workflow status whose four permission words differ, for the document status a save hands on.
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stareci, stacoli, starc2i, starc3i, starc4i)
    VALUES (11400, 0, 0, 'Cache update proof', 1, 17, 0, 34, 68, 136);
