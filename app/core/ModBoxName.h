// The page items' own names: the type words default names are formed from, in the language of
// the start, and the renaming of the items a command has just put into a document.
#pragma once

#include "app/contracts/IModBoxName.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/LBArray2.h"

#include <cstdint>

class IxUIDRefList;

class ModBoxName : public ModVeskLayoutBase, public IModBoxName {
public:
    static constexpr int32_t kModuleId = 1033;

    ModBoxName();
    ~ModBoxName() override;

    // The four type words: empty frames, text, picture and table frames; the first add error.
    [[nodiscard]] int32_t Init() override;
    // Groups count as their page items and a thread once; the first error stops the work.
    [[nodiscard]] int32_t MakeUniqueBoxNames(const IxUIDRefList &items) override;

    const LBArray2 &GetTypeWords() const { return m_typeWords; }

private:
    LBArray2 m_typeWords;
};

// Null when memory is short.
ModVeskLayoutBase *MakeModBoxName();
