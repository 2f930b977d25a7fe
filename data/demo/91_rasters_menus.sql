-- Popup-menu entries, a pagination variant, a grid and the raster layout of one document
-- template for the business-object tests. Menu keys are 16-bit, so the menu takes 9101, the
-- prefix of the 9100000 range; every other key lies in that range.
INSERT INTO mnu (mnukeys, mnuktykeyi, mnutyps, mnubezc) VALUES (9101, 9100001, 2, 'finishes');
INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) VALUES (9100002, 7, 9101, 0, 3, 'Matt', 'matt finish', 0, NULL);
INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) VALUES (9100003, 0, 9101, 0, 1, 'Gloss', 'high gloss', 1, NULL);
INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) VALUES (9100004, 8, 9101, 0, 2, 'Satin', 'satin finish', 0, NULL);
INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) VALUES (9100005, 7, 9101, 0, 4, 'Raw', 'untreated', 0, NULL);

-- Pages 11 to 15 of the variant are numbered backwards.
INSERT INTO pav (pavkeyi, pavkatkeyi, pavbezc, pavflgi, pavmiri, pavnpgi) VALUES (9100010, 9100001, 'Mirrored pagination', 0, 10, 5);
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (9100011, 0, 9100010, 3, 'p.', 'a');
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (9100012, 0, 9100010, 0, 'x', 'y');
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (9100013, 0, 9100010, 8, '', '');

-- Margins 10, 20, 30, 40 points; guides at 72 (all pages) and 36.5 (flags 4) points, and a
-- vertical list with an odd last value.
INSERT INTO grd (grdkeyi, grdktykeyi, grdbezc, grdhfgs, grdhori, grdhgai, grdvfgs, grdveri, grdvgai, grdmati, grdmabi, grdmaii, grdmaoi, grdpgli, grdhglc, grdvglc) VALUES (9100020, 9100001, 'Catalogue grid', -2, 4, 786432, 3, 6, 393216, 1310720, 2621440, 1966080, 655360, 917504, '4718592,1,2392064,4', '65536,2,131072');

-- One document template with an element layout of three components, a raster page with one
-- field, and raster categories of one catalogue type.
INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (9100030, 9100001, 0, 'Raster template', 1, NULL, 0);
INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, rafbfls) VALUES (9100031, 9100030, 0, 'Teaser box', 1, 13107200, 6553600, 0, 0, 0);
INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, rafbfls) VALUES (9100036, 9100039, 0, 'Other template box', 1, 65536, 65536, 0, 0, 0);
INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi, rkpordi, rkpbrei, rkphoei) VALUES (9100033, 9100031, 9100040, 0, 2, 32768, 0, 1, 65536, 131072);
INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi, rkpordi, rkpbrei, rkphoei) VALUES (9100034, 9100031, 9100040, 0, 1, 0, 0, 3, 65536, 65536);
INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi, rkpordi, rkpbrei, rkphoei) VALUES (9100035, 9100031, 9100041, 0, 3, 0, 0, 2, 65536, 65536);
INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi, rkpordi, rkpbrei, rkphoei) VALUES (9100037, 9100036, 9100041, 0, 1, 0, 0, 1, 65536, 65536);
INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps, rasflgi) VALUES (9100032, 9100030, 'Right page', 1, 1, 1, 0);
INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs, rfppnac) VALUES (9100032, 1, 9100031, 0, 0, 3276800, 7, NULL);
INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (9100040, 9100001, 'Teaser', 1, 1, 100, 50, 0);
INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (9100041, 9100001, 'teaser', 1, 2, 100, 50, 0);
INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (9100042, 9100002, 'Teaser', 1, 1, 100, 50, 0);
