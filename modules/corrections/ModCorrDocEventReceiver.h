// The corrections module's receiver of document output: while unattended work runs, a PDF export
// gets no correction marks. Before it the marks' places are saved and the marks removed, after it
// they are drawn again, when the document showed them before. During interactive work it does nothing.
#pragma once

#include "ix/core/IxDocEventReceiver.h"

#include <cstdint>

class ModCorr;

class ModCorrDocEventReceiver : public IxDocEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // The module is not owned.
    explicit ModCorrDocEventReceiver(ModCorr *module) : IxDocEventReceiver(kPriority), m_module(module) {}
    ~ModCorrDocEventReceiver() override = default;

    void OnBeforeOutputDoc(const IxUIDRef &doc, ZTWString &text) override;
    void OnAfterOutputDoc(const IxUIDRef &doc) override;

    int32_t IsRemembered() const { return m_remembered; }

private:
    ModCorr *m_module;
    int32_t m_remembered = 0;
};
