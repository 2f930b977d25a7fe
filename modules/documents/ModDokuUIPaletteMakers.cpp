#include "modules/documents/ModDokuUIPaletteMakers.h"

#include "app/contracts/DocParam.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/core/SlugMarkInventory.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/object/ZTErrors.h"
#include "managers/sql/VeskNGErrors.h"
#include "datamodel/dvaData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvfData.h"
#include "datamodel/rasData.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/docpalette/DlgSelectDoc.h"
#include "modules/docpalette/PalDocPageList.h"
#include "modules/docpalette/PalDocPageListServices.h"
#include "modules/docpalette/PalDocument.h"
#include "modules/docpalette/PalDocumentServices.h"
#include "modules/documents/catchwords/PalIndex.h"

#include <new>

namespace mod_doku_ui_palette_makers {

// The palette's way to the documents module, whose start-up makes the palette: a start-up that made
// no module answers every step with the not-available code instead of acting.
class Services : public PalDocumentServices {
public:
    int32_t LockDocumentVariant(const dvfKeyObj &file, int32_t &noLock, int32_t &alreadyLoaded) override {
        ModDokuPtr core;
        return core ? core->LockDocumentVariant(file, noLock, alreadyLoaded, 0) : VESKNGERR_MGR_NOT_AVAILABLE;
    }
    int32_t OpenDocument(const DocParam &param) override {
        ModDokuUIPtr ui;
        return ui ? ui->OpenDocument(param) : VESKNGERR_MGR_NOT_AVAILABLE;
    }
    void AddRecentDocument(const DocParam &param) override {
        if (ModDokuUIPtr ui; ui)
            ui->AddRecentDocument(param);
    }
    int32_t CreateDocument(DocParam &param) override {
        ModDokuPtr core;
        return core ? core->CreateDocument(param) : VESKNGERR_MGR_NOT_AVAILABLE;
    }
    int32_t CreateDocumentVariant(DocParam &param) override {
        ModDokuPtr core;
        return core ? core->CreateDocumentVariant(param) : VESKNGERR_MGR_NOT_AVAILABLE;
    }
    int32_t RecoverDocumentVariant(DocParam &param) override {
        ModDokuPtr core;
        return core ? core->RecoverDocumentVariant(param) : VESKNGERR_MGR_NOT_AVAILABLE;
    }
    int32_t DeleteDocument(const DocParam &param) override {
        ModDokuPtr core;
        return core ? core->DeleteDocument(param) : VESKNGERR_MGR_NOT_AVAILABLE;
    }
    int32_t DeleteDocumentVariant(const DocParam &param) override {
        ModDokuPtr core;
        return core ? core->DeleteDocumentVariant(param) : VESKNGERR_MGR_NOT_AVAILABLE;
    }
    int32_t DescribeOutOfDate(const ZTObjArr &documents, ZTObjArr &outOfDate) override {
        ModDokuPtr core;
        return core ? core->DescribeOutOfDate(documents, outOfDate, 1) : VESKNGERR_MGR_NOT_AVAILABLE;
    }
    int32_t AnyVariantFileLocked(const ZTObjArr &documents, int32_t *error) override {
        ModDokuPtr core;
        return core ? core->AnyVariantFileLocked(documents, error) : 0;
    }
    int32_t CompressDocuments(const ZTObjArr &documents) override {
        ModDokuPtr core;
        return core ? core->CompressDocuments(documents) : VESKNGERR_MGR_NOT_AVAILABLE;
    }
    int32_t IsDocumentVariantOpen(const dvaKeyObj &variant) override {
        ModDokuPtr core;
        return core ? core->IsDocumentVariantOpen(variant) : 0;
    }
    int32_t IsSingleVariantOpen() override {
        ModDokuPtr core;
        return core ? core->IsSingleVariantOpen() : 0;
    }
    int32_t IsFileOpen(const dvfKeyObj &file) override {
        IxUIDRef document;
        return SlugMarkInventory::FindOpenDocumentByDvfKey(file, document) ? 1 : 0;
    }
};

Services &SharedServices() {
    static Services services;
    return services;
}

IxPallete *MakeDocumentPalette(IModuleApp &app) {
    return MakePalDocument(app, &SharedServices());
}

// The pages palette's way to the documents module, answered as the documents palette's is without one.
class PageServices : public PalDocPageListServices {
public:
    int32_t ApplyPageLayout(const IxUIDRef &document, int32_t pageLayoutKey, const dpgData &page) override {
        ModDokuUIPtr ui;
        return ui ? ui->ApplyPageLayout(document, rasKeyObj(pageLayoutKey),
                                        dpgKeyObj(page.dpgdokkeyi, page.dpgkavkeyi, page.dpgsnrs))
                  : VESKNGERR_MGR_NOT_AVAILABLE;
    }
    void ShowPage(const IxUIDRef &page) override {
        if (ModDokuUIPtr ui; ui)
            ZTDiscard(ui->ShowPage(page), "a page not shown leaves the window as it is");
    }
};

IxPallete *MakePagePalette(IModuleApp &app) {
    static PageServices services;
    return MakePalDocPageList(app, &services);
}

IxPallete *MakeIndexPalette(IModuleApp &app) {
    return new (std::nothrow) PalIndex(app);
}

void ShowDocument(IxPallete &palette, ConfigW *ini, const DocParam &param) {
    if (auto *documents = dynamic_cast<PalDocument *>(&palette))
        if (const int32_t rc = documents->ShowDocument(ini, param))
            IxErrorAlert(rc);
}

void ClearForLogout(IxPallete &palette) {
    if (auto *documents = dynamic_cast<PalDocument *>(&palette))
        documents->ClearForLogout();
}

void RefreshDocumentStates(IxPallete &palette) {
    if (auto *documents = dynamic_cast<PalDocument *>(&palette))
        documents->RefreshDocumentStates();
}

void ShowLayoutVariant(IxPallete &palette, int32_t layoutVariant) {
    if (auto *documents = dynamic_cast<PalDocument *>(&palette)) {
        documents->Refresh(1);
        documents->SelectLayoutVariant(layoutVariant);
    }
}

void ApplyConfiguration(IxPallete &palette, int32_t dunka, int32_t dunkaValue, int32_t options) {
    if (auto *documents = dynamic_cast<PalDocument *>(&palette))
        documents->ApplyConfiguration(dunka, dunkaValue, options);
}

void SetContentLanguage(IxPallete &palette, int32_t languageKey) {
    if (auto *documents = dynamic_cast<PalDocument *>(&palette))
        documents->SetLanguage(languageKey);
}

int32_t PresetChooser(ConfigW *ini, const DocParam &param) {
    return DlgSelectDoc::PresetSettings(ini, param);
}

} // namespace mod_doku_ui_palette_makers

ModDokuUIPalettes DocumentPaletteRoutines() {
    using namespace mod_doku_ui_palette_makers;
    ModDokuUIPalettes routines;
    routines.makeDocumentPalette = MakeDocumentPalette;
    routines.makePagePalette = MakePagePalette;
    routines.makeIndexPalette = MakeIndexPalette;
    routines.showDocument = ShowDocument;
    routines.clearForLogout = ClearForLogout;
    routines.refreshDocumentStates = RefreshDocumentStates;
    routines.showLayoutVariant = ShowLayoutVariant;
    routines.applyConfiguration = ApplyConfiguration;
    routines.setContentLanguage = SetContentLanguage;
    routines.presetChooser = PresetChooser;
    return routines;
}
