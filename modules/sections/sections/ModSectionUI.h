// The section documents' interactive module (module id 1052): its message receiver keeps the
// section module's open section documents and their instance counters in step with the host's
// documents; it creates section documents from database documents of one project variant.
#pragma once

#include "app/contracts/IModSectionUI.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleLink.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>
#include <functional>
#include <memory>

class DocParam;
class PalSectionDocument;
class IxUIDRef;
class ZTWFileCache;
class IModuleApp;
class ZTObjArr;
class ZTWPath;
class cltKeyObj;
class ktyKeyObj;
class kvtKeyObj;

class ModSectionUI : public ModVeskLayoutBase, public IModSectionUI {
public:
    static constexpr int32_t kModuleId = 1052;
    // "Streckendokument" whatever the interface language.
    static constexpr const char16_t *kDocumentName = u"Streckendokument";
    // "Save section document", the title of the save dialog after the creation.
    static constexpr int32_t kTextSaveSectionTitle = 0x606D6;

    ModSectionUI();
    ~ModSectionUI() override;

    // Makes the message receiver and, with a layout event manager, the editing guard; 0x70019
    // when one cannot be made.
    [[nodiscard]] int32_t Init() override;
    // The section-document palette; nothing in automation mode.
    [[nodiscard]] int32_t CreatePalettes() override;
    // The palette while the window manager still holds it; null otherwise.
    PalSectionDocument *GetPalette() const;

    int32_t IsSectionDocument(const IxUIDRef &document) override;

    // A new section document from the template and the documents of the parameters (template
    // key, project, project variant and its second variant, the document keys): one database
    // document after the other in the order of their first pages, each on spreads of its own,
    // every placed component marked with its section instance; then named, saved where the user
    // chooses and registered. 0 also when section documents are off or the user cancels the save
    // (the document then stays open and registered). A failed save keeps the document open and
    // the file that was at the chosen path, and is returned; any other error closes the document.
    [[nodiscard]] int32_t CreateSectionDocument(const DocParam &param) override;
    [[nodiscard]] int32_t GetSectionContext(const IxUIDRef &document, ktyKeyObj &projectType, cltKeyObj &cluster,
                                            kvtKeyObj &variantType) override;

    // The first "sec_<n>.dku" (n from 1) that does not exist in the root of the application's
    // file cache; 0x70015 when the root is no existing folder. The path is cleared first.
    [[nodiscard]] int32_t MakeSectionFileName(ZTWPath &path);
    [[nodiscard]] static int32_t MakeSectionFileName(ZTWFileCache *cache, ZTWPath &path);

    // Saves through save(target) so that a file already at the target survives a failed save: it
    // is moved aside to a free name beside it first and put back when the save fails (anything the
    // save left at the target is removed then), and deleted only once the save succeeded. The
    // save's result, or the error of moving the old file.
    [[nodiscard]] static int32_t SaveKeepingOldFile(const ZTWPath &target,
                                                    const std::function<int32_t(const ZTWPath &)> &save);

    // Rule 700 on a section document: the findings of SectionCheck go into results.
    [[nodiscard]] int32_t CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) override;
    // The section document written back into its database documents, as SectionReimport says;
    // spreads empty for all of them.
    [[nodiscard]] int32_t ReimportSectionDocument(const IxUIDRef &document, const IxUIDRefList &spreads);

    // The spreads of a partial re-import while it runs; empty otherwise.
    IxUIDRefList ReimportSelection;

    // What the module's message receiver holds it by.
    ModuleLinks<ModSectionUI> &GetLinks() { return m_links; }

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    PalSectionDocument *m_palette = nullptr;
    // Owned here only when no window manager took it.
    std::unique_ptr<PalSectionDocument> m_ownPalette;
    // The receiver's reference to the module; last, so it is cleared first.
    ModuleLinks<ModSectionUI> m_links{*this};
};

// 1 when a section-document slug can be read from the document, else 0.
int32_t IsSectionDocument(const IxUIDRef &document);

// The project type, cluster and project-variant type of a section document's project variant:
// 1 and the three keys, or 0 and all three cleared (no section document, a read error, a row
// whose key is not the one asked for).
[[nodiscard]] int32_t GetSectionVariantType(IModuleApp *application, const IxUIDRef &document, ktyKeyObj &projectType,
                                            cltKeyObj &cluster, kvtKeyObj &variantType);

// The start-up's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModSectionUI();
