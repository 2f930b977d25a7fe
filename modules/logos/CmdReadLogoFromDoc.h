// Page items read back into the logo library: a new variant of a logo, or a new layout for an
// existing variant. The variant dialog asks for name, categories and flags; the items are stored
// with a preview and their database images, and marked with the variant's LvaSlug. 1055 (made)
// or 1056 (replaced, after 1057 for a new name or 1058 for a changed lock) tells the others.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>
#include <string>
#include <vector>

class DataModelFactory;
class DlgEditLogoVariant;
class IxLayObj;
class ZTBitMapRef;
class ZTWString;

class CmdReadLogoFromDoc : public IxCommand {
public:
    static constexpr int32_t kName = 0x160024;
    static constexpr int32_t kKind = 66;

    // "The symbol cant be read out because its placeholder differs from the order. ..."
    static constexpr int32_t kPlaceholdersDiffer = 0x10001B;

    explicit CmdReadLogoFromDoc(DataModelFactory *factory);

    void SetLogo(const lgoKeyObj &logo) { m_logo = logo; }
    void SetCatalogType(const ktyKeyObj &type) { m_catalogType = type; }
    void SetVariantType(const kvtKeyObj &type) { m_variantType = type; }
    // The variant to replace; without one a new variant is made.
    void SetVariant(const lvaKeyObj &variant) { m_variant = variant; }
    void SetCheckImages(int32_t check) { m_checkImages = check; }
    [[nodiscard]] int32_t SetPageItems(const IxUIDRefList &items);
    void SetInstanceNumber(int32_t number) { m_instance = number; }
    // The variants made or replaced by the last run.
    const ZTObjArr &GetResultKeys() const { return m_results; }

    int32_t IsUndoable() override { return 1; }
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    // The standard edition's bodies: 0xE004C without the logo, 0xE004D without the variant to
    // replace, 0 with nothing changed when the dialog is not left with OK.
    [[nodiscard]] int32_t CreateVariant(int32_t withStyles);
    [[nodiscard]] int32_t ReplaceVariant(int32_t withStyles);
    // The customer edition's: the same through its own logo manager, the variant bound to every
    // variant type, its placeholders checked after the save (a failed check is only shown).
    [[nodiscard]] int32_t CreateDunkaVariant(int32_t withStyles);
    [[nodiscard]] int32_t ReplaceDunkaVariant(int32_t withStyles);

    // The tokens between two "#" of the text, each once, in the order found: "#A# and #B##A#"
    // gives A and B; a "#" without a partner ends the scan, and "##" is no token.
    static std::vector<std::u16string> PlaceholderTokens(const ZTWString &text);
    // In the customer edition a variant's texts may hold only the placeholders its order names:
    // 0x10001B for the first other token, 0 when there is no variant or nothing to check.
    [[nodiscard]] int32_t CheckPlaceholderTokens(const lvaKeyObj &variant, const IxLayObj &layout) const;

protected:
    // The dialog run: 1 when it was left with OK, 0 when not, minus the code of a failed run.
    [[nodiscard]] virtual int32_t RunDialog(DlgEditLogoVariant &dialog);

private:
    // With the check asked for, the items' images that are not in the asset database are
    // offered for import first; the pictures UI's error (a cancel there ends the reading quietly).
    [[nodiscard]] int32_t ImportForeignImages() const;
    // Which slugs the stored layout loses.
    enum : int32_t { kClearTemplates = 1, kClearInstances = 2 };
    // The items read with the slugs of the flags cleared (templates: template and component
    // slugs), the preview and the database images.
    [[nodiscard]] int32_t ReadItems(int32_t withStyles, int32_t clear, IxLayObj &layout, ZTBitMapRef &preview,
                                    ZTKeyArr &images) const;
    // The customer edition's variant names of the logo, without the variant key skip.
    [[nodiscard]] int32_t DunkaNamesInUse(int32_t skip, LBArray2 &names) const;
    // The placeholder check's error shown; the saved variant stays.
    void ShowPlaceholderCheck(const lvaKeyObj &variant, const IxLayObj &layout) const;
    // LvaSlug (and InstSlug) on every page item; clearTemplates takes their KypSlug away first.
    [[nodiscard]] int32_t MarkItems(const lvaData &variant, bool clearTemplates) const;

    DataModelFactory *m_factory;
    lgoKeyObj m_logo;
    ktyKeyObj m_catalogType;
    kvtKeyObj m_variantType;
    lvaKeyObj m_variant;
    int32_t m_checkImages = 0;
    IxUIDRefList m_items;
    ZTObjArr m_results;
    int32_t m_instance = 0;
    int32_t m_highResolution = 0;
};
