// The pictures user-interface module's contract, and a light-table double on it.
#pragma once

#include "app/contracts/IModPictUI.h"
#include "base/core/container/ZTKeyArr.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace testsupport {

// The pictures UI module's contract as a module with no switch on and nothing to do: every
// operation answers 0. A double overrides what its test looks at.
class PictUIModuleDouble : public IModPictUI {
public:
    int32_t GetReplaceNonVeskImages() const override { return 0; }
    int32_t IsHierarchyEnabled() const override { return 0; }
    int32_t IsHierarchyManagementEnabled() const override { return 0; }
    int32_t UpdateSelectedImages() override { return 0; }
    int32_t CreateScalingJobs() override { return 0; }
    int32_t ReplaceNonVeskImages() override { return 0; }
    int32_t ExportImages(const ZTKeyArr &, int32_t) override { return 0; }
    int32_t OpenImages(const ZTKeyArr &) override { return 0; }
    int32_t DeleteImages(ZTKeyArr &) override { return 0; }
    int32_t CheckoutImages(const ZTKeyArr &) override { return 0; }
    int32_t GetCheckedOutImageKeys(ZTKeyArr &) override { return 0; }
};

// The pictures UI module as the light-table buttons reach it: each call's keys and replace flag.
class LightTableRecorder : public PictUIModuleDouble {
public:
    int32_t ShowAssetsOnLightTable(const ZTKeyArr &keys, int32_t replace) override {
        std::vector<int32_t> got;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            got.push_back(keys.GetAt(i));
        calls.emplace_back(got, replace);
        return answer;
    }
    std::vector<std::pair<std::vector<int32_t>, int32_t>> calls;
    int32_t answer = 0;
};

} // namespace testsupport
