-- The placeholder project's second document (keys 18910000 on): "Weekly flyer" goes on over pages
-- 5 to 8, so that the project's working pages fall into two ranges.
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, dokdvakeyi) VALUES (18910400, 18900200, 18900100, 'Weekly flyer back', 5, 8, 1, '', 7700001, 18910500);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (18910500, 18910400, 18900200, 'Weekly flyer back layout', 7700001);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (18910600, 18910500, 18900200, NULL, '', 1);
INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (18910400, 18900200, 18900300, 5, '', '');
