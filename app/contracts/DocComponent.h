// One placed component as a scan of a document found it: a layout component is the page items
// that carry its component slug, a text component the text ranges that carry its component
// mark. Keyed by the component key (komkeyi); copies are deep.
#pragma once

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class DocComponent : public ZTObject {
public:
    static constexpr int32_t kClassId = 9001;

    DocComponent() = default;
    DocComponent(const IxUIDRef &host, const komKeyObj &key, uint16_t version) : HostItem(host), Version(version) {
        ComponentKey = key;
    }
    // A text component: no host item, top position 0.
    DocComponent(const komKeyObj &key, uint16_t version, const IxUIDRef &story, int32_t start, int32_t end,
                 int32_t length)
        : Version(version), Story(story), TextStart(start), TextEnd(end), TextLength(length), IsTextComponent(1) {
        ComponentKey = key;
    }
    DocComponent(const DocComponent &other) : ZTObject(other) {
        ZTDiscard(Assign(other), "a copy short of memory keeps the page items it could copy");
    }
    DocComponent &operator=(const DocComponent &other) {
        ZTDiscard(Assign(other), "a copy short of memory keeps the page items it could copy");
        return *this;
    }
    ~DocComponent() override = default;

    // Copies every field; 0x70019 when the page items cannot be copied (the list then holds
    // what was copied). Assignment to itself does nothing.
    [[nodiscard]] int32_t Assign(const DocComponent &other) {
        if (&other == this)
            return 0;
        HostItem = other.HostItem;
        ComponentKey = other.ComponentKey;
        Version = other.Version;
        const int32_t rc = PageItems.CopyFrom(other.PageItems);
        Story = other.Story;
        TextStart = other.TextStart;
        TextEnd = other.TextEnd;
        TextLength = other.TextLength;
        IsTextComponent = other.IsTextComponent;
        TopPosition = other.TopPosition;
        TopItemName = other.TopItemName;
        return rc;
    }

    // Keeps host item, component key and version; everything else back to its default.
    void Reset() {
        PageItems.SetSize(0);
        Story.Clear();
        TextStart = 0;
        TextEnd = 0;
        TextLength = 0;
        IsTextComponent = 0;
        TopPosition = 0;
        TopItemName = ZTWString();
    }

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override { return new DocComponent(*this); }
    int32_t HashValue() const override { return ComponentKey.komkeyi; }

    // Layout component: the host parent of the first page item found; text component: null.
    IxUIDRef HostItem;
    // komkeyi and komkavkeyi.
    komKeyObj ComponentKey;
    // komvnrs of the slug or mark.
    uint16_t Version = 0;
    // Layout component: its page items, each once, in the order found. Text component: the
    // text frames in which its marks were met, once per mark.
    IxUIDRefList PageItems;
    // Text component: the story of the first mark found, and that mark's range.
    IxUIDRef Story;
    int32_t TextStart = 0;
    int32_t TextEnd = 0;
    int32_t TextLength = 0;
    int32_t IsTextComponent = 0;
    // The highest stacking position among the page items under the host item, and the name of
    // the item that has it; 0 and empty when none was taken.
    int32_t TopPosition = 0;
    ZTWString TopItemName;
};
