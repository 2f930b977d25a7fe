-- The demo editor's role may change the layout of components and elements (global rights word 1,
-- bit 0x4000000): the documents module's login note about missing layout rights is not shown to
-- the user the interactive tests log in as. The role's other rights stay as they are.
UPDATE rol SET rolreci = rolreci | 67108864 WHERE rolkeyi = 2;
