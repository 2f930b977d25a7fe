// Element property values through the element manager: values of other objects are ignored, an
// uncached element is refused, a property type the element's catalogue type does not know is
// reported after the value reached the element, and a value that one property type holds for all
// variants reaches the element in every cached variant.
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/GenericProperty.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/ElementMgrSession.h"

#include <gtest/gtest.h>

namespace element_property_test {

constexpr int32_t kElement = 9400101;
constexpr int32_t kBase = 9400011;
constexpr int32_t kUnknownType = 13100001;

class ElementPropertyTest : public elementmgrsession::ElementMgrSession {
protected:
    static pflData Value(int16_t objectType, int32_t element) {
        pflData row;
        row.pflobjkeyi = element;
        row.pfltyps = objectType;
        row.pflvarkeyi = kBase;
        row.pflptykeyi = kUnknownType;
        row.pflfldc = ZTWString(u"blue");
        return row;
    }

};

TEST_F(ElementPropertyTest, ValuesAreIgnoredRefusedOrStoredBeforeTheTypeCheck) {
    ClientElementMgr elements(factory);
    // Another object type is none of the element manager's business.
    EXPECT_EQ(elements.SetElementProperty(Value(171, kElement)), 0);
    EXPECT_EQ(elements.SetElementProperty(Value(170, kElement)), VESKNGERR_PRO_NOTFOUND);

    proData row;
    ASSERT_EQ(ClientProMgr(ObjectModel()).LoadByKey(proKeyObj(kElement, kBase), row), 0) << log.All();
    ASSERT_EQ(impl->RegisterElement(row), 0);
    Element *element = impl->FindElement(proKeyObj(kElement, kBase), 0);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->FindProperty(kUnknownType), nullptr);
    EXPECT_EQ(elements.SetElementProperty(Value(170, kElement)), VESKNGERR_PTY_NOTFOUND);
    EXPECT_NE(element->FindProperty(kUnknownType), nullptr);

}

// The bench of the creation catalogue, cached in its base, north and south variants.
constexpr int32_t kBench = 13400106;
constexpr int32_t kCreationBase = 13400011, kCreationNorth = 13400012, kCreationSouth = 13400013;
constexpr int32_t kFinish = 13400061; // one value for all variants
constexpr int32_t kNote = 13400062;   // a value per variant

class ElementPropertyScopeTest : public elementmgrsession::ElementMgrSession {
protected:
    void SetUp() override {
        ElementMgrSession::SetUp();
        if (HasFatalFailure())
            return;
        UseCatalogueStandIns(new catalogtypes::CatalogTypeMgr(ObjectModel()));
        if (HasFatalFailure())
            return;
        for (int32_t variant : kVariants) {
            proData row;
            ASSERT_EQ(ClientProMgr(ObjectModel()).LoadByKey(proKeyObj(kBench, variant), row), 0) << log.All();
            ASSERT_EQ(impl->RegisterElement(row), 0);
        }
    }
    static pflData Value(int32_t type, const char16_t *text) {
        pflData row;
        row.pflobjkeyi = kBench;
        row.pfltyps = 170;
        row.pflvarkeyi = kCreationNorth;
        row.pflptykeyi = type;
        row.pflfldc = ZTWString(text);
        return row;
    }
    // The value of the property type on the bench in the variant; "-" when it has none.
    std::string ValueIn(int32_t variant, int32_t type) {
        const Element *element = impl->FindElement(proKeyObj(kBench, variant), 0);
        const GenericProperty *property = element ? element->FindProperty(type) : nullptr;
        return property ? demosession::S(property->GetValue()) : "-";
    }

    static constexpr int32_t kVariants[] = {kCreationBase, kCreationNorth, kCreationSouth};
};

TEST_F(ElementPropertyScopeTest, AValueForAllVariantsReachesEveryCachedVariant) {
    ClientElementMgr elements(factory);
    ASSERT_EQ(elements.SetElementProperty(Value(kFinish, u"oak")), 0) << log.All();
    ASSERT_EQ(elements.SetElementProperty(Value(kNote, u"north only")), 0) << log.All();
    for (int32_t variant : kVariants) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(ValueIn(variant, kFinish), "oak");
        EXPECT_EQ(ValueIn(variant, kNote), variant == kCreationNorth ? "north only" : "-");
    }
    // A second value takes the place of the first in every variant.
    ASSERT_EQ(elements.SetElementProperty(Value(kFinish, u"teak")), 0);
    for (int32_t variant : kVariants)
        EXPECT_EQ(ValueIn(variant, kFinish), "teak") << variant;
}

} // namespace element_property_test
