// A logged-in demo session for copying between the document templates of the demo database
// (keys 12200000 on): the source template's objects in the read-only caches and the target's in
// the editing caches, as a copy finds them after the source was loaded and the target opened in
// the template editor. Managers not built yet answer from the same caches (blobs, placeholder
// templates and formats, element-layout names, catalogue types); the document template manager
// is the real one with loading, releasing and the writing of pending deletions recorded here.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTDynArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bloData.h"
#include "datamodel/kvtData.h"
#include "datamodel/ktyData.h"
#include "datamodel/plfData.h"
#include "datamodel/pvgData.h"
#include "datamodel/stlData.h"
#include "datamodel/tvdData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/templates/CopyDocTemplateMgrImpl.h"
#include "managers/domain/templates/DocTemplateMgrImpl.h"
#include "managers/impl/IBlobMgr.h"
#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/impl/IPlhFormatMgr.h"
#include "managers/impl/IPlhTemplateMgr.h"
#include "managers/impl/IRasterMgr.h"
#include "managers/objects/CatalogType.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientPlfMgr.h"
#include "managers/proxies/ClientPvgMgr.h"
#include "managers/proxies/ClientStlMgr.h"
#include "managers/proxies/ClientTvdMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/DocTemplateDefinition.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LStyle.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/PlhFormat.h"
#include "managers/objects/PlhTemplate.h"
#include "tests/managers/domain/CompTemplateVariantsSupport.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/RecordingNotifier.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace copytemplate {

constexpr int32_t kCopyType = 12200001, kNorth = 12200002, kSouth = 12200003;
constexpr int32_t kSource = 12200010, kTarget = 12200011;
constexpr int32_t kBody = 12200040, kEmphasis = 12200041;
constexpr int32_t kSourceTable = 12200050, kTargetTable = 12200051;
constexpr int32_t kStyles[] = {4672, 4673}, kBlobs[] = {4654, 4655};

// The catalogue types of the demo database as the catalogue-type manager would hold them.
class CatalogTypes : public domaindoubles::Double<ICatalogTypeMgr> {
public:
    using Double::Double;
    CatalogType *FindCatalogType(const ktyKeyObj &key) override {
        std::unique_ptr<CatalogType> &held = types[key.ktykeyi];
        if (!held) {
            ktyData row;
            if (ClientKtyMgr(context).LoadByKey(key, row) != 0)
                return nullptr;
            held.reset(new CatalogType(context, row));
        }
        return held.get();
    }
    int32_t GetVariantTypeKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) override {
        return ClientKvtMgr(context).LoadKeysByKty(catalogType, keys);
    }
    std::map<int32_t, std::unique_ptr<CatalogType>> types;
};

// The real template manager; loading hands back the template the test put into the read-only
// cache, releasing is only recorded, and writing the pending deletions is recorded and done.
class Templates : public DocTemplateMgrImpl {
public:
    using DocTemplateMgrImpl::DocTemplateMgrImpl;
    int32_t LoadTemplate(const vgbKeyObj &key, int32_t edit, ZTNotify *, DocTemplate **loaded) override {
        calls.push_back("load " + std::to_string(key.vgbkeyi) + "/" + std::to_string(edit));
        *loaded = FindTemplate(key, edit);
        return *loaded ? 0 : loadFailure;
    }
    int32_t ReleaseTemplate(const vgbKeyObj &key, int32_t edit) override {
        calls.push_back("release " + std::to_string(key.vgbkeyi) + "/" + std::to_string(edit));
        return 0;
    }
    int32_t SaveTemplateDeletions(const vgbKeyObj &key) override {
        calls.push_back("deletions " + std::to_string(key.vgbkeyi));
        return DocTemplateMgrImpl::SaveTemplateDeletions(key);
    }
    std::vector<std::string> calls;
    int32_t loadFailure = 0xE005F;
};

template <class T> T *Live(ZTUnknown *context, int32_t store, const ZTObject &key) {
    auto *found = dynamic_cast<T *>(ObjectMgr(context, store).Find(key));
    return found && found->GetState() != 4 ? found : nullptr;
}

// Blobs and placeholder templates from their caches (0 read-only, else editing); placeholder
// formats come from the component-template tests' stand-in, which reads the same caches.
class CacheBlobs : public domaindoubles::Double<IBlobMgr> {
public:
    using Double::Double;
    LBlob *GetBlobObject(const bloKeyObj &key, int32_t edit) override {
        return Live<LBlob>(context, kBlobs[edit ? 1 : 0], key);
    }
};
class CachePlhTemplates : public domaindoubles::Double<IPlhTemplateMgr> {
public:
    using Double::Double;
    PlhTemplate *GetPlhTemplate(const pvgKeyObj &key, int32_t edit, int32_t) override {
        return Live<PlhTemplate>(context, edit ? PlhTemplate::kEditingCache : PlhTemplate::kReadOnlyCache, key);
    }
};
// The target holds no element layouts here.
class NoRasters : public domaindoubles::Double<IRasterMgr> {
public:
    using Double::Double;
    int32_t FillRasterElementList(const vgbKeyObj &, LBArray2 &names, int32_t) override {
        names.Clear();
        return 0;
    }
};

