// Box names on host page items: a thread named as one, unique names made per kind, duplicates
// and unnamed boxes renamed, boxes found by name inside groups.
#include "ix/storage/IxBoxNameUtils.h"

#include <vector>

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageType.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ScopedSlot.h"

namespace ix_box_name_utils_host_test {

using storagetest::StorageHost;

// A thread A -> B -> C, two graphic frames and a group of two.
class IxBoxNameUtilsHostTest : public testing::Test {
protected:
    void SetUp() override {
        t.doc = t.driver.NewDocument("names");
        ASSERT_NE(t.doc, nullptr);
        t.layer = t.driver.LayerOf(t.doc);
        t.frameA = t.driver.TextFrame(t.doc, t.layer, PMRect(100, 100, 160, 124));
        t.frameB = t.driver.TextFrame(t.doc, t.layer, PMRect(100, 200, 160, 224));
        frameC = t.driver.TextFrame(t.doc, t.layer, PMRect(100, 300, 160, 324));
        ASSERT_TRUE(t.driver.ThreadFrames(t.doc, t.frameA, t.frameB));
        ASSERT_TRUE(t.driver.ThreadFrames(t.doc, t.frameB, frameC));
        logoA = t.driver.Frame(t.doc, t.layer, PMRect(300, 0, 350, 50));
        logoB = t.driver.Frame(t.doc, t.layer, PMRect(300, 100, 350, 150));
        memberA = t.driver.Frame(t.doc, t.layer, PMRect(400, 0, 410, 10));
        memberB = t.driver.Frame(t.doc, t.layer, PMRect(420, 0, 430, 10));
        group = t.driver.Group(t.doc, {memberA, memberB});
        ASSERT_NE(group, kInvalidUID);
        // The table pairs a base name with a kind: text frames get "Text" and graphic frames
        // "Image" in the tests below.
        ASSERT_EQ(table.Add(ZTWString(u"Text"), 1), 0);
        ASSERT_EQ(table.Add(ZTWString(u"Image"), 2), 0);
    }
    IxUIDRef H(UID uid) const { return t.Handle(uid); }
    ZTWString Name(UID uid, int32_t *count = nullptr) const { return IxBoxNameUtils::GetBoxName(H(uid), count); }
    void Fill(IxUIDRefList &list, std::initializer_list<UID> uids) const {
        for (UID u : uids)
            ASSERT_EQ(list.Add(H(u)), 0);
    }

