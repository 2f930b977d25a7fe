// A changed element whose scopes are collected hands them to the element table, which writes
// them into the rows of the element's reference group in the reference catalogue of its type;
// without collecting nothing is written before a save.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/proData.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Element.h"
#include "tests/managers/domain/ElementMgrSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace element_update_references_test {

constexpr int32_t kFence = 13400120, kWorking = 13400066;
constexpr int32_t kReference = 13400121, kOtherRole = 13400122;

class ElementUpdateReferencesTest : public elementmgrsession::ElementMgrSession {
protected:
    // (element, first page, version) of the reference catalogue's fence rows.
    std::vector<std::vector<std::string>> References() {
        return demosession::QueryRows(m_file, "SELECT prokeyi, prosnei, provnrs FROM pro WHERE prokeyi IN (" +
                                                  std::to_string(kReference) + ", " + std::to_string(kOtherRole) +
                                                  ") ORDER BY prokeyi");
    }
};

TEST_F(ElementUpdateReferencesTest, TheReferenceGroupTakesTheChangeOnlyWhenScopesAreCollected) {
    struct Case {
        const char *what;
        bool collect;
        std::vector<std::vector<std::string>> references;
    };
    const Case cases[] = {
        {"not collected", false, {{"13400121", "3", "1"}, {"13400122", "3", "1"}}},
        {"collected: same group and role only", true, {{"13400121", "8", "2"}, {"13400122", "3", "1"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        proData row;
        ASSERT_EQ(ClientProMgr(ObjectModel()).LoadByKey(proKeyObj(kFence, kWorking), row), 0) << log.All();
        ASSERT_EQ(impl->RegisterElement(row), 0);
        row.prosnei = 8;
        row.prosnli = 8;
        ZTObjArr scopes;
        ASSERT_EQ(ClientElementMgr(factory).UpdateElement(row, c.collect ? 1 : 0, scopes), 0) << log.All();
        EXPECT_EQ(impl->FindElement(proKeyObj(kFence, kWorking), 0)->GetData().prosnei, 8);
        EXPECT_EQ(References(), c.references);
        ASSERT_EQ(impl->UnloadElement(proKeyObj(kFence, kWorking)), 0);
    }
}

} // namespace element_update_references_test
