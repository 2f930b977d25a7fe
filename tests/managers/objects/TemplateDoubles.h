// The shop-flyer document template of the demo database (keys 8400000 on) as the template
// managers (a later issue's) would hold it: stand-ins of the catalogue-type, document-template and
// placeholder-template managers that build their objects from the rows the real table managers
// read and record what they were asked, and helpers that put component templates, component
// assignments and template definitions into their object stores as the managers load them.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/cltData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "datamodel/pvgData.h"
#include "datamodel/tczData.h"
#include "datamodel/tvdData.h"
#include "datamodel/vgbData.h"
#include "db/ClassKeyObj.h"
#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/impl/IDocTemplateMgr.h"
#include "managers/impl/IPlhTemplateMgr.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ClientPvgMgr.h"
#include "managers/proxies/ClientTczMgr.h"
#include "managers/proxies/ClientTvdMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/DocTemplateDefinition.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/PlhTemplate.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/objects/CatalogTypesSupport.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace templatedoubles {

using demosession::S;
using demosession::W;

constexpr int32_t kShopFlyer = 8400001; // catalogue type
constexpr int32_t kNorth = 8400002, kSouth = 8400003, kCoast = 8400004;
constexpr int32_t kFlyer = 8400010, kCoastFlyer = 8400011, kLoose = 8400012;
constexpr int32_t kPriceBox = 8400100, kHeadline = 8400101, kBriefing = 8400102, kGroup = 8400103,
                  kGroupNorth = 8400104, kLooseBox = 8400105;

// The catalogue-type stand-in of the catalogue tests with the variant-type lists as stored, named
// "<language>:<kvtbezc>". Every list call is recorded as "<operation> <key>".
class CatalogTypeMgr : public catalogtypes::CatalogTypeMgr {
public:
    using catalogtypes::CatalogTypeMgr::CatalogTypeMgr;
    int32_t GetVariantTypeKeysOfCluster(const cltKeyObj &cluster, ZTObjArr &keys) override {
        calls.push_back("cluster keys " + std::to_string(cluster.cltkeyi));
        keys.Reset(0);
        for (const kvtData &row : Rows())
            if (row.kvtcltkeyi == cluster.cltkeyi)
                keys.Add(kvtKeyObj(row.kvtkeyi));
        return failure;
    }
    int32_t GetVariantTypeKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) override {
        calls.push_back("type keys " + std::to_string(catalogType.ktykeyi));
        keys.Reset(0);
        for (const kvtData &row : Rows())
            if (row.kvtktykeyi == catalogType.ktykeyi)
                keys.Add(kvtKeyObj(row.kvtkeyi));
        return failure;
    }
    int32_t GetVariantTypeNamesOfCluster(const cltKeyObj &cluster, const lanKeyObj &language,
                                         LBArray2 &names) override {
        calls.push_back("cluster names " + std::to_string(cluster.cltkeyi));
        for (const kvtData &row : Rows())
            if (row.kvtcltkeyi == cluster.cltkeyi)
                names.Add(Name(language, row), row.kvtkeyi);
        return failure;
    }
    int32_t GetVariantTypeNamesTranslated(const ktyKeyObj &catalogType, const lanKeyObj &language, LBArray2 &names,
                                          int32_t rights) override {
        calls.push_back("type names " + std::to_string(catalogType.ktykeyi) + " rights " + std::to_string(rights));
        for (const kvtData &row : Rows())
            if (row.kvtktykeyi == catalogType.ktykeyi)
                names.Add(Name(language, row), row.kvtkeyi);
        return failure;
    }

    std::vector<std::string> calls;
    int32_t failure = 0;

private:
    std::vector<kvtData> Rows() {
        ZTObjArr rows;
        EXPECT_EQ(ClientKvtMgr(context).LoadByKty(ktyKeyObj(kShopFlyer), rows), 0);
        std::vector<kvtData> out;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            out.push_back(*static_cast<const kvtData *>(rows.GetAt(i)));
        return out;
    }
    static ZTWString Name(const lanKeyObj &language, const kvtData &row) {
        return W((std::to_string(language.lankeyi) + ":" + S(row.kvtbezc)).c_str());
    }
};

// Document templates of both sets from their rows.
class DocTemplateMgr : public domaindoubles::Double<IDocTemplateMgr> {
public:
    using Double::Double;
    DocTemplate *FindTemplate(const vgbKeyObj &key, int32_t edit) override {
        const auto id = std::make_pair(key.vgbkeyi, edit ? 1 : 0);
        if (auto found = templates.find(id); found != templates.end())
            return found->second.get();
        vgbData row;
        if (ClientVgbMgr(context).LoadByKey(key, row) != 0 || row.vgbkeyi == 0)
            return nullptr;
        return (templates[id] = std::make_unique<DocTemplate>(context, row, id.second)).get();
    }

    std::map<std::pair<int32_t, int32_t>, std::unique_ptr<DocTemplate>> templates;
};

