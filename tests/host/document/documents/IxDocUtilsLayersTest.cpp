// The document facades' layer operations: the host's layer routines' answers and changes
// unchanged, and the no-host answers with the slot empty.
#include <gtest/gtest.h>

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "host/core/InLayerUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace ix_doc_utils_layers_test {

// Puts ';' after each name, so "Text" and "Images" give "Text;Images;" and a search for "Images;"
// matches the end of a name too. A null text pointer is swapped for an empty literal so that no
// null reaches the string constructor.
std::u16string Names(const LBArray2 &names) {
    std::u16string out;
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        const ZTWString *text = names.GetTextAt(i);
        out += std::u16string(text->GetText() ? text->GetText() : u"", size_t(text->GetLength())) + u";";
    }
    return out;
}

class IxDocUtilsLayersTest : public testing::Test {
protected:
    // The layer calls take an IxUIDRef, so the document is named by its database and root UID,
    // converted once here for the tests to share.
    void SetUp() override {
        doc = host.NewDocument("layers");
        document = UIDRefToIxUIDRef(UIDRef(doc, doc->GetRootUID()));
    }
    testsupport::HostDriver host;
    IDataBase *doc = nullptr;
    IxUIDRef document;
};

TEST_F(IxDocUtilsLayersTest, LayersAreMadeShownLockedAndOrderedAsTheRoutinesDo) {
    // Fills the slot the IxDocUtils calls go through. The InLayerUtils calls do not need it, which
    // is what makes them usable as the yardstick for the facade's answers.
    testsupport::ScopedSlot<IxDocumentsFacadeHost> slot{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    ASSERT_EQ(IxDocUtils::CreateLayer(document, ZTWString(u"Text")), 0);
    ASSERT_EQ(IxDocUtils::CreateLayer(document, ZTWString(u"Images")), 0);
    LBArray2 facade, routine;
    ASSERT_EQ(IxDocUtils::GetLayerNames(document, facade), 0);
    ASSERT_EQ(InLayerUtils::GetLayerNames(document, routine), 0);
    EXPECT_EQ(Names(facade), Names(routine));
    EXPECT_NE(Names(facade).find(u"Images;"), std::u16string::npos);

    // Visibility is changed through the facade and the lock through the routine, then both are
    // read through the facade. The two ways in must therefore act on the same document state.
    ASSERT_EQ(IxDocUtils::SetLayerVisible(document, ZTWString(u"Text"), 0), 0);
    ASSERT_EQ(InLayerUtils::SetLayerLocked(document, ZTWString(u"Images"), 1), 0);
    struct Case {
        const char16_t *name;
        int32_t visible, locked;
    };
    // "Text" is hidden and unlocked, "Images" is shown and locked. "None" was not created, and a
    // name without a layer answers 0 to both questions, the same as a hidden, unlocked layer.
    for (const Case &c : {Case{u"Text", 0, 0}, Case{u"Images", 1, 1}, Case{u"None", 0, 0}}) {
        // The name is narrowed character by character for the trace message, which is enough
        // because these names are plain ASCII.
        SCOPED_TRACE(testing::Message() << std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name)));
        EXPECT_EQ(IxDocUtils::IsLayerVisible(document, ZTWString(c.name)), c.visible);
        EXPECT_EQ(IxDocUtils::IsLayerVisible(document, ZTWString(c.name)),
                  InLayerUtils::IsLayerVisible(document, ZTWString(c.name)));
        EXPECT_EQ(IxDocUtils::IsLayerLocked(document, ZTWString(c.name)), c.locked);
    }

    // The order is the reverse of creation: "Images" at index 0 and "Text" at 1. Afterwards
    // "Images;" must start earlier in the joined names than "Text;".
    LBArray2 order;
    ASSERT_EQ(order.Add(ZTWString(u"Images"), 0), 0);
    ASSERT_EQ(order.Add(ZTWString(u"Text"), 1), 0);
    ASSERT_EQ(IxDocUtils::OrderLayers(document, order), 0);
    LBArray2 after, direct;
    ASSERT_EQ(IxDocUtils::GetLayerNames(document, after), 0);
    ASSERT_EQ(InLayerUtils::GetLayerNames(document, direct), 0);
    EXPECT_EQ(Names(after), Names(direct));
    EXPECT_LT(Names(after).find(u"Images;"), Names(after).find(u"Text;"));
    EXPECT_EQ(IxDocUtils::CopyLayerName(document, ZTWString(u"Text"), 2),
              InLayerUtils::CopyLayerName(document, ZTWString(u"Text"), 2));
}

TEST_F(IxDocUtilsLayersTest, WithoutTheHostNothingIsFoundOrChanged) {
    // Without a second argument the slot stays empty. Changes then answer 0x70019, while
    // GetLayerNames answers 0 with no names, so callers cannot tell a missing host from that
    // result code.
    testsupport::ScopedSlot<IxDocumentsFacadeHost> slot{IxDocumentsFacadeSlot};
    LBArray2 names;
    EXPECT_EQ(IxDocUtils::GetLayerNames(document, names), 0);
    EXPECT_EQ(names.GetCount(), 0);
    EXPECT_EQ(IxDocUtils::CreateLayer(document, ZTWString(u"Text")), 0x70019);
    EXPECT_EQ(IxDocUtils::SetLayerVisible(document, ZTWString(u"Text"), 0), 0x70019);
    EXPECT_EQ(IxDocUtils::OrderLayers(document, names), 0x70019);
    EXPECT_EQ(IxDocUtils::IsLayerVisible(document, ZTWString(u"Layer 1")), 0);
    EXPECT_EQ(IxDocUtils::IsLayerLocked(document, ZTWString(u"Layer 1")), 0);
    EXPECT_TRUE(IxDocUtils::CopyLayerName(document, ZTWString(u"Text"), 2).IsEmpty());
    // Asks the routine directly, since the facade would report no names whatever the document
    // held. This is what proves that the failed CreateLayer made no "Text" layer.
    LBArray2 direct;
    ASSERT_EQ(InLayerUtils::GetLayerNames(document, direct), 0);
    EXPECT_EQ(Names(direct).find(u"Text;"), std::u16string::npos);
}

} // namespace ix_doc_utils_layers_test
