-- The dialect command table the back ends read after connecting; empty, so that their built-in
-- commands apply. It is not part of the data model.
CREATE TABLE dbi (dbicodi NUMBER(10), dbiflgi NUMBER(10), dbitxtc VARCHAR2(255), dbinums NUMBER(5));
