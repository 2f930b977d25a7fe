// Applying a changed row to a cached element: the shared columns of a kind-2 element, and those
// a typed element's type shares by catalogue, reach its other cached variants, everything else
// stays in the changed variant, line-break forms of texts are no change, the changed columns come
// back by scope, and an uncached element or an unknown element type is refused.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/fdfData.h"
#include "datamodel/proData.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Element.h"
#include "managers/config/ScopeFields.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/ElementMgrSession.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace element_update_test {

constexpr int32_t kElement = 9400101;
constexpr int32_t kBase = 9400011;
constexpr int32_t kSouth = 9400012;

// The collected scope lists in order: scope code and the names of its columns.
using Scopes = std::vector<std::pair<int32_t, std::set<std::string>>>;
Scopes ScopeColumns(const ZTObjArr &scopes) {
    const proData columns;
    Scopes out;
    for (int32_t i = 0; i < scopes.GetCount(); ++i) {
        const auto *fields = dynamic_cast<const ScopeFields *>(scopes.GetAt(i));
        if (!fields) {
            out.push_back({-1, {}});
            continue;
        }
        std::set<std::string> names;
        for (int32_t c = 0; c < fields->GetColumns().GetCount(); ++c)
            names.insert(columns.ColumnName(fields->GetColumns().GetAt(c)).GetText());
        out.push_back({fields->GetScope(), names});
    }
    return out;
}

class ElementUpdateTest : public elementmgrsession::ElementMgrSession {
protected:
    // Caches the stored row of both variants with the given kind.
    void RegisterBoth(int16_t kind) {
        for (int32_t variant : {kBase, kSouth}) {
            proData row;
            ASSERT_EQ(ClientProMgr(ObjectModel()).LoadByKey(proKeyObj(kElement, variant), row), 0) << log.All();
            row.protyps = kind;
            ASSERT_EQ(impl->RegisterElement(row), 0);
        }
    }
    Element *Cached(int32_t variant) { return impl->FindElement(proKeyObj(kElement, variant), 1); }
    proData CopyOf(int32_t variant) {
        proData row;
        EXPECT_EQ(row = Cached(variant)->GetData(), 0);
        return row;
    }

    ZTObjArr ignored; // scopes of calls that collect none
};

TEST_F(ElementUpdateTest, KindTwoSpreadsSharedColumnsOnly) {
    RegisterBoth(2);
    proData changed = CopyOf(kBase);
    const int32_t southName = Cached(kSouth)->GetData().probezc.GetLength();
    changed.prosnei = Cached(kBase)->GetData().prosnei + 3;
    changed.prorafkeyi = 4711;
    changed.probezc = ZTWString(u"changed name");

    ZTObjArr scopes;
    ASSERT_EQ(ClientElementMgr(factory).UpdateElement(changed, 1, scopes), 0);

    EXPECT_EQ(Cached(kBase)->GetData().prosnei, changed.prosnei);
    EXPECT_TRUE(Cached(kBase)->GetData().probezc == ZTWString(u"changed name"));
    EXPECT_EQ(Cached(kSouth)->GetData().prosnei, changed.prosnei);
    EXPECT_EQ(Cached(kSouth)->GetData().prorafkeyi, 4711);
    EXPECT_EQ(Cached(kSouth)->GetData().probezc.GetLength(), southName);
    EXPECT_EQ(Cached(kBase)->GetState(), Cached(kSouth)->GetState());
    EXPECT_NE(Cached(kSouth)->GetState(), 1);

    EXPECT_EQ(ScopeColumns(scopes), (Scopes{{2, {"prorafkeyi", "prosnei"}}, {0, {"probezc"}}}));
}

// Elements without an element type have no type scope: their changes stay where they are made.
TEST_F(ElementUpdateTest, OtherKindsAndUnsharedChangesStayInTheirVariant) {
    struct Case {
        int16_t kind;
        const char *what;
    };
    for (const Case &c : {Case{0, "ordinary element"}, Case{1, "composite element"}}) {
        SCOPED_TRACE(c.what);
        RegisterBoth(c.kind);
        const int32_t southPage = Cached(kSouth)->GetData().prosnei;
        proData changed = CopyOf(kBase);
        changed.prosnei = southPage + 5;
        ASSERT_EQ(ClientElementMgr(factory).UpdateElement(changed, 0, ignored), 0);
        EXPECT_EQ(Cached(kBase)->GetData().prosnei, southPage + 5);
        EXPECT_EQ(Cached(kSouth)->GetData().prosnei, southPage);
        EXPECT_EQ(Cached(kSouth)->GetState(), 1);
        ASSERT_EQ(impl->UnloadElement(proKeyObj(kElement, kBase)), 0);
        ASSERT_EQ(impl->UnloadElement(proKeyObj(kElement, kSouth)), 0);
    }
}

