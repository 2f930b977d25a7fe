// The weekly flyer's document-level placeholders brought up to date by the automaton's open in the
// loaded plug-in: the date the database server gives, the page of a document reference in the
// job's pagination, and the scripts of document fields that read the document's own variables and
// fold the articles and prices of all the document's elements.
#include "tests/plugin/host/WeeklyFlyerHostFixture.h"

#include <cstring>
#include <ctime>
#include <tuple>

namespace field_kinds_job_host_test {

using namespace weeklyflyerhost;

// The flyer's pagination, which the job names.
constexpr int32_t kPagination = 18900300;

// The server's date as the date field writes it, now.
std::u16string ServerDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return std::u16string(text, text + std::strlen(text));
}

class FieldKindsJobHostTest : public WeeklyFlyerHostFixture {};

// The open of the job fills each of them: the date of the database server (refreshed when the
// document opened), the page of the flyer two pages on in the pagination's numbering with its
// prefix, the campaign field through its script over the document's variant name, and the goods
// field through its aggregates over the document: three article uses of its two elements with
// articles and the sum of the four prices they assign.
TEST_F(FieldKindsJobHostTest, TheOpenFillsTheDateThePageAndTheDocumentScripts) {
    WriteProfile({{"Automat Settings", "JobDelay", "600"}});
    // The placeholder update right is the automaton's on the catalogue's variant types only.
    Sql("UPDATE kav SET kavkvtkeyi = " + std::to_string(kMarketNorth) + " WHERE kavkeyi = " + std::to_string(kVariant));
    Sql("UPDATE pag SET pagprec = 'p. ' WHERE pagdokkeyi = " + std::to_string(kFlyer) +
        " AND pagpavkeyi = " + std::to_string(kPagination));
    Sql("UPDATE fdf SET fdfppdc = '$(result) = \"Campaign of \" & $(DOKKAV);' WHERE fdfobjkeyi = 7700001 AND "
        "fdffldc = 'dokvf1c'");
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (7700001, 0, 'dokvf2c', 0, 'Goods', 1, 48, 40, 0, '', "
        "'$(result) = count(\"ART\") & \" articles, \" & sum(\"PRSPRS\");', '')");
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    const std::u16string before = ServerDate();
    std::vector<Segment> segments = {
        Plain(u"Printed "), {u"01.01.2000", '7', 'D', before, before},
        Plain(u", see "),   {u"p. 0", '6', 'A', u"p. 3", u"p. 3", true, {}, {2}, {kFlyer}, true},
        Plain(u"; "),       {u"old campaign", '7', 'a', u"Campaign of Flyer base", u"Campaign of Flyer base"},
        Plain(u"; "),       {u"old goods", '7', 'b', u"3 articles, 1347", u"3 articles, 1347"}};
    StoreStaleFlyer(segments, segments.size());
    ASSERT_FALSE(HasFatalFailure());

    IDataBase *flyer = OpenThroughJob(11931, 10, 0, kPagination);
    ASSERT_NE(flyer, nullptr) << Log();
    const std::u16string after = ServerDate();
    auto [text, marks] = Updated(segments, false);
    if (StoryText(flyer) != text && after != before) {
        segments[1].at299 = after;
        std::tie(text, marks) = Updated(segments, false);
    }
    EXPECT_EQ(StoryText(flyer), text);
    EXPECT_EQ(Marks(flyer, IxMarkType::PlhMark), marks);
    FinishJob(11931);
}

