// The logos module: at login it chooses the project type and variant type the logo library starts
// on, at logout it empties the logo manager's cache, and it deletes logos and variants while
// keeping the current logo context of the context module in step. Each change is posted (1057 to
// 1062) for whoever wants to follow it; no receiver of the system needs them.
#pragma once

#include "app/contracts/IModLogo.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class DataModelFactory;
class DlgEditLogoVariant;
class DlgSelectImageList;
class IxLayObj;
class IxLayObjInfo;
class IxUIDRef;
class ZTRealPoint;
class ktyKeyObj;
class kvtKeyObj;
class lgoKeyObj;
class lvaKeyObj;

class PalLogo;
class ModLogo : public ModVeskLayoutBase, public IModLogo {
public:
    static constexpr int32_t kModuleId = 1021;
    static constexpr int16_t kDunkaEdition = 4;
    // "No Dunka placeholders found for this symbol."
    static constexpr int32_t kNoPlaceholdersText = 0x60356;

    ModLogo();
    ~ModLogo() override;

    // The message receiver.
    [[nodiscard]] int32_t Init() override;
    // Made from the module's receiver rows (tools/receivers_gen.py).
    [[nodiscard]] int32_t CreateListedReceivers();
    // Always 0; errors are shown and end the sequence.
    [[nodiscard]] int32_t ReadConfiguration() override;
    void Logout() override;
    // The logo palette, not in automation mode.
    [[nodiscard]] int32_t CreatePalettes() override;
    // The palette when it exists.
    PalLogo *GetPalette() const;
    // The user's variant types of the project type, sorted by name.
    [[nodiscard]] int32_t LoadVariantTypeList(const ktyKeyObj &catalogType, LBArray2 &list);
    // The project type chosen in the palette: its first variant type stored, its logos loaded and
    // handed to the palette.
    [[nodiscard]] int32_t ChooseCatalogType(const ktyKeyObj &catalogType);
    // The project type's logos loaded into the logo manager unless it holds them already.
    [[nodiscard]] int32_t MakeLogosAvailable(const ktyKeyObj &catalogType);
    // Only while logged in: takes the thumbnail size of the settings.
    [[nodiscard]] virtual int32_t ApplySettings();

    // The link below the parent goes (the logo with it when that was its last place).
    [[nodiscard]] int32_t DeleteLogoOccurrence(const lgoKeyObj &parent, const lgoKeyObj &logo);
    [[nodiscard]] int32_t DeleteLogo(const lgoKeyObj &logo);
    [[nodiscard]] int32_t DeleteVariant(const lvaKeyObj &variant);

    // The variant as plain page items into the front document, which has no database link: in a
    // section document at the spread's top-left, else at its stored place on the current page.
    // 0 when there is no front document or it shows no spread.
    [[nodiscard]] int32_t PutVariantIntoDoc(const IxUIDRef &document, const lvaKeyObj &variant);
    // The same at the caller's page and position (the drop of a variant).
    [[nodiscard]] int32_t PutVariantIntoDocAt(const IxUIDRef &document, const lvaKeyObj &variant,
                                              const IxLayObjInfo &placement, const ZTRealPoint &position);

    // The selected page items as a new variant of the logo, or as the new layout of the variant;
    // 0 with nothing done when nothing is selected.
    [[nodiscard]] int32_t ReadNewVariantFromDoc(const lgoKeyObj &logo, const ktyKeyObj &catalogType,
                                                const kvtKeyObj &variantType, int32_t checkImages);
    [[nodiscard]] int32_t ReadVariantFromDoc(const lgoKeyObj &logo, const ktyKeyObj &catalogType,
                                             const kvtKeyObj &variantType, int32_t checkImages,
                                             const lvaKeyObj &variant);

    // The variant's row in the variant dialog, written on OK; a new name is posted (1057), else a
    // changed lock (1058). 0xE004D without the variant.
    [[nodiscard]] int32_t EditVariant(const ktyKeyObj &catalogType, const lgoKeyObj &logo, const lvaKeyObj &variant);

    // In the customer edition, the variant's placeholders ("#name#" each, one blank apart) put
    // before the text a text frame shows; without any the user is told. 0 outside that edition,
    // for another page item or for variant 0.
    [[nodiscard]] int32_t InsertDunkaPlaceholders(const IxUIDRef &item, const lvaKeyObj &variant);

    // " (name)" of the variant type, cached; empty for key 0 or when the type cannot be read.
    ZTWString GetVariantTypeSuffix(int32_t variantType) override;

    // The variant the user picks for a logo component without one ("Select logo variant"): its
    // layout and key, both empty on cancel, without a single choice or on an error.
    [[nodiscard]] int32_t SelectVariantForComponent(int32_t logo, int32_t variantType,
                                                    const ZTWString &componentName, int32_t &variant,
                                                    IxLayObj &layout) override;

    // The Dunka edition, as read at the last login.
    bool IsDunkaMode() const { return m_dunka; }
    // The project types of the last login, sorted by name.
    const LBArray2 &GetCatalogTypeList() const { return m_catalogTypes; }
    // The edge of the variant thumbnails, from the settings.
    int16_t GetThumbSize() const { return m_thumbSize; }

    DataModelFactory *GetFactory() const;

protected:
    // The dialog run: 1 when it was left with OK, 0 when not, minus the code of a failed run.
    [[nodiscard]] virtual int32_t RunEditDialog(DlgEditLogoVariant &dialog);
    [[nodiscard]] virtual int32_t RunSelectDialog(DlgSelectImageList &dialog);

private:
    // The front template document's next layout instance, moved on by one; 0 outside one.
    [[nodiscard]] int32_t TakeLayoutInstance(int32_t &number);
    // The commands run on the front document; in a template document their items take the
    // template's next layout instance.
    [[nodiscard]] int32_t RunReadCommand(const lgoKeyObj &logo, const ktyKeyObj &catalogType,
                                         const kvtKeyObj &variantType, int32_t checkImages, const lvaKeyObj *variant);
    [[nodiscard]] int32_t RunPutCommand(const IxUIDRef &document, const lvaKeyObj &variant,
                                        const IxLayObjInfo *placement, const ZTRealPoint *position);
    // The current logo context loses the logo (and its variants) when it is this one.
    void ForgetLogo(int32_t logo);

    LBArray2 m_variantTypeSuffixCache;
    LBArray2 m_catalogTypes;
    bool m_dunka = false;
    int16_t m_thumbSize = 100;
};

// The start-up's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModLogo();
