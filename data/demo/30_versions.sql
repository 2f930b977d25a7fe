-- The program and database version the version check compares.
INSERT INTO dbv (dbvmavi, dbvmivi, dbvxpvi) VALUES (10, 2, 0);
