-- The program and database version the version check compares: this program's 4.13, no host number.
INSERT INTO dbv (dbvmavi, dbvmivi, dbvxpvi) VALUES (4, 13, -1);
