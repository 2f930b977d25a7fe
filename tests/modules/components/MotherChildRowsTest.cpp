// The child row after an update from its mother: the mother's content with the child's identity,
// and in both the full update and the acknowledgement the mother's stored checksum in komkcki, the
// value the document load compares it with.
#include "modules/compui/MotherChildRows.h"

#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/misc/ZTRealRect.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/InternetMark.h"
#include "host/values/records/PlhMark.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "modules/components/ModComp.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mother_child_rows_test {

komData Mother() {
    komData row;
    row.komkeyi = 500;
    row.komkavkeyi = 1;
    row.komprokeyi = 800;
    row.komdokkeyi = 900;
    row.kombezc = ZTWString(u"Mother");
    row.komvnrs = 7;
    row.komkopi = 0;
    row.kompoli = 0;
    row.komkaci = 11;
    row.komtyps = 2;
    row.komwidi = 4000;
    row.komheii = 3000;
    row.komtf1c = ZTWString(u"mother text");
    row.komchki = 0x1234ABCD;
    row.komkcki = 0;
    return row;
}
komData Child() {
    komData row;
    row.komkeyi = 600;
    row.komkavkeyi = 2;
    row.komprokeyi = 801;
    row.komdokkeyi = 901;
    row.kombezc = ZTWString(u"Child");
    row.komvnrs = 3;
    row.komkopi = 1;
    row.kompoli = 500;
    row.komkaci = 12;
    row.komtyps = 2;
    row.komwidi = 100;
    row.komheii = 50;
    row.komtf1c = ZTWString(u"child text");
    row.komchki = 0x55555555;
    row.komkcki = 0x0BADF00D;
    return row;
}
std::u16string Str(const ZTWString &text) {
    return std::u16string(text.GetText(), size_t(text.GetLength()));
}

TEST(MotherChildRowsTest, TheFullUpdateTakesTheMothersContentKeepsTheChildsIdentityAndStoresTheMothersChecksum) {
    const komData row = motherchild::ChildRowFromMother(Mother(), Child());
    // The child's own identity and link.
    EXPECT_EQ(Str(row.kombezc), u"Child");
    EXPECT_EQ(row.komkeyi, 600);
    EXPECT_EQ(row.komkavkeyi, 2);
    EXPECT_EQ(row.komprokeyi, 801);
    EXPECT_EQ(row.komdokkeyi, 901);
    EXPECT_EQ(row.komvnrs, 3);
    EXPECT_EQ(row.komkopi, 1);
    EXPECT_EQ(row.kompoli, 500);
    EXPECT_EQ(row.komkaci, 12);
    // The mother's content.
    EXPECT_EQ(row.komwidi, 4000);
    EXPECT_EQ(row.komheii, 3000);
    EXPECT_EQ(Str(row.komtf1c), u"mother text");
    // What the next document load compares: the mother's stored checksum, not one of the
    // child's layout with its own article keys.
    EXPECT_EQ(row.komkcki, 0x1234ABCD);
    EXPECT_EQ(row.komchki, 0);
}

TEST(MotherChildRowsTest, AnAcknowledgementKeepsTheChildButForTheMothersChecksum) {
    const komData child = Child();
    const komData row = motherchild::AcknowledgedChildRow(Mother(), child);
    EXPECT_EQ(row.komkcki, 0x1234ABCD);
    EXPECT_EQ(row.komchki, 0x55555555);
    EXPECT_EQ(row.komwidi, 100);
    EXPECT_EQ(Str(row.komtf1c), u"child text");
    EXPECT_EQ(Str(row.kombezc), u"Child");
}

// The layouts are host layouts of one text frame: a text, an optional core-text range and an
// article placeholder over its first two characters.
class TakenOverLayoutTest : public testing::Test {
protected:
    IxLayObj Layout(const std::u16string &text, int32_t coreStart, int32_t coreLength, int32_t article) {
        IxLayObj layout(1);
        IxBox box(1);
        EXPECT_EQ(box.SetShape(ZTRealRect(0, 0, 200, 60), 1, 1), 0);
        IxStory story(1);
        EXPECT_EQ(story.AppendText(ZTWString(text.c_str())), 0);
        PlhMark placeholder('3', 'a');
        placeholder.artkeyi = article;
        EXPECT_EQ(story.SetMark(0, 2, placeholder), 0);
        if (coreStart >= 0) {
            InternetMark core(1);
            EXPECT_EQ(story.SetMark(coreStart, coreLength, core), 0);
        }
        EXPECT_EQ(layout.AddFrame(box, story), 0);
        return layout;
    }
    static std::u16string TextOf(const IxLayObj &layout) {
        IxStory story(1);
        EXPECT_EQ(layout.GetStory(0, story), 0);
        return Str(story.GetText());
    }
    static int32_t ArticleOf(const IxLayObj &layout) {
        IxStory story(1);
        EXPECT_EQ(layout.GetStory(0, story), 0);
        PlhMark mark;
        int32_t start = 0, length = 0;
        EXPECT_TRUE(story.FindMarkAt(0, start, length, mark));
        return mark.artkeyi;
    }

    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
};

// The full update takes the mother's layout with its articles moved onto the child's element;
// the core-text update keeps the child's layout and articles around the mother's core text, and
// keeps the child's layout as it was when the mother has no core text.
TEST_F(TakenOverLayoutTest, TheChildTakesTheMothersLayoutOrOnlyItsCoreText) {
    ModComp components;
    ZTKeyValueMap map;
    ASSERT_EQ(map.Set(5, 50), 0);
    int32_t mapped = 0;
    const auto mapArticles = [&](IxLayObj &layout) {
        ++mapped;
        int32_t changed = 0;
        return components.ReplaceArticleKeysInStories(layout, &map, changed);
    };
    const IxLayObj mother = Layout(u"Mother intro NEW CORE", 13, 8, 5);
    const IxLayObj child = Layout(u"Child intro OLD", 12, 3, 7);

    IxLayObj full;
    ASSERT_EQ(motherchild::TakenOverLayout(mother, child, 0, mapArticles, full), 0);
    EXPECT_EQ(mapped, 1);
    EXPECT_EQ(TextOf(full), u"Mother intro NEW CORE");
    EXPECT_EQ(ArticleOf(full), 50);

    IxLayObj core;
    ASSERT_EQ(motherchild::TakenOverLayout(mother, child, 1, mapArticles, core), 0);
    EXPECT_EQ(mapped, 1) << "the child's own articles stay";
    EXPECT_EQ(TextOf(core), u"Child intro NEW CORE");
    EXPECT_EQ(ArticleOf(core), 7);

    IxLayObj unchanged;
    ASSERT_EQ(motherchild::TakenOverLayout(Layout(u"Mother without core", -1, 0, 5), child, 1, mapArticles,
                                           unchanged),
              0);
    EXPECT_EQ(TextOf(unchanged), u"Child intro OLD");
    EXPECT_EQ(ArticleOf(unchanged), 7);
}

} // namespace mother_child_rows_test
