-- Catalogue types with the whole configuration they carry, for the catalogue-type manager and
-- its loader and creator. Tools (14300001): three clusters' worth of variant types, element
-- types with property types, article types under three parents (numeric codes, text codes, a
-- parent with one uncoded child; one code beyond 32 bits), attribute types whose stored names sort apart from their
-- translations, grids, raster categories and sizes, a tree of detail type 7 with assignments
-- and one of detail type 8 (not part of the graph), field definitions of every owner kind and
-- attribute assignments. Toys (14300002) is small and already has a general template; Bare
-- (14300003) carries nothing.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (14300001, 0, 0, 14300011, 0, 'Tools catalogue', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (14300002, 14300099, 0, 14300015, 0, 'Toys catalogue', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (14300003, 0, 0, 0, 0, 'bare catalogue', '');
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (14300099, 14300002, 0, 'Toys template', 1, NULL, 0);
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (14300021, 14300001, 14300012, 0, 'north');
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (14300022, 14300001, 14300013, 0, 'South');
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (14300023, 14300002, 14300015, 0, 'Toy shops');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc, kvtctrs) VALUES (14300011, 14300001, 0, 0, 'Base', 0);
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc, kvtctrs) VALUES (14300012, 14300001, 14300021, 0, 'alpine', 0);
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc, kvtctrs) VALUES (14300013, 14300001, 14300022, 0, 'Coast', 0);
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc, kvtctrs) VALUES (14300014, 14300001, 14300021, 0, 'Lakes', 0);
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc, kvtctrs) VALUES (14300015, 14300002, 14300023, 0, 'Toy base', 0);
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (14300031, 14300001, 'Shelf');
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (14300032, 14300001, 'banner');
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (14300033, 14300002, 'Toy box');
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14300041, 14300001, 0, 'Hand tools', 0, '', 1);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14300042, 14300001, 14300041, 'Saws', 0, '10', 1);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14300043, 14300001, 14300041, 'hammers', 0, '9', 2);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14300044, 14300001, 14300041, 'Drills', 0, '100', 3);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14300052, 14300001, 14300041, 'files', 0, '012345678901', 4);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14300045, 14300001, 0, 'Garden tools', 0, '', 2);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14300046, 14300001, 14300045, 'Rakes', 0, 'B2', 1);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14300047, 14300001, 14300045, 'spades', 0, 'a1', 2);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14300048, 14300001, 0, 'Supplies', 0, '', 3);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14300049, 14300001, 14300048, 'Tape', 0, '1', 1);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14300050, 14300001, 14300048, 'Glue', 0, '', 2);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (14300051, 14300002, 0, 'Puzzles', 0, '', 1);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (14300061, 14300001, 0, 0, 0, 0, 'Weight', 1, 0, 40, 0, 0, 0);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (14300062, 14300001, 0, 0, 0, 0, 'Colour', 1, 0, 40, 0, 0, 0);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (14300063, 14300001, 0, 0, 0, 0, 'Brand', 1, 0, 40, 0, 0, 0);
INSERT INTO grd (grdkeyi, grdktykeyi, grdbezc, grdhfgs, grdhori, grdhgai, grdvfgs, grdveri, grdvgai, grdmati, grdmabi, grdmaii, grdmaoi, grdpgli, grdhglc, grdvglc) VALUES (14300071, 14300001, 'four columns', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '');
INSERT INTO grd (grdkeyi, grdktykeyi, grdbezc, grdhfgs, grdhori, grdhgai, grdvfgs, grdveri, grdvgai, grdmati, grdmabi, grdmaii, grdmaoi, grdpgli, grdhglc, grdvglc) VALUES (14300072, 14300001, 'Three columns', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '');
INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (14300091, 14300001, 'full page', 1, 0, 100, 100, 0);
INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (14300092, 14300001, 'Half page', 1, 0, 100, 50, 0);
INSERT INTO rsz (rszkeyi, rszktykeyi, rszbezc, rszwrfs, rszwidi, rszhrfs, rszheii) VALUES (14300093, 14300001, 'small', 1, 3276800, 1, 3276800);
INSERT INTO rsz (rszkeyi, rszktykeyi, rszbezc, rszwrfs, rszwidi, rszhrfs, rszheii) VALUES (14300094, 14300001, 'Large', 1, 6553600, 1, 6553600);
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (14300081, 0, 0, 'Tool folders', 14300001, 3, 7, 1);
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (14300082, 0, 14300081, 'Metal', 14300001, 3, 7, 2);
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (14300083, 0, 0, 'Tool drafts', 14300001, 3, 8, 3);
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (14300084, 0, 0, 'Toy folders', 14300002, 3, 7, 1);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14300081, 0, 14300061, 7, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14300082, 0, 14300062, 7, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14300083, 0, 14300063, 8, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (14300084, 0, 14300061, 7, 1, 0);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (14300001, 0, 'katpf1c', 0, 'Season', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (14300031, 2, 'provf1c', 0, 'Shelf width', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (14300042, 1, 'artvf1c', 0, 'Blade length', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (14300061, 4, 'aflvf1c', 0, 'Unit', 1, 0, 40, 0, '', '', '');
INSERT INTO faz (fazatykeyi, fazftykeyi, fazmnikeyi, fazmans, faznums, fazfg1s, fazfg2s, fazfg3s, fazfg4s, fazfg5s, fazflgi) VALUES (14300042, 14300061, 0, 1, 1, 0, 0, 0, 0, 0, 0);
INSERT INTO faz (fazatykeyi, fazftykeyi, fazmnikeyi, fazmans, faznums, fazfg1s, fazfg2s, fazfg3s, fazfg4s, fazfg5s, fazflgi) VALUES (14300043, 14300062, 0, 0, 1, 0, 0, 0, 0, 0, 0);
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (14300101, 14300001, 0, 0, 0, 'Finish', 170, 1, 0, 0, 0, '', 0, '', 1);
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (14300102, 14300001, 0, 0, 0, 'Voltage', 211, 1, 0, 0, 0, '', 0, '', 2);
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (14300103, 14300001, 0, 0, 0, 'packaging', 170, 1, 0, 0, 0, '', 0, '', 3);
INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (14300031, 230, 14300101, 1);
INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (14300031, 230, 14300103, 2);
INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (14300032, 230, 14300101, 1);
INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (14300032, 230, 14300102, 2);
INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (14300042, 220, 14300102, 1);
INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (14300042, 220, 14300101, 2);
