-- The store assignments the mobile export reads with the stores (no row class of its own): each
-- row assigns store sozstokeyi to the object sozobjkeyi (in variant sozvarkeyi) of type soztyps.
CREATE TABLE IF NOT EXISTS soz ( sozstokeyi NUMBER(10) NOT NULL, soztyps NUMBER(5) NOT NULL, sozobjkeyi NUMBER(10) NOT NULL, sozvarkeyi NUMBER(10) NOT NULL );