    // Declared before t, whose driver reference is bound to host.driver; members are initialised
    // in the order they are declared.
    StorageHost host;
    struct {
        testsupport::HostDriver &driver;
        IDataBase *doc = nullptr;
        UID layer = kInvalidUID, frameA = kInvalidUID, frameB = kInvalidUID;
        IxUIDRef Handle(UID uid) const { return StorageHost::Handle(doc, uid); }
    } t{host.driver};
    // The Ix calls work through these three slots. They are filled for every test of the fixture;
    // the last test empties them to see the calls without a host.
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> text{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    LBArray2 table;
    UID frameC = kInvalidUID, logoA = kInvalidUID, logoB = kInvalidUID;
    UID memberA = kInvalidUID, memberB = kInvalidUID, group = kInvalidUID;
};

TEST_F(IxBoxNameUtilsHostTest, AThreadIsNamedOnEveryFrameAndAnEmptyNameRemovesTheRecord) {
    // Set through the middle frame, so the name has to travel both back to A and on to C.
    ASSERT_EQ(IxBoxNameUtils::SetBoxName(H(t.frameB), ZTWString(u"Body"), 3), 0);
    for (UID frame : {t.frameA, t.frameB, frameC}) {
        // Starts at -1 so that the 3 must have been written by the call.
        int32_t count = -1;
        EXPECT_EQ(Name(frame, &count), ZTWString(u"Body")) << frame;
        EXPECT_EQ(count, 3) << frame;
    }
    ASSERT_EQ(IxBoxNameUtils::SetBoxName(H(logoA), ZTWString(u"Logo"), 0), 0);
    EXPECT_EQ(Name(logoA), ZTWString(u"Logo"));
    EXPECT_TRUE(Name(logoB).IsEmpty());

    // An empty name given to the last frame clears the thread's first two as well. An index below
    // 0 means the record is gone, not stored with empty text.
    ASSERT_EQ(IxBoxNameUtils::SetBoxName(H(frameC), ZTWString(), 0), 0);
    for (UID frame : {t.frameA, t.frameB, frameC})
        EXPECT_LT(InSlugUtils::FindSlugIndex(H(frame), IxStorageType::BoxNameSlug), 0) << frame;
    EXPECT_EQ(IxBoxNameUtils::SetBoxName(IxUIDRef(), ZTWString(u"x"), 0), 0);
    int32_t count = -1;
    EXPECT_TRUE(Name(logoB, &count).IsEmpty());
    EXPECT_EQ(count, 0);
}

TEST_F(IxBoxNameUtilsHostTest, UniqueNamesTakeTheKindsBaseAndTheFirstFreeNumber) {
    ZTWStrArr used;
    // Text1 and Text2 are taken, so the text frame gets Text3. The lower-case image1 does not
    // block Image1, because names are compared with case.
    ASSERT_EQ(used.Add(ZTWString(u"Text1")), 0);
    ASSERT_EQ(used.Add(ZTWString(u"Text2")), 0);
    ASSERT_EQ(used.Add(ZTWString(u"image1")), 0);
    struct Case {
        UID box;
        int32_t made;
        const char16_t *name;
    };
    for (const Case &c :
         std::vector<Case>{{t.frameA, 1, u"Text3"}, {logoA, 1, u"Image1"}, {group, 0, u""}, {kInvalidUID, 0, u""}}) {
        // Filled beforehand to show that out is emptied when no name is made, as for the group and
        // the null handle, which both answer 0.
        ZTWString out(u"stale");
        EXPECT_EQ(IxBoxNameUtils::MakeUniqueName(c.box == kInvalidUID ? IxUIDRef() : H(c.box), table, used, out),
                  c.made)
            << c.box;
        EXPECT_EQ(out, ZTWString(c.name)) << c.box;
    }
}

TEST_F(IxBoxNameUtilsHostTest, TheCheckRenamesUnnamedAndDuplicatedBoxesOnly) {
    ASSERT_EQ(IxBoxNameUtils::SetBoxName(H(logoA), ZTWString(u"Logo"), 0), 0);
    ASSERT_EQ(IxBoxNameUtils::SetBoxName(H(logoB), ZTWString(u"Logo"), 0), 0);
    // Already unique, so memberA keeps Image1 and that number is taken for the others.
    ASSERT_EQ(IxBoxNameUtils::SetBoxName(H(memberA), ZTWString(u"Image1"), 0), 0);
    // The whole thread comes once, through its first frame, though two of its frames are listed.
    IxUIDRefList boxes;
    // The thread is listed by its third and second frames and not by its first, yet A is named
    // too. The group is listed itself, but its members are what get names.
    Fill(boxes, {frameC, logoA, t.frameB, logoB, group});
    ASSERT_EQ(IxBoxNameUtils::CheckBoxNames(table, boxes), 0);
    EXPECT_EQ(Name(t.frameA), ZTWString(u"Text1"));
    EXPECT_EQ(Name(frameC), ZTWString(u"Text1"));
    // Both holders of the doubled name are renamed, not just the second. Numbers are given in list
    // order past the taken Image1: logoA gets 2, logoB 3 and memberB 4.
    EXPECT_EQ(Name(logoA), ZTWString(u"Image2"));
    EXPECT_EQ(Name(logoB), ZTWString(u"Image3"));
    EXPECT_EQ(Name(memberA), ZTWString(u"Image1"));
    EXPECT_EQ(Name(memberB), ZTWString(u"Image4"));

    // One name with two counts is no duplicate.
    ASSERT_EQ(IxBoxNameUtils::SetBoxName(H(logoA), ZTWString(u"Logo"), 0), 0);
    // The pair of name and count is what must be unique: Logo with 0 and Logo with 1 both stay.
    ASSERT_EQ(IxBoxNameUtils::SetBoxName(H(logoB), ZTWString(u"Logo"), 1), 0);
    IxUIDRefList pair;
    Fill(pair, {logoA, logoB});
    ASSERT_EQ(IxBoxNameUtils::CheckBoxNames(table, pair), 0);
    int32_t count = -1;
    EXPECT_EQ(Name(logoA), ZTWString(u"Logo"));
    EXPECT_EQ(Name(logoB, &count), ZTWString(u"Logo"));
    EXPECT_EQ(count, 1);
}

TEST_F(IxBoxNameUtilsHostTest, BoxesAreFoundByNameInsideGroups) {
    ASSERT_EQ(IxBoxNameUtils::SetBoxName(H(memberB), ZTWString(u"Price"), 0), 0);
    ASSERT_EQ(IxBoxNameUtils::SetBoxName(H(logoA), ZTWString(u"Logo"), 0), 0);
    IxUIDRefList boxes;
    Fill(boxes, {logoA, group});
    // The list holds the group, not memberB, so the search has to go into it and give back the
    // member's own handle.
    EXPECT_EQ(IxBoxNameUtils::FindBoxByName(boxes, ZTWString(u"Price")), H(memberB));
    EXPECT_EQ(IxBoxNameUtils::FindBoxByName(boxes, ZTWString(u"Logo")), H(logoA));
    // Case counts here too: price does not match Price.
    EXPECT_TRUE(IxBoxNameUtils::FindBoxByName(boxes, ZTWString(u"price")).IsNull());
    EXPECT_TRUE(IxBoxNameUtils::FindBoxByName(boxes, ZTWString(u"Body")).IsNull());
}

TEST_F(IxBoxNameUtilsHostTest, WithoutTheHostNothingIsNamed) {
    // With the slot empty, setting a name gives an error code while reading one gives an empty
    // name.
    slugs.Clear();
    EXPECT_EQ(IxBoxNameUtils::SetBoxName(H(logoA), ZTWString(u"Logo"), 0), 0x70019);
    EXPECT_TRUE(Name(logoA).IsEmpty());
    kinds.Clear();
    text.Clear();
    EXPECT_EQ(IxLayObjUtils::IsTextFrame(H(t.frameA)), 0);
    // Starts as a real handle, so a null result shows that the call resets it even without a host.
    IxUIDRef next = H(logoA);
    IxTextUtils::GetNextFrame(next, H(t.frameA));
    EXPECT_TRUE(next.IsNull());
}

} // namespace ix_box_name_utils_host_test
