// After a template was duplicated: the component-template slugs of its copied document point to
// the copies of the templates; slugs of templates that were not copied, and every raster slug,
// are removed.
#pragma once

#include "ix/core/IxCommand.h"

#include <cstdint>

class ZTKeyValueMap;

class CmdDuplicateVgb : public IxCommand {
public:
    static constexpr int32_t kNumber = 92;
    static constexpr int32_t kTextId = 0x160058;

    CmdDuplicateVgb();

    // Old component-template key to new; not owned.
    void SetKeyMap(const ZTKeyValueMap *map) { m_map = map; }

    // The scan's error, or the first failing slug write.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    const ZTKeyValueMap *m_map = nullptr;
};
