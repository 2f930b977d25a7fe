// The component-area manager of the login on the demo database, with the demo rows of the areas
// and helpers that read what the database holds of them.
#pragma once

#include "managers/domain/components/ComponentArea.h"
#include "managers/domain/components/ComponentAreaMgrImpl.h"
#include "managers/domain/components/ComponentAreaShare.h"
#include "tests/managers/domain/ComponentSession.h"

#include <gtest/gtest.h>

#include <string>

namespace componentareasession {

constexpr int32_t kCatalog = 14100010;
constexpr int32_t kBase = 14100011, kNorth = 14100012;
constexpr int32_t kDocument = 14100100;
constexpr int32_t kKettle = 14100201, kToaster = 14100202, kMixer = 14100203, kBlender = 14100204;
constexpr int32_t kOldKettle = 14100205, kFar = 14100206;
constexpr int32_t kKettlePicture = 14100301, kToasterPicture = 14100302, kMixerText = 14100303;
constexpr int32_t kKettleArea = 14100401, kToasterArea = 14100402, kMixerArea = 14100403;
constexpr int32_t kKettleNorthArea = 14100404, kFarArea = 14100405;

inline std::string N(int32_t value) {
    return std::to_string(value);
}

class ComponentAreaSession : public componentsession::ComponentSession {
protected:
    void SetUp() override {
        ComponentSession::SetUp();
        if (HasFatalFailure())
            return;
        areas = dynamic_cast<ComponentAreaMgrImpl *>(Registered(IComponentAreaMgr::kInterfaceId));
        ASSERT_NE(areas, nullptr);
    }

    // "weight/flags" of the stored share, empty when there is none.
    std::string StoredShare(int32_t element, int32_t variant, int32_t area) {
        return Text("SELECT spzwgtf || '/' || spzflgi FROM spz WHERE spzprokeyi = " + N(element) +
                    " AND spzkavkeyi = " + N(variant) + " AND spzsrfkeyi = " + N(area));
    }
    // "absolute/relative" areas of the stored element row.
    std::string StoredAreas(int32_t element, int32_t variant) {
        return Text("SELECT proaraf || '/' || proarrf FROM pro WHERE prokeyi = " + N(element) +
                    " AND prokavkeyi = " + N(variant));
    }

    ComponentArea *CachedArea(int32_t key) { return areas->FindComponentArea(srfKeyObj(key)); }
    ComponentAreaShare *CachedShare(int32_t element, int32_t variant, int32_t area) {
        return areas->FindComponentAreaShare(spzKeyObj(element, variant, area));
    }

    ComponentAreaMgrImpl *areas = nullptr;
};

} // namespace componentareasession
