// The job list restricted to the clusters of the user: the configuration's switch, the
// clusters of project types and variant types, remembered variants and load failures.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aquData.h"
#include "datamodel/cltData.h"
#include "managers/objects/AutomatJobTexts.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <vector>

namespace automat_job_filter_test {

aquData Job(int16_t type, int32_t lf1, int32_t lf2) {
    aquData job;
    job.aqukeyi = type * 1000000 + lf1 * 1000 + lf2;
    job.aqujobs = type;
    job.aqulf1i = lf1;
    job.aqulf2i = lf2;
    return job;
}

std::vector<int32_t> Keys(const ZTObjArr &jobs) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < jobs.GetCount(); ++i)
        out.push_back(static_cast<const aquData *>(jobs.GetAt(i))->aqukeyi);
    return out;
}

class AutomatJobFilterTest : public domaindoubles::DomainSession {
protected:
    void BeforeLogin() override {
        Sql("UPDATE cnf SET cnfvalc = '1' WHERE cnfsecc = 'Admin' AND cnftagc = 'UseCluster';"
            "UPDATE kvt SET kvtcltkeyi = 3 WHERE kvtkeyi = 5;"
            "UPDATE kat SET katcltkeyi = 4 WHERE katkeyi = 11;"
            "INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (3, 1, 0, 0, 'North');"
            "INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (4, 1, 0, 0, 'South');"
            "INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('EDITOR', 3);");
    }
    void SetUp() override {
        DomainSession::SetUp();
        for (const aquData &job : {Job(8, 10, 0), Job(8, 11, 0), Job(11, 60, 102), Job(11, 60, 101), Job(2, 0, 102),
                                   Job(40, 0, 102), Job(14, 10, 102), Job(31, 80, 102)})
            jobs.Add(job);
    }
    ZTObjArr jobs;
};

TEST_F(AutomatJobFilterTest, JobsOfTheUsersClusters) {
    ZTObjArr out;
    // Project 10 has no cluster, project 11 is in cluster 4; variant 102's type is in cluster 3,
    // variant 101 has no type at all.
    EXPECT_EQ(FilterAutomatJobsByCluster(doubles->model, jobs, ZTWString(u"EDITOR"), out), 0) << log.All();
    EXPECT_EQ(Keys(out), (std::vector<int32_t>{11060102, 14010102}));
    Sql("UPDATE bcz SET bczcltkeyi = 4 WHERE bczbnunamc = 'EDITOR'");
    EXPECT_EQ(FilterAutomatJobsByCluster(doubles->model, jobs, ZTWString(u"EDITOR"), out), 0);
    EXPECT_EQ(Keys(out), (std::vector<int32_t>{8011000}));

    // A user in every cluster sees every job, also those of kinds that are otherwise left out.
    Sql("INSERT INTO bcz (bczbnunamc, bczcltkeyi) SELECT 'EDITOR', cltkeyi FROM clt WHERE cltkeyi <> 4");
    EXPECT_EQ(FilterAutomatJobsByCluster(doubles->model, jobs, ZTWString(u"EDITOR"), out), 0);
    EXPECT_EQ(out.GetCount(), jobs.GetCount());
}

TEST_F(AutomatJobFilterTest, FailuresAndEmptyInput) {
    ZTObjArr out;
    out.Add(Job(1, 0, 0));
    // A job of a variant that does not exist ends the filter with the load's code.
    jobs.Add(Job(12, 60, 999));
    EXPECT_EQ(FilterAutomatJobsByCluster(doubles->model, jobs, ZTWString(u"EDITOR"), out), 0xE0017);
    EXPECT_EQ(out.GetCount(), 0);
    out.Add(Job(1, 0, 0));
    EXPECT_EQ(FilterAutomatJobsByCluster(doubles->model, jobs, ZTWString(), out), 0);
    EXPECT_EQ(out.GetCount(), 0);
    EXPECT_EQ(FilterAutomatJobsByCluster(nullptr, jobs, ZTWString(u"EDITOR"), out), 0);
    EXPECT_EQ(FilterAutomatJobsByCluster(doubles->model, ZTObjArr(), ZTWString(u"EDITOR"), out), 0);
    EXPECT_EQ(out.GetCount(), 0);
}

class AutomatJobNoClusterTest : public domaindoubles::DomainSession {};

TEST_F(AutomatJobNoClusterTest, WithoutClustersEveryJobIsShown) {
    ZTObjArr jobs, out;
    jobs.Add(Job(2, 0, 0));
    jobs.Add(Job(12, 60, 999));
    EXPECT_EQ(FilterAutomatJobsByCluster(doubles->model, jobs, ZTWString(u"EDITOR"), out), 0);
    EXPECT_EQ(Keys(out), (std::vector<int32_t>{2000000, 12060999}));
}

} // namespace automat_job_filter_test
