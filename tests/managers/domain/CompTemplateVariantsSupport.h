// The variant flyer of the demo database (keys 10300000 on) opened in the template editor: its
// document template and component templates in the editing stores, the placeholder formats of
// the teaser cached, the layout contents held by the blob stand-in, and the component template
// manager made at login. Tests read what was written straight from the database file.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/kypData.h"
#include "datamodel/kvtData.h"
#include "datamodel/plfData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/templates/CompTemplateMgrImpl.h"
#include "managers/impl/ICompTemplateMgr.h"
#include "managers/impl/IPlhFormatMgr.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ClientPlfMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/PlhFormat.h"
#include "managers/values/PlhFormatSelector.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace comp_template_variants {

// All keys lie in the demo database's block for this fixture. kFlyer and kOtherFlyer are document
// templates, kFive and kSeven serve as variant types, and kTeaser to kCorner are component
// template keys that SetUp gives layout contents.
constexpr int32_t kFlyer = 10300010, kOtherFlyer = 10300011;
constexpr int32_t kFive = 10300005, kSeven = 10300007, kNine = 10300009;
constexpr int32_t kTeaser = 10300100, kBanner = 10300101, kStamp = 10300102, kCorner = 10300103;

// Takes the length from GetSize, so zero bytes inside the content survive and comparisons cover
// the whole content.
inline std::string Bytes(const ZTBinary &bytes) {
    return std::string(reinterpret_cast<const char *>(bytes.GetData()), bytes.GetSize());
}
// The inverse of Bytes, also going by size rather than by a terminator.
inline ZTBinary Binary(const std::string &text) {
    ZTBinary bytes;
    bytes.SetData(text.data(), uint32_t(text.size()));
    return bytes;
}
inline ZTObjArr VariantTypes(std::initializer_list<int32_t> keys) {
    ZTObjArr list;
    for (int32_t key : keys)
        list.Add(kvtKeyObj(key));
    return list;
}
// Gives pairs of template key and variant type in list order, so a test can compare a whole result
// at once, order included. The cast is unchecked: each entry must really be a kypKeyObj.
inline std::vector<std::pair<int32_t, int32_t>> KeysOf(const ZTObjArr &keys) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const kypKeyObj *>(keys.GetAt(i));
        out.emplace_back(key->kypkeyi, key->kypkvtkeyi);
    }
    return out;
}

// The placeholder-format manager (a later issue's) over the real format stores.
class PlhFormats : public domaindoubles::Double<IPlhFormatMgr> {
public:
    using Double::Double;
    // The edit argument selects the cache, and the two caches are not searched in turn. A format
    // in state 4 is reported as absent although the store still finds it. The pointer returned is
    // the store's own object, not a copy.
    PlhFormat *GetPlhFormat(const plfKeyObj &key, int32_t edit) override {
        ObjectMgr store(context, edit ? PlhFormat::kEditingCache : PlhFormat::kReadOnlyCache);
        auto *format = dynamic_cast<PlhFormat *>(store.Find(key));
        return format && format->GetState() != 4 ? format : nullptr;
    }
    int32_t GetPlhFormatRowsOfComponentTemplate(const kypKeyObj &compTemplate, int32_t edit, ZTObjArr &rows) override {
        rows.Reset(0);
        // Noted before the lookup, so a call that fails later is still recorded.
        askedRows.push_back(compTemplate.kypkeyi);
        ObjectMgr store(context, edit ? PlhFormat::kEditingCache : PlhFormat::kReadOnlyCache);
        ZTObjArr keys;
        int32_t rc = store.Select(PlhFormatSelector(compTemplate), keys, 0);
        // The first failing Add ends the loop and its code is returned, with the rows gathered so
        // far left in the list. A key without a PlhFormat in the store is skipped without an
        // error.
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
            if (auto *format = dynamic_cast<PlhFormat *>(store.Find(*keys.GetAt(i))))
                rc = rows.Add(format->GetData());
        return rc;
    }
    // A new format is cached as new, a cached one takes the row.
    int32_t SetPlhFormat(const plfKeyObj &key, const plfData &row) override {
        ObjectMgr store(context, PlhFormat::kEditingCache);
        // A format already in the cache is updated in place and returns here, so it never reaches
        // the change to state 3 that marks a new one.
        if (auto *format = dynamic_cast<PlhFormat *>(store.Find(key))) {
            format->SetData(row);
            return 0;
        }
        // Until Add succeeds the object belongs to this method, which is why the failure path
        // deletes it. The state changes only once the store has taken the format.
        auto *format = new PlhFormat(context, row, 1);
        const int32_t rc = store.Add(key, format);
        if (rc != 0)
            delete format;
        else
            format->State().Change(3);
        return rc;
    }

    // Template keys in call order, without their variant types. Nothing here empties the list, so
    // a test that looks at a single step has to clear it first.
    std::vector<int32_t> askedRows;
};

class VariantFlyerSession : public domaindoubles::DomainSession {
protected:
    // The order matters: the base session provides the factory and the model, then the format
    // double is registered, then the manager is fetched, and last the stores and blob contents are
    // filled through them.
    void SetUp() override {
        DomainSession::SetUp();
        // A fatal assertion in the base SetUp only leaves that function. Without this check the
        // lines below would run on a half-built session.
        if (HasFatalFailure())
            return;
        model = doubles->model;
        formats = new PlhFormats(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IPlhFormatMgr::kInterfaceId, formats), 0);
        // GetManager hands out a counted reference that is released at once. The manager member is
        // therefore borrowed and relies on the factory keeping the object alive.
        ZTUnknown *made = factory->GetManager(ICompTemplateMgr::kInterfaceId);
        ASSERT_NE(made, nullptr);
        made->Release();
        manager = dynamic_cast<CompTemplateMgrImpl *>(made);
        ASSERT_NE(manager, nullptr);