class CopySession : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        if (HasFatalFailure())
            return;
        model = doubles->model;
        templates = new Templates(model);
        for (auto [id, manager] : {std::pair<int32_t, ZTUnknown *>{IDocTemplateMgr::kInterfaceId, templates},
                                   {ICatalogTypeMgr::kInterfaceId, new CatalogTypes(model)},
                                   {IBlobMgr::kInterfaceId, new CacheBlobs(model)},
                                   {IPlhTemplateMgr::kInterfaceId, new CachePlhTemplates(model)},
                                   {IPlhFormatMgr::kInterfaceId, new comp_template_variants::PlhFormats(model)},
                                   {IRasterMgr::kInterfaceId, new NoRasters(model)}})
            ASSERT_EQ(domaindoubles::ReplaceManager(factory, id, manager), 0);
        copier = MadeManager<CopyDocTemplateMgrImpl>(ICopyDocTemplateMgr::kInterfaceId);
        ASSERT_NE(copier, nullptr);
    }

    template <class T> T *Put(int32_t store, const ZTObject &key, T *object) {
        EXPECT_EQ(ObjectMgr(model, store).Add(key, object), 0);
        return object;
    }
    // The stored rows of a template into one set of caches: the template, its variant data,
    // placeholder templates, template placeholder formats and styles, and its own blob.
    void Cache(int32_t docTemplate, int32_t edit) {
        vgbData row;
        ASSERT_EQ(ClientVgbMgr(model).LoadByKey(vgbKeyObj(docTemplate), row), 0);
        auto *made = new DocTemplate(model, row, edit);
        Put(edit ? DocTemplate::kEditingCache : DocTemplate::kReadOnlyCache, made->GetKey(), made);
        ZTObjArr rows;
        ASSERT_EQ(ClientTvdMgr(model).LoadByVgb(vgbKeyObj(docTemplate), rows), 0);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto &tvd = *static_cast<const tvdData *>(rows.GetAt(i));
            Put(edit ? DocTemplateDefinition::kEditingCache : DocTemplateDefinition::kReadOnlyCache,
                tvdKeyObj(tvd.tvdvgbkeyi, tvd.tvdkvtkeyi), new DocTemplateDefinition(model, tvd, edit));
        }
        rows.Reset(0);
        ASSERT_EQ(ClientPvgMgr(model).LoadByVgb(vgbKeyObj(docTemplate), rows), 0);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto &pvg = *static_cast<const pvgData *>(rows.GetAt(i));
            Put(edit ? PlhTemplate::kEditingCache : PlhTemplate::kReadOnlyCache,
                pvgKeyObj(pvg.pvgvgbkeyi, pvg.pvgkvtkeyi, pvg.pvgfldc), new PlhTemplate(model, pvg, edit));
        }
        rows.Reset(0);
        ASSERT_EQ(ClientPlfMgr(model).LoadByMaster(1, docTemplate, rows), 0);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto &plf = *static_cast<const plfData *>(rows.GetAt(i));
            Put(edit ? PlhFormat::kEditingCache : PlhFormat::kReadOnlyCache,
                plfKeyObj(plf.plfmtys, plf.plfmaskeyi, plf.plftyps, plf.plfftykeyi), new PlhFormat(model, plf, edit));
        }
        rows.Reset(0);
        ASSERT_EQ(ClientStlMgr(model).LoadByVgb(vgbKeyObj(docTemplate), rows), 0);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto &stl = *static_cast<const stlData *>(rows.GetAt(i));
            Put(kStyles[edit], stlKeyObj(stl.stlkeyi, stl.stlkvtkeyi), new LStyle(model, stl, edit));
        }
    }
    // The source as loaded for the copy, the target as the template editor holds it.
    void CacheBoth() {
        Cache(kSource, 0);
        Cache(kTarget, 1);
    }
    void CacheBlob(int32_t object, const char *bytes, int32_t edit) {
        bloData row;
        row.bloobjkeyi = object;
        row.bloblob.SetData(bytes, static_cast<uint32_t>(std::string(bytes).size()));
        Put(kBlobs[edit], bloKeyObj(object, 0, 0), new LBlob(model, row, edit));
    }

    // The rows of a query as "col|col|..." lines.
    std::vector<std::string> Rows(const std::string &sql) {
        std::vector<std::string> out;
        for (const auto &row : demosession::QueryRows(m_file, sql)) {
            std::string line;
            for (const auto &value : row)
                line += (line.empty() ? "" : "|") + value;
            out.push_back(line);
        }
        return out;
    }
    std::string Of(int32_t key) { return std::to_string(key); }

    ZTUnknown *model = nullptr;
    Templates *templates = nullptr;           // owned by the registry
    CopyDocTemplateMgrImpl *copier = nullptr; // the login's
};

// What a copy showed, and each mode it set with the level it was set at.
class ModeNotifier : public testsupport::RecordingNotifier {
public:
    void SetHostBarFlag(int32_t flag) override { modes.push_back({flag, GetLevel()}); }
    std::vector<std::pair<int32_t, int32_t>> modes;
};

// The selection of a copy, built from key objects.
inline ZTObjArr Selection(std::initializer_list<const ZTObject *> keys) {
    ZTObjArr out;
    for (const ZTObject *key : keys)
        out.Add(*key);
    return out;
}

} // namespace copytemplate
