// Overlay frames as a document holds them: the page items that carry an overlay link's record,
// collected per overlay link key by a scan of the whole document.
#pragma once

#include "base/core/object/ZTObject.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class IxUIDRef;
class ZTObjHashTable;
class lovKeyObj;

class DocOverlayLink : public ZTObject {
public:
    static constexpr int32_t kClassId = 9053;

    DocOverlayLink() = default;
    DocOverlayLink(int32_t element, int32_t overlay, int16_t type) : elementKey(element), overlayKey(overlay), type(type) {}
    // A copy short of memory keeps the page items it could copy.
    DocOverlayLink(const DocOverlayLink &other);
    DocOverlayLink &operator=(const DocOverlayLink &other);
    ~DocOverlayLink() override = default;

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override { return new DocOverlayLink(*this); }
    int32_t HashValue() const override { return overlayKey; }

    int32_t elementKey = 0;
    int32_t overlayKey = 0;
    int16_t type = 0;
    // The frames with this link's record, in scan order.
    IxUIDRefList items;
};

// Fills a table of lovKeyObj to owned DocOverlayLink, one entry per overlay link key met; the
// first frame of a key decides its element and type. A filter of 0 takes every value. A failed
// scan leaves the table empty.
class OverlayLinkScaner : public IxBoxScaner {
public:
    OverlayLinkScaner(ZTObjHashTable *table, int32_t element, int32_t overlay, int16_t type)
        : m_table(table), m_element(element), m_overlay(overlay), m_type(type) {}
    OverlayLinkScaner(ZTObjHashTable *table, const lovKeyObj &overlay);

    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
    [[nodiscard]] int32_t Start() override;
    [[nodiscard]] int32_t Finish(int32_t error) override;

private:
    ZTObjHashTable *m_table; // not owned
    int32_t m_element;
    int32_t m_overlay;
    int16_t m_type;
};

// Every overlay frame of the document, spreads only.
[[nodiscard]] int32_t ScanDocOverlayLinks(const IxUIDRef &document, ZTObjHashTable &table);
// True when the document holds a frame of the overlay link; then found holds its frames. A failed
// scan counts as none, and found stays as it was.
bool FindDocOverlayLink(const IxUIDRef &document, const lovKeyObj &key, DocOverlayLink &found);
