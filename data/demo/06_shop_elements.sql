-- The elements of a shop (no row class of its own): deleting an element clears its entries.
CREATE TABLE IF NOT EXISTS psz ( pszshokeyi NUMBER(10) NOT NULL, pszprokeyi NUMBER(10) NOT NULL, pszkavkeyi NUMBER(10) NOT NULL, psznumi NUMBER(10) );
