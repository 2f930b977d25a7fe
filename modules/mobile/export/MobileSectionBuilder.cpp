// The section of the exported document: its structure entry (or its catalogue) with the
// background and thumbnail assets of the stored section, or a thumbnail of its own.
#include "modules/mobile/export/MobileExporter.h"

#include "app/contracts/IModuleApp.h"
#include "base/io/file/ZTWPath.h"
#include "ix/objects/IxUIDRef.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/mobile/VeskMobileAsset.h"
#include "datamodel/mobile/VeskMobileDescriptor.h"
#include "datamodel/mobile/VeskMobilePage.h"
#include "datamodel/mobile/VeskMobileSection.h"
#include "datamodel/strData.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientStrMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/mobile/export/MobileExportCodes.h"
#include "modules/mobile/export/MobileExportRules.h"

namespace mobile_section_builder {

// Filled with the dvf key chosen as candidate and a version number: 11 and 3 give
// page-11-3-thumb.jpg.
constexpr char kPageThumb[] = "page-%d-%d-thumb.jpg";

// The comparison goes by key, so node needs no more than its key fields filled. The result points
// into list and lives only as long as that entry; it is null when nothing matches or the match has
// another type.
template <class Node> const Node *FindByKey(const ZTObjArr &list, const Node &node) {
    const ZTDataSetKeyComparator byKey;
    const int32_t found = list.FindWith(node, &byKey);
    return found >= 0 ? dynamic_cast<const Node *>(list.GetAt(found)) : nullptr;
}

} // namespace mobile_section_builder

using namespace mobile_section_builder;

// The document reference serves only to check that the document is known and has a dvf key. The
// content comes entirely from the rows passed in.
int32_t MobileExporter::BuildSection(const IxUIDRef &document, const MobileExportContext &context,
                                     const strKeyObj &structure, const ZTObjArr &stored,
                                     const VeskMobileDescriptor &descriptor, const dokData &dok, const dvfData &dvf,
                                     const ZTWPath &folder, VeskMobileSection &section) {
    section.Clear();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const Document *object = GetDocDbContextByDokSlug(factory, document);
    // An unknown document, or one with dvf key 0, is no error: the caller gets 0 and a cleared
    // section.
    if (!object || object->GetDvfKey().dvfkeyi == 0)
        return 0;
    return BuildSectionOfDocument(context, structure, stored, descriptor, dok, dvf, folder, section);
}

// The section's own fields are filled first, then its assets are taken from the matching stored
// section. On success it holds at least one thumbnail asset, either a stored one or one named
// here.
int32_t MobileExporter::BuildSectionOfDocument(const MobileExportContext &, const strKeyObj &structure,
                                               const ZTObjArr &stored, const VeskMobileDescriptor &descriptor,
                                               const dokData &dok, const dvfData &dvf, const ZTWPath &,
                                               VeskMobileSection &section) {
    section.Clear();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // A structure key of 0 means that the document has no structure entry. Its catalogue then
    // stands in as the single section, with key 0, number 1 and the catalogue's name.
    if (structure.strkeyi != 0) {
        strData row;
        if (const int32_t rc = ClientStrMgr(factory).LoadByKey(structure, row); rc != 0)
            return MobileExportStage(rc, MobileExportCodes::kErrSectionData);
        section.strkeyi = row.strkeyi;
        section.strbezc = row.strbezc;
        section.strnums = row.strnums;
    } else {
        katData catalog;
        if (const int32_t rc = ClientKatMgr(factory).LoadByKey(katKeyObj(dok.dokkatkeyi), catalog, 0); rc != 0)
            return MobileExportStage(rc, MobileExportCodes::kErrSectionData);
        section.strkeyi = 0;
        section.strbezc = catalog.katbezc;
        section.strnums = 1;
    }

    // Starts as the document's own key and gives way to an earlier stored page. For a document
    // with doksnei 9, stored pages with doksnei 5 (key 11) and 7 (key 12), in that order, set it
    // to 12 and then to 11, so 11 remains.
    int32_t candidate = dvf.dvfkeyi;
    bool thumbnailTaken = false;
    const VeskMobileDescriptor *known = FindByKey(stored, descriptor);
    // The half-filled section is the search key here, so strkeyi must be set before this lookup.
    // Without a stored descriptor or section no asset is taken over.
    const VeskMobileSection *storedSection = known ? FindByKey(known->sections, section) : nullptr;
    if (storedSection) {
        bool background = false;
        for (int32_t i = 0; i < storedSection->assets.GetCount(); ++i) {
            const auto *asset = dynamic_cast<const VeskMobileAsset *>(storedSection->assets.GetAt(i));
            if (!asset)
                continue;
            // The first background and the first thumbnail are kept and later ones ignored. The
            // two tests are independent, so an asset that is first for both flags is added once
            // for each.
            if (asset->bBackground && !background) {
                background = true;
                if (const int32_t rc = section.assets.Add(*asset); rc != 0)
                    return MobileExportStage(rc, MobileExportCodes::kErrSectionAssets);
            }
            if (asset->bThumbnail && !thumbnailTaken) {
                thumbnailTaken = true;
                if (const int32_t rc = section.assets.Add(*asset); rc != 0)
                    return MobileExportStage(rc, MobileExportCodes::kErrSectionAssets);
            }
        }
        // From the last page to the first, so that the first earlier page in list order wins.
        if (!thumbnailTaken)
            for (int32_t i = storedSection->pages.GetCount() - 1; i >= 0; --i)
                if (const auto *page = dynamic_cast<const VeskMobilePage *>(storedSection->pages.GetAt(i));
                    page && page->doksnei < dok.doksnei && page->dvfkeyi != dvf.dvfkeyi)
                    candidate = page->dvfkeyi;
    }
    // No stored thumbnail was found, so one is announced by file name alone; nUID and bldkeyi stay
    // 0 because it refers to no image key.
    if (!thumbnailTaken) {
        VeskMobileAsset thumbnail;
        thumbnail.nUID = 0;
        thumbnail.bldkeyi = 0;
        thumbnail.bldfilc = ZTStringToWide(MobileFileName(kPageThumb, candidate, dvf.dvfvnrs), 0);
        thumbnail.bThumbnail = 1;
        thumbnail.bBackground = 0;
        if (const int32_t rc = section.assets.Add(thumbnail); rc != 0)
            return MobileExportStage(rc, MobileExportCodes::kErrSectionAssets);
    }
    return 0;
}