// A script of an element field runs in the element's flash-price context: it reads the name of
// the flash-price article beside the element's own field; another reads the name of the raster
// field the element sits in on its page. A document field whose script fails shows the empty text
// and keeps its placeholder.
TEST_F(FieldKindsJobHostTest, ElementFieldScriptsReadTheFlashPriceArticleAndTheRasterField) {
    WriteProfile({{"Automat Settings", "JobDelay", "600"}});
    Sql("UPDATE kav SET kavkvtkeyi = " + std::to_string(kMarketNorth) + " WHERE kavkeyi = " + std::to_string(kVariant));
    Sql("UPDATE fdf SET fdfppdc = '$(result) = $(ELEUSER0) & \" for \" & $(ARTNAME);' WHERE fdfobjkeyi = 18900030 "
        "AND fdffldc = 'provf1c'");
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (7700001, 0, 'dokvf2c', 0, 'Goods', 1, 48, 40, 0, '', "
        "'$(result) = $(DOKNOSUCHFIELD);', '')");
    // The stand sits in raster field 1 of its page's raster, a page layout of the flyer's template
    // made from one of the demo's, which names that field.
    Sql("CREATE TEMP TABLE layout AS SELECT * FROM ras WHERE raskeyi = 9100032; UPDATE layout SET raskeyi = 18900800, "
        "rasvgbkeyi = 7700001; INSERT INTO ras SELECT * FROM layout; CREATE TEMP TABLE place AS SELECT * FROM rfp "
        "WHERE rfpraskeyi = 9100032 AND rfprfns = 1; UPDATE place SET rfpraskeyi = 18900800, rfppnac = 'Top row'; "
        "INSERT INTO rfp SELECT * FROM place");
    Sql("INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpgflgi, dpgraskeyi) VALUES (" + std::to_string(kFlyer) +
        ", " + std::to_string(kVariant) + ", 0, 0, 18900800)");
    Sql("UPDATE pro SET prorfns = 1 WHERE prokeyi = " + std::to_string(kFruitStand));
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (18900030, 2, 'provf2c', 0, 'Place', 1, 48, 40, 0, '', "
        "'$(result) = \"in \" & $(RFPINFO);', '')");
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    const std::vector<Segment> segments = {
        Plain(u"Open "),
        {u"old hours", '0', 'K', u"Mon to Sat 7-13 for Williams pears", u"Mon to Sat 7-13 for Williams pears"},
        Plain(u"; "),
        {u"old goods", '7', 'b', u"-", u"-"},
        Plain(u"; "),
        {u"old place", '0', 'L', u"in Top row", u"in Top row"}};
    StoreStaleFlyer(segments, segments.size());
    ASSERT_FALSE(HasFatalFailure());

    IDataBase *flyer = OpenThroughJob(11933);
    ASSERT_NE(flyer, nullptr) << Log();
    const auto [text, marks] = Updated(segments, false);
    EXPECT_EQ(StoryText(flyer), text);
    EXPECT_EQ(Marks(flyer, IxMarkType::PlhMark), marks);
    FinishJob(11933);
}

// In the Dunka edition a price field by price number shows the price of that number of the
// context's flash-price article: the pears' second price, beside the retail price of its first.
TEST_F(FieldKindsJobHostTest, InTheDunkaEditionThePriceNumberKindShowsThatPrice) {
    WriteProfile({{"Automat Settings", "JobDelay", "600"}});
    Sql("UPDATE kav SET kavkvtkeyi = " + std::to_string(kMarketNorth) + " WHERE kavkeyi = " + std::to_string(kVariant));
    Sql("UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    const std::vector<Segment> segments = {Plain(u"Now "),
                                           {u"0,00", '2', 'A', u"2,99", u"2,99"},
                                           Plain(u", then "),
                                           {u"0,00", '8', 'A', u"4,50", u"4,50", true, {}, {}, {2}}};
    StoreStaleFlyer(segments, segments.size());
    ASSERT_FALSE(HasFatalFailure());

    IDataBase *flyer = OpenThroughJob(11932);
    ASSERT_NE(flyer, nullptr) << Log();
    const auto [text, marks] = Updated(segments, false);
    EXPECT_EQ(StoryText(flyer), text);
    EXPECT_EQ(Marks(flyer, IxMarkType::PlhMark), marks);
    FinishJob(11932);
}

} // namespace field_kinds_job_host_test
