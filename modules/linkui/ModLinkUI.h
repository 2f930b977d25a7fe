// The element link module: links from the current element to elements chosen in the element
// palettes, deleted again from the link list; after each change the document's placeholders,
// which may show link data, are brought up to date. Each created link is announced with 1083,
// each deleted one with 1084, both carrying the source element's key.
#pragma once

#include "app/contracts/IModLinkUI.h"
#include "app/core/ModVeskLayoutBase.h"

#include <cstdint>
#include <memory>

class DataModelFactory;
class PalLinkList;

class ModLinkUI : public ModVeskLayoutBase, public IModLinkUI {
public:
    static constexpr int32_t kModuleId = 1007;

    ModLinkUI();
    ~ModLinkUI() override;

    // The message receiver, also in automation mode.
    [[nodiscard]] int32_t Init() override;
    // The link list outside automation mode.
    [[nodiscard]] int32_t CreatePalettes() override;

    [[nodiscard]] int32_t CreateLink(const IxUIDRef &document, const proKeyObj &source,
                                     const ZTDataSet2 &destination) override;
    [[nodiscard]] int32_t DeleteLinks(const IxUIDRef &document, const ZTKeyArr &links) override;
    // Every placeholder of a database document through the fields module; results not reported.
    void UpdatePlaceholders(const IxUIDRef &document);

    // The link list while it is open (the module's own one without the host).
    PalLinkList *GetPalette() const;
    DataModelFactory *GetFactory() const;

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    PalLinkList *m_palette = nullptr;
    std::unique_ptr<PalLinkList> m_ownPalette;
};

// The start-up's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModLinkUI();
