// A small tree of XML element nodes assembled in memory and written out in one go: each node
// has a name, ready-made attribute texts and child nodes, and writing puts every nested tag on
// a line of its own. The interchange layer builds the attribute elements of stories, tab stops,
// gradients and tables this way before it inserts them into its templates.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLContentItem.h"

#include <cstddef>
#include <cstdint>
#include <new>

class ZTWTextWriter;
class ZTXMLContentNode;

// Child items, owned: SetSize and the destructor delete them.
class _ZTXMLContentArr : public ZTPtrArr {
public:
    _ZTXMLContentArr() = default;
    ~_ZTXMLContentArr() override;
    void SetSize(int32_t n) override;

    const ZTXMLContentItem *GetItem(int32_t i) const { return static_cast<const ZTXMLContentItem *>(GetAt(i)); }
    // Appends the item, or deletes it when it cannot be added.
    int32_t AddOwned(ZTXMLContentItem *item);

private:
    void DeleteItems();
};

class ZTXMLContentNode {
public:
    ZTXMLContentNode() = default;
    ~ZTXMLContentNode() = default;

    ZTXMLContentNode(const ZTXMLContentNode &) = delete;
    ZTXMLContentNode &operator=(const ZTXMLContentNode &) = delete;

    // Empties the name and both lists; 0.
    int32_t Clear();
    // Clears the node first: a node is named, then filled.
    void SetName(const char *name, int32_t codePage);
    // Appends name="value" with the value escaped (ZTXmlEscapeAttrValue); 0 or 0x70019. A
    // name added twice is written twice.
    int32_t AddAttribute(const ZTWString &name, const ZTWString &value);
    // The name read with code page 0.
    int32_t AddAttribute(const char *name, const ZTWString &value);
    int32_t AddAttribute(const char *name, const ZTString &value, int32_t codePage);
    // Appends a deep copy, so the child can be refilled for the next one; 0x70019 adds nothing.
    int32_t AddChild(const ZTXMLContentNode &child);
    // The other node's name, attributes and deep copies of its children replace this node's;
    // 0x70019 stops the copy where it ran out of memory.
    int32_t CopyFrom(const ZTXMLContentNode &other);

    // Opens the writer, writes the node and closes it; after an error the writer is aborted
    // and the first error returned. Children with an empty name are never written.
    int32_t Write(ZTWTextWriter &out) const;
    // The node's text replaces the string's.
    int32_t WriteTo(ZTWString &text) const;

    const ZTWString &GetName() const { return m_name; }
    const ZTWStrArr &GetAttributes() const { return m_attributes; }
    int32_t GetChildCount() const { return m_children.GetCount(); }
    // Unchecked: callers pass 0 <= i < count.
    const ZTXMLContentNode *GetChild(int32_t i) const { return m_children.GetItem(i)->GetNode(); }

    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept;
    static void operator delete(void *block) noexcept;
    static void operator delete(void *block, const std::nothrow_t &) noexcept;

private:
    int32_t WriteNode(ZTWTextWriter &out, bool nested) const;

    ZTWString m_name;
    ZTWStrArr m_attributes;
    _ZTXMLContentArr m_children;
};

// Attribute value text: the double quote, ampersand, apostrophe, less-than and greater-than as
// entities; tab, line feed and carriage return kept; every other unit below 32 dropped.
ZTWString ZTXmlEscapeAttrValue(const ZTWString &value);
// "%ld".
ZTWString ZTXmlLongToText(int32_t value);
// "%e".
ZTWString ZTXmlDoubleToText(double value);
