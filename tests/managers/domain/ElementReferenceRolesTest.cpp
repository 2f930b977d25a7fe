// Reference roles of the demo reference group and the export of element texts by the stand-in's
// document text service: who gains and who loses a role, what stays untouched (other variant
// types, elements not cached, the database), and the switches and failures of the export.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/proData.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Element.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/managers/domain/CentralValues.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/managers/domain/ElementMgrSession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace element_reference_roles_test {

constexpr int32_t kNorth = 14500320, kSouth = 14500321, kWeb = 14500322;
constexpr int32_t kOak = 14500401, kPine = 14500402, kBirch = 14500403, kAsh = 14500404, kWebTable = 14500405;
constexpr int32_t kLoose = 14500406;

using Row = std::pair<int32_t, int32_t>;
// The group's rows in a fixed order: oak north, pine north, birch south, ash south, web table.
const std::vector<Row> kGroup = {{kOak, kNorth}, {kPine, kNorth}, {kBirch, kSouth}, {kAsh, kSouth}, {kWebTable, kWeb}};

class ElementReferenceRolesTest : public elementmgrsession::ElementMgrSession {
protected:
    void SetUp() override {
        ElementMgrSession::SetUp();
        if (HasFatalFailure())
            return;
        SetCentral("VESK", "Admin", "Customer", "Brastow");
        ASSERT_TRUE(CentralConfig(factory).IsCustomer(5));
    }

    // One key of the central configuration, read again from the database.
    void SetCentral(const char *name, const char *group, const char *key, const char *value) {
        ASSERT_EQ(centralvalues::Set(m_file, factory, name, group, key, value), 0) << log.All();
    }

    // The stored row, cached as the document loader does.
    void Register(int32_t element, int32_t variant) {
        proData row;
        ASSERT_EQ(ClientProMgr(factory).LoadByKey(proKeyObj(element, variant), row), 0) << log.All();
        ASSERT_EQ(impl->RegisterElement(row), 0);
    }
    void RegisterGroup() {
        for (const auto &[element, variant] : kGroup)
            Register(element, variant);
    }
    void UnloadGroup() {
        for (const auto &[element, variant] : kGroup)
            ASSERT_EQ(impl->UnloadElement(proKeyObj(element, variant)), 0);
    }
    Element *Cached(int32_t element, int32_t variant) { return impl->FindElement(proKeyObj(element, variant), 0); }

    // The cached roles of the group; -1 for a row not cached.
    std::vector<int> CachedRoles() {
        std::vector<int> out;
        for (const auto &[element, variant] : kGroup) {
            const Element *cached = Cached(element, variant);
            out.push_back(cached ? cached->GetData().prorefs : -1);
        }
        return out;
    }
    std::vector<int> StoredRoles() {
        std::vector<int> out;
        for (const auto &[element, variant] : kGroup)
            out.push_back(std::stoi(Text("SELECT prorefs FROM pro WHERE prokeyi = " + std::to_string(element) +
                                         " AND prokavkeyi = " + std::to_string(variant))));
        return out;
    }
};

