-- A garden catalogue whose document exists in three variants (and is taken over by a fourth),
-- for the z-order check of a document: the lamps show one component in another order in the
-- second variant and one more in the third; the benches show a component that two variants
-- place on contradicting sides; the fences show a component of the second variant that no
-- longer inherits. Every component is placed in the document; its stacking order per variant
-- is in gko and, for its own variant, in komordi.
INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (10900001, 0, 0, 0, 0, 'Garden', '');
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (10900001, 10900001, 'Garden catalogue', '', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10900011, 10900001, 0, 0, 'Garden north');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10900012, 10900001, 0, 10900011, 'Garden south');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10900013, 10900001, 0, 10900011, 'Garden east');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (10900014, 10900001, 0, 10900011, 'Garden west');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10900101, 10900011, 10900001, 'Lamps', 1, 1, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10900101, 10900012, 10900001, 'Lamps', 1, 1, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10900101, 10900013, 10900001, 'Lamps', 1, 1, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10900101, 10900014, 10900001, 'Lamps', 1, 1, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10900102, 10900011, 10900001, 'Benches', 1, 1, 2, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10900102, 10900012, 10900001, 'Benches', 1, 1, 2, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10900102, 10900013, 10900001, 'Benches', 1, 1, 2, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10900103, 10900011, 10900001, 'Fences', 1, 1, 3, 0, 0, 0, 0, 0, 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10900103, 10900012, 10900001, 'Fences', 1, 1, 3, 0, 0, 0, 0, 0, 1);
-- The components, one row per variant, and their stacking orders; the lamps' rows in the fourth
-- variant have none yet.
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900201, 10900011, 10900101, 10900300, 'Lamp frame', 1, 2, 0, 1, 1, 1, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900201, 10900012, 10900101, 10900300, 'Lamp frame', 1, 2, 0, 1, 1, 1, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900201, 10900013, 10900101, 10900300, 'Lamp frame', 1, 2, 0, 1, 1, 1, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900201, 10900014, 10900101, 10900300, 'Lamp frame', 1, 2, 0, 1, 1, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900202, 10900011, 10900101, 10900300, 'Lamp picture', 1, 2, 0, 1, 1, 2, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900202, 10900012, 10900101, 10900300, 'Lamp picture', 1, 2, 0, 1, 1, 3, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900202, 10900013, 10900101, 10900300, 'Lamp picture', 1, 2, 0, 1, 1, 3, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900202, 10900014, 10900101, 10900300, 'Lamp picture', 1, 2, 0, 1, 1, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900203, 10900011, 10900101, 10900300, 'Lamp text', 1, 2, 0, 1, 1, 3, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900203, 10900012, 10900101, 10900300, 'Lamp text', 1, 2, 0, 1, 1, 2, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900203, 10900013, 10900101, 10900300, 'Lamp text', 1, 2, 0, 1, 1, 4, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900203, 10900014, 10900101, 10900300, 'Lamp text', 1, 2, 0, 1, 1, 0, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900204, 10900013, 10900101, 10900300, 'Lamp badge', 1, 2, 0, 1, 1, 2, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900211, 10900011, 10900102, 10900300, 'Bench frame', 1, 2, 0, 1, 1, 1, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900211, 10900012, 10900102, 10900300, 'Bench frame', 1, 2, 0, 1, 1, 1, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900211, 10900013, 10900102, 10900300, 'Bench frame', 1, 2, 0, 1, 1, 1, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900212, 10900011, 10900102, 10900300, 'Bench picture', 1, 2, 0, 1, 1, 2, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900212, 10900012, 10900102, 10900300, 'Bench picture', 1, 2, 0, 1, 1, 3, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900212, 10900013, 10900102, 10900300, 'Bench picture', 1, 2, 0, 1, 1, 2, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900213, 10900011, 10900102, 10900300, 'Bench text', 1, 2, 0, 1, 1, 3, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900213, 10900012, 10900102, 10900300, 'Bench text', 1, 2, 0, 1, 1, 4, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900213, 10900013, 10900102, 10900300, 'Bench text', 1, 2, 0, 1, 1, 3, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900215, 10900012, 10900102, 10900300, 'Bench badge', 1, 2, 0, 1, 1, 2, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900215, 10900013, 10900102, 10900300, 'Bench badge', 1, 2, 0, 1, 1, 4, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900221, 10900011, 10900103, 10900300, 'Fence frame', 1, 2, 0, 1, 1, 1, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900221, 10900012, 10900103, 10900300, 'Fence frame', 1, 2, 0, 1, 1, 1, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900222, 10900011, 10900103, 10900300, 'Fence picture', 1, 2, 0, 1, 1, 2, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900222, 10900012, 10900103, 10900300, 'Fence picture', 1, 2, 0, 1, 1, 4, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900223, 10900011, 10900103, 10900300, 'Fence text', 1, 2, 0, 1, 1, 3, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900223, 10900012, 10900103, 10900300, 'Fence text', 1, 2, 0, 1, 1, 2, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, komplas, komordi, komflgi) VALUES (10900229, 10900012, 10900103, 10900300, 'Fence offer south', 1, 2, 0, 1, 1, 3, 4);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900201, 10900011, 1);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900201, 10900012, 1);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900201, 10900013, 1);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900202, 10900011, 2);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900202, 10900012, 3);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900202, 10900013, 3);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900203, 10900011, 3);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900203, 10900012, 2);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900203, 10900013, 4);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900204, 10900013, 2);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900211, 10900011, 1);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900211, 10900012, 1);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900211, 10900013, 1);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900212, 10900011, 2);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900212, 10900012, 3);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900212, 10900013, 2);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900213, 10900011, 3);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900213, 10900012, 4);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900213, 10900013, 3);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900215, 10900012, 2);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900215, 10900013, 4);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900221, 10900011, 1);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900221, 10900012, 1);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900222, 10900011, 2);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900222, 10900012, 4);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900223, 10900011, 3);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900223, 10900012, 2);
INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (10900229, 10900012, 3);
-- The document on pages 1 and 2 in three variants, edited in the first.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (10900300, 10900011, 10900001, 'Garden pages', 1, 2, 1, 'Garden pages', 0, 10900310);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (10900300, 10900012, 10900001, 'Garden pages', 1, 2, 1, 'Garden pages', 0, 10900310);
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (10900300, 10900013, 10900001, 'Garden pages', 1, 2, 1, 'Garden pages', 0, 10900310);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (10900310, 10900300, 10900011, 'Garden pages', 0);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (10900321, 10900310, 10900011, '', '', 1);
-- The fourth variant takes the document of the first.
INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (10900300, 10900011, 10900014, 0);
