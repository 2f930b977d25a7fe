// The component inheritance manager: one catalogue variant of an element is its master (the
// text "True" in the first free field of its row), and the components of the other variants
// follow the master variant's component of the same key: position, page, size, document,
// content and preview. Changes stay in memory (modified) until the caller saves; only the
// master flag is written at once. Everything answers 0 or no while the central
// configuration's component-inheritance switch is off.
#pragma once

#include "datamodel/proData.h"
#include "managers/impl/ICompInheritanceMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>
#include <utility>
#include <vector>

class Element;
class LComponent;
class ZTWString;

class CompInheritanceMgrImpl : public MgrImplBase<ICompInheritanceMgr> {
public:
    // The texts of the master flag in provf1c.
    static const char16_t *const kMasterText;
    static const char16_t *const kOtherText;
    // komflgi: bit 2 keeps a component from following its master, bit 3 is cleared by it.
    static constexpr int32_t kKeepOwnFlag = 4;
    static constexpr int32_t kInheritClearedFlag = 8;

    // context: the object-model factory; not owned.
    explicit CompInheritanceMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}

    ZTObject *Clone() const override { return new CompInheritanceMgrImpl(Registry()); }

    int32_t IsInheritanceMaster(const proKeyObj &element) override;
    int32_t IsMasterRow(const proData &row) override;
    [[nodiscard]] int32_t SetMasterFlag(const proKeyObj &element, int32_t master) override;
    [[nodiscard]] int32_t SetMasterVariant(const ZTObjArr &variants, const proKeyObj &master) override;
    [[nodiscard]] int32_t FindMasterElement(const proKeyObj &element, proKeyObj &master) override;
    [[nodiscard]] int32_t InheritPageRange(const kavKeyObj &variant, int32_t firstPage, int32_t lastPage,
                                           int32_t respect) override;
    [[nodiscard]] int32_t InheritElementComponents(const proKeyObj &element, int32_t respect) override;
    [[nodiscard]] int32_t InheritComponents(const ZTObjArr &components, const kavKeyObj &master,
                                            int32_t respect) override;
    [[nodiscard]] int32_t InheritComponent(int32_t komkeyi, int32_t kavkeyi, const kavKeyObj &master,
                                           int32_t respect) override;

    // The flag text read as the master mark, whatever its case.
    static bool IsMasterText(const ZTWString &text);

private:
    bool Enabled() const;
    // The row of the cached element (not deleted) or the stored row; cached is null for the latter.
    [[nodiscard]] int32_t ElementRow(const proKeyObj &key, proData &row, Element *&cached) const;
    // Cached elements with the row they take once the flags written for them are committed.
    using PendingRows = std::vector<std::pair<Element *, proData>>;
    // Stores the flag of one element variant; a cached element's new row is noted in pending.
    [[nodiscard]] int32_t WriteMasterFlag(const proKeyObj &element, int32_t master, PendingRows &pending);
    static void ApplyPending(const PendingRows &pending);
    [[nodiscard]] int32_t MasterVariantOf(const proKeyObj &element, int32_t &variant);
    // Copies the master's placement, content and preview onto the component.
    [[nodiscard]] int32_t CopyFromMaster(LComponent &component, LComponent &master);
};