// Placeholder templates from their rows; each request is recorded as "<field> <variant type>
// <set> <fallback>".
class PlhTemplateMgr : public domaindoubles::Double<IPlhTemplateMgr> {
public:
    using Double::Double;
    PlhTemplate *GetPlhTemplate(const pvgKeyObj &key, int32_t edit, int32_t fallback) override {
        asked.push_back(S(key.pvgfldc) + " " + std::to_string(key.pvgkvtkeyi) + " " + std::to_string(edit) + " " +
                        std::to_string(fallback));
        pvgData row;
        if (ClientPvgMgr(context).LoadByKey(key, row) != 0 || row.pvgvgbkeyi == 0)
            return nullptr;
        held.push_back(std::make_unique<PlhTemplate>(context, row, edit));
        return held.back().get();
    }

    std::vector<std::string> asked;
    std::vector<std::unique_ptr<PlhTemplate>> held;
};

// The demo session with the template stand-ins registered.
class TemplateSession : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        if (HasFatalFailure())
            return;
        model = doubles->model;
        types = new CatalogTypeMgr(model);
        docTemplates = new DocTemplateMgr(model);
        placeholders = new PlhTemplateMgr(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogTypeMgr::kInterfaceId, types), 0);
        // The real template manager made at login gives way to the stand-in.
        factory->GetRegistry()->Remove(ClassKeyObj(IDocTemplateMgr::kInterfaceId));
        ASSERT_EQ(factory->RegisterManager(IDocTemplateMgr::kInterfaceId, docTemplates), 0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IPlhTemplateMgr::kInterfaceId, placeholders), 0);
    }

    kypData TemplateRow(int32_t key, int32_t variantType) {
        kypData row;
        EXPECT_EQ(ClientKypMgr(factory).LoadByKey(kypKeyObj(key, variantType), row), 0);
        EXPECT_EQ(row.kypkeyi, key);
        return row;
    }
    vgbData DocTemplateRow(int32_t key) {
        vgbData row;
        EXPECT_EQ(ClientVgbMgr(factory).LoadByKey(vgbKeyObj(key), row), 0);
        EXPECT_EQ(row.vgbkeyi, key);
        return row;
    }

    // Every component template of the document template into the store of the set, as the
    // template manager loads them; the store owns them.
    void LoadCompTemplates(int32_t docTemplate, int32_t set) {
        ZTObjArr rows;
        ASSERT_EQ(ClientKypMgr(factory).LoadByVgb(vgbKeyObj(docTemplate), rows), 0);
        ObjectMgr store(model, set ? CompTemplate::kEditingCache : CompTemplate::kReadOnlyCache);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            auto *object = new CompTemplate(model, *static_cast<const kypData *>(rows.GetAt(i)), set);
            ASSERT_EQ(store.Add(object->GetKey(), object), 0);
        }
    }
    CompTemplate *FindCompTemplate(int32_t key, int32_t variantType, int32_t set) {
        ObjectMgr store(model, set ? CompTemplate::kEditingCache : CompTemplate::kReadOnlyCache);
        return dynamic_cast<CompTemplate *>(store.Find(kypKeyObj(key, variantType)));
    }

    // The stored assignments of the group template into the editing assignment store.
    void LoadAssignments() {
        ObjectMgr store(model, 4714);
        for (const auto &[variant, target] : {std::make_pair(0, kPriceBox), std::make_pair(kNorth, kHeadline)}) {
            tczData row;
            ASSERT_EQ(ClientTczMgr(factory).LoadByKey(tczKeyObj(kGroup, 320, variant, target), row), 0);
            auto *object = new ComponentAssignment(model, row, 1);
            ASSERT_EQ(store.Add(object->GetKey(), object), 0);
        }
    }
    ComponentAssignment *FindAssignment(int32_t owner, int32_t variant, int32_t target) {
        ObjectMgr store(model, 4714);
        return dynamic_cast<ComponentAssignment *>(store.Find(tczKeyObj(owner, 320, variant, target)));
    }

    // The definitions of the flyer into the definition store of the set.
    void LoadDefinitions(int32_t set) {
        ObjectMgr store(model, set ? DocTemplateDefinition::kEditingCache : DocTemplateDefinition::kReadOnlyCache);
        for (int32_t variantType : {0, kNorth}) {
            tvdData row;
            ASSERT_EQ(ClientTvdMgr(factory).LoadByKey(tvdKeyObj(kFlyer, variantType), row), 0);
            auto *object = new DocTemplateDefinition(model, row, set);
            ASSERT_EQ(store.Add(object->GetKey(), object), 0);
        }
    }

    ZTUnknown *model = nullptr;
    CatalogTypeMgr *types = nullptr;
    DocTemplateMgr *docTemplates = nullptr;
    PlhTemplateMgr *placeholders = nullptr;
};

} // namespace templatedoubles
