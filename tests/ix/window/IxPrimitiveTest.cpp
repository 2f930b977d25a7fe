// The drawing primitives as values: their defaults, copies with their own implementation, the
// shared bitmap, the text placement of the flags, and the cell renderer's forwarding. A host
// double records which implementations the primitives asked for.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "base/geometry/bitmap/ZTBitMap.h"
#include "ix/window/IxPrimitiveBmp.h"
#include "ix/window/IxPrimitiveDiamond.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRect.h"
#include "ix/window/IxPrimitiveRender.h"
#include "ix/window/IxPrimitiveText.h"
#include "ix/window/IxPrimitiveTriangle.h"
#include "tests/support/ScopedSlot.h"

namespace ix_primitive_test {

// What the double made: the kind of each live implementation by its primitive.
struct Made {
    // The object that asked for the implementation. Comparing it shows that a clone passed itself
    // to the host and not the primitive it was copied from.
    IxPrimitive *primitive;
    int32_t kind;
};
// An entry is added on create and erased on destroy, so whatever remains after a test is an
// implementation that was not released.
std::map<IxPrimitiveImpl *, Made> gLive;
std::vector<std::vector<int32_t>> gDraws;
IxPrimitive *gRenderPrimitive = nullptr;
InCustomGraphicsPort *gPort = nullptr;

IxPrimitiveHost Routines() {
    IxPrimitiveHost h;
    // The allocated char serves as a unique address and its content is not used. destroy must
    // delete it as a char again.
    h.create = [](IxPrimitive *primitive, int32_t kind) {
        auto *impl = reinterpret_cast<IxPrimitiveImpl *>(new char);
        gLive[impl] = {primitive, kind};
        return impl;
    };
    h.destroy = [](IxPrimitiveImpl *impl) {
        gLive.erase(impl);
        delete reinterpret_cast<char *>(impl);
    };
    // Renderer implementations are not entered in gLive, so the check in TearDown covers
    // primitives and not renderers.
    h.createRender = [](IxPrimitiveRender *, IxPrimitive *primitive) {
        gRenderPrimitive = primitive;
        return reinterpret_cast<IxPrimitiveRenderImpl *>(new char);
    };
    h.destroyRender = [](IxPrimitiveRenderImpl *impl) { delete reinterpret_cast<char *>(impl); };
    h.setRenderPrimitive = [](IxPrimitiveRenderImpl *, IxPrimitive *primitive) { gRenderPrimitive = primitive; };
    h.drawRender = [](IxPrimitiveRenderImpl *, int32_t x, int32_t y, int32_t w, int32_t hh,
                      InCustomGraphicsPort &port) {
        gPort = &port;
        gDraws.push_back({x, y, w, hh});
    };
    return h;
}

class PrimitiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLive.clear();
        gDraws.clear();
        gRenderPrimitive = nullptr;
    }
    // Runs after the test body, when the primitives local to it are gone, so a remaining entry
    // means a missing destroy call or a clone that was not deleted.
    void TearDown() override { EXPECT_TRUE(gLive.empty()) << "an implementation outlived its primitive"; }

    // As a member it stays filled until after TearDown, so primitives destroyed at the end of a
    // test body still find the destroy routine.
    testsupport::ScopedSlot<IxPrimitiveHost> slot{IxPrimitiveHostSlot, Routines};
};

TEST_F(PrimitiveTest, ARectangleStartsWhiteWithItsSizeAndKeepsItsInitialFrame) {
    IxPrimitiveRect rect(20, 10);
    ZTRealRect frame, initial;
    rect.GetFrame(frame);
    EXPECT_EQ(frame, ZTRealRect(0, 0, 20, 10));
    EXPECT_EQ(rect.GetLineWidth(), 1.0);
    IxRgbColor fore(0.0, 0.0, 0.0), back(0.0, 0.0, 0.0);
    rect.GetForeColor(fore);
    rect.GetBackColor(back);
    EXPECT_EQ(fore, IxRgbColor(1.0, 1.0, 1.0));
    EXPECT_EQ(back, IxRgbColor(1.0, 1.0, 1.0));
    EXPECT_EQ(rect.IsOutlineOnly(), 0);
    EXPECT_EQ(rect.GetStyle(), 0);

    // Moves the rectangle after construction. The current frame follows, while the initial one
    // must still be the 20 by 10 frame at the origin.
    rect.SetFrame(ZTRealRect(5, 5, 25, 15));
    rect.GetFrame(frame);
    rect.GetInitialFrame(initial);
    EXPECT_EQ(frame, ZTRealRect(5, 5, 25, 15));
    EXPECT_EQ(initial, ZTRealRect(0, 0, 20, 10));

    // The low 32 bits of this value are all zero, so a flag stored in 32 bits would read as not
    // set. The getter answers 1 and not the value passed in.
    rect.SetOutlineOnly(static_cast<intptr_t>(1) << 40);
    EXPECT_EQ(rect.IsOutlineOnly(), 1) << "the pointer-size flag is not cut to 32 bits";
}

