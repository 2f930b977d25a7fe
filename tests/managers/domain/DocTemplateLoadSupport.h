// The demo session for loading document templates (keys 10000000 on) with stand-ins of the
// managers a later issue builds: the template loader (4816) reads the template row, its own blob,
// definitions, folders and component templates through the real table managers; the template
// creator (4787) turns them into business objects of the chosen caches; the catalogue-type
// manager counts what is held of each type and answers variant types from the stored rows; the
// component-template manager records completions and deletions.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTNotify.h"
#include "datamodel/bloData.h"
#include "datamodel/cltData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/ktyData.h"
#include "datamodel/thiData.h"
#include "datamodel/tvdData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/templates/DocTemplateMgrImpl.h"
#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/impl/ICompTemplateMgr.h"
#include "managers/impl/ICreateObjectMgr.h"
#include "managers/impl/ILoadObjectMgr.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ClientThiMgr.h"
#include "managers/proxies/ClientTvdMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/DocTemplateDefinition.h"
#include "managers/objects/LBlob.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace templateloading {

constexpr int32_t kLoadingType = 10000001, kNorth = 10000002, kSouth = 10000003;
constexpr int32_t kClusteredType = 10000005, kCluster = 10000006, kEast = 10000007, kWest = 10000008;
constexpr int32_t kFlyer = 10000010, kSecond = 10000011, kHeld = 10000012, kClusterFlyer = 10000013,
                  kClusterless = 10000014, kTypeless = 10000015;
constexpr int32_t kFolder = 10000020, kPriceBox = 10000030, kHeadline = 10000031;

// The caches of the template's objects: read-only, editing.
constexpr int32_t kTemplates[] = {4645, 4646}, kCompTemplates[] = {4647, 4648}, kFolders[] = {4649, 4650},
                  kBlobs[] = {4654, 4655}, kDefinitions[] = {4678, 4679};

inline std::vector<int32_t> KeysOf(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(static_cast<const kvtKeyObj *>(keys.GetAt(i))->kvtkeyi);
    return out;
}

// Moves the rows of a table read into the graph.
inline void Append(ZTObjArr &rows, ZTObjArr &read) {
    for (int32_t i = 0; i < read.GetCount(); ++i)
        rows.Add(*read.GetAt(i));
}

// The rows of the template graph that the tests use, in the loader's order.
class TemplateLoader : public ILoadObjectMgr {
public:
    explicit TemplateLoader(ZTUnknown *context) : m_context(context) {}
    int32_t GetClassId() const override { return objectlifecycle::kLoadDocTemplate; }
    int32_t HashValue() const override { return objectlifecycle::kLoadDocTemplate; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return m_context->QueryInterface(id); }

    int32_t LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) override {
        rows.Reset(0);
        int32_t rc = 0;
        for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
            const auto *key = dynamic_cast<const vgbKeyObj *>(keys.GetAt(i));
            if (!key)
                continue;
            loads.push_back(key->vgbkeyi);
            vgbData row;
            rc = ClientVgbMgr(m_context).LoadByKey(*key, row);
            if (rc == 0)
                rc = rows.Add(row);
            bloData blob;
            if (rc == 0 && ClientBloMgr(m_context).LoadByKey(bloKeyObj(key->vgbkeyi, 0, 0), blob) == 0)
                rc = rows.Add(blob);
            ZTObjArr read;
            if (rc == 0 && (rc = ClientTvdMgr(m_context).LoadByVgb(*key, read)) == 0)
                Append(rows, read);
            read.Reset(0);
            if (rc == 0 && (rc = ClientThiMgr(m_context).LoadByVgb(*key, read, 1)) == 0)
                Append(rows, read);
            read.Reset(0);
            if (rc == 0 && (rc = ClientKypMgr(m_context).LoadByVgb(*key, read)) == 0)
                Append(rows, read);
        }
        if (rc)
            rows.Reset(0);
        return rc;
    }

    std::vector<int32_t> loads;

private:
    ZTUnknown *m_context;
};

// Builds the objects of the rows into the editing (option 1) or read-only caches; a new template
// gets its first reference and the first variant type of its cluster or catalogue type.
class TemplateCreator : public ICreateObjectMgr {
public:
    explicit TemplateCreator(ZTUnknown *context) : m_context(context) {}
    int32_t GetClassId() const override { return objectlifecycle::kCreateDocTemplate; }
    int32_t HashValue() const override { return objectlifecycle::kCreateDocTemplate; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return m_context->QueryInterface(id); }

