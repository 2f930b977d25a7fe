// Content copy between layout objects: stories and items match by position when there is one
// of a kind and by box name otherwise; a mismatch anywhere copies nothing.
#include "base/core/string/ZTWString.h"
#include "host/values/layout/InBoxNameInfoArr.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxLayObj.h"
#include "ix/storage/IxBldSlug.h"
#include "tests/host/values/layout/PageItemFixtures.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>

namespace ix_lay_obj_content_copy_test {

using namespace pageitemfixtures;

// Text frames with the given names (empty: none), each showing a story of its own with the
// text given; frame UIDs start at base.
IxLayObjInImpl TextLayout(std::initializer_list<std::pair<const char16_t *, const char16_t *>> frames, int64_t base) {
    IxLayObjInImpl lay;
    int64_t uid = base;
    for (const auto &[name, text] : frames) {
        InPageItem item = TextFrame(uid, uid + 100);
        if (*name) {
            EXPECT_EQ(item.SetBoxName(ZTWString(name)), 0);
        }
        EXPECT_EQ(lay.pageItems.AddCopy(item), 0);
        EXPECT_EQ(lay.stories.AddCopy(Story(text, {uid + 100})), 0);
        ++uid;
    }
    return lay;
}

std::u16string Texts(const IxLayObjInImpl &lay) {
    std::u16string out;
    for (int32_t i = 0; i < lay.stories.GetCount(); ++i)
        out += (i ? u"|" : u"") + TextOf(*lay.stories.GetAt(i));
    return out;
}

int32_t Match(const IxLayObjInImpl &target, const IxLayObjInImpl &source) {
    int32_t match = -1;
    EXPECT_EQ(target.CanCopyContent(source, 7, match), 0);
    return match;
}

TEST(IxLayObjContentCopyTest, OneStoryEachCopiesWithoutNames) {
    IxLayObjInImpl target = TextLayout({{u"", u"alt"}}, 1);
    IxLayObjInImpl source = TextLayout({{u"X", u"neu"}}, 50);
    EXPECT_EQ(Match(target, source), 1);
    ASSERT_EQ(target.CopyContent(source, 1), 0);
    EXPECT_EQ(Texts(target), u"neu");
    // The item's content came along by position too: its slugs are the source's.
    EXPECT_EQ(target.GetName(IxUIDRef(0, 1)).Compare(ZTWString(u"X")), 0);
    EXPECT_EQ(target.pageItems.GetAt(0)->ref, IxUIDRef(0, 1));
}

TEST(IxLayObjContentCopyTest, StoriesAndFramesFindTheirNamesInAnyOrder) {
    IxLayObjInImpl target = TextLayout({{u"B", u"b alt"}, {u"A", u"a alt"}}, 1);
    IxLayObjInImpl source = TextLayout({{u"A", u"a neu"}, {u"B", u"b neu"}}, 50);
    source.pageItems.GetAt(0)->objectStyleName = ZTWString(u"Stil A");
    EXPECT_EQ(Match(target, source), 1);
    ASSERT_EQ(target.CopyContent(source, 7), 0);
    EXPECT_EQ(Texts(target), u"b neu|a neu");
    EXPECT_EQ(target.pageItems.GetAt(1)->objectStyleName.Compare(ZTWString(u"Stil A")), 0);
    EXPECT_TRUE(target.pageItems.GetAt(0)->objectStyleName.IsEmpty());
}

// A mismatch found only after the stories matched must not leave the stories copied.
TEST(IxLayObjContentCopyTest, AMismatchCopiesNothingAtAll) {
    struct Case {
        const char *what;
        IxLayObjInImpl (*target)();
        IxLayObjInImpl (*source)();
    } cases[] = {
        {"a story name the target lacks",
         [] {
             return TextLayout({{u"A", u"a alt"}, {u"", u"b alt"}}, 1);
         },
         [] {
             return TextLayout({{u"A", u"a neu"}, {u"B", u"b neu"}}, 50);
         }},
        {"different story counts",
         [] {
             return TextLayout({{u"A", u"a alt"}}, 1);
         },
         [] {
             return TextLayout({{u"A", u"a neu"}, {u"B", u"b neu"}}, 50);
         }},
        {"no names on several stories",
         [] {
             return TextLayout({{u"", u"a alt"}, {u"", u"b alt"}}, 1);
         },
         [] {
             return TextLayout({{u"", u"a neu"}, {u"", u"b neu"}}, 50);
         }},
        {"stories match, the graphic frames do not",
         [] {
             IxLayObjInImpl lay = TextLayout({{u"A", u"a alt"}}, 1);
             EXPECT_EQ(lay.pageItems.AddCopy(Named(Frame(20, 0, 0, 5, 5), u"P")), 0);
             EXPECT_EQ(lay.pageItems.AddCopy(Named(Frame(21, 0, 0, 5, 5), u"Q")), 0);
             return lay;
         },
         [] {
             IxLayObjInImpl lay = TextLayout({{u"A", u"a neu"}}, 50);
             EXPECT_EQ(lay.pageItems.AddCopy(Named(Frame(70, 0, 0, 5, 5), u"P")), 0);
             EXPECT_EQ(lay.pageItems.AddCopy(Named(Frame(71, 0, 0, 5, 5), u"R")), 0);
             return lay;
         }},
        {"one graphic frame more on the source",
         [] {
             return TextLayout({{u"A", u"a alt"}}, 1);
         },
         [] {
             IxLayObjInImpl lay = TextLayout({{u"A", u"a neu"}}, 50);
             EXPECT_EQ(lay.pageItems.AddCopy(Frame(70, 0, 0, 5, 5)), 0);
             return lay;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        IxLayObjInImpl target = c.target();
        const IxLayObjInImpl source = c.source();
        const IxLayObjInImpl before = target;
        EXPECT_EQ(Match(target, source), 0);
        EXPECT_EQ(target.CopyContent(source, 7), IxErr::LAYDONTMATCH);
        EXPECT_TRUE(target == before);
    }
}

TEST(IxLayObjContentCopyTest, TheLastPairForAStoryWins) {
    // Two source frames of one story, named A and B; the target has them on two stories: the
    // later name, B, decides where the source story goes.
    IxLayObjInImpl source;
    ASSERT_EQ(source.pageItems.AddCopy(Named(TextFrame(50, 150), u"A")), 0);
    ASSERT_EQ(source.pageItems.AddCopy(Named(TextFrame(51, 151), u"B")), 0);
    ASSERT_EQ(source.stories.AddCopy(Story(u"neu", {150, 151})), 0);
    ASSERT_EQ(source.stories.AddCopy(Story(u"leer", {})), 0);
    IxLayObjInImpl target = TextLayout({{u"A", u"a alt"}, {u"B", u"b alt"}}, 1);
    ASSERT_EQ(target.CopyContent(source, 1), 0);
    EXPECT_EQ(Texts(target), u"a alt|neu");
    // Two source stories into one target story: the higher source index is copied last.
    IxLayObjInImpl twoToOne = TextLayout({{u"B", u"zweite"}, {u"A", u"erste"}}, 50);
    IxLayObjInImpl shared;
    ASSERT_EQ(shared.pageItems.AddCopy(Named(TextFrame(1, 101), u"A")), 0);
    ASSERT_EQ(shared.pageItems.AddCopy(Named(TextFrame(2, 102), u"B")), 0);
    ASSERT_EQ(shared.stories.AddCopy(Story(u"alt", {101, 102})), 0);
    ASSERT_EQ(shared.stories.AddCopy(Story(u"frei", {})), 0);
    ASSERT_EQ(shared.CopyContent(twoToOne, 1), 0);
    EXPECT_EQ(Texts(shared), u"erste|frei");
}

TEST(IxLayObjContentCopyTest, GraphicFramesTakeImagesAndSlugsByName) {
    IxLayObjInImpl target;
    ASSERT_EQ(target.pageItems.AddCopy(Named(Frame(1, 0, 0, 50, 50), u"Links")), 0);
    ASSERT_EQ(target.pageItems.AddCopy(Named(Frame(2, 100, 0, 150, 50), u"Rechts")), 0);
    IxLayObjInImpl source;
    InPageItem right = Named(Frame(8, 0, 0, 50, 50), u"Rechts");
    right.imageItem.SetFilePath(ZTString("r.tif"));
    IxBldSlug image(42, 1);
    ASSERT_EQ(right.SetSlug(image), 0);
    ASSERT_EQ(source.pageItems.AddCopy(right), 0);
    ASSERT_EQ(source.pageItems.AddCopy(Named(Frame(9, 0, 0, 50, 50), u"Links")), 0);
    InBoxNameInfoArr names;
    ASSERT_EQ(source.GetBoxNames(names, InPageItem::kOtherLeaves), 0);
    ASSERT_EQ(names.GetCount(), 2);
    IxUIDRef ref;
    int32_t storyIndex = 5;
    ASSERT_EQ(target.FindByBoxName(ZTWString(u"Rechts"), ref, storyIndex, InPageItem::kOtherLeaves), 0);
    EXPECT_EQ(ref, IxUIDRef(0, 2));
    EXPECT_EQ(storyIndex, -1);
    ASSERT_EQ(target.CopyContent(source, 7), 0);
    const InPageItem &got = *target.FindItem(IxUIDRef(0, 2));
    EXPECT_EQ(got.imageItem.GetFilePath().Compare(ZTString("r.tif")), 0);
    IxBldSlug read;
    ASSERT_TRUE(got.GetSlug(read));
    EXPECT_EQ(read.GetImageKey(), 42);
    EXPECT_TRUE(target.FindItem(IxUIDRef(0, 1))->imageItem.IsEmpty());
    ZTRealRect bounds;
    ASSERT_EQ(got.GetBounds(bounds, false), 0);
    EXPECT_NEAR(bounds.left, 100, 1e-9);
}

TEST(IxLayObjContentCopyTest, TheHandlesCheckAndCopyThroughTheirSlots) {
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    IxLayObj target(1);
    IxLayObj source(1);
    *static_cast<IxLayObjInImpl *>(target.GetImpl()) = TextLayout({{u"A", u"a alt"}, {u"B", u"b alt"}}, 1);
    *static_cast<IxLayObjInImpl *>(source.GetImpl()) = TextLayout({{u"B", u"b neu"}, {u"A", u"a neu"}}, 50);
    EXPECT_EQ(target.TakeContentFrom(source, 7, 0), 0);
    ASSERT_EQ(target.CopyStoriesFrom(source, 7), 0);
    EXPECT_EQ(Texts(*static_cast<IxLayObjInImpl *>(target.GetImpl())), u"a neu|b neu");
    *static_cast<IxLayObjInImpl *>(source.GetImpl()) = TextLayout({{u"C", u"c"}, {u"A", u"a"}}, 50);
    EXPECT_EQ(target.TakeContentFrom(source, 7, 0), IxErr::LAYDONTMATCH);
    EXPECT_EQ(target.CopyStoriesFrom(source, 7), IxErr::LAYDONTMATCH);
}

} // namespace ix_lay_obj_content_copy_test
