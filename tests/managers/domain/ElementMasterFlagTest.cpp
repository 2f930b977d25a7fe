// The master flag of component inheritance as the element manager guards and hands it on: only
// with the switch on does clearing the flag of a master fail, and does a changed master tell
// the inheritance manager to keep it master among its cached variants. The inheritance manager
// is a recording stand-in that answers from a list of masters.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/proData.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/impl/ICompInheritanceMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/ElementMgrSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace element_master_flag_test {

constexpr int32_t kSet = 13400101, kBase = 13400011, kNorth = 13400012;
constexpr int32_t kBoxType = 13400051;

class InheritanceMgr : public domaindoubles::Double<ICompInheritanceMgr> {
public:
    using Double::Double;
    int IsInheritanceMaster(const proKeyObj &element) override {
        return masters.count({element.prokeyi, element.prokavkeyi}) ? 1 : 0;
    }
    int IsMasterRow(const proData &row) override { return row.provf1c == ZTWString(u"True") ? 1 : 0; }
    int32_t SetMasterVariant(const ZTObjArr &variants, const proKeyObj &master) override {
        std::vector<std::pair<int32_t, int32_t>> keys;
        for (int32_t i = 0; i < variants.GetCount(); ++i) {
            const auto &key = static_cast<const proKeyObj &>(*variants.GetAt(i));
            keys.emplace_back(key.prokeyi, key.prokavkeyi);
        }
        handOvers.push_back({keys, {master.prokeyi, master.prokavkeyi}});
        return 0;
    }

    std::set<std::pair<int32_t, int32_t>> masters;
    struct HandOver {
        std::vector<std::pair<int32_t, int32_t>> variants;
        std::pair<int32_t, int32_t> master;
    };
    std::vector<HandOver> handOvers;
};

class ElementMasterFlagTest : public elementmgrsession::ElementMgrSession {
protected:
    void SetUp() override {
        ElementMgrSession::SetUp();
        if (HasFatalFailure())
            return;
        // The set's element type is loaded, as it is with its catalogue type.
        ASSERT_NE(CacheElementType(kBoxType), nullptr);
        inheritance = new InheritanceMgr(ObjectModel());
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICompInheritanceMgr::kInterfaceId, inheritance), 0);
        for (int32_t variant : {kBase, kNorth}) {
            proData row;
            ASSERT_EQ(ClientProMgr(ObjectModel()).LoadByKey(proKeyObj(kSet, variant), row), 0) << log.All();
            row.provf1c = ZTWString(u"True");
            ASSERT_EQ(impl->RegisterElement(row), 0);
        }
    }
    void SwitchInheritance(const char *value) {
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Components' AND cnftagc = "
                        "'ComponentInheritance'; INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                        "'Components', 'ComponentInheritance', '") +
            value + "')");
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
    }
    proData Changed(const char16_t *flag) {
        proData row;
        EXPECT_EQ(row = impl->FindElement(proKeyObj(kSet, kBase), 0)->GetData(), 0);
        row.provf1c = ZTWString(flag);
        row.probezc = ZTWString(u"Planter set, changed");
        return row;
    }

    InheritanceMgr *inheritance = nullptr;
    ZTObjArr ignored; // scopes of calls that collect none
};

TEST_F(ElementMasterFlagTest, ClearingTheFlagOfAMasterFailsOnlyWithInheritanceOn) {
    struct Case {
        const char *what;
        const char *switchValue;
        bool master;
        const char16_t *flag;
        int32_t expected;
    };
    const Case cases[] = {
        {"inheritance off", "0", true, u"", 0},
        {"master cleared", "1", true, u"", VESKNGERR_MASTER_FLAG_CLEARED},
        {"master kept", "1", true, u"True", 0},
        {"no master", "1", false, u"", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SwitchInheritance(c.switchValue);
        inheritance->masters.clear();
        if (c.master)
            inheritance->masters.insert({kSet, kBase});
        EXPECT_EQ(ClientElementMgr(factory).CheckMasterFlag(Changed(c.flag)), c.expected);
    }
}

TEST_F(ElementMasterFlagTest, AChangedMasterStaysMasterAmongItsCachedVariants) {
    ClientElementMgr elements(factory);
    // Without the switch nothing is handed on.
    SwitchInheritance("0");
    inheritance->masters.insert({kSet, kBase});
    ASSERT_EQ(elements.UpdateElement(Changed(u"True"), 0, ignored), 0);
    EXPECT_TRUE(inheritance->handOvers.empty());

    SwitchInheritance("1");
    ASSERT_EQ(elements.UpdateElement(Changed(u"True"), 0, ignored), 0);
    ASSERT_EQ(inheritance->handOvers.size(), 1u);
    const std::vector<std::pair<int32_t, int32_t>> expected = {{kSet, kBase}, {kSet, kNorth}};
    std::vector<std::pair<int32_t, int32_t>> variants = inheritance->handOvers[0].variants;
    std::sort(variants.begin(), variants.end());
    EXPECT_EQ(variants, expected);
    EXPECT_EQ(inheritance->handOvers[0].master, std::make_pair(kSet, kBase));

    // An element that is no master is left alone.
    inheritance->masters.clear();
    ASSERT_EQ(elements.UpdateElement(Changed(u"True"), 0, ignored), 0);
    EXPECT_EQ(inheritance->handOvers.size(), 1u);
}

} // namespace element_master_flag_test
