-- The Dunka edition: catalogue types with VLs, catalogue groups (katvf1c) with their numbers
-- (katlf1i) and import texts. The tests give the EDITOR rights on three of the types.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (15400001, 0, 0, 0, 0, 'Dunka shelves', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (15400002, 0, 0, 0, 0, 'Dunka posters', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (15400003, 0, 0, 0, 0, 'Dunka hidden', '');
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (15400004, 0, 0, 0, 0, 'Dunka twins', '');
INSERT INTO mvl (mvlvlid, mvlktykeyi, mvlabpkeyi, mvlmcokeyi, mvlbezc) VALUES (15400010, 15400001, 0, 0, 'VL north');
INSERT INTO mvl (mvlvlid, mvlktykeyi, mvlabpkeyi, mvlmcokeyi, mvlbezc) VALUES (15400011, 15400003, 0, 0, 'VL hidden');
INSERT INTO mvl (mvlvlid, mvlktykeyi, mvlabpkeyi, mvlmcokeyi, mvlbezc) VALUES (15400013, 15400004, 0, 0, 'VL twin b');
INSERT INTO mvl (mvlvlid, mvlktykeyi, mvlabpkeyi, mvlmcokeyi, mvlbezc) VALUES (15400014, 15400004, 0, 0, 'VL twin a');
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (15400100, 15400001, 0, 'Garden one', 'Garden', 1, 'Dunka,2,7,1,15');
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (15400101, 15400001, 0, 'Garden one b', 'Garden', 1, 'Dunka,1,x,1,4');
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (15400102, 15400001, 0, 'Garden two', 'Garden', 2, 'Other,1,9');
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (15400103, 15400001, 0, 'Kitchen three', 'Kitchen', 3, 'Dunka,1,22');
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (15400104, 15400001, 0, 'Kitchen none', 'Kitchen', 0, 'Dunka,1,5');
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (15400110, 15400004, 0, 'Twin garden', 'Garden', 1, 'Dunka,1,8');
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katimpc) VALUES (15400120, 15400003, 0, 'Hidden garden', 'Garden', 1, 'Dunka,1,3');
-- The edition's own tables: logo tree (katinf, katfld), references of logo variants (katref),
-- visibilities (katatv), VL folders (wfs_vlkat), VLs of logos (wfs_katwtr), the reference
-- types of images (wfs_imgmgt), the asset system's users (rt_usrmgt), PCS ids (wfs_pcsmgt)
-- with the state the asset system reports (wfs_pcsstate) and the symbol orders (wfs_bdborder).
-- Images carry their display and search names and their VL; a process its image's kind and
-- version flag; a reference its reference system.
CREATE TABLE katinf (katid NUMBER(10) NOT NULL, katdisp VARCHAR2(200), katvalid NUMBER(5), kattyp NUMBER(5), katsrch VARCHAR2(200), PRIMARY KEY (katid));
CREATE TABLE katfld (katid NUMBER(10) NOT NULL, parentid NUMBER(10));
CREATE TABLE katref (katid NUMBER(10) NOT NULL, parentid NUMBER(10), refid NUMBER(10), reftype NUMBER(5), refsysid NUMBER(5));
CREATE TABLE katatv (katid NUMBER(10) NOT NULL, katvis NUMBER(5));
CREATE TABLE wfs_vlkat (vlid NUMBER(10), parentid NUMBER(10), katfldtyp NUMBER(5));
CREATE TABLE wfs_katwtr (katid NUMBER(10) NOT NULL, vlid NUMBER(10));
CREATE TABLE wfs_imgmgt (glbimgid NUMBER(10) NOT NULL, reftype NUMBER(5), glbimgdisp VARCHAR2(200), glbimgsrch VARCHAR2(200), vlnum NUMBER(10));
CREATE TABLE rt_usrmgt (usrlogin VARCHAR2(40), qelusrid NUMBER(10));
CREATE TABLE wfs_pcsmgt (pcsid NUMBER(10) NOT NULL, bldid NUMBER(10), pcstyp NUMBER(10), usrid NUMBER(10), bldtyp NUMBER(5), bldversion NUMBER(5));
CREATE TABLE wfs_pcsstate (pcsid NUMBER(10) NOT NULL, pcsok NUMBER(5));
CREATE TABLE wfs_bdborder (ordid NUMBER(10) NOT NULL, ordname VARCHAR2(40), usrid NUMBER(10), vlid NUMBER(10), katid NUMBER(10), orddate DATE);
-- The edition's stored procedures and function: outputs are the result columns P<n> of the
-- last SELECT; an output of 0 reports a failure. An order of an unknown logo fails.
INSERT INTO zt_procedures (name, body) VALUES ('SP_WFS_BDB_ORDER', 'INSERT INTO wfs_bdborder (ordid, ordname, usrid, vlid, katid, orddate) SELECT (SELECT COALESCE(MAX(ordid), 15400990) + 1 FROM wfs_bdborder), :1, :3, :4, :5, :6 FROM dual WHERE EXISTS (SELECT 1 FROM katinf WHERE katid = :5); SELECT CASE WHEN EXISTS (SELECT 1 FROM katinf WHERE katid = :5) THEN (SELECT MAX(ordid) FROM wfs_bdborder) ELSE 0 END AS p7 FROM dual');
INSERT INTO zt_procedures (name, body) VALUES ('SP_WFS_SETREFTYPE_KAT', 'UPDATE wfs_imgmgt SET reftype = :2 WHERE glbimgid = :1; SELECT COUNT(*) AS p3 FROM wfs_imgmgt WHERE glbimgid = :1 AND reftype = :2');
INSERT INTO zt_procedures (name, body) VALUES ('SP_WFS_XT_NEWPCSID', 'INSERT INTO wfs_pcsmgt (pcsid, bldid, pcstyp, usrid) SELECT (SELECT COALESCE(MAX(pcsid), 1540000900) + 1 FROM wfs_pcsmgt), :2, :1, :4 FROM dual WHERE :2 > 0; SELECT CASE WHEN :2 > 0 THEN (SELECT MAX(pcsid) FROM wfs_pcsmgt) ELSE 0 END AS p5 FROM dual');
INSERT INTO zt_procedures (name, body) VALUES ('SP_WFS_XT_PCSREM', 'SELECT COUNT(*) AS p3 FROM wfs_pcsmgt WHERE pcsid = :1; DELETE FROM wfs_pcsmgt WHERE pcsid = :1');
INSERT INTO zt_functions (name, arguments, body) VALUES ('SF_WFS_BDB_IS_PCS_OK', 1, 'SELECT COALESCE(MAX(pcsok), 0) FROM wfs_pcsstate WHERE pcsid = :1');

-- Document jobs of the shelves: a job on a document with a file (catalogue Garden one, with a
-- pagination version), one on a document without a file (Kitchen three), one done.
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katlf2i, katpavkeyi) VALUES (15400130, 15400001, 0, 'Garden print', 'Print', 4, 9, 15400150);
INSERT INTO kat (katkeyi, katktykeyi, katspes, katbezc, katvf1c, katlf1i, katlf2i, katpavkeyi) VALUES (15400131, 15400001, 0, 'Kitchen print', 'Print', 5, 0, 0);
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtbezc, kvtwfnc, kvtctrs) VALUES (15400160, 15400001, 'Dunka print', 'Arial', 7);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavbezc) VALUES (15400170, 15400130, 15400160, 'North');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavbezc) VALUES (15400171, 15400131, 15400160, 'South');
INSERT INTO dok (dokkeyi, dokvgbkeyi, dokkavkeyi, dokkatkeyi, dokdvakeyi, doksnei, doksnli, dokvf1c) VALUES (15400200, 0, 15400170, 15400130, 15400210, 3, 6, 'first');
INSERT INTO dok (dokkeyi, dokvgbkeyi, dokkavkeyi, dokkatkeyi, dokdvakeyi, doksnei, doksnli, dokvf1c) VALUES (15400201, 0, 15400171, 15400131, 15400211, 5, 5, 'second');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (15400210, 15400200, 15400170, 15400299, 'first');
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvavgbkeyi, dvabezc) VALUES (15400211, 15400201, 15400171, 15400298, 'second');
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfdlad, dvfvnrs) VALUES (15400220, 15400210, 15400170, 'EDITOR', 'ADMIN', '2027-01-05 10:00:00', 4);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (15401, 15400310, 0, 'Dunka layout', 1);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (15402, 15400310, 0, 'Dunka proof', 2);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (15400300, 15400310, 15401, 15400200, 150, 15400170);
INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (15400301, 15400310, 15401, 15400201, 0, 15400171);
INSERT INTO wfs (wfswobkeyi, wfsstakeys, wfsetsd, wfswcns) VALUES (15400300, 15401, '2027-02-01 00:00:00', 0);
INSERT INTO wfs (wfswobkeyi, wfsstakeys, wfsetsd, wfswcns) VALUES (15400301, 15401, '2027-03-03 00:00:00', 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons, aufbisd) VALUES (15400400, 0, 15400300, 15401, 'EDITOR', '', 0, 'Check garden', 1, 1, 0, '2027-01-10 00:00:00');
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons, aufbisd) VALUES (15400401, 0, 15400301, 15401, 'EDITOR', '', 15402, 'Check kitchen', 2, 1, 0, '2027-01-20 00:00:00');
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons, aufbisd) VALUES (15400402, 0, 15400300, 15401, 'EDITOR', '', 0, 'Done garden', 3, 1, 0, '2027-01-11 00:00:00');
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags) VALUES (15400200, 0, 15400150, 101);
-- Assets on page 4 of the garden document: an image with a delivered order, a PCS id with an
-- open order, and a PCS id the asset system reports ready.
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, provnrs, prosnei, prosnli, proptys, protyps, probezc) VALUES (15400500, 15400170, 15400130, 0, 1, 4, 4, 0, 1, 'Dunka chair');
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, kombezc) VALUES (15400510, 0, 15400500, 0, 1, 'Dunka chair picture');
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (15400510, 0, 0, 15400600);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (15400510, 0, 0, 1540000001);
INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (15400510, 0, 0, 1540000002);
INSERT INTO pjo (pjokeyi, pjousrid, pjopotkeyi, pjobldkeyi, pjostas) VALUES (15400700, 0, 0, 15400600, 1);
INSERT INTO pjo (pjokeyi, pjousrid, pjopotkeyi, pjobldkeyi, pjostas) VALUES (15400701, 0, 0, 15400601, 0);
INSERT INTO wfs_pcsmgt (pcsid, bldid, pcstyp, usrid) VALUES (1540000001, 15400601, 0, 0);
INSERT INTO wfs_pcsstate (pcsid, pcsok) VALUES (1540000002, 1);