TEST_F(PrimitiveTest, EachKindMakesItsOwnImplementationAndClonesGetTheirOwn) {
    IxPrimitiveRect rect(1, 1);
    IxPrimitiveOval oval(1, 1);
    IxPrimitiveText text(ZTRealRect(0, 0, 1, 1), ZTWString(u"a"));
    IxPrimitiveBmp bmp(ZTRealRect(0, 0, 1, 1), 7);
    IxPrimitiveTriangle triangle(1, 1);
    IxPrimitiveDiamond diamond(1, 1);
    const std::vector<std::pair<IxPrimitive *, int32_t>> all = {
        {&rect, kIxPrimitiveRect}, {&oval, kIxPrimitiveOval},         {&text, kIxPrimitiveText},
        {&bmp, kIxPrimitiveBmp},   {&triangle, kIxPrimitiveTriangle}, {&diamond, kIxPrimitiveDiamond},
    };
    for (const auto &[primitive, kind] : all) {
        ASSERT_NE(primitive->GetImpl(), nullptr);
        // For an implementation the double did not make, the index operator would add an empty
        // entry with a null primitive. The check on the primitive then fails, and so does the
        // count of six at the end.
        EXPECT_EQ(gLive[primitive->GetImpl()].kind, kind);
        EXPECT_EQ(gLive[primitive->GetImpl()].primitive, primitive);
        // The caller owns the clone and deletes it through the base class, which must also release
        // the clone's implementation.
        IxPrimitive *copy = primitive->Clone();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy->GetImpl(), primitive->GetImpl());
        EXPECT_EQ(gLive[copy->GetImpl()].kind, kind) << "the clone is of the same kind";
        EXPECT_EQ(gLive[copy->GetImpl()].primitive, copy);
        delete copy;
    }
    // The clones are gone and the six originals are still alive here.
    EXPECT_EQ(gLive.size(), 6u);
}

TEST_F(PrimitiveTest, ClonesCopyEveryField) {
    IxPrimitiveRect rect(ZTRealRect(1, 2, 3, 4));
    // Sets a frame that differs from the constructor's, so a clone that took one frame for both
    // would be noticed.
    rect.SetFrame(ZTRealRect(10, 20, 30, 40));
    rect.SetForeColor(IxRgbColor(0.5, 0.25, 0.0));
    rect.SetBackColor(IxRgbColor(0.0, 0.5, 1.0));
    rect.SetOutlineOnly(1);
    // The value is wider than the stored style: 0x12345 keeps 0x2345, and the clone must show the
    // same.
    rect.SetStyle(0x12345);
    rect.SetLineWidth(2.5);
    IxPrimitive *copy = rect.Clone();
    auto *r = dynamic_cast<IxPrimitiveRect *>(copy);
    ASSERT_NE(r, nullptr);
    ZTRealRect frame, initial;
    IxRgbColor fore, back;
    r->GetFrame(frame);
    r->GetInitialFrame(initial);
    r->GetForeColor(fore);
    r->GetBackColor(back);
    EXPECT_EQ(frame, ZTRealRect(10, 20, 30, 40));
    EXPECT_EQ(initial, ZTRealRect(1, 2, 3, 4));
    EXPECT_EQ(fore, IxRgbColor(0.5, 0.25, 0.0));
    EXPECT_EQ(back, IxRgbColor(0.0, 0.5, 1.0));
    EXPECT_EQ(r->IsOutlineOnly(), 1);
    EXPECT_EQ(r->GetStyle(), 0x2345) << "only the low 16 bits";
    EXPECT_EQ(r->GetLineWidth(), 2.5);
    delete copy;

    IxPrimitiveTriangle triangle(4, 4);
    // The direction has no field of its own here: it is read back through the style.
    triangle.SetDirection(3);
    EXPECT_EQ(triangle.GetStyle(), 3);

    IxPrimitiveText text(ZTRealRect(0, 0, 50, 10), ZTWString(u"Label"));
    text.SetMargins(1, 2, 3, 4);
    text.SetFlags(0x10);
    IxPrimitive *textCopy = text.Clone();
    auto *t = dynamic_cast<IxPrimitiveText *>(textCopy);
    ASSERT_NE(t, nullptr);
    ZTWString shown;
    ZTRealRect margins;
    t->GetText(shown);
    t->GetMargins(margins);
    EXPECT_TRUE(shown == ZTWString(u"Label"));
    EXPECT_EQ(margins, ZTRealRect(1, 2, 3, 4));
    EXPECT_EQ(t->GetFlags(), 0x10);
    delete textCopy;
}

