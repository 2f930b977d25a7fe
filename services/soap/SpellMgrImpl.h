// Spell checking on the server: "performSpellcheck" of the binary spell-check service (27)
// answers with the misspellings as a row-set attachment; "addWord" and "removeWord" of the
// spell-check service (28) keep the server's word list. Each runs as a procedure in the
// web-service session.
#pragma once

#include "managers/impl/ISpellMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class SpellMgrImpl : public MgrImplBase<ISpellMgr> {
public:
    static constexpr int32_t kBinaryService = 27;
    static constexpr int32_t kWordService = 28;

    explicit SpellMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~SpellMgrImpl() override = default;

    ZTObject *Clone() const override { return new SpellMgrImpl(Registry()); }

    // One SpellResults per misspelling appended to results (the caller owns them); after a
    // failure count is 0 and results is empty.
    int32_t CheckSpelling(const ZTWString &language, const ZTWString &text, ZTPtrArr &results, int32_t &count) override;
    int32_t AddNewWord(const ZTWString &language, const ZTWString &word) override;
    int32_t DeleteWord(const ZTWString &language, const ZTWString &word) override;
};
