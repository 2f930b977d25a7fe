// Which components a deletion from the element list takes: the given keys, or every project-variant
// copy of the local ones, and of those only the keys the user may delete. The rights hold on every
// path, the current-variant choice and a catalogue with one variant included; the refused keys are
// kept so that the user can be told.
#pragma once

#include "base/core/container/ZTObjArr.h"

#include <cstdint>
#include <functional>

class CompDeletionScope {
public:
    // The choices of the scope dialog.
    static constexpr int32_t kAllVariants = 1;
    static constexpr int32_t kCurrentVariant = 2;

    // The copies of a local component (komkeyi) in every project variant; 0 or the error.
    using VariantLister = std::function<int32_t(int32_t komkeyi, ZTObjArr &copies)>;
    // The deletable ones of the keys; 0 or the error.
    using RightsFilter = std::function<int32_t(const ZTObjArr &keys, ZTObjArr &deletable)>;

    // The list of every variant copy of the local keys and the global keys as given. 0 or the first
    // error, with the list emptied.
    [[nodiscard]] int32_t Build(const ZTObjArr &given, const VariantLister &copiesOf);

    // The scope dialog's input: the all-variants choice enabled once a component has several copies
    // or is global, the current-variant choice unless a global key is among them, and the title
    // "Delete component" without the remembered choice.
    int32_t DialogFlags() const;

    // After the choice: the given keys for the current variant only, else the whole list; either
    // way only the keys the rights filter lets through are deletable, the others are refused.
    [[nodiscard]] int32_t Choose(int32_t choice, const ZTObjArr &given, const RightsFilter &filter,
                                 ZTObjArr &deletable, ZTObjArr &refused) const;

    const ZTObjArr &GetKeys() const { return m_keys; }
    bool HasSeveralVariants() const { return m_severalVariants; }

private:
    ZTObjArr m_keys;
    bool m_severalVariants = false;
    int32_t m_currentChoice = kCurrentVariant;
};
