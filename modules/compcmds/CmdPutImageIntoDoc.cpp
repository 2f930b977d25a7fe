/*
 * Places an image in a document, either alone in a new box or, when an element is set, as a new
 * asset component. The caller fills the command through its setters and runs Do, which hands
 * straight over to PutImageIntoDoc. There the image is checked, the path is chosen, and on the
 * component path a row is filled with key, name and project variant before the components module
 * takes it over for creating and placing. A missing module, document or front database document
 * ends the command with 0, while a refused image gives one of the two asset codes.
 */
#include "modules/compcmds/CmdPutImageIntoDoc.h"

#include "app/contracts/IModCompUI.h"
#include "app/contracts/IModPict.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/cltData.h"
#include "datamodel/dvfData.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/ktyData.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/templates/UniqueName.h"

#include <memory>

namespace cmd_put_image_into_doc {

constexpr int32_t kTextId = 5;
constexpr int32_t kNumber = 26;
// Control and Alt/Option place the image alone.
constexpr int16_t kAlone = 32 | 64;

} // namespace cmd_put_image_into_doc

CmdPutImageIntoDoc::CmdPutImageIntoDoc(IModuleApp *app)
    : CompCommand(app, cmd_put_image_into_doc::kTextId, cmd_put_image_into_doc::kNumber) {}

void CmdPutImageIntoDoc::MakeComponentRow(int32_t image, const proKeyObj &element, const ZTWString &imageName,
                                          const LBArray2 &takenNames, int32_t placed, komData &row) {
    // Starting from a default row drops whatever the caller's row held; fields not set below keep
    // their defaults.
    row = komData();
    row.komtyps = kAssetComponent;
    row.komprokeyi = element.prokeyi;
    row.komkavkeyi = 0;
    row.komlf1i = image;
    row.komvnrs = 0;
    row.komplas = placed ? 1 : 0;
    // Without an image name kombezc stays as the fresh row has it, since there is no base to build
    // a unique name from.
    if (!imageName.IsEmpty()) {
        ZTWString name;
        row.kombezc = MakeUniqueName(name, takenNames, imageName, kNameLength);
    }
}

int32_t CmdPutImageIntoDoc::ComponentVariant(int32_t hasProjectType, int32_t granted, int32_t globalAllowed,
                                             int32_t documentVariant) {
    if (!hasProjectType)
        return 0;
    // Both flags must be nonzero for a global component: granted 1, globalAllowed 1 gives 0, while
    // granted 1, globalAllowed 0 with documentVariant 7 gives 7.
    return granted && globalAllowed ? 0 : documentVariant;
}

int32_t CmdPutImageIntoDoc::CheckCluster(IModPict &pictures) {
    if (!m_document)
        return 0;
    const int32_t cluster = m_document->GetCltKey().cltkeyi;
    ZTWConfig *central = nullptr;
    DataModelFactory *factory = GetFactory();
    // With no cluster on the document or no readable central section there is nothing to compare,
    // so 0 lets the placement go on.
    if (cluster == 0 || !factory || ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0 || !central)
        return 0;
    // Stays 0 when the section or the value cannot be read, which skips the cluster test.
    int32_t useCluster = 0;
    if (central->SetSectionA("Admin", 0) == 0)
        ZTDiscard(central->GetBool("UseCluster", useCluster, 0), "absent: clusters are not used");
    if (!useCluster)
        return 0;
    ZTKeyArr clusters;
    // A failure to read the clusters stops the placement; it does not count as being in no
    // cluster.
    if (const int32_t rc = pictures.GetImageClusters(m_image, clusters))
        return rc;
    // An asset in no cluster fits every document.
    if (clusters.GetCount() > 0 && clusters.Find(cluster) < 0)
        return kAssetInOtherCluster;
    return 0;
}

int32_t CmdPutImageIntoDoc::Do() {
    return PutImageIntoDoc();
}

int32_t CmdPutImageIntoDoc::PutImageIntoDoc() {
    ModPictPtr pictures;
    ModPictUIPtr picturesUI;
    if (!pictures || !picturesUI)
        return 0;
    // Tested before the path is chosen, so holding a modifier key does not get an expired image in
    // alone.
    if (pictures->IsImageExpired(m_image))
        return kAssetExpired;
    // Without a component the image goes in alone, through the interactive pictures module, and
    // its box becomes the selection.
    if ((IxUtils::GetModifierKeys() & cmd_put_image_into_doc::kAlone) != 0 || m_element.prokeyi == 0) {
        int32_t placed = 0;
        IxUIDRefList created;
        if (const int32_t rc =
                picturesUI->PutImageAsNewBox(m_image, placed, created, m_hasPosition ? &m_position : nullptr))
            return rc;
        // With nothing created the current selection is left as it is.
        if (created.GetCount() > 0)
            ZTDiscard(IxLayoutUtils::SetSelection(created), "the selection always answers 0");
        return 0;
    }
    if (const int32_t rc = CheckCluster(*pictures.Get()))
        return rc;
    // Components are made only for the database document in front (1: its slug was read).
    dvfKeyObj front;
    ModCompUIPtr module;
    // The path without a component works without a document; from here on m_document is
    // dereferenced, so it has to be tested first.
    if (!m_document || ReadFrontDvfKey(front) != 1 || front.dvfkeyi == 0 || !module)
        return 0;
    ZTUnknown *context = m_document->GetFactory();
    // An element that is not found does not end the command: names then stays empty and the image
    // name has nothing to collide with.
    Element *element = ClientElementMgr(context).FindElement(m_element, 0);
    LBArray2 names;
    if (element)
        if (const int32_t rc = element->ListComponentNames(names))
            return rc;

    // An archive asset may be copied to an ordinary one first, which the component then shows.
    int32_t useKey = m_image;
    if (const int32_t rc = picturesUI->ResolveArchiveImage(m_image, useKey))
        return rc;
    ZTPict2 *opened = nullptr;
    // The opened object belongs to this method, also when the call fails after setting it;
    // deleting a null pointer does nothing.
    if (const int32_t rc = pictures->OpenImage(useKey, opened)) {
        delete opened;
        return rc;
    }
    std::unique_ptr<ZTPict2> image(opened);
    ZTWString imageName;
    if (image)
        image->GetName(imageName);

    komData row;
    // The row gets useKey, the copy if one was made, while the expiry and cluster checks above
    // looked at m_image.
    MakeComponentRow(useKey, m_element, imageName, names, m_hasPosition, row);
    ktyKeyObj projectType;
    // 1: the document's (or its template's) project type was found.
    const int32_t typed = GetDocKtyKey(GetFactory(), GetTarget(), projectType) == 1 && projectType.ktykeyi != 0;
    // Both stay 0 without a project type; ComponentVariant then answers 0 before it looks at them.
    int32_t granted = 0, globalAllowed = 0;
    if (typed) {
        // The document's layout right also says whether global components may be made there.
        granted = ComponentRightsMgr(context).MayModifyCompLayout(m_document->GetDokKey(), &globalAllowed);
    }
    row.komkavkeyi = ComponentVariant(typed, granted, globalAllowed, m_document->GetVariantKavKeyValue());
    return module->CreateAndPlaceComponent(GetTarget(), *m_document, m_element, m_article, row, m_showDialog,
                                           m_hasPosition ? &m_position : nullptr);
}
