// The demo editor logged in with the stand-in server answering the jobs service and the asset
// search from the session's own database file; the job manager made at login is at hand.
#pragma once

#include "datamodel/aufData.h"
#include "managers/domain/job/JobMgrImpl.h"
#include "managers/objects/Job.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "platform/sys/Settings.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/support/DemoSession.h"
#include "tests/support/SqliteFile.h"
#include "tests/services/ServicesAt.h"
#include "tests/services/StandinServer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace jobsession {

// The demo rows of the job manager (data/demo/B8_jobs.sql).
constexpr int32_t kVariant = 15000011;
constexpr int32_t kKitchen = 15000101, kBathroom = 15000102, kHallway = 15000103;
constexpr int32_t kKettle = 15000201, kToaster = 15000202;
constexpr int16_t kDraft = 15001, kProof = 15002;
constexpr int32_t kKitchenWob = 15000401, kKettleWob = 15000402;
// 501: three recipients, two attachments; 502: neither; 503: in work by ANNA; 504: parent of 505;
// 506: done; 511-513: the kettle's.
constexpr int32_t kProofKitchen = 15000501, kCountPages = 15000502, kRetouch = 15000503;
constexpr int32_t kCheckBathroom = 15000504, kCheckTiles = 15000505, kBathroomDone = 15000506;
constexpr int32_t kKettlePhoto = 15000511, kKettlePrice = 15000512, kKettleText = 15000513;
constexpr int32_t kLemon = 15000601, kLime = 15000602, kOrange = 15000603;

inline ZTObjArr JobKeys(std::initializer_list<int32_t> keys) {
    ZTObjArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(aufKeyObj(key)), 0);
    return out;
}

inline std::vector<int32_t> FirstKeys(const ZTObjArr &rows) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        out.push_back(SqlFirstKey(rows.GetAt(i)));
    return out;
}

class JobSession : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // The server checks the caller's rights to see and change other users' jobs: the editor
        // has both here, unless a test takes them away (TakeJobRights).
        testsupport::RunSql(m_file, "INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) "
                                    "VALUES (15009901, 'Job lead', 0, 805306368, 0, 0);"
                                    "INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('EDITOR', 15009901);");
        ASSERT_TRUE(documentservices::Start(server, services, *factory, m_dir, m_file, kNs));
        for (const char *name : kServices)
            psys::SetSettingOverride(std::string("WS_NAMESPACE_") + name, kNs);
        jobs = MadeManager<JobMgrImpl>(IJobMgr::kInterfaceId);
        ASSERT_NE(jobs, nullptr) << "made at login";
        server.TakeSoapCalls();
    }

    // The editor keeps only its own jobs: it no longer sees nor changes the others'.
    void TakeJobRights() { testsupport::RunSql(m_file, "DELETE FROM brz WHERE brzrolkeyi = 15009901;"); }

    void TearDown() override {
        for (const char *name : kServices)
            psys::ClearSettingOverride(std::string("WS_NAMESPACE_") + name);
        documentservices::ClearSettings();
        EditorSession::TearDown();
        server.Stop();
    }

    // The calls of the jobs and asset services since the last look, without the session id's
    // value and the attachment's size.
    std::vector<std::string> Calls() {
        std::vector<std::string> out;
        for (std::string call : server.TakeSoapCalls()) {
            if (call.rfind("ConnectionService.", 0) == 0)
                continue;
            const size_t sid = call.find("(sid=");
            if (sid != std::string::npos)
                call.erase(sid + 5, call.find_first_of(",)", sid) - sid - 5);
            const size_t attachment = call.find("[attachment");
            if (attachment != std::string::npos)
                call.replace(attachment, std::string::npos, "[attachment]");
            out.push_back(call);
        }
        return out;
    }

    // The object of the key in a job store and its count; -1 when the store holds none.
    int32_t CountIn(int32_t store, const ZTObject &key) {
        const ZTObject *held = ObjectMgr(ObjectModel(), store).Find(key);
        return held ? held->GetCount() : -1;
    }
    int32_t JobCount(int32_t job) { return CountIn(Job::kJobStore, aufKeyObj(job)); }

    static constexpr const char *kNs = "http://jobs.vesk.test/xsd";
    static constexpr const char *kServices[] = {"JobsExtService", "AssetBinaryService"};
    servicestest::StandinServer server;
    servicestest::ServicesAt services;
    JobMgrImpl *jobs = nullptr;
};

} // namespace jobsession