TEST_F(ElementUpdateTest, LineBreakFormsAreNoChange) {
    RegisterBoth(2);
    proData stored = CopyOf(kBase);
    stored.probezc = ZTWString(u"first\r\nsecond");
    ASSERT_EQ(ClientElementMgr(factory).UpdateElement(stored, 0, ignored), 0);

    proData same = CopyOf(kBase);
    same.probezc = ZTWString(u"first\nsecond");
    ZTObjArr scopes;
    ASSERT_EQ(ClientElementMgr(factory).UpdateElement(same, 1, scopes), 0);
    EXPECT_EQ(scopes.GetCount(), 0);
}

TEST_F(ElementUpdateTest, UncachedElementIsRefusedAndRasterClearWorks) {
    proData row;
    row.prokeyi = kElement;
    row.prokavkeyi = kBase;
    EXPECT_EQ(ClientElementMgr(factory).UpdateElement(row, 0, ignored), VESKNGERR_PRO_NOTFOUND);

    // The loaders clear the raster field through the element, which lands here.
    RegisterBoth(2);
    ASSERT_EQ(Cached(kBase)->SetRasterField(815), 0);
    EXPECT_EQ(Cached(kBase)->GetData().prorafkeyi, 815);
    EXPECT_EQ(Cached(kSouth)->GetData().prorafkeyi, 815);
    ASSERT_EQ(Cached(kBase)->SetRasterField(0), 0);
    EXPECT_EQ(Cached(kSouth)->GetData().prorafkeyi, 0);
}

// The planter (kind 0) of element type "Creation box", cached in the base and north variants.
constexpr int32_t kPlanter = 13400102, kCreationBase = 13400011, kCreationNorth = 13400012;
constexpr int32_t kBoxType = 13400051;

class ElementTypeScopeUpdateTest : public elementmgrsession::ElementMgrSession {
protected:
    void SetUp() override {
        ElementMgrSession::SetUp();
        if (HasFatalFailure())
            return;
        for (int32_t variant : {kCreationBase, kCreationNorth}) {
            proData row;
            ASSERT_EQ(ClientProMgr(ObjectModel()).LoadByKey(proKeyObj(kPlanter, variant), row), 0) << log.All();
            ASSERT_EQ(row.proetykeyi, kBoxType);
            ASSERT_EQ(impl->RegisterElement(row), 0);
        }
    }
    // The element type in its store, with a definition that shares the element's name by
    // catalogue.
    void AddBoxType() {
        ElementType *type = CacheElementType(kBoxType);
        ASSERT_NE(type, nullptr);
        fdfData name;
        name.fdfmtys = 2;
        name.fdfobjkeyi = kBoxType;
        name.fdffldc = ZTWString(u"probezc");
        name.fdfscos = 2;
        ASSERT_EQ(type->AddFieldDef(name), 0);
    }
    Element *Cached(int32_t variant) { return impl->FindElement(proKeyObj(kPlanter, variant), 1); }
    proData Changed() {
        proData row;
        EXPECT_EQ(row = Cached(kCreationBase)->GetData(), 0);
        row.prosnei += 2;                          // shared by every type
        row.probezc = ZTWString(u"Planter, tall"); // shared by this type's definition
        row.pronums = 7;                           // shared by none
        return row;
    }
};

TEST_F(ElementTypeScopeUpdateTest, ATypedElementSharesTheColumnsItsTypeSharesByCatalogue) {
    AddBoxType();
    const proData north = Cached(kCreationNorth)->GetData();
    const proData changed = Changed();
    ZTObjArr scopes;
    ASSERT_EQ(ClientElementMgr(factory).UpdateElement(changed, 1, scopes), 0) << log.All();

    EXPECT_EQ(Cached(kCreationBase)->GetData().pronums, 7);
    EXPECT_EQ(Cached(kCreationNorth)->GetData().prosnei, changed.prosnei);
    EXPECT_TRUE(Cached(kCreationNorth)->GetData().probezc == ZTWString(u"Planter, tall"));
    EXPECT_EQ(Cached(kCreationNorth)->GetData().pronums, north.pronums);
    EXPECT_NE(Cached(kCreationNorth)->GetState(), 1);

    EXPECT_EQ(ScopeColumns(scopes), (Scopes{{2, {"probezc", "prosnei"}}, {0, {"pronums"}}}));
}

TEST_F(ElementTypeScopeUpdateTest, AnElementTypeWithoutScopeRefusesTheChangeAndChangesNothing) {
    // The element type is not loaded: its scope cannot be had.
    const proData base = Cached(kCreationBase)->GetData();
    const proData north = Cached(kCreationNorth)->GetData();
    ZTObjArr scopes;
    EXPECT_EQ(ClientElementMgr(factory).UpdateElement(Changed(), 1, scopes), VESKNGERR_ETY_NOTFOUND);
    EXPECT_EQ(scopes.GetCount(), 0);
    for (int32_t variant : {kCreationBase, kCreationNorth}) {
        SCOPED_TRACE(variant);
        const proData &before = variant == kCreationBase ? base : north;
        EXPECT_TRUE(Cached(variant)->GetData().IsEqual(before));
        EXPECT_EQ(Cached(variant)->GetState(), 1);
    }
}

} // namespace element_update_test
