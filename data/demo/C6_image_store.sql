-- Images of the asset store: their files and thumbnails are made by tools/demodb beside the
-- database (store/<file type>/<key>/v<version>), which also writes each row's file size.
-- The red kettle's current high-resolution version is 2; the store also keeps a blue
-- version 1. The red shelf is large (2400 x 1600 at 300 dpi). The teapot's asset type asks for
-- high resolution in the layout. One image has no file in the store, one is deleted.
INSERT INTO bty (btykeyi, btybezc, btyarcs, btyprts, btyfprs, btyldhs) VALUES (16100900, 'Kitchen photo', 0, 0, 0, 0);
INSERT INTO bty (btykeyi, btybezc, btyarcs, btyprts, btyfprs, btyldhs) VALUES (16100901, 'Kitchen photo in high resolution', 0, 0, 0, 1);
-- Types for screens: the FPO at most 72 dpi, flat (scaled by the client) or made like the
-- high-resolution file by the image editor; previews of the first as JPEG at 80, of the second
-- as PNG (quality 100); the second is archived and may be printed.
INSERT INTO bty (btykeyi, btybezc, btyarcs, btyprts, btyfprs, btyldhs, btyffhs, btyquas, btypvss) VALUES (16100902, 'Kitchen photo for screens', 0, 0, 72, 0, 0, 80, 0);
INSERT INTO bty (btykeyi, btybezc, btyarcs, btyprts, btyfprs, btyldhs, btyffhs, btyquas, btypvss) VALUES (16100903, 'Kitchen photo like high resolution', 1, 1, 72, 0, 1, 100, 1);
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldinfc, bldvnrs, bldflas, bldftyc, bldbrei, bldhoei, blddeps, bldaufi, bldfnmc, blddels, bldtmps, bldcors, bldfszi, bldpvni, bldnvls, bldspes, bldpths, bldhids, bldldhs, bldfvni, bldbwfs, bldatys)
    VALUES (16100001, 16100900, 'Red kettle', 'Store demo', 2, 1, 'JPG', 1200, 800, 24, 300, 'red-kettle.jpg', 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1);
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldinfc, bldvnrs, bldflas, bldftyc, bldbrei, bldhoei, blddeps, bldaufi, bldfnmc, blddels, bldtmps, bldcors, bldfszi, bldpvni, bldnvls, bldspes, bldpths, bldhids, bldldhs, bldfvni, bldbwfs, bldatys)
    VALUES (16100002, 16100901, 'Blue teapot', 'Store demo', 1, 1, 'TIF', 640, 480, 24, 150, 'teapot.tif', 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1);
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldinfc, bldvnrs, bldflas, bldftyc, bldbrei, bldhoei, blddeps, bldaufi, bldfnmc, blddels, bldtmps, bldcors, bldfszi, bldpvni, bldnvls, bldspes, bldpths, bldhids, bldldhs, bldfvni, bldbwfs, bldatys)
    VALUES (16100003, 16100900, 'Lost jug', 'No file in the store', 1, 1, 'JPG', 400, 300, 24, 72, 'jug.jpg', 0, 0, 0, 4711, 1, 0, 0, 0, 0, 0, 1, 0, 1);
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldinfc, bldvnrs, bldflas, bldftyc, bldbrei, bldhoei, blddeps, bldaufi, bldfnmc, blddels, bldtmps, bldcors, bldfszi, bldpvni, bldnvls, bldspes, bldpths, bldhids, bldldhs, bldfvni, bldbwfs, bldatys)
    VALUES (16100004, 16100900, 'Deleted cup', 'Deleted', 1, 1, 'JPG', 400, 300, 24, 72, 'cup.jpg', 1, 0, 0, 4711, 1, 0, 0, 0, 0, 0, 1, 0, 1);
INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldinfc, bldvnrs, bldflas, bldftyc, bldbrei, bldhoei, blddeps, bldaufi, bldfnmc, blddels, bldtmps, bldcors, bldfszi, bldpvni, bldnvls, bldspes, bldpths, bldhids, bldldhs, bldfvni, bldbwfs, bldatys)
    VALUES (16100005, 16100900, 'Red shelf', 'Store demo, for scaled output', 1, 1, 'JPG', 2400, 1600, 24, 300, 'red-shelf.jpg', 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1);
-- The image workflow: a working plan of plan type 140 with two statuses and a time plan; the
-- red kettle is in its second status.
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (16100500, 0, 0, 'Store image approval', 0, 0, 140);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stacoli) VALUES (16101, 16100500, 0, 'Image arrived', 1, 255);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stacoli) VALUES (16102, 16100500, 0, 'Image approved', 2, 65280);
INSERT INTO zpl (zplkeyi, zplabpkeyi, zplbezc) VALUES (16100510, 16100500, 'Store week');
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (16100600, 16100500, 16102, 16100510, 16100001, 140, 0);
-- Import jobs of the asset server: done with the red kettle as its asset, running, failed.
INSERT INTO tsj (tsjkeyi, tsjtsjkeyi, tsjpris, tsjtyps, tsjstas, tsjmsgc, tsjlf1i) VALUES (16100701, 0, 5, 15, 5, 'Imported', 16100001);
INSERT INTO tsj (tsjkeyi, tsjtsjkeyi, tsjpris, tsjtyps, tsjstas, tsjmsgc, tsjlf1i) VALUES (16100702, 0, 5, 15, 3, 'Importing', 0);
INSERT INTO tsj (tsjkeyi, tsjtsjkeyi, tsjpris, tsjtyps, tsjstas, tsjmsgc, tsjerrc, tsjlf1i) VALUES (16100703, 0, 5, 15, 4, 'Failed', 'boom', 0);
-- The standard connector's and the pictures module's central settings: new assets are named
-- after the "IMG-" key, file names stay unique and a file already stored is not imported twice;
-- the rest at their defaults. The light-table size is left out: the module and the connector
-- each have their own default.
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ZentPicCon', 'ScanFileNameForIds', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ZentPicCon', 'CheckForDoubles', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ZentPicCon', 'ProposeExportNames', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ZentPicCon', 'RejectEpsWithoutTiffPreview', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ZentPicCon', 'UniqueFileNames', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ZentPicCon', 'KeyPrefix', 'IMG-');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ZentPicCon', 'UpdateFileName', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Image', 'PhotoshopPresent', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Image', 'UsePhotoshopForPDF', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Image', 'PreviewMinPixel', '200');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Image', 'PreviewMaxPixel', '600');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Image', 'PreviewQuality', '75');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Image', 'DeleteUsedImage', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Image', 'UpdateAssetDataAfterSearch', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Image', 'LoadLayoutWithHiResImages', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Image', 'LineGraphicWait', '0');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Images', 'AssetKeyFields', '');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Images', 'InImageItemDefaultVersion', '2');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Images', 'ScaleUsingVFS', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Images', 'ClipPreview', '1');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Images', 'MayChangeInProtectedDocs', '1');
-- The document check's image rules, and the scaling rule's limits in percent: an image placed
-- below a quarter or above four times its size is filed.
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Images', 'MinScale', '25');
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Images', 'MaxScale', '400');
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (300, 'Temporary assets', 0, '');
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (301, 'Graphics not from the database', 0, '');
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (302, 'Assets without colour correction', 0, '');
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (303, 'Assets no longer valid', 0, '');
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (304, 'Assets outside components', 0, '');
INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (305, 'Asset scaling', 0, '');
-- The red kettle's media metadata: the creator tagged twice (the browser lists the first).
INSERT INTO mmd (mmdbldkeyi, mmdtagc, mmdvalc) VALUES (16100001, 'Creator', 'Studio North');
INSERT INTO mmd (mmdbldkeyi, mmdtagc, mmdvalc) VALUES (16100001, 'XMP Creator', 'Second name');
INSERT INTO mmd (mmdbldkeyi, mmdtagc, mmdvalc) VALUES (16100001, 'Camera', 'Canon EOS R5');
