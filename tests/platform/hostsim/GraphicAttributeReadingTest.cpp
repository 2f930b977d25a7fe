// The host's side of reading graphic attributes back: entry codes and their classes, entries of
// an item's list with the values it holds now, a style's graphic attributes from its lists.
#include <gtest/gtest.h>

#include <vector>

#include "platform/hostsim/model/graphics/GraphicAttributeReading.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/styles/ObjectStyles.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "tests/support/HostDriver.h"

namespace graphic_attribute_reading_test {

template <class Face> InterfacePtr<Face> At(IDataBase *db, UID uid) {
    return InterfacePtr<Face>(static_cast<Face *>(db->Instantiate(uid, Face::kDefaultIID)));
}

InterfacePtr<IGraphicAttrListRoutines> Transparency() {
    return InterfacePtr<IGraphicAttrListRoutines>(
        static_cast<IGraphicAttrListRoutines *>(UtilsBoss::QueryUtils(IGraphicAttrListRoutines::kDefaultIID)));
}

TEST(GraphicAttributeReadingTest, EveryEntryCodeLeadsBackToItsClass) {
    testsupport::HostDriver host;
    InterfacePtr<IGraphicAttrListRoutines> utils = Transparency();
    ASSERT_TRUE(utils);
    // The list writer asks for the codes, the reader for the classes: one table both ways.
    for (const ClassID cls :
         {0x10816, 0x10817, 0x10819, 0x1081B, 0x1081D, 0x1081E, 0x1081F, 0x10820, 0x10821, 0x10822, 0x10837}) {
        const int32_t code = utils->GetEntryCode(cls);
        ASSERT_NE(code, 0) << std::hex << cls;
        EXPECT_EQ(utils->GetAttributeClass(static_cast<ClassID>(code)), cls) << std::hex << cls;
    }
    EXPECT_EQ(utils->GetEntryCode(0x1081D), 0x2A95) << "the item's own light";
    EXPECT_EQ(utils->GetEntryCode(0x10819), 0x2A9A);
    // A class without a code of its own is its own entry.
    EXPECT_EQ(utils->GetEntryCode(0x1084D), 0);
    EXPECT_EQ(utils->GetAttributeClass(0x1084D), ClassID{0x1084D});
}

TEST(GraphicAttributeReadingTest, EntriesCarryTheItemsCurrentValuesAndTheirTypes) {
    testsupport::HostDriver host;
    IDataBase *db = host.NewDocument("Entries");
    const UID frame = host.Frame(db, host.LayerOf(db), PMRect(0, 0, 50, 50));
    InterfacePtr<IGraphicStyleState> state = At<IGraphicStyleState>(db, frame);
    InterfacePtr<IItemOpenAttrList> list(state->QueryStyleAttributeList());
    ASSERT_TRUE(list);
    hostsim::GraphicValue value;
    value.number = 1;
    for (const ClassID cls : {0x1081D, 0x1084D}) {
        InterfacePtr<IPMUnknown> attribute(hostsim::MakeAttributeObject(cls, value, IAttributeObjectBase::kDefaultIID));
        list->AddAttribute(attribute.get());
    }
    value.real = 40;
    InterfacePtr<IPMUnknown> opacity(hostsim::MakeAttributeObject(0x10816, value, IAttributeObjectBase::kDefaultIID));
    list->AddAttribute(opacity.get());
    // The item's state has moved on since: the entries say what it holds now.
    hostsim::GraphicValue now;
    now.real = 75;
    ASSERT_TRUE(hostsim::SetGraphicValue(db, frame, 0x10816, now));
    std::vector<AttributeListEntry> entries;
    ASSERT_TRUE(Transparency()->GetEntries(list.get(), entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].cls, ClassID{0x2A95});
    EXPECT_EQ(entries[0].type, 1);
    EXPECT_EQ(entries[0].number, 1) << "the list's own value where the item holds none";
    EXPECT_EQ(entries[1].cls, ClassID{0x1084D});
    EXPECT_EQ(entries[2].cls, ClassID{0x2A96});
    EXPECT_EQ(entries[2].type, 2);
    EXPECT_EQ(entries[2].real, 75);
    EXPECT_FALSE(Transparency()->GetEntries(nullptr, entries));
}

TEST(GraphicAttributeReadingTest, AStyleAnswersForTheAttributesOfItsListsAndMapsThemToCategories) {
    testsupport::HostDriver host;
    IDataBase *db = host.NewDocument("Styles");
    const UID style = hostsim::ObjectStyles::AddStyle(db, hostsim::ObjectStyles::RootGroup(db), u"Thick");
    hostsim::GraphicValue weight;
    weight.real = 3;
    InterfacePtr<IPMUnknown> attribute(hostsim::MakeAttributeObject(0x6E65, weight, IAttributeObjectBase::kDefaultIID));
    At<IStyleFirstAttrList>(db, style)->AddAttribute(attribute.get(), 0x6E65);
    InterfacePtr<IGraphicStyleState> state = At<IGraphicStyleState>(db, style);
    ASSERT_TRUE(state);
    InterfacePtr<IAttrDoubleValue> real(
        static_cast<IAttrDoubleValue *>(state->QueryAttribute(0x6E65, IAttrDoubleValue::kDefaultIID)));
    ASSERT_TRUE(real);
    EXPECT_EQ(real->GetReal(), 3);
    EXPECT_EQ(state->QueryAttribute(0x6E6D, IAttrDoubleValue::kDefaultIID), nullptr);
    EXPECT_EQ(state->QueryAttribute(0x6E65, IAttrFirstShortValue::kDefaultIID), nullptr) << "not of that kind";

    InterfacePtr<IStyleSettingsRoutines> utils(
        static_cast<IStyleSettingsRoutines *>(UtilsBoss::QueryUtils(IStyleSettingsRoutines::kDefaultIID)));
    InterfacePtr<IStyleCategoryMapper> mapper(utils->QueryCategoryMapper(0x1B911));
    ASSERT_TRUE(mapper);
    EXPECT_EQ(mapper->GetAttributeCategory(0x6E65), ClassID{0x7F1206});
    EXPECT_EQ(mapper->GetAttributeCategory(0x5521), ClassID{0x1B93B});
    EXPECT_EQ(mapper->GetAttributeCategory(0x5527), ClassID{0x1B93C});
    EXPECT_EQ(mapper->GetAttributeCategory(0x1234), kInvalidClass);
    EXPECT_EQ(utils->QueryCategoryMapper(0x1234), nullptr);
}

} // namespace graphic_attribute_reading_test
