/*
 * Checks the text style implementation behind IxStyle handles of library type 2. Tests fill the
 * model directly and then read or change it through the handle, which works because both reach the
 * same style object. Character and paragraph attributes are kept apart even where their ids are
 * the same number. The stored form is compared as hex text, and a small hand-written structure
 * supplies a stream that holds nothing but the model's name.
 */
#include "interchange/xp/objects/IxStyleXpImpl.h"

#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/styles/XpTextStyle.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxStyle.h"
#include "tests/interchange/xp/XpStreamBytes.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace IxStyleXpImplTest {

using xp_stream_bytes::Hex;
using xp_stream_bytes::ReadHex;

using testsupport::W;

// The tests pass the result straight on to the model's Add calls and don't delete it themselves.
IxAttribute *Double(int32_t id, double value) {
    auto *attribute = new (std::nothrow) IxAttributeDouble(id);
    attribute->SetValue(value);
    return attribute;
}

// A stored style of the model's name alone.
class NameOnly : public ZTStruct {
public:
    int32_t Clear() override { return 0; }
    bool IsEmpty() const override { return false; }
    int32_t ReadValues(ZTTagReader &) override { return 1; }
    // Tag 4094 carries the model's name, and no style members follow it. These tests only write
    // this structure, so what its ReadValues returns plays no part.
    int32_t WriteValues(ZTTagWriter &writer) override { return writer.WriteChars(4094, "XPRESS", 0); }
};

class IxStyleXpImplTest : public ::testing::Test {
protected:
    // Has to be in place before a test builds its handle, since the handle's implementation comes
    // from this family.
    testsupport::ScopedSlot<IxImplFamily<IIxStyle>> m_family{IxStyleXPressSlot, IxStyleXpImplFamily()};
};

TEST_F(IxStyleXpImplTest, NamesAndValuesThroughTheHandle) {
    IxStyle style(2);
    IxStyleXpImpl *impl = IxStyleXpImpl::Of(style);
    ASSERT_NE(nullptr, impl);
    EXPECT_EQ(2, style.GetLibType());
    EXPECT_EQ(1, style.IsEmpty());
    // A reference to the style inside the handle, not a copy: what is added here shows up in the
    // handle's getters below.
    XpTextStyle &model = impl->GetStyle();
    model.SetName(W("Body"));
    model.SetBaseStyleName(W("Normal"));
    model.SetNextStyleName(W("Next"));
    ASSERT_EQ(0, model.AddCharAttr(Double(XpTextStyle::kCharHorizontalScale, 90.0)));
    ASSERT_EQ(0, model.AddCharAttr(Double(XpTextStyle::kCharTracking, 4.0)));
    // Paragraph ids are a numbering of their own: a paragraph attribute 3 is no size.
    ASSERT_EQ(0, model.AddParaAttr(Double(XpTextStyle::kCharSize, 7.0)));
    EXPECT_EQ(0, style.IsEmpty());

    // Getters: the character attribute of the id; 0 without one.
    const struct {
        // The first row expects 0.0 although a paragraph attribute with the same id number holds
        // 7.0. A lookup that mixed the two lists would return 7.0.
        const char *what;
        double (IxStyle::*get)() const;
        double expected;
    } getters[] = {
        {"size absent", &IxStyle::GetFontSize, 0.0},
        {"scale", &IxStyle::GetHScale, 90.0},
        {"tracking", &IxStyle::GetTracking, 4.0},
    };
    for (const auto &g : getters)
        EXPECT_DOUBLE_EQ(g.expected, (style.*g.get)()) << g.what;

    // A size the style does not hold is not added.
    style.SetFontSize(14.0);
    EXPECT_DOUBLE_EQ(0.0, style.GetFontSize());
    // With a size of 10.0 present the same setter call takes effect and gives 14.0. The setter
    // changes an existing attribute and doesn't create one, so a caller has to add it first.
    ASSERT_EQ(0, model.AddCharAttr(Double(XpTextStyle::kCharSize, 10.0)));
    style.SetFontSize(14.0);
    EXPECT_DOUBLE_EQ(14.0, style.GetFontSize());

    style.SetName(W("Renamed"));
    EXPECT_TRUE(style.GetName() == W("Renamed"));
    // The handle's second name is the model's base style name. Renaming must touch neither this
    // nor the next style's name.
    EXPECT_TRUE(style.GetSecondName() == W("Normal")) << "the base style stays";
    EXPECT_TRUE(model.GetNextStyleName() == W("Next"));
    // Three character attributes (scale, tracking, size) and one paragraph attribute: neither the
    // setters nor the rename added another.
    EXPECT_EQ(4, model.GetCharAttrCount() + model.GetParaAttrCount());

    // The copy is compared before and after the source is cleared. It must keep its own content,
    // or the two would still be equal at the end.
    IxStyle copy(style);
    EXPECT_EQ(0, copy != style);
    ASSERT_EQ(0, style.Clear());
    EXPECT_EQ(1, style.IsEmpty());
    EXPECT_NE(0, copy != style);
}

TEST_F(IxStyleXpImplTest, StoredFormComesBackAndAStreamWithoutTheStyleReadsEmpty) {
    IxStyle style(2);
    XpTextStyle &model = IxStyleXpImpl::Of(style)->GetStyle();
    model.SetName(W("Head"));
    ASSERT_EQ(0, model.AddCharAttr(Double(XpTextStyle::kCharSize, 18.0)));
    const std::string bytes = Hex(*style.GetData());
    // The model's name leads the stored form.
    EXPECT_NE(std::string::npos, bytes.find("58 50 52 45 53 53")) << bytes;
    IxStyle back(2);
    ASSERT_EQ(0, ReadHex(*back.GetData(), bytes));
    EXPECT_EQ(0, back != style);
    // A second write must reproduce the bytes, so nothing is lost or reordered between reading and
    // writing.
    EXPECT_EQ(bytes, Hex(*back.GetData()));

    // Only the model's name: the style read is a new one.
    NameOnly nameOnly;
    IxStyle bare(2);
    // The name set beforehand must not survive the read. Otherwise a stream without a style would
    // leave the previous one in place, and the style wouldn't be empty.
    IxStyleXpImpl::Of(bare)->GetStyle().SetName(W("Old"));
    ASSERT_EQ(0, ReadHex(*bare.GetData(), Hex(nameOnly)));
    EXPECT_EQ(1, bare.IsEmpty());
}

} // namespace IxStyleXpImplTest