-- The symbol tree: root 15400800 with the VL folder of the shelves' VL (15400801) and the
-- general logo folder (15400802); logos below them, variants of the sun logo by reference.
INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (15400800, 'Symbols', 1, 0, 'SYMBOLS');
INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (15400801, 'North folder', 1, 0, 'NORTH FOLDER');
INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (15400802, 'General', 1, 0, 'GENERAL');
INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (15400810, 'Sun', 1, 1, 'SUN');
INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (15400811, 'Moon', 1, 1, 'MOON');
INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (15400812, 'Old sun', 0, 1, 'OLD SUN');
INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (15400813, 'Star', 1, 1, 'STAR');
INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (15400820, 'Sun red', 1, 2, 'SUN RED');
INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (15400821, 'Sun blue', 1, 2, 'SUNSHINE BLUE');
INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (15400822, 'Sun own', 1, 2, 'SUN OWN');
INSERT INTO katfld (katid, parentid) VALUES (15400801, 15400800);
INSERT INTO katfld (katid, parentid) VALUES (15400802, 15400800);
INSERT INTO katfld (katid, parentid) VALUES (15400810, 15400801);
INSERT INTO katfld (katid, parentid) VALUES (15400811, 15400801);
INSERT INTO katfld (katid, parentid) VALUES (15400812, 15400801);
INSERT INTO katfld (katid, parentid) VALUES (15400813, 15400802);
INSERT INTO wfs_vlkat (vlid, parentid, katfldtyp) VALUES (15400010, 15400801, 3);
INSERT INTO wfs_vlkat (vlid, parentid, katfldtyp) VALUES (0, 15400802, 3);
INSERT INTO katatv (katid, katvis) VALUES (15400810, 2);
INSERT INTO katatv (katid, katvis) VALUES (15400820, 1);
INSERT INTO wfs_katwtr (katid, vlid) VALUES (15400810, 15400010);
INSERT INTO wfs_katwtr (katid, vlid) VALUES (15400821, 15400010);
INSERT INTO katref (katid, parentid, refid, reftype) VALUES (15400820, 15400810, 15400830, 3);
INSERT INTO katref (katid, parentid, refid, reftype) VALUES (15400821, 15400810, 15400831, 1);
INSERT INTO katref (katid, parentid, refid, reftype) VALUES (15400822, 15400810, 15400832, 1);
INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvabezc, lvavnrs, lvaspes) VALUES (15400830, 0, 15400810, 'Sun red', 3, 1);
INSERT INTO lva (lvakeyi, lvakvtkeyi, lvalgokeyi, lvabezc, lvavnrs, lvaspes) VALUES (15400831, 0, 15400810, 'Sun blue', 1, 0);
INSERT INTO wfs_imgmgt (glbimgid, reftype) VALUES (15400830, 3);
INSERT INTO wfs_imgmgt (glbimgid, reftype) VALUES (15400831, 1);
INSERT INTO rt_usrmgt (usrlogin, qelusrid) VALUES ('EDITOR', 15400050);
INSERT INTO rt_usrmgt (usrlogin, qelusrid) VALUES ('EDITOR_', 15400051);
INSERT INTO msf (msfmtys, msfobjkeyi, msfbezc, msflens, msftyps, msfnums) VALUES (1, 15400830, 'Width', 0, 0, 2);
INSERT INTO msf (msfmtys, msfobjkeyi, msfbezc, msflens, msftyps, msfnums) VALUES (1, 15400830, 'Height', 0, 0, 1);
INSERT INTO msf (msfmtys, msfobjkeyi, msfbezc, msflens, msftyps, msfnums) VALUES (2, 15400830, 'Depth', 0, 0, 3);