    int32_t CreateObjects(const ZTObjArr &rows, int32_t option) override {
        if (buildNothing)
            return 0;
        const int32_t edit = option ? 1 : 0;
        int32_t rc = 0;
        for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
            const ZTObject *row = rows.GetAt(i);
            if (const auto *vgb = dynamic_cast<const vgbData *>(row)) {
                auto *made = new DocTemplate(m_context, *vgb, edit);
                rc = Add(kTemplates[edit], made->GetKey(), made);
                if (rc)
                    continue;
                made->AddRef();
                ZTObjArr types;
                MgrRef<ICatalogTypeMgr> catalogTypes(m_context);
                // A failed look-up fails the load instead of leaving the template without its variant type.
                rc = vgb->vgbcltkeyi != 0 ? catalogTypes->GetVariantTypeKeysOfCluster(cltKeyObj(vgb->vgbcltkeyi), types)
                                          : catalogTypes->GetVariantTypeKeys(ktyKeyObj(vgb->vgbktykeyi), types);
                if (rc == 0 && types.GetCount() > 0)
                    made->SetVariantType(*static_cast<const kvtKeyObj *>(types.GetAt(0)));
            } else if (const auto *blo = dynamic_cast<const bloData *>(row)) {
                auto *made = new LBlob(m_context, *blo, edit);
                rc = Add(kBlobs[edit], bloKeyObj(blo->bloobjkeyi, blo->blotyps, blo->blokavkeyi), made);
                if (rc == 0)
                    made->AddRef();
            } else if (const auto *tvd = dynamic_cast<const tvdData *>(row)) {
                auto *made = new DocTemplateDefinition(m_context, *tvd, edit);
                rc = Add(kDefinitions[edit], made->GetKey(), made);
            } else if (const auto *thi = dynamic_cast<const thiData *>(row)) {
                auto *made = new CompTemplateTree(m_context, *thi, edit);
                rc = Add(kFolders[edit], made->GetKey(), made);
            } else if (const auto *kyp = dynamic_cast<const kypData *>(row)) {
                auto *made = new CompTemplate(m_context, *kyp, edit);
                rc = Add(kCompTemplates[edit], made->GetKey(), made);
            }
        }
        return rc;
    }

    // A creator that answers 0 and builds nothing.
    bool buildNothing = false;

private:
    int32_t Add(int32_t cache, const ZTObject &key, ZTObject *made) {
        const int32_t rc = ObjectMgr(m_context, cache).Add(key, made);
        if (rc)
            delete made;
        return rc;
    }

    ZTUnknown *m_context;
};

// What is held of each catalogue type; variant types from the stored rows.
class CatalogTypes : public domaindoubles::Double<ICatalogTypeMgr> {
public:
    using Double::Double;
    int32_t LoadCatalogType(const ktyKeyObj &key, int32_t) override {
        ++loads[key.ktykeyi];
        return loadFailure;
    }
    int32_t ReleaseCatalogType(const ktyKeyObj &key) override {
        ++releases[key.ktykeyi];
        return 0;
    }
    int32_t GetVariantTypeKeysOfCluster(const cltKeyObj &cluster, ZTObjArr &keys) override {
        return Select(keys, [&](const kvtData &row) { return row.kvtcltkeyi == cluster.cltkeyi; });
    }
    int32_t GetVariantTypeKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) override {
        return Select(keys, [&](const kvtData &row) { return row.kvtktykeyi == catalogType.ktykeyi; });
    }
    void GetDefaultVariantType(const ktyKeyObj &catalogType, kvtKeyObj &variantType) override {
        ktyData row;
        if (ClientKtyMgr(context).LoadByKey(catalogType, row) == 0)
            variantType = kvtKeyObj(row.ktykvtkeyi);
    }
    void GetClusterVariantType(const cltKeyObj &cluster, kvtKeyObj &variantType) override {
        cltData row;
        if (ClientCluMgr(context).LoadByKey(cluster, row) == 0)
            variantType = kvtKeyObj(row.cltkvtkeyi);
    }

    std::map<int32_t, int32_t> loads;
    std::map<int32_t, int32_t> releases;
    int32_t loadFailure = 0;

private:
    template <class Accept> int32_t Select(ZTObjArr &keys, Accept accept) {
        keys.Reset(0);
        for (int32_t type : {kLoadingType, kClusteredType}) {
            ZTObjArr rows;
            ClientKvtMgr(context).LoadByKty(ktyKeyObj(type), rows);
            for (int32_t i = 0; i < rows.GetCount(); ++i) {
                const auto &row = *static_cast<const kvtData *>(rows.GetAt(i));
                if (accept(row))
                    keys.Add(kvtKeyObj(row.kvtkeyi));
            }
        }
        return 0;
    }
};

