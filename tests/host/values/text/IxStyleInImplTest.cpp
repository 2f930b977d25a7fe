/*
 * Checks style handles whose data lives in a host text style: what a setter on the handle changes
 * must show in the InTextStyle reached through IxStyleInImpl::Of, and the reverse. The fixture
 * puts the implementation family and the host kind in place before each test body, so a
 * default-built IxStyle already has a host implementation. The second test writes a style to hex,
 * lists the tags at its top level and reads the hex back into a style that already held data.
 */
#include "host/values/text/IxStyleInImpl.h"

#include "base/core/stream/PtrReader.h"
#include "base/core/value/ZTTagReader.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStyle.h"
#include "platform/sys/Memory.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <vector>

namespace ix_style_in_impl_test {

using valuebytes::ReadHex;
using valuebytes::WriteHex;

// Values are skipped unread, so only the ids at the outer level are listed. An error while reading
// or skipping ends the list instead of failing the test, so a damaged stream shows up as missing
// ids.
std::vector<int> TopLevelTags(const std::string &hex) {
    const std::vector<uint8_t> bytes = valuebytes::Bytes(hex);
    PtrReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
    reader.Open();
    ZTTagReader tags(reader);
    std::vector<int> ids;
    int16_t id = 0;
    uint16_t textLength = 0;
    while (tags.ReadTag(id, textLength) == 0) {
        ids.push_back(id);
        if (tags.SkipValue() != 0)
            break;
    }
    return ids;
}

// Start-up as this host leaves it: host kind 1, the host model behind style handles.
class IxStyleInImplTest : public ::testing::Test {
protected:
    // Returns void because ASSERT_EQ needs it; a failure leaves only this helper, and the calling
    // test goes on.
    static void AddSize(IxAttributeArr &list, double size) {
        auto *a = psys::New<IxAttributeDouble>(0x1B03);
        a->SetValue(size);
        ASSERT_EQ(list.Add(a), 0);
    }

    // Handles made in a test body are locals, so they are gone before these two guards are
    // destroyed.
    testsupport::ScopedSlot<IxImplFamily<IIxStyle>> m_host{IxStyleHostSlot, IxStyleInImplFamily};
    testsupport::ScopedSetting<int32_t> m_kind{IxSettings().hostKind, IxHostKind::Host};
};

TEST_F(IxStyleInImplTest, AHandleOfTheHostKindAnswersThroughItsTextStyle) {
    IxStyle style;
    IxStyleInImpl *impl = IxStyleInImpl::Of(style);
    ASSERT_NE(impl, nullptr);
    EXPECT_EQ(style.GetLibType(), 1);
    EXPECT_EQ(style.IsEmpty(), 1);
    InTextStyle &value = impl->GetStyle();
    value.name = u"Body";
    value.nameUid = 42;
    value.baseStyleName = u"[Basic Paragraph]";
    style.SetName(ZTWString(u"Renamed"));
    EXPECT_EQ(style.GetName().Compare(u"Renamed"), 0);
    EXPECT_EQ(value.nameUid, 42); // the UID stays
    EXPECT_EQ(style.GetSecondName().Compare(u"[Basic Paragraph]"), 0);

    // The size changes only where the style already has it.
    style.SetFontSize(14.0);
    EXPECT_EQ(value.GetCharAttributeCount(), 0);
    EXPECT_EQ(style.GetFontSize(), 0.0);
    AddSize(value.charAttributes, 9.0);
    style.SetFontSize(14.0);
    EXPECT_EQ(style.GetFontSize(), 14.0);

    // Copies are of the host kind and equal; a change makes them differ.
    IxStyle copy(style);
    ASSERT_NE(IxStyleInImpl::Of(copy), nullptr);
    EXPECT_EQ(copy != style, 0);
    IxStyleInImpl::Of(copy)->GetStyle().name = u"Other";
    EXPECT_NE(copy != style, 0);
    EXPECT_EQ(IxStyleInImpl::Of(IxStyle(2)), nullptr); // no host implementation in another kind
}

TEST_F(IxStyleInImplTest, TheStoredFormIsTheHostMarkerAndTheStyle) {
    IxStyle empty;
    // A style without content still writes 4094; 301 follows only once there is something to
    // store, as below.
    EXPECT_EQ(TopLevelTags(WriteHex(*empty.GetData())), (std::vector<int>{4094}));

    IxStyle style;
    InTextStyle &value = IxStyleInImpl::Of(style)->GetStyle();
    value.name = u"G\\Body";
    value.baseStyleName = u"Base";
    value.shortcutKey = 'B';
    AddSize(value.paraAttributes, 11.0);
    const std::string hex = WriteHex(*style.GetData());
    EXPECT_EQ(TopLevelTags(hex), (std::vector<int>{4094, 301}));

    IxStyle back;
    IxStyleInImpl::Of(back)->GetStyle().name = u"to be replaced";
    // The source style has no next style name, so the empty name after reading proves that fields
    // absent from the data are reset, not kept.
    IxStyleInImpl::Of(back)->GetStyle().nextStyleName = u"to be cleared";
    ASSERT_EQ(ReadHex(*back.GetData(), hex), 0);
    EXPECT_EQ(back != style, 0);
    EXPECT_EQ(IxStyleInImpl::Of(back)->GetStyle().nextStyleName.GetLength(), 0);
}

} // namespace ix_style_in_impl_test
