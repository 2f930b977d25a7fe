// A demo login with the Dunka edition's managers added (edition 4), on the edition's rows of
// the demo database (C2_dunka.sql).
#pragma once

#include "tests/managers/domain/CatalogSession.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>

namespace dunkasession {

// Catalogue types: with one VL, without a VL, with a VL the EDITOR may not use, with two VLs.
constexpr int32_t kShelves = 15400001, kPosters = 15400002, kHidden = 15400003, kTwins = 15400004;
constexpr int32_t kVLNorth = 15400010, kVLHidden = 15400011, kVLTwinB = 15400013, kVLTwinA = 15400014;
// Catalogues of the shelves: group "Garden" numbers 1, 1 and 2, group "Kitchen" number 3 (and
// one without a number).
constexpr int32_t kGardenOne = 15400100, kGardenOneB = 15400101, kGardenTwo = 15400102, kKitchen = 15400103;
constexpr int32_t kTwinGarden = 15400110;

// The key and list helpers of the catalogue tests.
using catalogsession::Entries;
using catalogsession::Keys;
using catalogsession::Sorted;
using catalogsession::Values;

class DunkaSession : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), 4), 0);
        // The EDITOR may use every type but the hidden one.
        for (int32_t type : {kShelves, kPosters, kTwins})
            Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES "
                "(" +
                std::to_string(type) + ", 0, 0, 0, 'EDITOR', 0, 0)");
    }
};

} // namespace dunkasession
