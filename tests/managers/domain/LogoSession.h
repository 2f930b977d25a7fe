// A demo login with the logo manager the login made, on the logo folders and variants of the
// demo database (B6_logos.sql). Blobs go to a stand-in of the blob manager that reads the blob
// table on a cache miss and serialises contents as they are, so that a variant's stored
// description can be read back as the real manager would.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/bloData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "managers/domain/logo/LogoMgrImpl.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/objects/LLogo.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/ObjectMgr.h"
#include "tests/managers/domain/CatalogSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace logosession {

// Gives the logo tests a logged-in session, the logo manager from that login and helpers to look
// at the result from two sides: the held objects and the stored rows. SetUp swaps the blob manager
// for TableBlobMgr, which takes blobs from the database the first time they are asked for and
// counts serialisations. The list helpers turn key and name lists into sorted standard containers,
// so tests need not depend on an order the manager does not promise. The constants are keys of
// rows in the demo database, and the expected values in the tests rest on them.
constexpr int32_t kBrandsType = 14800001, kRegionalType = 14800002;
constexpr int32_t kPrint = 14800011, kWeb = 14800012, kGoneType = 14800019;
constexpr int32_t kCoast = 14800021, kHills = 14800022;
constexpr int32_t kCoastNorth = 14800031, kCoastSouth = 14800032, kHillsType = 14800033;
constexpr int32_t kBrands = 14800100, kFruit = 14800101, kApple = 14800102, kRedThings = 14800103, kCore = 14800104,
                  kSeals = 14800105, kSpare = 14800106, kHarbour = 14800110, kSummit = 14800111;
constexpr int32_t kMissing = 14809999;
constexpr int32_t kAppleGreen = 14800200, kApplePlain = 14800201, kSeedMark = 14800202, kSealGold = 14800210,
                  kHarbourBlue = 14800220, kSummitWhite = 14800221;
constexpr int32_t kElement = 14800350;

using catalogsession::Keys;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

using catalogsession::Sorted;
using catalogsession::Values;

// Joins the imported Sorted as an overload for pairs; they are ordered by the first key and then
// by the second.
inline Pairs Sorted(Pairs pairs) {
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// The cast is unchecked, so the list may hold only lvaKeyObj entries. The list order is kept;
// callers that do not care about it use Sorted on the result.
inline Pairs VariantKeys(const ZTObjArr &keys) {
    Pairs out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const lvaKeyObj *>(keys.GetAt(i));
        out.emplace_back(key->lvakeyi, key->lvakvtkeyi);
    }
    return out;
}

inline std::vector<std::string> Names(const LBArray2 &names) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        out.push_back(demosession::S(*names.GetTextAt(i)));
    std::sort(out.begin(), out.end());
    return out;
}

inline std::vector<std::string> Names(const LBObjArr &list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(demosession::S(list.GetName(i)));
    std::sort(out.begin(), out.end());
    return out;
}

// Takes over the keys: each one is deleted right after it has been added, so pass fresh objects
// from new and do not use them afterwards.
inline ZTObjArr KeyList(const std::vector<ZTObject *> &keys) {
    ZTObjArr out;
    for (ZTObject *key : keys) {
        EXPECT_EQ(out.Add(*key), 0);
        delete key;
    }
    return out;
}

// The length comes from GetSize and not from a terminator, so zero bytes inside the content stay
// in the text.
inline std::string TextOf(const ZTBinary &bytes) {
    return std::string(reinterpret_cast<const char *>(bytes.GetData()), size_t(bytes.GetSize()));
}

// Stores the characters without a terminating zero, so that TextOf gives back exactly the same
// text.
inline ZTBinary Bytes(const std::string &text) {
    ZTBinary out;
    EXPECT_EQ(out.SetData(reinterpret_cast<const uint8_t *>(text.data()), int32_t(text.size())), 0);
    return out;
}

