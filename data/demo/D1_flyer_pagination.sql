-- A pagination of the autumn flyer's project that numbers its four pages from folio 21 with a
-- prefix, for the export jobs that name one file a page by its folio.
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi, pavmiri, pavnpgi) VALUES (11500501, 11, 'Flyer folios', 0, 0, 0);
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (1100, 0, 11500501, 21, 'A', '');
