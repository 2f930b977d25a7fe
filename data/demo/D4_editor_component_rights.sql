-- The demo editor lays out components: a role of its own (so the automaton's and the
-- administrator's share of role 2 stays as it is) with the layout (0x100) and text (0x200) bits of
-- rights word 1. On documents without a workflow status, such as the weekly flyer and
-- "Strawberry week", this gives the component layout, place, text-content and create rights.
INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (12300001, 'Component layout', 768, 0, 0, 0);
INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('EDITOR', 12300001);
