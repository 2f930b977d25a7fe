// The field module's document messages: an opened document (2) and a document about to be saved
// (3) bring the database server's date and time into the module for the date and time fields; a
// save of a database document during a batch export first blanks every placeholder mark of that
// document, so the copy the export writes names no field. The receiver always answers 0.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModField;

class ModFieldMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 50;

    explicit ModFieldMsgEventReceiver(ModField &module) : IxMsgEventReceiver(kPriority), m_module(module) {}
    ~ModFieldMsgEventReceiver() override = default;

    [[nodiscard]] int32_t SubscribeAll();
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModField &m_module;
};
