// Element property values through the element manager: values of other objects are ignored, an
// uncached element is refused, and a property type the element's catalogue type does not know is
// reported after the value reached the element.
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/objects/ClientElementMgr.h"
#include "managers/objects/ClientProMgr.h"
#include "managers/objects/Element.h"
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

} // namespace element_property_test
