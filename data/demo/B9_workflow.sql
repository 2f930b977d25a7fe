-- Workflow objects and their status entries, search-folder trees with documents filed into
-- them, and media jobs of an asset (keys 15100000 on). The documents and job settings these
-- refer to are added by the tests that use them, so that other tests' lists stay as they are.


-- Search-folder hierarchies of catalogue type 15100900: Regions (Region > North, South; and
-- Archive), Seasons (one node) and an empty one.
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (15100001, 0, 0, 'Regions', 15100900, 3, 3, 1, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (15100002, 0, 0, 'Seasons', 15100900, 3, 3, 2, '');
INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirbnunamc) VALUES (15100003, 0, 0, 'Empty', 15100901, 3, 3, 1, '');
INSERT INTO thr (thrkeyi, thrthrkeyi, thrbezc, thrhirkeyi) VALUES (15100101, 0, 'Region', 15100001);
INSERT INTO thr (thrkeyi, thrthrkeyi, thrbezc, thrhirkeyi) VALUES (15100102, 15100101, 'North', 15100001);
INSERT INTO thr (thrkeyi, thrthrkeyi, thrbezc, thrhirkeyi) VALUES (15100103, 15100101, 'South', 15100001);
INSERT INTO thr (thrkeyi, thrthrkeyi, thrbezc, thrhirkeyi) VALUES (15100104, 0, 'Archive', 15100001);
INSERT INTO thr (thrkeyi, thrthrkeyi, thrbezc, thrhirkeyi) VALUES (15100201, 0, 'Spring', 15100002);
-- Documents filed into folder groups (object type 150) per catalogue variant.
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (15100102, 15100310, 15100301, 150, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (15100103, 15100310, 15100302, 150, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (15100102, 15100311, 15100303, 150, 1, 0);
INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (15100201, 15100310, 15100302, 150, 1, 0);

-- A working plan of two statuses, "Drafted" (15101) and "Checked" (15102), and workflow objects
-- of the documents in it: the first reached "Drafted" on 1 March and "Checked" on 5 March.
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (15101, 15100450, 0, 'Drafted', 1);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (15102, 15100450, 0, 'Checked', 2);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (15100401, 15100450, 15102, 0, 15100301, 150, 15100310);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (15100402, 15100450, 15101, 0, 15100302, 150, 15100310);
INSERT INTO wfs (wfswobkeyi, wfsstakeys, wfsetsd, wfswcns) VALUES (15100401, 15101, '2027-03-01 00:00:00', 0);
INSERT INTO wfs (wfswobkeyi, wfsstakeys, wfsetsd, wfswcns) VALUES (15100401, 15102, '2027-03-05 00:00:00', 0);
INSERT INTO wfs (wfswobkeyi, wfsstakeys, wfswcns) VALUES (15100402, 15101, 0);

-- An asset in version 2 with media jobs of that version and one of version 1.
INSERT INTO bld (bldkeyi, bldbezc, bldfnmc, bldvnrs, bldbtykeyi) VALUES (15100501, 'Orchard', 'orchard.jpg', 2, 0);
INSERT INTO mjb (mjbkeyi, mjbbldkeyi, mjbbvns, mjbinsc, mjbstas) VALUES (15100601, 15100501, 2, 'scale 3 200 100 1 gray 0', 2);
INSERT INTO mjb (mjbkeyi, mjbbldkeyi, mjbbvns, mjbinsc, mjbstas) VALUES (15100602, 15100501, 1, 'scale 3 640 480 1', 2);
INSERT INTO mjb (mjbkeyi, mjbbldkeyi, mjbbvns, mjbinsc, mjbstas) VALUES (15100603, 15100501, 2, 'crop 4 1 2 3 4', 0);
