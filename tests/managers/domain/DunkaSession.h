// A demo login with the Dunka edition's managers added (edition 4), on the edition's rows of
// the demo database (C2_dunka.sql).
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "managers/sql/SqlIdioms.h"
#include "tests/managers/objects/DemoSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dunkasession {

// Catalogue types: with one VL, without a VL, with a VL the EDITOR may not use, with two VLs.
constexpr int32_t kShelves = 15400001, kPosters = 15400002, kHidden = 15400003, kTwins = 15400004;
constexpr int32_t kVLNorth = 15400010, kVLHidden = 15400011, kVLTwinB = 15400013, kVLTwinA = 15400014;
// Catalogues of the shelves: group "Garden" numbers 1, 1 and 2, group "Kitchen" number 3 (and
// one without a number).
constexpr int32_t kGardenOne = 15400100, kGardenOneB = 15400101, kGardenTwo = 15400102, kKitchen = 15400103;
constexpr int32_t kTwinGarden = 15400110;

using Keys = std::vector<int32_t>;

inline Keys Sorted(Keys keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}

inline Keys Values(const ZTKeyArr &keys) {
    Keys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

inline Keys Values(const ZTObjArr &keys) {
    Keys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(SqlFirstKey(keys.GetAt(i)));
    return out;
}

// "text=key" of each entry, in list order.
inline std::vector<std::string> Entries(const LBArray2 &names) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        out.push_back(demosession::S(*names.GetTextAt(i)) + "=" + std::to_string(names.GetKeyAt(i)));
    return out;
}

class DunkaSession : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), 4), 0);
    }
};

} // namespace dunkasession