// Blobs in memory; a key not stored there is read from the blob table once.
class TableBlobMgr : public domaindoubles::BlobMgr {
public:
    using BlobMgr::BlobMgr;
    // A miss is filled from the table first, and the base class then answers from stored in either
    // case. A failed read returns its code and stores nothing, so the next call tries the table
    // again. Once a key is stored, later changes of its table row are no longer seen through this
    // manager.
    int32_t GetBlob(const bloKeyObj &key, int32_t edit, LBlob **out) override {
        if (!stored.count(Of(key))) {
            bloData row;
            if (int32_t rc = ClientBloMgr(context).LoadByKey(key, row))
                return rc;
            stored[Of(key)] = row.bloblob;
        }
        return BlobMgr::GetBlob(key, edit, out);
    }
    // Counts the call before the object is written, so a failed attempt is counted too.
    int32_t WriteObject(ZTBlob &object, ZTBinary &target) override {
        ++serialised;
        return WriteObjectToBlobMode(object, 0, target);
    }
    int32_t serialised = 0;
};

class LogoSession : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        if (HasFatalFailure())
            return;
        // The manager is the one the login made and not a new one, so the tests also cover its
        // registration.
        logos = MadeManager<LogoMgrImpl>(ILogoMgr::kInterfaceId);
        ASSERT_NE(logos, nullptr) << "the login makes the logo manager";
        model = doubles->model;
        // Needs model, so it has to come after the line that sets it. The typed pointer lets tests
        // reach stored and serialised.
        blobs = new TableBlobMgr(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, blobs), 0);
    }

    // Looks in the object store directly instead of asking the logo manager. The result is null
    // when the folder is not held, so test it before use unless the folder is known to be loaded.
    LLogo *Held(int32_t key) { return dynamic_cast<LLogo *>(ObjectMgr(model, LLogo::kStoreId).Find(lgoKeyObj(key))); }
    bool HeldVariant(int32_t key, int32_t variantType) {
        return ObjectMgr(model, LLogoVariant::kStoreId).Find(lvaKeyObj(key, variantType)) != nullptr;
    }
    int32_t Count(const std::string &sql) { return std::stoi(Text("SELECT COUNT(*) FROM " + sql)); }
    // A column of the stored row, as text.
    std::string Column(const std::string &table, const std::string &column, const std::string &where) {
        // column may be any SQL expression; the tree tests join several columns with '/' to
        // compare them in one string.
        return Text("SELECT " + column + " FROM " + table + " WHERE " + where);
    }
    // The content comes as hex digits, so binary data can be compared as text.
    std::string BlobHex(int32_t object, int16_t type, int32_t variantType) {
        return Text("SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = " + std::to_string(object) +
                    " AND blotyps = " + std::to_string(type) + " AND blokavkeyi = " + std::to_string(variantType));
    }
    // Reads only usages with bvwtyps 2 for this variant and variant type, and returns the image
    // keys sorted.
    Keys Images(int32_t variant, int32_t variantType) {
        Keys out;
        for (const auto &row : demosession::QueryRows(m_file, "SELECT bvwbldkeyi FROM bvw WHERE bvwtyps = 2 AND "
                                                              "bvwobjkeyi = " +
                                                                  std::to_string(variant) +
                                                                  " AND bvwkavkeyi = " + std::to_string(variantType)))
            out.push_back(std::stoi(row[0]));
        return Sorted(out);
    }
    // The stored (lvakeyi, lvakvtkeyi) rows of a folder.
    Pairs StoredVariants(int32_t logo) {
        Pairs out;
        for (const auto &row : demosession::QueryRows(
                 m_file, "SELECT lvakeyi, lvakvtkeyi FROM lva WHERE lvalgokeyi = " + std::to_string(logo)))
            out.emplace_back(std::stoi(row[0]), std::stoi(row[1]));
        return Sorted(out);
    }

    ZTUnknown *model = nullptr;
    LogoMgrImpl *logos = nullptr;
    TableBlobMgr *blobs = nullptr;
};

} // namespace logosession