-- Logo-variant jobs: one on the red sun for the shelves' VL, one on the blue sun for any VL,
-- one done.
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (15400410, 0, 0, 0, 'ADMIN', '', 0, 'Order red sun', 1, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (15400411, 0, 0, 0, 'ADMIN', '', 0, 'Order blue sun', 2, 1, 0);
INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (15400412, 0, 0, 0, 'ADMIN', '', 0, 'Done sun', 3, 1, 0);
INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi) VALUES (15400410, 2, 15400830, 0);
INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi) VALUES (15400411, 2, 15400831, 0);
INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi) VALUES (15400412, 2, 15400831, 0);
INSERT INTO pjo (pjokeyi, pjousrid, pjovlid, pjopotkeyi, pjoaufkeyi, pjootys, pjostas) VALUES (15400710, 0, 15400010, 0, 15400410, 3, 0);
INSERT INTO pjo (pjokeyi, pjousrid, pjovlid, pjopotkeyi, pjoaufkeyi, pjootys, pjostas) VALUES (15400711, 0, 0, 0, 15400411, 1, 0);
INSERT INTO pjo (pjokeyi, pjousrid, pjovlid, pjopotkeyi, pjoaufkeyi, pjootys, pjostas) VALUES (15400712, 0, 0, 0, 15400412, 1, 0);

