/*
 * Holds the interactive module's palette, its lookups on a section document and its file handling.
 * The lookups start from the document's SectionSlug and follow its variant key through the
 * database rows. The file helpers find a free cache name and save over an existing file without
 * losing it. Lookups and file helpers also exist as free or static functions, which work without a
 * module instance.
 */
#include "modules/sections/sections/ModSectionUI.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWFileCache.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/cltData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "host/values/records/SectionSlug.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "ix/core/IxLayoutEventManager.h"
#include "modules/sections/sections/ModSectionLayoutEventReceiverUI.h"
#include "modules/sections/sections/ModSectionMsgEventReceiver.h"
#include "modules/sections/sections/PalSectionDocument.h"
#include "ix/window/IxWindowManager.h"

#include <climits>
#include <new>

ModSectionUI::ModSectionUI() : ModVeskLayoutBase(kModuleId) {}

ModSectionUI::~ModSectionUI() = default;

int32_t ModSectionUI::Init() {
    return CreateListedReceivers();
}

int32_t ModSectionUI::CreatePalettes() {
    IModuleApp *app = GetApp();
    // Having nothing to do counts as success, and a second call keeps the palette already made.
    if (!app || app->GetAutomationMode() || m_palette)
        return 0;
    m_palette = new (std::nothrow) PalSectionDocument(*app, *this);
    if (!m_palette)
        return ZTErr::ALLOCERR;
    // Without the host's window manager nobody else owns it.
    if (!m_palette->GetImpl())
        m_ownPalette.reset(m_palette);
    return 0;
}

PalSectionDocument *ModSectionUI::GetPalette() const {
    // A palette owned here was never taken by the window manager, so asking the manager's list
    // about it would wrongly give null.
    if (!m_palette || m_ownPalette)
        return m_palette;
    // Compared by address only: a palette the window manager deleted is not touched.
    return IxWindowManager::Lists(m_palette) ? m_palette : nullptr;
}

int32_t ModSectionUI::IsSectionDocument(const IxUIDRef &document) {
    return ::IsSectionDocument(document);
}

int32_t ModSectionUI::GetSectionContext(const IxUIDRef &document, ktyKeyObj &projectType, cltKeyObj &cluster,
                                        kvtKeyObj &variantType) {
    return GetSectionVariantType(GetApp(), document, projectType, cluster, variantType);
}

int32_t IsSectionDocument(const IxUIDRef &document) {
    SectionSlug slug;
    return IxSlugUtils::GetSlugUnchecked(document, slug) ? 1 : 0;
}

int32_t GetSectionVariantType(IModuleApp *application, const IxUIDRef &document, ktyKeyObj &projectType,
                              cltKeyObj &cluster, kvtKeyObj &variantType) {
    projectType.Clear();
    cluster.Clear();
    variantType.Clear();
    DataModelFactory *factory = application ? application->GetDataModelFactory() : nullptr;
    SectionSlug slug;
    if (factory && IxSlugUtils::GetSlugUnchecked(document, slug)) {
        kavData variant;
        kvtData type;
        // The order matters: the variant row supplies the key for the type row. Each loaded key is
        // compared with the one asked for, so a load that returns 0 with another or an empty row
        // still counts as not found.
        if (ClientKavMgr(factory).LoadByKey(kavKeyObj(slug.kavkey), variant) == 0 && variant.kavkeyi == slug.kavkey &&
            ClientKvtMgr(factory).LoadByKey(kvtKeyObj(variant.kavkvtkeyi), type) == 0 &&
            type.kvtkeyi == variant.kavkvtkeyi) {
            projectType.ktykeyi = type.kvtktykeyi;
            cluster.cltkeyi = type.kvtcltkeyi;
            variantType.kvtkeyi = type.kvtkeyi;
            return 1;
        }
    }
    projectType.Clear();
    cluster.Clear();
    variantType.Clear();
    return 0;
}

int32_t ModSectionUI::MakeSectionFileName(ZTWPath &path) {
    IModuleApp *app = GetApp();
    return MakeSectionFileName(app ? app->GetFileCache() : nullptr, path);
}

int32_t ModSectionUI::MakeSectionFileName(ZTWFileCache *cache, ZTWPath &path) {
    path.Clear();
    ZTWPath root;
    if (!cache || cache->GetRoot(root) != 0 || root.GetKind() != ZTWPath::KIND_FOLDER)
        return ZTErr::FILE_DIRNOTF;
    // With sec_1.dku and sec_2.dku present the result is sec_3.dku. The name is only found free,
    // not reserved, so the caller has to create the file.
    for (int32_t n = 1; n < INT_MAX; ++n) {
        ZTWPath candidate = root;
        ZTWString name;
        // The library's %ld reads 32 bits.
        name.Format(u"sec_%ld.dku", n);
        candidate.InsertPart(name, INT_MAX);
        if (!candidate.Exists()) {
            path = candidate;
            return 0;
        }
    }
    return ZTErr::FILE_EXISTS;
}

int32_t ModSectionUI::SaveKeepingOldFile(const ZTWPath &target, const std::function<int32_t(const ZTWPath &)> &save) {
    if (!target.Exists()) {
        // With no old file to protect, the save goes straight to the target.
        const int32_t rc = save(target);
        // What a failed save began is no document.
        if (ZTWPath partial = target; rc != 0 && partial.Exists())
            ZTDiscard(partial.Remove(), "the save's error is the one to report");
        return rc;
    }
    const ZTWString name = target.GetName();
    ZTWPath aside;
    ZTWString asideName;
    // For a target plan.dku the first name tried is plan.dku.1.old, then plan.dku.2.old, until one
    // is free. Keeping it in the same folder lets a plain rename move the file there and back.
    for (int32_t n = 1;; ++n) {
        if (n == INT_MAX)
            return ZTErr::FILE_EXISTS;
        asideName.Format(u"%s.%ld.old", name.GetText(), n);
        target.CopyParentTo(aside, INT_MAX);
        aside.InsertPart(asideName, INT_MAX);
        if (!aside.Exists())
            break;
        aside.Clear();
    }
    // If the old file cannot be moved, save is never called and the file stays where it was.
    if (const int32_t rc = target.Rename(asideName); rc != 0)
        return rc;
    // The target path is free from here on, so save writes a new file and never touches the old
    // one.
    const int32_t rc = save(target);
    if (rc == 0) {
        ZTDiscard(aside.Remove(), "a copy left beside the new file loses nothing");
        return 0;
    }
    // The old file goes back; whatever the failed save left there is no document.
    ZTWPath partial = target;
    // The partial file has to go first, because it occupies the name the old file is about to take
    // back.
    if (partial.Exists())
        ZTDiscard(partial.Remove(), "the old file's return says whether the place is free");
    ZTDiscard(aside.Rename(name), "the old file then stays beside under its kept name");
    return rc;
}

ModVeskLayoutBase *MakeModSectionUI() {
    return new (std::nothrow) ModSectionUI;
}
