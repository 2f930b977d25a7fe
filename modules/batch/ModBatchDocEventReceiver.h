// The batch print's document receiver: names every print job the host starts, in a batch or
// not, by the batch module's pattern or the document's title.
#pragma once

#include "ix/core/IxDocEventReceiver.h"

#include <cstdint>

class ModBatch;
class IModuleApp;

class ModBatchDocEventReceiver : public IxDocEventReceiver {
public:
    static constexpr int32_t kPriority = 0;

    ModBatchDocEventReceiver(ModBatch &module, IModuleApp *app)
        : IxDocEventReceiver(kPriority), m_module(module), m_app(app) {}
    ~ModBatchDocEventReceiver() override = default;

    // The print job's name (and its output file's) for the document; nothing in automation mode.
    void GetPrintJobName(const IxUIDRef &doc, ZTWString &text);
    void OnBeforeOutputDoc(const IxUIDRef &doc, ZTWString &text) override { GetPrintJobName(doc, text); }

private:
    ModBatch &m_module;
    IModuleApp *m_app;
};