-- The customer's images (wfs_imgmgt with names and VL) and processes on them (ids above 10^9,
-- below the ones the process procedure hands out); their server paths (wfs_imgpath) answered
-- by the stored functions "from dual": the version flag of a process and the path of an image
-- or process by kind (1 a process's file, 2 high resolution, 3 FPO). 100000000 is the largest
-- image id, its key 10^9 still an image's; the no-FPO image lacks its kind-3 path, the nameless
-- one its kind-2 path. The demo store holds a file under its "dunka" folder for every such path;
-- a test serving that folder puts its server's address before the paths.
INSERT INTO wfs_imgmgt (glbimgid, reftype, glbimgdisp, glbimgsrch, vlnum) VALUES (15401001, 1, 'Red kettle', 'RED KETTLE', 7);
INSERT INTO wfs_imgmgt (glbimgid, reftype, glbimgdisp, glbimgsrch, vlnum) VALUES (100000000, 1, 'Far', 'FAR', 8);
INSERT INTO wfs_imgmgt (glbimgid, reftype, glbimgdisp, glbimgsrch, vlnum) VALUES (15401002, 1, 'No FPO', 'NO FPO', 9);
INSERT INTO wfs_imgmgt (glbimgid, reftype, glbimgdisp, glbimgsrch, vlnum) VALUES (15401003, 1, '', '', 1);
INSERT INTO wfs_imgmgt (glbimgid, reftype, glbimgdisp, glbimgsrch, vlnum) VALUES (15401004, 1, 'Blue kettle', 'BLUE KETTLE', 2);
INSERT INTO wfs_pcsmgt (pcsid, bldid, pcstyp, usrid, bldtyp, bldversion) VALUES (1154010001, 15401001, 1, 1, 2, 5);
INSERT INTO wfs_pcsmgt (pcsid, bldid, pcstyp, usrid, bldtyp, bldversion) VALUES (1154010002, 15401001, 1, 1, 3, 0);
INSERT INTO wfs_pcsmgt (pcsid, bldid, pcstyp, usrid, bldtyp, bldversion) VALUES (1154010003, 15401003, 1, 1, 3, 1);
CREATE TABLE wfs_imgpath (glbimgid NUMBER(10), kind NUMBER(5), path VARCHAR2(400));
INSERT INTO wfs_imgpath (glbimgid, kind, path) VALUES (15401001, 2, '/dunka/15401001.tif');
INSERT INTO wfs_imgpath (glbimgid, kind, path) VALUES (15401001, 3, '/dunka/15401001.jpg');
INSERT INTO wfs_imgpath (glbimgid, kind, path) VALUES (100000000, 2, '/dunka/far.tif');
INSERT INTO wfs_imgpath (glbimgid, kind, path) VALUES (100000000, 3, '/dunka/far.jpg');
INSERT INTO wfs_imgpath (glbimgid, kind, path) VALUES (15401002, 2, '/dunka/15401002.tif');
INSERT INTO wfs_imgpath (glbimgid, kind, path) VALUES (15401002, 3, '');
INSERT INTO wfs_imgpath (glbimgid, kind, path) VALUES (15401003, 2, '');
INSERT INTO wfs_imgpath (glbimgid, kind, path) VALUES (15401003, 3, '/dunka/15401003.jpg');
INSERT INTO wfs_imgpath (glbimgid, kind, path) VALUES (1154010001, 1, '/dunka/process/proc.tif');
INSERT INTO wfs_imgpath (glbimgid, kind, path) VALUES (1154010002, 1, '/dunka/process/other.tif');
INSERT INTO wfs_imgpath (glbimgid, kind, path) VALUES (1154010003, 1, '/dunka/process/three.tif');
INSERT INTO wfs_imgpath (glbimgid, kind, path) VALUES (15401004, 2, '/dunka/15401004.png');
INSERT INTO wfs_imgpath (glbimgid, kind, path) VALUES (15401004, 3, '/dunka/15401004.png');
INSERT INTO zt_functions (name, arguments, body) VALUES ('SF_ZENT_BILDVERSION', 1, 'SELECT bldversion FROM wfs_pcsmgt WHERE pcsid = :1');
INSERT INTO zt_functions (name, arguments, body) VALUES ('SF_WFS_BDB_GETPATH_AG', 3, 'SELECT path FROM wfs_imgpath WHERE glbimgid = :1 AND kind = :2');

-- The customer's articles (wfs_artbas) of reference system 1 and their images (wfs_artimg,
-- object type 1 an article's); one article of another system, one image not an article's.
-- Attributes: the reference systems (wfs_artrefsys), attribute definitions (wfs_artattd) and
-- their kinds (wfs_artattm), values (wfs_artatvmgt) and which article has them (wfs_artatvref).
CREATE TABLE wfs_artbas (glbartid NUMBER(10) NOT NULL, artrefsys NUMBER(5), artrefkey01 VARCHAR2(40), artrefkey02 VARCHAR2(40), artbezdisp VARCHAR2(200), artbezsrch VARCHAR2(200), PRIMARY KEY (glbartid));
CREATE TABLE wfs_artimg (glbbldid NUMBER(10) NOT NULL, glbobjid NUMBER(10), glbobjtyp NUMBER(5));
CREATE TABLE wfs_artrefsys (artrefsys NUMBER(5) NOT NULL, artrefbez VARCHAR2(40), artrefkeycnt NUMBER(5));
CREATE TABLE wfs_artattd (artrefsys NUMBER(5), artattid NUMBER(10) NOT NULL, srchkey NUMBER(5), editkey NUMBER(5), artattdisp VARCHAR2(200), artattbez01 VARCHAR2(80), artattbez02 VARCHAR2(80), artattbez03 VARCHAR2(80));
CREATE TABLE wfs_artattm (artattid NUMBER(10) NOT NULL, artatttyp NUMBER(5), artattcnt NUMBER(5));
CREATE TABLE wfs_artatvmgt (atvid NUMBER(10) NOT NULL, artattid NUMBER(10), attvalt01s VARCHAR2(200), attvalt02s VARCHAR2(200), attvalt03s VARCHAR2(200), attvaln01 NUMBER(10), attvaln02 NUMBER(10));
CREATE TABLE wfs_artatvref (glbartid NUMBER(10) NOT NULL, artrefsys NUMBER(5), atvid NUMBER(10), artattid NUMBER(10));
INSERT INTO wfs_artbas (glbartid, artrefsys, artrefkey01, artrefkey02, artbezdisp, artbezsrch) VALUES (15402001, 1, '4711', '', 'Red kettle', 'RED KETTLE');
INSERT INTO wfs_artbas (glbartid, artrefsys, artrefkey01, artrefkey02, artbezdisp, artbezsrch) VALUES (15402002, 1, '4712', '', 'Kettle lid', 'KETTLE LID');
INSERT INTO wfs_artbas (glbartid, artrefsys, artrefkey01, artrefkey02, artbezdisp, artbezsrch) VALUES (15402003, 1, '4713', '', 'Teapot', 'TEAPOT');
INSERT INTO wfs_artbas (glbartid, artrefsys, artrefkey01, artrefkey02, artbezdisp, artbezsrch) VALUES (15402004, 2, '4714', '', 'Other system kettle', 'KETTLE');
INSERT INTO wfs_artimg (glbbldid, glbobjid, glbobjtyp) VALUES (15402101, 15402001, 1);
INSERT INTO wfs_artimg (glbbldid, glbobjid, glbobjtyp) VALUES (15402102, 15402002, 1);
INSERT INTO wfs_artimg (glbbldid, glbobjid, glbobjtyp) VALUES (15402103, 15402003, 1);
INSERT INTO wfs_artimg (glbbldid, glbobjid, glbobjtyp) VALUES (15402104, 15402004, 1);
INSERT INTO wfs_artimg (glbbldid, glbobjid, glbobjtyp) VALUES (15402105, 15402001, 2);
INSERT INTO wfs_artrefsys (artrefsys, artrefbez, artrefkeycnt) VALUES (1, 'KVX2', 1);
INSERT INTO wfs_artrefsys (artrefsys, artrefbez, artrefkeycnt) VALUES (2, 'OTHER', 1);
INSERT INTO wfs_artattd (artrefsys, artattid, srchkey, editkey, artattdisp, artattbez01, artattbez02, artattbez03) VALUES (1, 15402201, 1, 0, 'Colour', 'Colour', '', '');
INSERT INTO wfs_artattd (artrefsys, artattid, srchkey, editkey, artattdisp, artattbez01, artattbez02, artattbez03) VALUES (1, 15402202, 1, 0, 'Capacity', 'Litres', '', '');
INSERT INTO wfs_artattm (artattid, artatttyp, artattcnt) VALUES (15402201, 1, 1);
INSERT INTO wfs_artattm (artattid, artatttyp, artattcnt) VALUES (15402202, 2, 1);
INSERT INTO wfs_artatvmgt (atvid, artattid, attvalt01s, attvalt02s, attvalt03s, attvaln01, attvaln02) VALUES (15402301, 15402201, 'red', '', '', 0, 0);
INSERT INTO wfs_artatvmgt (atvid, artattid, attvalt01s, attvalt02s, attvalt03s, attvaln01, attvaln02) VALUES (15402302, 15402202, '', '', '', 2, 0);
INSERT INTO wfs_artatvref (glbartid, artrefsys, atvid, artattid) VALUES (15402001, 1, 15402301, 15402201);
INSERT INTO wfs_artatvref (glbartid, artrefsys, atvid, artattid) VALUES (15402001, 1, 15402302, 15402202);
INSERT INTO wfs_artatvref (glbartid, artrefsys, atvid, artattid) VALUES (15402003, 1, 15402302, 15402202);

-- Logo images found by reference (reference system 1): a red and a blue logo, an invalid old
-- one; the blue one withdrawn in VL 12 (wfs_imgst state 8).
CREATE TABLE wfs_imgst (vlnum NUMBER(10), glbimgid NUMBER(10), glbimgst NUMBER(5));
INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (15400840, 'Red logo', 1, 2, 'RED LOGO');
INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (15400841, 'Blue logo', 1, 2, 'BLUE LOGO');
INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (15400842, 'Old logo', 0, 2, 'OLD LOGO');
INSERT INTO katref (katid, parentid, refid, reftype, refsysid) VALUES (15400840, 0, 15400850, 2, 1);
INSERT INTO katref (katid, parentid, refid, reftype, refsysid) VALUES (15400841, 0, 15400851, 3, 1);
INSERT INTO katref (katid, parentid, refid, reftype, refsysid) VALUES (15400842, 0, 15400852, 2, 1);
INSERT INTO wfs_imgmgt (glbimgid, reftype) VALUES (15400850, 2);
INSERT INTO wfs_imgmgt (glbimgid, reftype) VALUES (15400851, 3);
INSERT INTO wfs_imgmgt (glbimgid, reftype) VALUES (15400852, 2);
INSERT INTO wfs_imgst (vlnum, glbimgid, glbimgst) VALUES (12, 15400851, 8);
