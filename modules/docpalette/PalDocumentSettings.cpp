/*
 * Keeps four integers of the palette in the configuration. Load overwrites a key only with a
 * non-zero stored value, so the caller's defaults survive; Save takes the popups' entries and
 * indexes and derives the keys from them.
 */
#include "modules/docpalette/PalDocumentSettings.h"

#include "base/core/misc/ZTConfig.h"
#include "base/core/object/ZTErrors.h"
#include "modules/docpalette/PalDocumentVariants.h"

namespace paldocumentsettings {

namespace {

constexpr char kPaginationKey[] = "paginavariantkey";
constexpr char kTopVariantKey[] = "catalogvariantkey";
constexpr char kSelectedVariantKey[] = "contentcatalogvariantkey";
constexpr char kSplitX[] = "VertSplitterX";

void LoadNonZero(ZTConfig &config, const char *key, int32_t &value) {
    int32_t read = 0;
    if (config.GetLong(key, read, 0) && read != 0)
        value = read;
}

int32_t KeyAt(const LBArray2 &entries, int32_t index) {
    return index >= 0 ? entries.GetKeyAt(index) : 0;
}

} // namespace

void Load(ZTConfig &config, Stored &stored) {
    LoadNonZero(config, kPaginationKey, stored.paginationKey);
    LoadNonZero(config, kTopVariantKey, stored.topVariantKey);
    LoadNonZero(config, kSelectedVariantKey, stored.selectedVariantKey);
    // Cleared first because LoadNonZero leaves its target alone when nothing is stored; an old x
    // would otherwise survive.
    stored.splitX = 0;
    LoadNonZero(config, kSplitX, stored.splitX);
}

int32_t Save(ZTConfig &config, const LBArray2 &paginations, int32_t pagination, const LBArray2 &variants,
             int32_t variant, int32_t splitX) {
    // An index outside the list gives -1, and both variant keys are then written as 0 without
    // looking up the entry.
    const int32_t head = paldocumentvariants::GroupHeadIndex(variants, variant);
    // The configuration answers non-zero for a value written.
    const bool written = config.SetLong(kPaginationKey, KeyAt(paginations, pagination)) &&
                         config.SetLong(kTopVariantKey, head >= 0 ? variants.GetKeyAt(head) : 0) &&
                         config.SetLong(kSelectedVariantKey, head >= 0 ? variants.GetKeyAt(variant) : 0) &&
                         config.SetLong(kSplitX, splitX);
    // Writing stops at the first refusal: earlier keys stay written, later ones are not attempted.
    return written ? 0 : ZTErr::FILE_WRPERM;
}

} // namespace paldocumentsettings
