// The demo editor's session with the stand-in server on the same database: the web-service
// managers registered at login, the workflow, preview, spell-check and search-folder services
// answered by the server. The rows of keys 15100000 on (demo rows and kOwnRows): documents
// 15100301/15100302 of variant 15100310 and 15100303 of 15100311, search-folder hierarchies
// 15100001 (Region > North, South; Archive), 15100002 (Spring) and the empty 15100003, workflow
// objects 15100401/15100402.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "managers/values/ThreadingTree.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace workflowsession {

constexpr int32_t kRegions = 15100001, kSeasons = 15100002, kEmpty = 15100003, kCatalogType = 15100900;
constexpr int32_t kRegion = 15100101, kNorth = 15100102, kSouth = 15100103, kArchive = 15100104, kSpring = 15100201;
constexpr int32_t kNorthDoc = 15100301, kSouthDoc = 15100302, kOtherVariantDoc = 15100303;
constexpr int32_t kVariant = 15100310, kOtherVariant = 15100311;
constexpr int32_t kNorthWorkflow = 15100401, kSouthWorkflow = 15100402;
constexpr int16_t kDocumentType = 150;
// The statuses of the demo working plan, in order.
constexpr int16_t kDrafted = 15101, kChecked = 15102;
// The namespace the client uses when no setting names one, and the server answers in.
constexpr const char *kNs = "http://services.vesk/xsd";

// The documents the search folders file and the job settings with their clusters: only these
// tests add them, so that other tests' lists of documents and settings stay as they are.
constexpr const char *kOwnRows =
    "INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('jse', 15109000);\n"
    "INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES "
    "(15100301, 15100310, 10, 'Spring north', 1, 4, 1, '', 0);\n"
    "INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES "
    "(15100302, 15100310, 10, 'Spring south', 5, 8, 1, '', 0);\n"
    "INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES "
    "(15100303, 15100311, 10, 'Spring north', 1, 4, 1, '', 0);\n"
    "INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, jsetf2c, "
    "jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc, jsepacc, jsepasc) VALUES (15100701, 'Proof run', 2, 'wf-b', 0, 0, 0, "
    "0, '', '', '', '', 1, '', '', '', '');\n"
    "INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, jsetf2c, "
    "jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc, jsepacc, jsepasc) VALUES (15100702, 'Archive run', 1, 'wf-a', 0, 0, "
    "0, 0, '', '', '', '', 1, '', '', '', '');\n"
    "INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, jsetf2c, "
    "jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc, jsepacc, jsepasc) VALUES (15100703, 'Export run', 2, 'wf-a', 0, 0, "
    "0, 0, '', '', '', '', 1, '', '', '', '');\n"
    "INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (15100801, 15100701, 3000);\n"
    "INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (15100802, 15100703, 3000);\n";

inline std::string N(int64_t n) {
    return std::to_string(n);
}

class WorkflowSession : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql(kOwnRows);
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
    }
    void TearDown() override {
        if (started)
            documentservices::ClearSettings();
        EditorSession::TearDown();
        server.Stop();
    }

    // The server with the preview templates, and the web-service managers registered.
    void StartServer() {
        ASSERT_TRUE(documentservices::Start(server, services, *factory, m_dir, m_file, kNs,
                                            {"--preview-template", "Shop", "--preview-template", "Print",
                                             "--spell-word", "apple", "--spell-word", "pie"}));
        started = true;
        server.TakeSoapCalls();
    }

    // The calls since the last look, those of the login and locale left out.
    std::vector<std::string> Calls() {
        std::vector<std::string> out;
        for (const std::string &call : server.TakeSoapCalls())
            if (call.rfind("ConnectionService.", 0) != 0)
                out.push_back(call);
        return out;
    }

    // The key of each row, key object or threading tree; -1 for anything else.
    static std::vector<int32_t> FirstKeys(const ZTObjArr &rows) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const ZTObject *item = rows.GetAt(i);
            if (const auto *tree = dynamic_cast<const ThreadingTree *>(item))
                out.push_back(tree->GetRow().thrkeyi);
            else if (const auto *row = dynamic_cast<const ZTDataSet2 *>(item))
                out.push_back(FirstKeyValue(*row));
            else
                out.push_back(-1);
        }
        return out;
    }

    ZTUnknown *model = nullptr;
    servicestest::StandinServer server;
    servicestest::ServicesAt services;
    bool started = false;
};

} // namespace workflowsession