TEST_F(ElementReferenceRolesTest, TheElementTakesTheRoleAndTheFormerHoldersLoseTheirs) {
    struct Case {
        const char *name;
        Row element;
        int16_t role;
        std::vector<int> roles;
    };
    const std::vector<int> before = {0, 3, 1, 2, 4};
    const Case cases[] = {
        // The group holder (2) and both subgroup roles (3 and 1) go; the web variant is another
        // variant type's group.
        {"group role", {kOak, kNorth}, 4, {4, 0, 0, 0, 4}},
        // Only the holder of the element's own subgroup (A) loses its role.
        {"subgroup role", {kOak, kNorth}, 3, {3, 0, 1, 2, 4}},
        {"group role from the other subgroup", {kBirch, kSouth}, 4, {0, 0, 4, 0, 4}},
        {"no role", {kPine, kNorth}, 0, {0, 0, 1, 2, 4}},
        // Taking a role it already holds keeps it (the holder is the element itself).
        {"the role it holds", {kPine, kNorth}, 3, before},
        {"the group role it holds from the server", {kAsh, kSouth}, 4, {0, 0, 0, 4, 4}},
        // Roles the server gives are not set here.
        {"role 1", {kOak, kNorth}, 1, before},
        {"role 2", {kOak, kNorth}, 2, before},
        {"role 5", {kOak, kNorth}, 5, before},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RegisterGroup();
        ASSERT_EQ(CachedRoles(), before);
        EXPECT_EQ(impl->SetReferenceRole(proKeyObj(c.element.first, c.element.second), c.role, 0), 0) << log.All();
        EXPECT_EQ(CachedRoles(), c.roles);
        // What changed is modified, the rest unchanged; nothing is written.
        for (size_t i = 0; i < kGroup.size(); ++i)
            EXPECT_EQ(Cached(kGroup[i].first, kGroup[i].second)->GetState(), c.roles[i] == before[i] ? 1 : 2) << i;
        EXPECT_EQ(StoredRoles(), before);
        UnloadGroup();
    }
}

TEST_F(ElementReferenceRolesTest, OnlyCachedElementsChangeAndAllVariantsTakeTheRole) {
    // The oak table in both print variants and the ash table are cached; the pine and birch
    // tables lose their roles only in the database's view, which is not written.
    Register(kOak, kNorth);
    Register(kOak, kSouth);
    Register(kAsh, kSouth);
    ASSERT_EQ(impl->SetReferenceRole(proKeyObj(kOak, kNorth), 4, 1), 0) << log.All();
    EXPECT_EQ(Cached(kOak, kNorth)->GetData().prorefs, 4);
    EXPECT_EQ(Cached(kOak, kSouth)->GetData().prorefs, 4);
    EXPECT_EQ(Cached(kAsh, kSouth)->GetData().prorefs, 0);
    EXPECT_EQ(StoredRoles(), (std::vector<int>{0, 3, 1, 2, 4}));

    // Not cached at all: the stored row decides, nothing changes.
    ASSERT_EQ(impl->UnloadElement(proKeyObj(kOak, kNorth)), 0);
    EXPECT_EQ(impl->SetReferenceRole(proKeyObj(kOak, kNorth), 3, 0), 0);
    EXPECT_EQ(StoredRoles(), (std::vector<int>{0, 3, 1, 2, 4}));
    // An element without its row gives the table's code.
    EXPECT_EQ(impl->SetReferenceRole(proKeyObj(14500499, kNorth), 3, 0), VESKNGERR_PRO_NOT_IN_DB);
}

TEST_F(ElementReferenceRolesTest, NothingHappensWithoutTheFeatureOrTheGroupFields) {
    RegisterGroup();
    Register(kLoose, kNorth);
    const std::vector<int> before = CachedRoles();
    // No subgroup value: no role.
    EXPECT_EQ(impl->SetReferenceRole(proKeyObj(kLoose, kNorth), 4, 0), 0);
    EXPECT_EQ(Cached(kLoose, kNorth)->GetData().prorefs, 0);
    EXPECT_EQ(CachedRoles(), before);
    EXPECT_EQ(impl->SetReferenceRole(proKeyObj(0, kNorth), 4, 0), 0);
    EXPECT_EQ(CachedRoles(), before);
    // Another customer: nothing, and no error.
    SetCentral("VESK", "Admin", "Customer", "Dunka");
    EXPECT_EQ(impl->SetReferenceRole(proKeyObj(kOak, kNorth), 4, 0), 0);
    EXPECT_EQ(CachedRoles(), before);
}

// The export goes to the stand-in server, whose text service writes the exported rows to a file.
class ElementTextExportTest : public ElementReferenceRolesTest {
protected:
    void SetUp() override {
        ElementReferenceRolesTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(documentservices::Start(server, services, *factory, m_dir, m_file, kNs));
        psys::SetSettingOverride("WS_NAMESPACE_DTSDocumentService", kNs);
        SetCentral("DTS", "Admin", "ActivateZIV", "Y");
        url = "http://127.0.0.1:" + std::to_string(server.port) + "/VeskWebServices/services";
        SetCentral("VESK", "ServicesRegistry", "ServicesURL", url.c_str());
        server.TakeSoapCalls();
    }

