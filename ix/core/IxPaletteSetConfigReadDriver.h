// Walks a palette set and hands each element to another driver (every operation forwards to it;
// 0 without one).
#pragma once

#include "ix/core/IIxPaletteSetConfigDriver.h"

class IxPaletteSetConfig;

class IxPaletteSetConfigReadDriver : public IIxPaletteSetConfigDriver {
public:
    explicit IxPaletteSetConfigReadDriver(IIxPaletteSetConfigDriver *target) : m_target(target) {}

    // The set's elements in file order: features (with the flag), then every available palette
    // with its list views (each with its actions) and then its own actions. Stops at the first
    // error; EndDocument is called in every case and its result answered only when all went well.
    [[nodiscard]] int32_t Run(const IxPaletteSetConfig &set, int32_t withFeatures);

    [[nodiscard]] int32_t BeginDocument() override { return m_target ? m_target->BeginDocument() : 0; }
    [[nodiscard]] int32_t EndDocument() override { return m_target ? m_target->EndDocument() : 0; }
    [[nodiscard]] int32_t BeginConfig(int32_t id, const ZTWString &name) override {
        return m_target ? m_target->BeginConfig(id, name) : 0;
    }
    [[nodiscard]] int32_t EndConfig() override { return m_target ? m_target->EndConfig() : 0; }
    [[nodiscard]] int32_t Feature(int32_t id, const ZTWString &name) override {
        return m_target ? m_target->Feature(id, name) : 0;
    }
    [[nodiscard]] int32_t BeginControls() override { return m_target ? m_target->BeginControls() : 0; }
    [[nodiscard]] int32_t EndControls() override { return m_target ? m_target->EndControls() : 0; }
    [[nodiscard]] int32_t BeginView(int32_t id, const ZTWString &name, int32_t visible) override {
        return m_target ? m_target->BeginView(id, name, visible) : 0;
    }
    [[nodiscard]] int32_t EndView() override { return m_target ? m_target->EndView() : 0; }
    [[nodiscard]] int32_t Action(int32_t id, const ZTWString &name, int32_t visible) override {
        return m_target ? m_target->Action(id, name, visible) : 0;
    }

private:
    [[nodiscard]] int32_t Walk(const IxPaletteSetConfig &set, int32_t withFeatures);

    IIxPaletteSetConfigDriver *m_target;
};