TEST_F(PrimitiveTest, TheTextFlagsGiveThePlacement) {
    // A flag value with the horizontal and vertical placement expected for it. Horizontally 0x100
    // gives 2, otherwise 0x10 gives 3, otherwise 1. Vertically 0x100000 gives 2, otherwise 0x10000
    // gives 3, otherwise 1. So 0x110000 gives 1 and 2, because 0x100000 is looked at before
    // 0x10000.
    struct Case {
        int32_t flags;
        int32_t horizontal;
        int32_t vertical;
    };
    const Case cases[] = {
        {0x100001, 1, 2}, // the default
        {0x110, 2, 1},    // 0x100 wins over 0x10
        {0x10, 3, 1},     {0x0, 1, 1}, {0x110000, 1, 2}, {0x10000, 1, 3},
    };
    IxPrimitiveText text(ZTRealRect(0, 0, 10, 10), ZTWString(u"x"));
    EXPECT_EQ(text.GetFlags(), 0x100001);
    for (const Case &c : cases) {
        text.SetFlags(c.flags);
        EXPECT_EQ(text.GetHorizontalPlacement(), c.horizontal) << std::hex << c.flags;
        EXPECT_EQ(text.GetVerticalPlacement(), c.vertical) << std::hex << c.flags;
    }
}

TEST_F(PrimitiveTest, BitmapPrimitivesShareTheirBitmapAndCountIt) {
    ZTBitMapRef mine;
    // The new bitmap starts with a count of 1, which belongs to this reference. The primitive
    // below adds its own and makes it 2.
    mine.Attach(new ZTBitMap);
    ZTBitMap *bitmap = mine.GetBitMap();
    {
        IxPrimitiveBmp bmp(ZTRealRect(0, 0, 10, 10), mine, 4);
        EXPECT_EQ(bitmap->GetRefCount(), 2);
        IxPrimitive *copy = bmp.Clone();
        EXPECT_EQ(bitmap->GetRefCount(), 3);
        auto *b = dynamic_cast<IxPrimitiveBmp *>(copy);
        ASSERT_NE(b, nullptr);
        ZTBitMapRef shared;
        // The reference is filled without raising the count: after the copy is deleted the count
        // is 2, for mine and bmp, although shared still points at the bitmap. It must therefore
        // not be released here.
        b->GetBitmap(shared);
        EXPECT_EQ(shared.GetBitMap(), bitmap);
        EXPECT_EQ(b->GetValue(), 4);
        EXPECT_EQ(b->GetSettingA(), 0);
        EXPECT_EQ(b->GetSettingB(), 1);
        IxRgbColor tint;
        b->GetTintColor(tint);
        EXPECT_EQ(tint, IxRgbColor(0.0, 0.0, 0.0));
        delete copy;
        EXPECT_EQ(bitmap->GetRefCount(), 2);

        // The same bitmap again changes nothing; another one releases the old first.
        bmp.SetBitmap(mine);
        EXPECT_EQ(bitmap->GetRefCount(), 2);
        ZTBitMapRef other;
        other.Attach(new ZTBitMap);
        // The old bitmap loses the primitive's count and drops from 2 to 1, while the new one
        // rises to 2, for other and the primitive.
        bmp.SetBitmap(other);
        EXPECT_EQ(bitmap->GetRefCount(), 1);
        EXPECT_EQ(other.GetBitMap()->GetRefCount(), 2);
        // Gives back the count held by other by hand. The primitive still holds the last one until
        // the block ends.
        other.Release();
        other.Detach();
    }
    EXPECT_EQ(bitmap->GetRefCount(), 1);
    // The primitive no longer held this bitmap, so this gives up the last count.
    mine.Release();
    mine.Detach();
}

TEST_F(PrimitiveTest, TheRendererForwardsToItsImplementation) {
    IxPrimitiveRect a(1, 1), b(2, 2);
    IxPrimitiveRender render(&a);
    EXPECT_EQ(gRenderPrimitive, &a);
    render.SetPrimitive(&b);
    EXPECT_EQ(gRenderPrimitive, &b);
    // Drawing goes through the base class, as a cell would call it, so the test also covers the
    // virtual call.
    ZTCellRenderer2 &cell = render;
    // The port is only passed along; the double never touches it.
    alignas(16) unsigned char storage[16] = {};
    // Provides an address to compare, with no real port behind it. It must not be used as an
    // object.
    auto &port = *reinterpret_cast<InCustomGraphicsPort *>(storage);
    cell.Draw(1, 2, 3, 4, port);
    EXPECT_EQ(gPort, &port);
    EXPECT_EQ(gDraws, (std::vector<std::vector<int32_t>>{{1, 2, 3, 4}}));
}

// Does not use the fixture, because that would install the recording routines.
TEST(PrimitiveWithoutHost, PrimitivesAndRenderersWorkWithoutImplementation) {
    testsupport::ScopedSlot<IxPrimitiveHost> none(IxPrimitiveHostSlot);
    IxPrimitiveOval oval(3, 4);
    EXPECT_EQ(oval.GetImpl(), nullptr);
    // Cloning still makes a new object when there is no host. A missing implementation must not be
    // taken for a failed copy.
    IxPrimitive *copy = oval.Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetImpl(), nullptr);
    delete copy;
    IxPrimitiveRender render(&oval);
    EXPECT_EQ(render.GetImpl(), nullptr);
    // With no implementation to tell, the call is expected to return quietly, even for a null
    // primitive.
    render.SetPrimitive(nullptr);
}

} // namespace ix_primitive_test
