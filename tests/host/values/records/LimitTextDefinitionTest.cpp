/*
 * Checks the style rules of a LimitTextDefinition, its tagged stream form, and the paired lists of
 * a TranslateComponent. Sample builds the definition that the definition tests start from or
 * compare with: one paragraph style with its own character style, one global character style and a
 * flag. The stream test goes one level lower: Stream writes members by tag number, and the hex it
 * returns is read into definitions that must match Sample and write the ordered form again. The
 * component tests need no Sample; they look at growth under failing allocations, cloning and
 * comparison.
 */
#include "RecordTestSupport.h"

#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/records/LimitTextDefinition.h"
#include "host/values/records/LimitTextParaStyle.h"
#include "host/values/records/TranslateComponent.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace limit_text_definition_test {

using namespace recordtest;

// A list of names given in place.
struct Names : ZTWStrArr {
    Names(std::initializer_list<const char *> names) {
        for (const char *n : names)
            EXPECT_EQ(Add(W(n)), 0);
    }
};

// Body allows Bold; Italic is allowed everywhere.
LimitTextDefinition Sample() {
    LimitTextDefinition def;
    // Stored as tag 3 in the stream; the member order test depends on this being 1 when it
    // compares what it read with Sample.
    def.textersMayLayout = 1;
    const Names bold{"Bold"};
    EXPECT_EQ(def.AddParaStyle(W("Body"), &bold), 0);
    EXPECT_EQ(def.SetCharStyles(Names({"Italic"})), 0);
    return def;
}

TEST(LimitTextDefinition, AllowsTheEntrysAndTheGlobalCharacterStyles) {
    const LimitTextDefinition def = Sample();
    const ZTWString bold = W("Bold"), italic = W("Italic"), caps = W("Caps");
    // Bold comes from the entry for Body and Italic from the global list; Caps is in neither, so
    // it is refused. Without a character style, as for Head below, the paragraph name alone
    // decides.
    EXPECT_EQ(def.IsAllowed(W("Body"), &bold), 1);
    EXPECT_EQ(def.IsAllowed(W("Body"), &italic), 1);
    EXPECT_EQ(def.IsAllowed(W("Body"), &caps), 0);
    EXPECT_EQ(def.IsAllowed(W("Head")), 0);
    EXPECT_EQ(def.IsAllowed(W("Body")), 1);
    // Names are compared exactly.
    EXPECT_EQ(def.IsAllowed(W("body")), 0);
}

TEST(LimitTextDefinition, EditsItsParagraphStyles) {
    LimitTextDefinition def = Sample();
    // An existing name is left alone.
    const Names other{"Caps"};
    // The result is 0 for a duplicate as well, so it cannot tell whether an entry was added. The
    // count and the old Bold entry show that nothing was replaced or merged.
    EXPECT_EQ(def.AddParaStyle(W("Body"), &other), 0);
    ASSERT_EQ(def.paraStyles.GetCount(), 1);
    EXPECT_TRUE(def.paraStyles.GetAt(0).ContainsCharStyle(W("Bold")));
    EXPECT_FALSE(def.paraStyles.GetAt(0).ContainsCharStyle(W("Caps")));

    EXPECT_EQ(def.AddParaStyle(W("Head")), 0);
    EXPECT_EQ(def.FindParaStyle(W("Head")), 1);
    EXPECT_EQ(def.FindParaStyle(W("None")), -1);
    // The stale name shows that the getter replaces the list: had it appended, the count would be
    // 3 and not 2.
    Names names{"stale"};
    def.GetParaStyleNames(names);
    ASSERT_EQ(names.GetCount(), 2);
    EXPECT_EQ(U8(names.GetAt(0)), "Body");
    EXPECT_EQ(U8(names.GetAt(1)), "Head");
    EXPECT_EQ(U8(def.GetFirstParaStyleName()), "Body");

    const ZTWString head = W("Head"), none = W("None");
    // Head was added without character styles; naming it here sets the list of that entry and
    // leaves the global one alone, which still gives Italic further down.
    EXPECT_EQ(def.SetCharStyles(Names({"Small"}), &head), 0);
    Names out{"stale"};
    EXPECT_EQ(def.GetCharStyles(out, &head), 0);
    ASSERT_EQ(out.GetCount(), 1);
    EXPECT_EQ(U8(out.GetAt(0)), "Small");
    // No entry: nothing changes, nothing comes back.
    EXPECT_EQ(def.SetCharStyles(Names({"X"}), &none), 0);
    EXPECT_EQ(def.GetCharStyles(out, &none), 0);
    EXPECT_EQ(out.GetCount(), 0);
    // Without a paragraph name the global list is returned. It also refills a list that the call
    // before had emptied.
    EXPECT_EQ(def.GetCharStyles(out), 0);
    ASSERT_EQ(out.GetCount(), 1);
    EXPECT_EQ(U8(out.GetAt(0)), "Italic");

    // Removing a name that has no entry has no effect. Once Body is gone, Head moves up to be the
    // first name, and with no entries left the first name is an empty string.
    def.RemoveParaStyle(W("Body"));
    def.RemoveParaStyle(W("None"));
    EXPECT_EQ(U8(def.GetFirstParaStyleName()), "Head");
    def.RemoveParaStyle(W("Head"));
    EXPECT_TRUE(def.GetFirstParaStyleName().IsEmpty());
}