    void TearDown() override {
        psys::ClearSettingOverride("WS_NAMESPACE_DTSDocumentService");
        documentservices::ClearSettings();
        ElementReferenceRolesTest::TearDown();
        server.Stop();
    }

    // The export calls the server received, the session id left out.
    std::vector<std::string> ExportCalls() {
        std::vector<std::string> out;
        for (std::string call : server.TakeSoapCalls()) {
            if (call.rfind("DTSDocumentService.", 0) != 0)
                continue;
            const size_t sid = call.find("sid=");
            if (sid != std::string::npos)
                call.erase(sid + 4, call.find(',', sid) - sid - 4);
            out.push_back(call);
        }
        return out;
    }
    std::string Exported() {
        std::ifstream in(m_dir + "/store/exported-texts.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static ZTObjArr Keys(const std::vector<Row> &rows) {
        ZTObjArr out;
        for (const auto &[element, variant] : rows)
            EXPECT_EQ(out.Add(proKeyObj(element, variant)), 0);
        return out;
    }

    static constexpr const char *kNs = "http://texts.vesk.test/xsd";
    servicestest::StandinServer server;
    servicestest::ServicesAt services;
    std::string url;
};

TEST_F(ElementTextExportTest, TheKeysTravelAttachedAndTheServerExportsTheirTexts) {
    ASSERT_EQ(impl->ExportTexts(Keys({{kOak, kNorth}, {kBirch, kSouth}})), 0) << log.All();
    const std::vector<std::string> calls = ExportCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].substr(0, calls[0].find('[')),
              "DTSDocumentService.exportTexts(sid=,attachmentId=8650158750002030483895161215936)");
    EXPECT_NE(calls[0].find("[attachment "), std::string::npos);
    EXPECT_EQ(Exported(), "14500401\t14500320\tOak table\n14500403\t14500321\tBirch table\n");

    // A session the server forgot is logged into again and the export repeated.
    ASSERT_EQ(server.Control("soap expire"), "ok\n");
    ASSERT_EQ(impl->ExportTexts(Keys({{kAsh, kSouth}})), 0) << log.All();
    EXPECT_EQ(ExportCalls().size(), 2u);
    EXPECT_EQ(Exported(), "14500401\t14500320\tOak table\n14500403\t14500321\tBirch table\n14500404\t14500321\tAsh "
                          "table\n");
}

TEST_F(ElementTextExportTest, SwitchesAndFailures) {
    // A key the server does not know: its fault, nothing exported.
    EXPECT_EQ(impl->ExportTexts(Keys({{kOak, kNorth}, {14500499, kNorth}})), SoapErr::FAULT);
    EXPECT_EQ(Exported(), "");
    // Nothing to export, the feature off, another customer: nothing sent.
    EXPECT_EQ(impl->ExportTexts(ZTObjArr()), 0);
    SetCentral("DTS", "Admin", "ActivateZIV", "N");
    EXPECT_EQ(impl->ExportTexts(Keys({{kOak, kNorth}})), 0);
    SetCentral("DTS", "Admin", "ActivateZIV", "Y");
    SetCentral("VESK", "Admin", "Customer", "Dunka");
    EXPECT_EQ(impl->ExportTexts(Keys({{kOak, kNorth}})), 0);
    SetCentral("VESK", "Admin", "Customer", "Brastow");
    EXPECT_EQ(ExportCalls().size(), 1u);
    // Without the services address the configuration is invalid.
    SetCentral("VESK", "ServicesRegistry", "ServicesURL", "");
    EXPECT_EQ(impl->ExportTexts(Keys({{kOak, kNorth}})), VESKNGERR_WS_DTSDOCUMENT_CONFIG);
    EXPECT_TRUE(ExportCalls().empty());
    EXPECT_EQ(Exported(), "");
}

} // namespace element_reference_roles_test