        for (int32_t docTemplate : {kFlyer, kOtherFlyer}) {
            vgbData row;
            ASSERT_EQ(ClientVgbMgr(factory).LoadByKey(vgbKeyObj(docTemplate), row), 0);
            auto *object = new DocTemplate(model, row, 1);
            ASSERT_EQ(ObjectMgr(model, DocTemplate::kEditingCache).Add(object->GetKey(), object), 0);
            ZTObjArr rows;
            // Loads the rows of the document template, and each one is cached under its own key,
            // which includes the variant type. Cached therefore needs both parts to find a
            // template again.
            ASSERT_EQ(ClientKypMgr(factory).LoadByVgb(vgbKeyObj(docTemplate), rows), 0);
            for (int32_t i = 0; i < rows.GetCount(); ++i) {
                auto *cached = new CompTemplate(model, *static_cast<const kypData *>(rows.GetAt(i)), 1);
                ASSERT_EQ(ObjectMgr(model, CompTemplate::kEditingCache).Add(cached->GetKey(), cached), 0);
            }
        }
        ZTObjArr rows;
        ASSERT_EQ(ClientPlfMgr(factory).LoadByKypTemplate(kypKeyObj(kTeaser, 0), rows), 0);
        // Guards the demo data: a changed number of teaser formats stops the setup here rather
        // than surfacing as an odd result in a test.
        ASSERT_EQ(rows.GetCount(), 2);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            auto *format = new PlhFormat(model, *static_cast<const plfData *>(rows.GetAt(i)), 1);
            ASSERT_EQ(ObjectMgr(model, PlhFormat::kEditingCache).Add(format->GetKey(), format), 0);
        }
        // The contents differ on purpose: the teaser has one for kFive and one for kSeven but none
        // for variant type 0, the banner only one for kSeven, and the stamp two under variant type
        // 0, told apart by type 1 and type 6.
        Layout(kTeaser, 1, kFive, "teaser five");
        Layout(kTeaser, 1, kSeven, "teaser seven");
        Layout(kBanner, 1, kSeven, "banner seven");
        Layout(kStamp, 1, 0, "stamp");
        Layout(kStamp, 6, 0, "stamp second");
        Layout(kCorner, 1, 0, "corner");
    }

    // A stored content of the blob stand-in.
    void Layout(int32_t key, int16_t type, int32_t variantType, const std::string &bytes) {
        // Assigning by key, type and variant type means a second call with the same three values
        // replaces the content.
        doubles->blobs->stored[{key, type, variantType}] = Binary(bytes);
    }

    // The count comes back as text, so compare it with "2" rather than 2. The condition must not
    // be empty, because WHERE is always appended.
    std::string Count(const std::string &table, const std::string &where) {
        return Text("SELECT COUNT(*) FROM " + table + " WHERE " + where);
    }
    // The blob or thumbnail bytes in hex, empty when there is no row.
    std::string BlobHex(int32_t key, int16_t type, int32_t variantType) {
        return Text("SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = " + std::to_string(key) +
                    " AND blotyps = " + std::to_string(type) + " AND blokavkeyi = " + std::to_string(variantType));
    }
    std::string ThumbnailHex(int32_t key, int32_t variantType) {
        return Text("SELECT hex(thnthnb) FROM thn WHERE thntyps = 4 AND thnobjkeyi = " + std::to_string(key) +
                    " AND thnkavkeyi = " + std::to_string(variantType));
    }
    // The image keys of the usages of a template's variant row, ascending, joined by ",".
    std::string Images(int32_t key, int32_t variantType) {
        // The inner query sorts before the outer one joins, which makes the text comparable. An
        // image used twice appears twice.
        return Text("SELECT group_concat(bvwbldkeyi, ',') FROM (SELECT bvwbldkeyi FROM bvw WHERE bvwtyps = 1 AND "
                    "bvwobjkeyi = " +
                    std::to_string(key) + " AND bvwkavkeyi = " + std::to_string(variantType) + " ORDER BY bvwbldkeyi)");
    }
    // Writes upper-case digits, as SQLite's hex() does, so the result can be compared with BlobHex
    // and ThumbnailHex. The byte must be unsigned for the shift to give a valid index: "K" is
    // 0x4B, giving 4 and 11, hence "4B".
    static std::string Hex(const std::string &bytes) {
        static const char digits[] = "0123456789ABCDEF";
        std::string out;
        for (unsigned char c : bytes) {
            out += digits[c >> 4];
            out += digits[c & 15];
        }
        return out;
    }
    // Null when the editing store has no such template for exactly this variant type; there is no
    // fallback to variant type 0.
    CompTemplate *Cached(int32_t key, int32_t variantType) {
        return dynamic_cast<CompTemplate *>(
            ObjectMgr(model, CompTemplate::kEditingCache).Find(kypKeyObj(key, variantType)));
    }

    ZTUnknown *model = nullptr;
    PlhFormats *formats = nullptr;
    CompTemplateMgrImpl *manager = nullptr;
};

} // namespace comp_template_variants