// Completions as "<template>: <variant types> / <preferred>"; deletions mark the editing
// component template deleted.
class CompTemplates : public domaindoubles::Double<ICompTemplateMgr> {
public:
    using Double::Double;
    int32_t CompleteVariantTypes(const vgbKeyObj &docTemplate, const ZTObjArr &variantTypes,
                                 int32_t preferred) override {
        std::string entry = std::to_string(docTemplate.vgbkeyi) + ":";
        for (int32_t key : KeysOf(variantTypes))
            entry += " " + std::to_string(key);
        completed.push_back(entry + " / " + std::to_string(preferred));
        return completeFailure;
    }
    int32_t DeleteCompTemplate(const kypKeyObj &key) override {
        deleted.push_back(std::to_string(key.kypkeyi) + "/" + std::to_string(key.kypkvtkeyi));
        if (auto *found = dynamic_cast<CompTemplate *>(ObjectMgr(context, kCompTemplates[1]).Find(key)))
            found->SetDeleted(1);
        return 0;
    }

    std::vector<std::string> completed;
    std::vector<std::string> deleted;
    int32_t completeFailure = 0;
};

// Progress as shown: "<text> <percent>", and the depth of Begin and End. With a level set, only
// what that level shows (a load that nests another keeps the inner one's out). Each mode set is
// kept as "level <depth>: mode <value>", followed by " first" when nothing was shown before it.
class RecordingNotify : public ZTNotify {
public:
    int32_t Notify(const char *text, int16_t value) override {
        if (onlyLevel == 0 || GetLevel() == onlyLevel)
            shown.push_back(std::string(text) + " " + std::to_string(value));
        return 0;
    }
    int32_t onlyLevel = 0;
    int16_t GetShowLevel() override { return 1; }
    void Show(int32_t) override {}
    void Hide() override {}
    void SetHostBarFlag(int32_t flag) override {
        modes.push_back("level " + std::to_string(GetLevel()) + ": mode " + std::to_string(flag) +
                        (shown.empty() ? " first" : ""));
    }
    int32_t WasCancelled() override { return 0; }

    std::vector<std::string> shown;
    std::vector<std::string> modes;
};

// The stand-ins registered on a logged-in registry in place of whatever the login made under
// their ids (the registry owns them), and the template manager the login made.
struct StandIns {
    TemplateLoader *loader = nullptr;
    TemplateCreator *creator = nullptr;
    CatalogTypes *types = nullptr;
    CompTemplates *compTemplates = nullptr;
    DocTemplateMgrImpl *templates = nullptr;
    ZTUnknown *model = nullptr;

    template <class Double> static Double *Register(DataModelFactory *factory, int32_t id, Double *made) {
        EXPECT_EQ(domaindoubles::ReplaceManager(factory, id, made), 0);
        return made;
    }

    // Without the component-template stand-in the manager the login made serves.
    bool Install(DataModelFactory *factory, bool compTemplateStandIn = true) {
        model = factory->GetManager(4763);
        if (!model)
            return false;
        model->Release(); // the registry keeps it
        loader = Register(factory, objectlifecycle::kLoadDocTemplate, new TemplateLoader(model));
        creator = Register(factory, objectlifecycle::kCreateDocTemplate, new TemplateCreator(model));
        types = Register(factory, ICatalogTypeMgr::kInterfaceId, new CatalogTypes(model));
        if (compTemplateStandIn)
            compTemplates = Register(factory, ICompTemplateMgr::kInterfaceId, new CompTemplates(model));
        ZTUnknown *made = factory->GetManager(IDocTemplateMgr::kInterfaceId);
        templates = dynamic_cast<DocTemplateMgrImpl *>(made);
        if (made)
            made->Release();
        return templates != nullptr;
    }
};

// The editor logged in to the demo database through the stand-in Oracle client, with the
// domain stand-ins (blobs, elements, components, articles) and the template stand-ins installed.
class LoadingSession : public domaindoubles::DomainSession, protected StandIns {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Install(factory, !realCompTemplates));
    }

    bool realCompTemplates = false; // set before SetUp

    int32_t CountIn(int32_t cache) { return ObjectMgr(model, cache).GetCount(); }
    ZTObject *FindIn(int32_t cache, const ZTObject &key) { return ObjectMgr(model, cache).Find(key); }
    std::string LockHolder(int32_t key) {
        return Text("SELECT COALESCE(vgbbenc, '') FROM vgb WHERE vgbkeyi = " + std::to_string(key));
    }
};

} // namespace templateloading
