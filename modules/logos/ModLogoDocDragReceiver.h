// Logo variants dragged from the logo palette onto a document without a database link: placed
// with their centre on the drop point. Onto a database document the components module's receiver
// takes them and makes a logo component instead.
#pragma once

#include "ix/core/IxDocDragReceiver.h"

#include <cstdint>

class IxStorageReader;
class ModLogo;
class ZTRealPoint;
class ZTRealRect;
class lvaKeyObj;

class ModLogoDocDragReceiver : public IxDocDragReceiver {
public:
    explicit ModLogoDocDragReceiver(ModLogo &module) : m_module(module) {}

    [[nodiscard]] int32_t CanAccept(const ZTRealPoint &point, IxStorageReader &reader) override;
    // The cursor is the host class of a graphic frame.
    [[nodiscard]] int32_t CanDropAt(const ZTRealPoint &point, IxStorageReader &reader, int32_t &cursor) override;
    // Errors are shown; always 0.
    [[nodiscard]] int32_t OnDrop(const ZTRealPoint &point, IxStorageReader &reader) override;
    // The stored layout's size, read through the standard logo manager in every edition.
    [[nodiscard]] int32_t GetDropSize(IxStorageReader &reader, ZTRealPoint &size) override;

    // The drop without its alert: 0 or the first failing step's code.
    [[nodiscard]] int32_t Drop(const ZTRealPoint &point, IxStorageReader &reader);

private:
    // Logo variants only, onto a front document without a database link, and not onto a template
    // document while page items are selected.
    bool Takes(IxStorageReader &reader) const;
    [[nodiscard]] int32_t ReadBounds(IxStorageReader &reader, bool editionsManager, lvaKeyObj &key,
                                     ZTRealRect &bounds) const;

    ModLogo &m_module;
};
