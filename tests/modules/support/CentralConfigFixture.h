// A manager registry made as at login whose central configuration "VESK" the test fills with the
// rows a module reads its settings from.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "db/cnfData.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace modtest {

class CentralConfigFixture : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        if (HasFatalFailure())
            return;
        config = Manager<ICentralConfigMgr>();
        ASSERT_NE(config, nullptr);
    }

    // The central configuration "VESK" made of (section, key, value) rows.
    void Configure(const std::vector<std::vector<const char16_t *>> &entries) {
        ZTObjArr rows;
        for (const auto &e : entries) {
            cnfData row;
            row.cnfnamc = ZTWString(u"VESK");
            row.cnfsecc = ZTWString(e[0]);
            row.cnftagc = ZTWString(e[1]);
            row.cnfvalc = ZTWString(e[2]);
            rows.Add(row);
        }
        ASSERT_EQ(config->LoadFromRows(rows), 0);
    }

    ICentralConfigMgr *config = nullptr;
};

} // namespace modtest
