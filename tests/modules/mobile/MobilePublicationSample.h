// A small mobile publication (media list, one catalogue's media file, shop and news) as model
// trees and as the texts the writers put down for them with TZ=Europe/Berlin: the declaration,
// no white space, entities for the five specials and for TAB, LF and CR, export dates in UTC,
// validity dates as local calendar dates. Reading a text gives its tree back.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "tests/modules/mobile/MobileWriterTestSupport.h"
#include "tests/support/TestText.h"

#include <cstdint>
#include <string>

namespace mobilesample {

using testsupport::W;

using mobiletest::Asset;
using mobiletest::kDeclaration;
using mobiletest::Local;
using mobiletest::Property;

inline std::string MediaListText() {
    return kDeclaration +
           "<media_list date=\"05/03/2013 13:07:09\">"
           "<media id=\"12\" date=\"30/06/2013 22:30:00\" display_name=\"Spring &amp; Summer\" source=\"spring2013\""
           " valid_from=\"01/03/2013\" valid_to=\"31/08/2013\" details-string=\"Line one&#10;Line two&#9;tabbed&#13;\">"
           "<asset id=\"1\" url=\"thumbs/spring.jpg\" type=\"thumbnail\"/>"
           "<asset id=\"2\" url=\"bg/spring.jpg\" type=\"background\"/></media>"
           "<media id=\"13\" date=\"01/01/1900 00:00:00\" display_name=\"Autumn\" source=\"autumn2013\"/>"
           "</media_list>";
}

inline VeskMobileMediaList MediaList() {
    VeskMobileMediaList list;
    list._aExportDate = Local(2013, 3, 5, 14, 7, 9);
    VeskMobileMedia spring;
    spring.katkeyi = 12;
    spring.katbezc = W("Spring & Summer");
    spring.katinac = W("spring2013");
    // Summer time: two hours east of UTC, past midnight.
    spring.katexpd = Local(2013, 7, 1, 0, 30, 0);
    spring.katvfrd = Local(2013, 3, 1);
    spring.katvtod = Local(2013, 8, 31);
    spring.kattxtc = W("Line one\nLine two\ttabbed\r");
    EXPECT_EQ(spring.assets.Add(Asset(1, u"thumbs/spring.jpg", 1, 0)), 0);
    EXPECT_EQ(spring.assets.Add(Asset(2, u"bg/spring.jpg", 0, 1)), 0);
    EXPECT_EQ(list.medias.Add(spring), 0);
    VeskMobileMedia autumn;
    autumn.katkeyi = 13;
    autumn.katbezc = W("Autumn");
    autumn.katinac = W("autumn2013");
    EXPECT_EQ(list.medias.Add(autumn), 0);
    return list;
}

inline std::string MediaText() {
    return kDeclaration +
           "<media id=\"7\" date=\"15/10/2013 08:00:00\" valid_from=\"01/09/2013 00:00:00\""
           " valid_to=\"01/01/1900 00:00:00\" name=\"Garden &quot;2014&quot;\" import_name=\"garden2014\""
           " media_type=\"Catalogue\">"
           "<background color=\"#FFFFFF\" alpha=\"80\"/>"
           "<font name=\"Sans\" size=\"12\" color=\"#000000\" alpha=\"100\"/>"
           "<properties><property name=\"orientation\" value=\"portrait\"/></properties>"
           "<variants><variant name=\"North\" id=\"3\" import_name=\"north\" stores=\"1,2,5\">"
           "<properties><property name=\"lang\" value=\"de\"/></properties></variant></variants>"
           "<section id=\"40\" display_name=\"Tools\" layout_order=\"1\" source=\"Tools\">"
           "<asset id=\"5\" url=\"sections/tools.jpg\" type=\"background\"/>"
           "<page id=\"900-3\" layout_order=\"2\" display_name=\"Spades &amp; forks\" working_page=\"2\" folio=\"12\""
           " variant_ids=\"3\"><properties><property name=\"zoom\" value=\"2\"/></properties>"
           "<asset id=\"6\" url=\"pages/900.jpg\" type=\"thumbnail\"/>"
           "<coord shop=\"Tools/Spades\" element_id=\"55-3\" points=\"10,20,110,220\"/>"
           "<coord element_id=\"\" points=\"\"/></page></section>"
           "<element_list><element id=\"55-3\" title=\"Spade\" subtitle=\"Steel&#10;Ash handle\""
           " details-string=\"Forged&#9;once\" flasharticle=\"551-3-1\" department_ids=\"4,9\">"
           "<property name=\"colour\" value=\"green\"/>"
           "<article id=\"551-3-1\" title=\"Spade 1 m\" rp=\"19,90\" rrp=\"24,90\" valid_from=\"31/12/2013\">"
           "<property name=\"size\" value=\"1 m\"/></article>"
           "<asset id=\"8\" url=\"elements/spade.jpg\" type=\"thumbnail\"/></element></element_list>"
           "</media>";
}

inline VeskMobileElement Spade() {
    VeskMobileElement e;
    e.prokeyi = 55;
    e.prokvtkeyi = 3;
    e.protitc = W("Spade");
    e.prosutc = W("Steel\nAsh handle");
    e.protxtc = W("Forged\tonce");
    e.proartc = W("551-3-1");
    e.prodepc = W("4,9");
    EXPECT_EQ(e.properties.Add(Property(u"colour", u"green")), 0);
    VeskMobileArticle a;
    a.artkeyi = 551;
    a.artkavkeyi = 3;
    a.artprsnums = 1;
    a.nUID = 55101;
    a.artbezc = W("Spade 1 m");
    a.artprsc = W("19,90");
    a.artrecprsc = W("24,90");
    // A calendar day: the same day at midnight whatever the zone.
    a.artvfrd = Local(2013, 12, 31);
    EXPECT_EQ(a.properties.Add(Property(u"size", u"1 m")), 0);
    EXPECT_EQ(e.articles.Add(a), 0);
    EXPECT_EQ(e.assets.Add(Asset(8, u"elements/spade.jpg", 1, 0)), 0);
    return e;
}

inline VeskMobileDescriptor Descriptor() {
    VeskMobileDescriptor d;
    d.katkeyi = 7;
    d.katexpd = Local(2013, 10, 15, 10, 0, 0);
    d.katvfrd = Local(2013, 9, 1);
    d.katbezc = W("Garden \"2014\"");
    d.katinac = W("garden2014");
    d.ktybezc = W("Catalogue");
    d.background._aColor = W("#FFFFFF");
    d.background._nAlpha = 80;
    d.font._aName = W("Sans");
    d.font._nSize = 12;
    d.font._aColor = W("#000000");
    d.font._nAlpha = 100;
    EXPECT_EQ(d.properties.Add(Property(u"orientation", u"portrait")), 0);
    VeskMobileVariant v;
    v.kvtkeyi = 3;
    v.kvtbezc = W("North");
    v.kvtinac = W("north");
    v.stolist = W("1,2,5");
    EXPECT_EQ(v.properties.Add(Property(u"lang", u"de")), 0);
    EXPECT_EQ(d.variants.Add(v), 0);
    VeskMobileSection s;
    s.strkeyi = 40;
    s.strbezc = W("Tools");
    s.strnums = 1;
    EXPECT_EQ(s.assets.Add(Asset(5, u"sections/tools.jpg", 0, 1)), 0);
    VeskMobilePage p;
    p.dvfkeyi = 900;
    p.dokkvtkeyi = 3;
    p.doksnei = 2;
    p.dokbezc = W("Spades & forks");
    p.dokpagc = W("12");
    p.dokkvtlistc = W("3");
    EXPECT_EQ(p.properties.Add(Property(u"zoom", u"2")), 0);
    EXPECT_EQ(p.assets.Add(Asset(6, u"pages/900.jpg", 1, 0)), 0);
    VeskMobilePageCoords c;
    c.prokeyi = 55;
    c.prokvtkeyi = 3;
    c._aShopName = W("Tools/Spades");
    for (int32_t v2 : {10, 20, 110, 220})
        EXPECT_EQ(c.points.Add(v2), 0);
    EXPECT_EQ(p.coords.Add(c), 0);
    EXPECT_EQ(p.coords.Add(VeskMobilePageCoords()), 0);
    EXPECT_EQ(s.pages.Add(p), 0);
    EXPECT_EQ(d.sections.Add(s), 0);
    EXPECT_EQ(d.elements.Add(Spade()), 0);
    return d;
}

inline std::string ShopText() {
    return kDeclaration +
           "<shop date=\"01/02/2014 23:15:00\"><level id=\"1\" name=\"Garden\">"
           "<level id=\"2\" name=\"Tools\" element_id=\"55\"><level id=\"3\" name=\"Spades\"/></level></level>"
           "<level id=\"4\" name=\"Sale\"/><element_list><element id=\"56-3\" title=\"Rake\" subtitle=\"\""
           " details-string=\"\" flasharticle=\"\" department_ids=\"\"/></element_list></shop>";
}

inline VeskMobileShopLevel Level(int32_t key, const char *name, int32_t element) {
    VeskMobileShopLevel l;
    l.shokeyi = key;
    l.shobezc = W(name);
    l.shoprokeyi = element;
    return l;
}

inline VeskMobileShop Shop() {
    VeskMobileShop shop;
    shop._aExportDate = Local(2014, 2, 2, 0, 15, 0);
    VeskMobileShopLevel garden = Level(1, "Garden", 0);
    VeskMobileShopLevel tools = Level(2, "Tools", 55);
    EXPECT_EQ(tools.levels.Add(Level(3, "Spades", 0)), 0);
    EXPECT_EQ(garden.levels.Add(tools), 0);
    EXPECT_EQ(shop.levels.Add(garden), 0);
    EXPECT_EQ(shop.levels.Add(Level(4, "Sale", 0)), 0);
    VeskMobileElement rake;
    rake.prokeyi = 56;
    rake.prokvtkeyi = 3;
    rake.protitc = W("Rake");
    EXPECT_EQ(shop.elements.Add(rake), 0);
    return shop;
}

inline std::string NewsText() {
    return kDeclaration +
           "<news date=\"30/03/2014 00:59:59\" currency_symbol=\"\xE2\x82\xAC\"><requirements>"
           "<media_list date=\"30/03/2014 01:00:00\"/><shop date=\"01/01/1900 00:00:00\"/>"
           "<const_comm date=\"01/01/1900 00:00:00\"/><const_presentationData date=\"01/01/1900 00:00:00\"/>"
           "</requirements><pinboard type=\"pad\" orientation=\"landscape\"><page id=\"1\">"
           "<asset id=\"9\" url=\"pinboards/p1.jpg\" type=\"background\"/>"
           "<coord shop=\"Sale\" points=\"0,0,512,384\"/><coord media=\"12\" element_id=\"55-3\" points=\"1,2,3,4\"/>"
           "</page></pinboard><pinboard><page id=\"2\"><asset id=\"0\" url=\"\"/></page></pinboard></news>";
}

inline VeskMobilePinboardCoords PinboardCoords(int32_t media, int32_t element, int32_t variant, const char *shop,
                                               std::initializer_list<int32_t> points) {
    VeskMobilePinboardCoords c;
    c._nKatKey = media;
    c._nProKey = element;
    c._nProKvtKey = variant;
    c._aShopName = W(shop);
    for (int32_t v : points)
        EXPECT_EQ(c.points.Add(v), 0);
    return c;
}

inline VeskMobileNews News() {
    VeskMobileNews news;
    // The last second of winter time, then the first of summer time.
    news._aExportDate = Local(2014, 3, 30, 1, 59, 59);
    news._aCurrency = W("\xE2\x82\xAC");
    news._nMediaListExportDate = Local(2014, 3, 30, 3, 0, 0);
    VeskMobilePinboard pad;
    pad.nID = 3;
    VeskMobilePinboardPage first;
    first.nID = 1;
    EXPECT_EQ(first.asset.CopyFrom(Asset(9, u"pinboards/p1.jpg", 0, 1)), 0);
    EXPECT_EQ(first.coords.Add(PinboardCoords(0, 0, 0, "Sale", {0, 0, 512, 384})), 0);
    EXPECT_EQ(first.coords.Add(PinboardCoords(12, 55, 3, "", {1, 2, 3, 4})), 0);
    EXPECT_EQ(pad.pages.Add(first), 0);
    EXPECT_EQ(news.pinboards.Add(pad), 0);
    VeskMobilePinboard other;
    VeskMobilePinboardPage second;
    second.nID = 2;
    EXPECT_EQ(other.pages.Add(second), 0);
    EXPECT_EQ(news.pinboards.Add(other), 0);
    return news;
}

} // namespace mobilesample