TEST(LimitTextDefinition, RoundTripsThroughTheTaggedStream) {
    LimitTextDefinition def = Sample();
    ASSERT_EQ(def.AddParaStyle(W("Head")), 0);
    // Starts at -1 so that the 0 expected below must have been set by the round trip.
    int32_t rc = -1;
    const LimitTextDefinition back = valuebytes::RoundTrip(def, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(back, def);
    EXPECT_FALSE(back.IsEmpty());
    LimitTextDefinition cleared(back);
    EXPECT_EQ(cleared.Clear(), 0);
    EXPECT_TRUE(cleared.IsEmpty());
}

// Writes members in the order the test gives, as another writer might.
std::string Stream(const std::function<void(ZTTagWriter &)> &members) {
    // The end mark is written after the callback's members, and the length is taken from the
    // writer's position once that mark is in.
    ZTBuffer buffer;
    ZTBufferWriter bytes(buffer);
    bytes.Open();
    ZTTagWriter writer(bytes);
    members(writer);
    EXPECT_EQ(writer.WriteEnd(), 0);
    return Hex(buffer.GetData(), static_cast<size_t>(bytes.GetPosition()));
}

TEST(LimitTextDefinition, ReadsMembersInAnyOrderAndSkipsUnknownOnes) {
    LimitTextParaStyle body(W("Body"));
    ASSERT_EQ(body.charStyles.Add(W("Bold")), 0);
    // Tag 3 is the flag, tag 1 a paragraph style entry and tag 2 a global character style name.
    // This is the order in which the definition itself writes them, as the last check shows.
    const std::string ordered = Stream([&](ZTTagWriter &w) {
        EXPECT_EQ(w.WriteShort(3, 1), 0);
        EXPECT_EQ(w.WriteStruct(1, body), 0);
        EXPECT_EQ(w.WriteWString(2, W("Italic")), 0);
    });
    const std::string shuffled = Stream([&](ZTTagWriter &w) {
        EXPECT_EQ(w.WriteWString(2, W("Italic")), 0);
        // No member has tag 7; the reader has to step over its value to find the entry that
        // follows.
        EXPECT_EQ(w.WriteLong(7, 99), 0);
        EXPECT_EQ(w.WriteStruct(1, body), 0);
        // The flag is 5 here and 1 in the ordered stream, yet both definitions compare equal and b
        // writes the ordered bytes. A flag of 5 is therefore taken as 1 on reading.
        EXPECT_EQ(w.WriteShort(3, 5), 0);
    });
    LimitTextDefinition a, b;
    ASSERT_EQ(valuebytes::ReadHex(a, ordered), 0);
    ASSERT_EQ(valuebytes::ReadHex(b, shuffled), 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, Sample());
    // What the definition writes is the ordered form.
    EXPECT_EQ(valuebytes::WriteHex(b), ordered);
}

TEST(LimitTextDefinition, ParagraphStyleEntriesCompareNameAndList) {
    LimitTextParaStyle a(W("Body")), b(W("Body"));
    ASSERT_EQ(a.charStyles.Add(W("Bold")), 0);
    // The names are the same, so the difference comes from the list alone.
    EXPECT_NE(a, b);
    b = a;
    EXPECT_EQ(a, b);
    LimitTextParaStyle nameless;
    ASSERT_EQ(nameless.charStyles.Add(W("Bold")), 0);
    // Only the name decides emptiness.
    EXPECT_TRUE(nameless.IsEmpty());
    EXPECT_FALSE(a.IsEmpty());
    // Clear has to empty the list too, not just the name that IsEmpty looks at.
    EXPECT_EQ(a.Clear(), 0);
    EXPECT_EQ(a.charStyles.GetCount(), 0);
}

TEST(TranslateComponent, PairsStayInStepWhenAnAppendFails) {
    // Both lists full, so that the next pair makes each grow; the failure is let in after 0, 1,
    // 2 ... successful allocations, so one run fails the text after the name went in.
    const ZTWString name = W("x"), text = W("y");
    // Both outcomes must turn up in the loop; otherwise the checks on the counts would have
    // covered just one of the two paths.
    bool failed = false, succeeded = false;
    for (long ok = 0; ok < 6; ++ok) {
        TranslateComponent entry(1, 2, 3, 4, W("n"), W("t"));
        ASSERT_EQ(entry.AddPair(name, text), 0);
        while (entry.frameNames.GetCount() < entry.frameNames.GetCapacity())
            ASSERT_EQ(entry.AddPair(name, text), 0);
        // Count and capacity are equal at this point, so the next pair cannot go in without an
        // allocation.
        const int32_t before = entry.frameNames.GetCount();
        int32_t rc = 0;
        {
            // The failure is confined to this block, so that the checks after it can allocate
            // again.
            psys::ScopedAllocFailure fail(ok);
            rc = entry.AddPair(name, text);
        }
        // A failed call must leave both lists at the old count. If the name stayed in without its
        // text, later pairs would be shifted against each other.
        EXPECT_EQ(entry.frameNames.GetCount(), entry.frameTexts.GetCount()) << ok;
        EXPECT_EQ(entry.frameNames.GetCount(), rc == 0 ? before + 1 : before) << ok;
        (rc == 0 ? succeeded : failed) = true;
    }
    EXPECT_TRUE(failed);
    EXPECT_TRUE(succeeded);
}

TEST(TranslateComponent, ClonesCompareEqualAndHashByComponentKey) {
    TranslateComponent entry(7, 2, 3, 4, W("n"), W("t"));
    ASSERT_EQ(entry.AddPair(W("f"), W("x")), 0);
    // The caller owns the clone, hence the unique_ptr. The hash expected below, 7, is the first
    // constructor argument.
    std::unique_ptr<ZTObject> clone(entry.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(entry.IsEqual(*clone));
    EXPECT_EQ(clone->HashValue(), 7);
    EXPECT_EQ(clone->GetClassId(), 9056);
    // One more pair is enough to make a copy unequal, so the lists take part in the comparison.
    TranslateComponent other(entry);
    ASSERT_EQ(other.AddPair(W("g"), W("y")), 0);
    EXPECT_NE(other, entry);
}

} // namespace limit_text_definition_test
