/*
 * Checks which attribute classes a filter reports as defined for one object style. Add puts
 * attributes into three separate lists of the style, and At reaches those lists and the category
 * set through the same style UID. The test runs Init, queries the filter, changes the categories
 * and runs Init again before the next queries.
 */
#include "host/document/documents/styles/InObjectStyleAttrFilter.h"

#include "platform/hostsim/model/graphics/GraphicAttributeReading.h"
#include "platform/hostsim/model/styles/ObjectStyles.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/support/HostDriver.h"

#include <gtest/gtest.h>

namespace in_object_style_attr_filter_test {

// The cast relies on Face::kDefaultIID being the ID asked for, so that the pointer matches Face.
template <class Face> InterfacePtr<Face> At(IDataBase *db, UID uid) {
    return InterfacePtr<Face>(static_cast<Face *>(db->Instantiate(uid, Face::kDefaultIID)));
}

template <class List> void Add(IDataBase *db, UID style, ClassID cls) {
    hostsim::GraphicValue value;
    value.real = 1;
    InterfacePtr<IPMUnknown> attribute(hostsim::MakeAttributeObject(cls, value, IAttributeObjectBase::kDefaultIID));
    At<List>(db, style)->AddAttribute(attribute.get(), cls);
}

TEST(InObjectStyleAttrFilterTest, AClassIsDefinedWhenItsListHoldsItAndItsCategoryIsEnabled) {
    testsupport::HostDriver host;
    IDataBase *db = host.NewDocument("Filter");
    const UID style = hostsim::ObjectStyles::AddStyle(db, hostsim::ObjectStyles::RootGroup(db), u"Framed");
    // Stroke attributes in the first list, a fill attribute in the second, a transparency one in
    // the third; the style enables strokes and transparency only.
    Add<IStyleFirstAttrList>(db, style, 0x6E65);
    Add<IStyleFirstAttrList>(db, style, 0x6E6D);
    Add<IStyleSecondAttrList>(db, style, 0x6E69);
    Add<IStyleThirdAttrList>(db, style, 0x10816);
    At<IStyleCategorySet>(db, style)->EnableCategory(0x7F1206);
    At<IStyleCategorySet>(db, style)->EnableCategory(0x7F1209);
    InterfacePtr<IGraphicStyleState> attributes = At<IGraphicStyleState>(db, style);

    InObjectStyleAttrFilter filter;
    ASSERT_EQ(filter.Init(db, style, attributes.get()), 0);
    EXPECT_TRUE(filter.HasCategory(0x7F1206));
    EXPECT_FALSE(filter.HasCategory(0x7F1205));
    for (const ClassID cls : {0x6E65, 0x6E6D, 0x10816})
        EXPECT_EQ(filter.GetStyleIfDefined(cls), attributes.get()) << std::hex << cls;
    // This class is in the second list, so the null comes from its category. For 0x6E6B it is the
    // other way round: strokes are enabled, but no list holds the class.
    EXPECT_EQ(filter.GetStyleIfDefined(0x6E69), nullptr) << "a fill attribute of a category not enabled";
    EXPECT_EQ(filter.GetStyleIfDefined(0x6E6B), nullptr) << "a stroke attribute the style does not hold";

    // Without categories a style defines nothing; again from the start each time.
    At<IStyleCategorySet>(db, style)->DisableCategory(0x7F1206);
    At<IStyleCategorySet>(db, style)->DisableCategory(0x7F1209);
    // The lists still hold 0x6E65, so the null that follows comes from the categories alone.
    ASSERT_EQ(filter.Init(db, style, attributes.get()), 0);
    EXPECT_EQ(filter.GetStyleIfDefined(0x6E65), nullptr);
    // A null database is accepted too: Init returns 0 and the filter then defines nothing.
    ASSERT_EQ(filter.Init(nullptr, kInvalidUID, nullptr), 0);
    EXPECT_EQ(filter.GetStyleIfDefined(0x6E65), nullptr);
    EXPECT_EQ(filter.AddDefinedClasses(AttributeBossList(), nullptr), 0);
}

} // namespace in_object_style_attr_filter_test
