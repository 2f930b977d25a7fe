-- Advertising circles: catalogue variants named for the best-fit texts, and documents with
-- their equivalent variants (dve). Document 12800100 is seen in variant 12800001 with the
-- equivalents 12800004 and 12800005, and in variant 12800002 with 12800003; document
-- 12800110 has no equivalents.
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (12800001, 12800000, 0, 0, 'Harbour');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (12800002, 12800000, 0, 0, 'Hills');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (12800003, 12800000, 0, 0, 'Lakes');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (12800004, 12800000, 0, 0, 'Coast');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (12800005, 12800000, 0, 0, 'Moor');
INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (12800100, 12800001, 12800004, 0);
INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (12800100, 12800001, 12800005, 0);
INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (12800100, 12800002, 12800003, 0);
