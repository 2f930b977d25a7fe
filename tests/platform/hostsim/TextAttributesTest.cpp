/*
 * Creates attribute objects by class id through the host's object model and checks three things:
 * which interfaces a class answers, how a list treats a second attribute of one class, and whether
 * values survive a write and a read of the list. Make gives a fresh attribute, ApplyAttribute puts
 * it in a list, and In finds it there again by the same class id. Each test keeps a HostDriver for
 * its whole body, though it never calls it.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IXferBytes.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/StreamUtil.h"
#include "tests/support/HostDriver.h"

namespace TextAttributesTest {

// The cast is unchecked: it holds because the interface asked for is Face's own default id. A
// class that does not answer it gives an empty pointer, which the tests use as a result.
template <class Face> InterfacePtr<Face> Make(ClassID cls) {
    return InterfacePtr<Face>(static_cast<Face *>(GetObjectModelInstance()->CreateObject(cls, Face::kDefaultIID)));
}

// Empty in two cases: the list has no attribute of that class, or it has one that does not answer
// Face.
template <class Face> InterfacePtr<Face> In(const AttributeBossList &list, ClassID cls) {
    return InterfacePtr<Face>(static_cast<Face *>(list.QueryByClassID(cls, Face::kDefaultIID)));
}

// Minus one means the class has no flag interface at all, which keeps it apart from 0, the answer
// of a character attribute.
int16_t FlagOf(ClassID cls) {
    auto flag = Make<IParagraphFlagValue>(cls);
    return flag ? flag->GetParagraphFlag() : int16_t{-1};
}

TEST(TextAttributesTest, TextAttributesTellParagraphFromCharacterAndTableAttributesCarryTheirMark) {
    testsupport::HostDriver host;
    EXPECT_EQ(FlagOf(0x1B16), 1); // left indent
    EXPECT_EQ(FlagOf(0x1B03), 0); // point size
    EXPECT_EQ(FlagOf(0x1B29), 1); // tab stops
    // A table attribute answers the mark, not the flag.
    EXPECT_EQ(FlagOf(0x10463), -1);
    EXPECT_TRUE(Make<IAttrTableResourceValue>(0x10463));
    // The mark is asked for by its bare interface id and held as IPMUnknown, since only its
    // presence matters.
    InterfacePtr<IPMUnknown> mark(GetObjectModelInstance()->CreateObject(0x10463, 0xB61B));
    EXPECT_TRUE(mark);
    // Each class answers its own family's interface only.
    EXPECT_TRUE(Make<IAttrRealValue>(0x1B03));
    EXPECT_FALSE(Make<IAttrUnsignedShortValue>(0x1B03));
}

TEST(TextAttributesTest, AListReplacesAnAttributeOfTheSameClassAndKeepsTheOthers) {
    testsupport::HostDriver host;
    AttributeBossList list;
    // The second pass applies a new object of the same class, so 14 must take the place of 9.
    for (double size : {9.0, 14.0}) {
        auto value = Make<IAttrRealValue>(0x1B03);
        ASSERT_TRUE(value);
        value->SetRealValue(size);
        list.ApplyAttribute(value.get(), kInvalidClass);
    }
    auto track = Make<IAttrRealValue>(0x1B0B);
    track->SetRealValue(-20);
    list.ApplyAttribute(track.get(), kInvalidClass);
    // One size and one tracking value; had the second size been appended, the count would be 3.
    ASSERT_EQ(list.CountBosses(), 2);
    EXPECT_EQ(In<IAttrRealValue>(list, 0x1B03)->GetRealValue(), 14.0);
    EXPECT_EQ(In<IAttrRealValue>(list, 0x1B0B)->GetRealValue(), -20.0);
    EXPECT_FALSE(In<IAttrRealValue>(list, 0x1B06));
    // The class is in the list here, but it holds a real number, so the lookup by another family's
    // interface is empty.
    EXPECT_FALSE(In<IAttrUnsignedShortValue>(list, 0x1B03));
}

// One attribute from each of seven value families goes through the stream, with values that would
// show a lost field, a changed sign or a swapped pair.
TEST(TextAttributesTest, AttributeListsKeepTextAttributeValuesInTheirSavedForm) {
    testsupport::HostDriver host;
    AttributeBossList list;
    auto size = Make<IAttrRealValue>(0x1B03);
    size->SetRealValue(11.5);
    list.ApplyAttribute(size.get(), kInvalidClass);
    auto ligatures = Make<IAttrUnsignedShortValue>(0x1B08);
    // The largest unsigned 16-bit value; read as signed it would come back as -1.
    ligatures->SetValue16(65535);
    list.ApplyAttribute(ligatures.get(), kInvalidClass);
    auto face = Make<IAttrFontFaceValue>(0x1B02);
    const int32_t numbers[] = {1, -2};
    face->SetFaceName(PMString(u"Bold"), 1);
    face->SetFaceNumbers(2, numbers);
    face->SetFaceShort(-7);
    list.ApplyAttribute(face.get(), kInvalidClass);
    auto tabs = Make<IAttrTabStopsValue>(0x1B29);
    TabStopTable table;
    TabStop stop;
    stop.SetPosition(72);
    stop.SetAlignToChar(',');
    stop.SetLeader(WideString(u"..", 2));
    table.Insert(stop);
    tabs->SetTabStops(table);
    list.ApplyAttribute(tabs.get(), kInvalidClass);
    auto special = Make<IAttrByteTextValue>(0x1B5E);
    // Five bytes for four characters: the third letter is two bytes in UTF-8, and the bytes must
    // come back unchanged.
    special->SetCString("gr\xc3\xbcn");
    special->SetCStringNumber(9);
    list.ApplyAttribute(special.get(), kInvalidClass);
    const PMRect unit(0, 0, 1, 1);
    auto gradient = Make<IAttrTableGradientValue>(0xB6CD);
    gradient->SetGradientStart(PMPoint(1, 2), unit);
    gradient->SetGradientLength(3);
    gradient->SetGradientAngle(4);
    // The angle comes first and the length second: 6 reads back as the hilite angle and 5 as its
    // length.
    gradient->SetGradientHilite(6, 5, unit);
    list.ApplyAttribute(gradient.get(), kInvalidClass);
    auto stroke = Make<IAttrClassRefValue>(0xB64D);
    stroke->SetClassUIDValue(0x5A29, kInvalidUID);
    list.ApplyAttribute(stroke.get(), kInvalidClass);

    // Both streams work on these bytes, so they are declared outside the two blocks and outlive
    // each stream.
    std::unique_ptr<IXferBytes> memory(StreamUtil::CreateMemoryBytes());
    {
        InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite(memory.get()));
        hostsim::XferAttributeList(*out, list);
    }
    // Writing leaves the position behind the last byte; reading has to begin at the first.
    memory->Seek(0, IXferBytes::kSeekFromStart);
    AttributeBossList back;
    {
        InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(memory.get()));
        // The same function as for writing; the stream it is given decides the direction, so both
        // passes share one field order.
        hostsim::XferAttributeList(*in, back);
    }
    ASSERT_EQ(back.CountBosses(), 7);
    EXPECT_EQ(In<IAttrRealValue>(back, 0x1B03)->GetRealValue(), 11.5);
    EXPECT_EQ(In<IAttrUnsignedShortValue>(back, 0x1B08)->GetValue16(), 65535);
    auto faceBack = In<IAttrFontFaceValue>(back, 0x1B02);
    ASSERT_TRUE(faceBack);
    EXPECT_EQ(faceBack->GetFaceName().GetUTF16(), u"Bold");
    ASSERT_EQ(faceBack->CountFaceNumbers(), 2);
    EXPECT_EQ(faceBack->GetFaceNumbers()[1], -2);
    EXPECT_EQ(faceBack->GetFaceShort(), -7);
    const TabStopTable tabsBack = In<IAttrTabStopsValue>(back, 0x1B29)->GetTabStops();
    ASSERT_EQ(tabsBack.size(), 1);
    EXPECT_EQ(tabsBack[0].GetPosition(), 72.0);
    EXPECT_EQ(tabsBack[0].GetAlignToChar(), ',');
    EXPECT_EQ(tabsBack[0].GetLeader().GetUTF16(), u"..");
    EXPECT_EQ(In<IAttrByteTextValue>(back, 0x1B5E)->GetCString(), "gr\xc3\xbcn");
    EXPECT_EQ(In<IAttrByteTextValue>(back, 0x1B5E)->GetCStringNumber(), 9);
    auto gradientBack = In<IAttrTableGradientValue>(back, 0xB6CD);
    ASSERT_TRUE(gradientBack);
    EXPECT_EQ(gradientBack->GetGradientStart(unit).X(), 1);
    EXPECT_EQ(gradientBack->GetGradientStart(unit).Y(), 2);
    EXPECT_EQ(gradientBack->GetGradientLength(), 3);
    EXPECT_EQ(gradientBack->GetGradientAngle(), 4);
    EXPECT_EQ(gradientBack->GetGradientHiliteLength(), 5);
    EXPECT_EQ(gradientBack->GetGradientHiliteAngle(), 6);
    // Starts as something other than kInvalidUID, so the last check proves that the getter wrote
    // to it.
    UID uid = 1;
    EXPECT_EQ(In<IAttrClassRefValue>(back, 0xB64D)->GetClassUIDValue(uid), ClassID{0x5A29});
    EXPECT_EQ(uid, kInvalidUID);
}

} // namespace TextAttributesTest
