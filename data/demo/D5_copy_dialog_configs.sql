-- Stored settings of the element copy dialog for the administrator: a valid one that copies the
-- components, one whose field list is an empty value, one whose property name is plain text, and
-- one of a user who no longer exists.
INSERT INTO xcg (xcgkeyi, xcgtypc, xcgbezc, xcgusrc, xcgobjc, xcgxmlb) VALUES (13710101, 'dialogConfig', 'With components', 'ADMIN', 'CopyElementDialog', CAST('<propertyConfig><property><name><![CDATA[COPY_COMPONENTS]]></name><value><![CDATA[true]]></value></property></propertyConfig>' AS BLOB));
INSERT INTO xcg (xcgkeyi, xcgtypc, xcgbezc, xcgusrc, xcgobjc, xcgxmlb) VALUES (13710102, 'dialogConfig', 'No fields cleared', 'ADMIN', 'CopyElementDialog', CAST('<propertyConfig><property><name><![CDATA[DEL_FIELDS]]></name><value/></property></propertyConfig>' AS BLOB));
INSERT INTO xcg (xcgkeyi, xcgtypc, xcgbezc, xcgusrc, xcgobjc, xcgxmlb) VALUES (13710103, 'dialogConfig', 'Plain names', 'ADMIN', 'CopyElementDialog', CAST('<propertyConfig><property><name>COPY_PRICES</name><value><![CDATA[true]]></value></property></propertyConfig>' AS BLOB));
INSERT INTO xcg (xcgkeyi, xcgtypc, xcgbezc, xcgusrc, xcgobjc, xcgxmlb) VALUES (13710104, 'dialogConfig', 'Left behind', 'FORMER', 'CopyElementDialog', CAST('<propertyConfig><property><name><![CDATA[COPY_PRICES]]></name><value><![CDATA[true]]></value></property></propertyConfig>' AS BLOB));
