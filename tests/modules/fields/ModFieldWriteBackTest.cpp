// Placeholder texts written back into the fields they show, on a copy of the demo database: the
// fruit stand and its two articles, with an editable text field of the article type and of the
// price fields in this copy.
#include "datamodel/artData.h"
#include "datamodel/prsData.h"
#include "managers/objects/Article.h"
#include "managers/objects/Price.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "tests/modules/fields/ModFieldSession.h"

#include <string>

namespace mod_field_write_back_test {

constexpr int32_t kStand = 18901000, kVariant = 18900200, kApples = 18902001, kPears = 18902002;

class ModFieldWriteBackTest : public fieldtest::ModFieldSession {
protected:
    void SetUp() override {
        ModFieldSession::SetUp();
        if (HasFatalFailure())
            return;
        // Editable: the article type's second free field and the prices' second field (text);
        // the stand's name definition stays as the demo has it, not editable.
        Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
            "fdfpatc, fdfppdc, fdfinac) VALUES (18900020, 1, 'artvf2c', 0, 'Note', 1, 128, 40, 0, '', '', '');"
            "INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
            "fdfpatc, fdfppdc, fdfinac) VALUES (18900020, 1, 'prsvf2c', 0, 'Origin', 1, 128, 40, 0, '', '', '');");
        // The stand's element document loads the element, its articles and their types.
        ASSERT_NE(OpenStand(), nullptr);
    }
    // The stand's articles and their first prices read again from the rows the test wrote.
    void Reload() {
        for (int32_t key : {kApples, kPears}) {
            Article *article = ClientArticleMgr(factory).FindArticle(artKeyObj(key, kVariant), 0);
            ASSERT_NE(article, nullptr);
            artData row;
            ASSERT_EQ(article->GetData(row, 1), 0);
            if (Price *price = article->GetPrice(1)) {
                prsData prices;
                ASSERT_EQ(price->GetData(prices, 1), 0);
            }
        }
    }
    std::string ArticleNote(int32_t article) {
        return Text("SELECT artvf2c FROM art WHERE artkeyi = " + std::to_string(article) +
                    " AND artkavkeyi = 18900200");
    }
    std::string PriceOrigin(int32_t article) {
        return Text("SELECT prsvf2c FROM prs WHERE prsartkeyi = " + std::to_string(article) +
                    " AND prskavkeyi = 18900200 AND prsnums = 1");
    }
};

// The other article takes the text only where it held the same old value as the written one.
TEST_F(ModFieldWriteBackTest, AnArticleFieldGoesToTheOtherArticleThatHeldTheSameOldValue) {
    const struct {
        const char *apples, *pears, *pearsAfter;
    } cases[] = {
        {"Spain", "Spain", "Espagne"},
        {"Spain", "Italy", "Italy"},
        {"", "", "Espagne"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.apples) + "/" + c.pears);
        Sql(std::string("UPDATE art SET artvf2c = '") + c.apples + "' WHERE artkeyi = 18902001;" +
            "UPDATE art SET artvf2c = '" + c.pears + "' WHERE artkeyi = 18902002;");
        ASSERT_NO_FATAL_FAILURE(Reload());
        log.ClearLines();
        ASSERT_EQ(fields->WriteBackArtField(u'L', kStand, kApples, kVariant, ZTWString(u"Espagne")), 0) << log.All();
        EXPECT_EQ(ArticleNote(kApples), "Espagne");
        EXPECT_EQ(ArticleNote(kPears), c.pearsAfter);
        EXPECT_NE(log.All().find("WriteBack article 18902001 field L: \"" + std::string(c.apples) + "\" -> \"Espagne\""),
                  std::string::npos)
            << log.All();
        EXPECT_EQ(log.All().find("WriteBack article 18902002") != std::string::npos,
                  std::string(c.pearsAfter) == "Espagne")
            << log.All();
    }
}

// Fields whose definition is missing, not editable or not text are left as they are.
TEST_F(ModFieldWriteBackTest, FieldsWithoutAnEditableTextDefinitionAreLeftAlone) {
    const std::string name = Text("SELECT probezc FROM pro WHERE prokeyi = 18901000 AND prokavkeyi = 18900200");
    EXPECT_EQ(fields->WriteBackProField(u'C', kStand, kVariant, ZTWString(u"Obststand")), 0);
    // artvf1c is a number field; artvf3c has no definition.
    EXPECT_EQ(fields->WriteBackArtField(u'K', kStand, kApples, kVariant, ZTWString(u"x")), 0);
    EXPECT_EQ(fields->WriteBackArtField(u'M', kStand, kApples, kVariant, ZTWString(u"x")), 0);
    EXPECT_EQ(Text("SELECT probezc FROM pro WHERE prokeyi = 18901000 AND prokavkeyi = 18900200"), name);
    // Both stay empty, held as the server holds an empty text: NULL.
    EXPECT_EQ(Text("SELECT quote(artvf1c) || '/' || quote(artvf3c) FROM art WHERE artkeyi = 18902001"), "NULL/NULL");
    EXPECT_EQ(log.All().find("WriteBack"), std::string::npos) << log.All();
    // An unknown element or article writes nothing and is no error.
    EXPECT_EQ(fields->WriteBackArtField(u'L', 999, kApples, kVariant, ZTWString(u"x")), 0);
    EXPECT_EQ(fields->WriteBackPrsField(u'L', kStand, 999, kVariant, 1, ZTWString(u"x")), 0);
}

// A shared price field ("L": field 2) goes to the same-numbered price of the other article that
// held the old value; the text is written as it came, marks or not.
TEST_F(ModFieldWriteBackTest, APriceFieldGoesToTheOtherArticlesPriceOfTheNumber) {
    Sql("UPDATE prs SET prsvf2c = 'NZ' WHERE prsnums = 1 AND prsartkeyi IN (18902001, 18902002);");
    ASSERT_NO_FATAL_FAILURE(Reload());
    ASSERT_EQ(fields->WriteBackPrsField(u'L', kStand, kApples, kVariant, 1, ZTWString(u"<b>Chile</b>")), 0)
        << log.All();
    EXPECT_EQ(PriceOrigin(kApples), "<b>Chile</b>");
    EXPECT_EQ(PriceOrigin(kPears), "<b>Chile</b>");
    EXPECT_EQ(PriceOrigin(18902003), "") << "an article of another element";
}

} // namespace mod_field_write_back_test
