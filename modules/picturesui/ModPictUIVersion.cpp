// A new file for an existing asset as the running application offers it: the standard
// connector's jobs, the pictures module's rights, the import image dialog through its slot and
// the front document's frames.
#include "modules/picturesui/ModPictUI.h"

#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bldData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/PictDialogHooks.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/VariantCounter.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "modules/picturesui/ImageNewVersion.h"

#include <memory>

namespace mod_pict_ui_version {

IModPict *VersionPictures() {
    ModPictPtr handle;
    return handle.Get();
}

class AppNewVersionSource : public ImageNewVersion::Source {
public:
    explicit AppNewVersionSource(ModPictUI &module)
        : m_module(module), m_pictures(VersionPictures()),
          m_standard(m_pictures ? dynamic_cast<ZentPictCon2 *>(m_pictures->GetConnector()) : nullptr) {
        ZTDiscard(IxDocUtils::GetFrontDocument(m_document), "without a front document no frame is refreshed");
    }

    bool IsAssetServerRunning() override { return m_module.IsAssetServerRunning(); }
    bool MayEditPicture(int32_t key) override { return m_standard && m_standard->MayEditPicture(bldKeyObj(key)) != 0; }
    int32_t RunDialog(ImportImageChoice &choice, int32_t &confirmed) override {
        confirmed = 0;
        const DlgImportImageHook &dialog = DlgImportImageSlot.Get();
        return dialog.run ? dialog.run(choice, confirmed) : ZTErr::ALLOCERR;
    }
    bool MayCheckinImage(int32_t key, int32_t overExisting) override {
        int32_t reason = 0;
        // The update right is the one a new file of the asset needs.
        return m_pictures && m_pictures->MayCheckinImage(key, overExisting, 0, 1, &reason) != 0;
    }
    bool IsPictureLocked(int32_t key) override {
        ZTPictCon2 *connector = m_pictures ? m_pictures->GetPictCon() : nullptr;
        return connector && connector->IsPictureLocked(key);
    }
    int32_t MayAddImageVariant(int32_t key, bool &may) override {
        int32_t reason = 0;
        may = m_pictures && m_pictures->MayAddImageVariant(key, &reason) != 0;
        return 0;
    }
    int32_t MayUpdateImage(int32_t key, bool &may) override {
        int32_t reason = 0;
        may = m_pictures && m_pictures->MayUpdateImage(key, &reason) != 0;
        return may ? 0 : reason;
    }
    int32_t ImportVariant(const ZTWPath &file, int32_t key, int32_t &newKey) override {
        ZTPictCon2 *connector = m_pictures ? m_pictures->GetPictCon() : nullptr;
        return connector ? connector->ImportAsset(file, key, newKey, 1) : ZTErr::ALLOCERR;
    }
    int32_t UpdateFile(int32_t key, const ZTWPath &file, int32_t deletePlaceholder) override {
        ZTPictCon2 *connector = m_pictures ? m_pictures->GetPictCon() : nullptr;
        return connector ? connector->UpdateAsset(key, file, deletePlaceholder, 1) : ZTErr::ALLOCERR;
    }
    int32_t ReloadImage(int32_t key) override {
        ZTPict2 *opened = nullptr;
        if (const int32_t rc = m_pictures ? m_pictures->OpenImage(key, opened) : ZTErr::ALLOCERR)
            return rc;
        const std::unique_ptr<ZTPict2> image(opened);
        return image ? image->Reload() : ZTErr::ALLOCERR;
    }
    bool HasFrontDocument() override { return m_document.IsValid(); }
    int32_t ReplaceInDocument(int32_t oldKey, int32_t newKey) override {
        int32_t placed = 0;
        return m_module.ReplaceImageInSelection(oldKey, newKey, placed, m_document);
    }
    int32_t RefreshFrames(int32_t key) override {
        IxUIDRefList boxes;
        PictGetImageBoxes(m_document, boxes, &key);
        for (int32_t i = 0; i < boxes.GetCount(); ++i) {
            int32_t placed = 0;
            if (const int32_t rc = m_module.PutImageIntoBox(m_document, *boxes.GetAt(i), key, placed, 0, 1))
                return rc;
        }
        return 0;
    }
    void CountVariant(int32_t newKey) override {
        IModuleApp *app = m_module.GetApp();
        if (DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr)
            ZTDiscard(VariantCounter(factory, m_standard).ApplyToKey(newKey), "the counter shows its own errors");
    }
    void ShowError(int32_t code) override { IxErrorAlert(code); }

private:
    ModPictUI &m_module;
    IModPict *m_pictures;
    ZentPictCon2 *m_standard;
    IxUIDRef m_document;
};

} // namespace mod_pict_ui_version

int32_t ModPictUI::ImportNewImageVersion(int32_t key, const ZTWPath &file, int32_t &newKey) {
    mod_pict_ui_version::AppNewVersionSource source(*this);
    return ImageNewVersion(source).Import(key, file, newKey);
}

int32_t ModPictUI::ReplaceImageInSelection(int32_t oldKey, int32_t newKey, int32_t &placed, const IxUIDRef &document) {
    placed = 0;
    IxUIDRefList selected;
    ZTDiscard(IxLayoutUtils::GetSelection(&selected, 0), "without a selection every frame of the asset is asked");
    if (selected.GetCount() == 1) {
        IxBldSlug slug;
        if (IxSlugUtils::GetSlug(*selected.GetAt(0), slug) == 1) {
            // The selected frame alone decides; the others keep the old asset.
            if (slug.GetImageKey() != oldKey)
                return 0;
            return PutImageIntoBox(document, *selected.GetAt(0), newKey, placed, 1, 1);
        }
    }
    IxUIDRefList boxes;
    PictGetImageBoxes(document, boxes, &oldKey);
    for (int32_t i = 0; i < boxes.GetCount(); ++i)
        if (const int32_t rc = PutImageIntoBox(document, *boxes.GetAt(i), newKey, placed, 1, 1))
            return rc;
    return 0;
}
