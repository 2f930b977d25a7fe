// Article tagging through the tag-assignment manager over a demo session: the configured tagging
// attributes and delimiter, the tags of a value written, replaced and deleted in the scope, a
// configured name without field type, and the assets that share a tag with an article.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/gozData.h"
#include "managers/proxies/ClientGozMgr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>

namespace article_tagging_test {

using demosession::BackEnd;
using demosession::W;

class ArticleTaggingTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        Setting("Attributes", "Colour");
        Setting("Delimiter", ";");
        Sql("INSERT INTO fty (ftykeyi, ftyktykeyi, ftybezc, ftytyps) VALUES (40, 1, 'Colour', 0)");
        Sql("INSERT INTO fty (ftykeyi, ftyktykeyi, ftybezc, ftytyps) VALUES (41, 1, 'Weight', 0)");
        for (int variant : {100, 101})
            Sql("INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc) VALUES (500, " +
                std::to_string(variant) + ", 40, 'red')");
    }
    void Setting(const char *tag, const char *value) {
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'ArticleTagging' AND cnftagc = '") + tag +
            "'");
        Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ArticleTagging', '") +
            tag + "', '" + value + "')");
    }
    static aflData Attribute(int32_t fieldType, int32_t variant, const char *value) {
        aflData row;
        row.aflartkeyi = 500;
        row.aflkavkeyi = variant;
        row.aflftykeyi = fieldType;
        row.aflfldc = W(value);
        return row;
    }
    // The article's tag values in a variant, sorted.
    std::string Tags(int32_t variant) {
        return Text("SELECT group_concat(gtavalc, ',') FROM ( SELECT gtavalc FROM goz, gta WHERE gtakeyi = gozgtakeyi "
                    "AND gozobjkeyi = 500 AND goztyps = 210 AND gozvarkeyi = " +
                    std::to_string(variant) + " ORDER BY gtavalc )");
    }
};

TEST_F(ArticleTaggingTest, TheValueSplitsIntoTagsThatReplaceTheOldOnes) {
    ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    ClientGozMgr tags(factory);
    ASSERT_EQ(tags.AddAttributeTags(Attribute(40, 100, "red;green"), 0), 0) << log.All();
    EXPECT_EQ(Tags(100), "green,red");
    ASSERT_EQ(tags.SetAttributeTags(Attribute(40, 100, "red;blue;red"), 0), 0) << log.All();
    EXPECT_EQ(Tags(100), "blue,red");
    EXPECT_EQ(Text("SELECT count(*) FROM gta WHERE gtatagc = 'Colour'"), "3"); // red, green, blue once each
    const std::string before = Text("SELECT count(*) FROM gta");
    EXPECT_EQ(Tags(101), "");

    // A field type that is no tagging attribute touches nothing; adding an empty value neither.
    ASSERT_EQ(tags.SetAttributeTags(Attribute(41, 100, "12 kg"), 0), 0);
    ASSERT_EQ(tags.AddAttributeTags(Attribute(40, 100, ""), 0), 0);
    EXPECT_EQ(Text("SELECT count(*) FROM gta"), before);
    EXPECT_EQ(Tags(100), "blue,red");
    // Setting an empty value removes the attribute's tags.
    ASSERT_EQ(tags.SetAttributeTags(Attribute(40, 100, ""), 0), 0) << log.All();
    EXPECT_EQ(Tags(100), "");
}

TEST_F(ArticleTaggingTest, ScopesCopyIntoAndDeleteFromTheOtherVariants) {
    ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    ClientGozMgr tags(factory);
    // Scope 2 (the variants of the project): the tag goes where the article has the attribute.
    ASSERT_EQ(tags.SetAttributeTags(Attribute(40, 100, "red"), 2), 0) << log.All();
    EXPECT_EQ(Tags(100), "red");
    EXPECT_EQ(Tags(101), "red");
    // Deleting in scope 1 (every variant) and in scope 0 (the own variant).
    ASSERT_EQ(tags.DeleteAttributeTags(Attribute(40, 101, ""), 0), 0) << log.All();
    EXPECT_EQ(Tags(101), "");
    EXPECT_EQ(Tags(100), "red");
    ASSERT_EQ(tags.SetAttributeTags(Attribute(40, 101, "red"), 0), 0);
    ASSERT_EQ(tags.DeleteAttributeTags(Attribute(40, 100, ""), 1), 0) << log.All();
    EXPECT_EQ(Tags(100), "");
    EXPECT_EQ(Tags(101), "");
}

TEST_F(ArticleTaggingTest, AConfiguredNameWithoutFieldTypeStopsTheWrite) {
    Setting("Attributes", "Colour, Shape");
    ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    ClientGozMgr tags(factory);
    const std::string before = Text("SELECT count(*) FROM gta");
    EXPECT_EQ(tags.SetAttributeTags(Attribute(40, 100, "red"), 0), 0xE0013);
    EXPECT_EQ(Tags(100), "");
    EXPECT_EQ(Text("SELECT count(*) FROM gta"), before);
}

TEST_F(ArticleTaggingTest, AssetsSharingATagWithTheArticle) {
    ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    ClientGozMgr tags(factory);
    ASSERT_EQ(tags.SetAttributeTags(Attribute(40, 100, "red;blue"), 0), 0) << log.All();
    const std::string red = Text("SELECT gtakeyi FROM gta WHERE gtavalc = 'red'");
    Sql("INSERT INTO goz (gozgtakeyi, gozobjkeyi, goztyps, gozvarkeyi) VALUES (" + red + ", 4000, 140, 0)");
    Sql("INSERT INTO goz (gozgtakeyi, gozobjkeyi, goztyps, gozvarkeyi) VALUES (" + red + ", 3000, 180, 0)");
    ZTObjArr keys;
    ASSERT_EQ(tags.KeysSharingTag(artKeyObj(500, 100), keys), 0) << log.All();
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<const gozKeyObj *>(keys.GetAt(0))->gozobjkeyi, 4000);
    EXPECT_EQ(tags.KeysSharingTag(artKeyObj(501, 100), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

} // namespace article_tagging_test
