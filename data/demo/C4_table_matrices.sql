-- Two table matrices of the tableware type (C3): prices by number, price numbers across and
-- articles down by name with the retail price in the body; and sets, a group row per element
-- with article name and retail price in the body rows. The blobs are the matrices' tagged form.
INSERT INTO tbm (tbmkeyi, tbmktykeyi, tbmbezc, tbmtdis, tbmtbmb) VALUES (16500081, 16500001, 'Prices by number', 0, X'603730010000012C30050000012C30080000002030060000012C3006FFFFFFFF6FFF60373001000000C93005000000C93008000000303006000000C93006FFFFFFFF6FFF30380000012D203D00006FFF');
INSERT INTO tbm (tbmkeyi, tbmktykeyi, tbmbezc, tbmtdis, tbmtbmb) VALUES (16500082, 16500001, 'Sets', 0, X'60373001000000023005000000023008000000703006000000026FFF3038000000C930380000012D203D00006FFF');
