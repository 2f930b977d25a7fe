// The plug-in's own action state list: a fixed-capacity table of action id, state, name and the
// entry's position in the list it was copied from, all allocated at construction. A row beyond
// the capacity is refused, so a caller that miscounts gets an error instead of writing past the
// table.
#pragma once

#include "platform/hostsim/sdk/IActionStateList.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"

#include <cstdint>
#include <memory>

class CActionStateList : public IActionStateList {
public:
    // A capacity that cannot be allocated leaves a list of capacity 0.
    explicit CActionStateList(int32_t capacity);
    ~CActionStateList() override;

    CActionStateList(const CActionStateList &) = delete;
    CActionStateList &operator=(const CActionStateList &) = delete;

    int32_t GetCount() const override { return m_count; }
    ActionID GetActionAt(int32_t index) const override;
    void SetStateAt(int32_t index, int16_t state) override;
    int16_t GetStateAt(int32_t index) const override;
    void SetNameAt(int32_t index, const PMString &name) override;
    PMString GetNameAt(int32_t index) const override;

    // Appends a row at position count; 0x70023 when the list is full.
    [[nodiscard]] int32_t AddEntry(ActionID action, int16_t state, const PMString &name, int32_t sourceIndex);
    int32_t GetSourceIndexAt(int32_t index) const;
    int32_t GetCapacity() const { return m_capacity; }

private:
    bool Valid(int32_t index) const { return index >= 0 && index < m_count; }

    int32_t m_capacity = 0;
    int32_t m_count = 0;
    std::unique_ptr<ActionID[]> m_actions;
    std::unique_ptr<int16_t[]> m_states;
    std::unique_ptr<PMString[]> m_names;
    std::unique_ptr<int32_t[]> m_sources;
};
