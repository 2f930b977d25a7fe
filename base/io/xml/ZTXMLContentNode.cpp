/*
 * Holds an element tree in memory and writes it out as text. Attributes are kept as finished
 * name="value" strings, children as owned deep copies wrapped in items. The working order is
 * SetName, which empties the node, then AddAttribute and AddChild, then Write or WriteTo. A child
 * must be complete before it is added, since later changes to it do not reach the copy.
 */
#include "base/io/xml/ZTXMLContentNode.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/TextWriter.h"
#include "base/core/stream/ZTWStringWriter.h"
#include "base/core/stream/ZTWTextWriter.h"
#include "base/core/string/ZTCodePage.h"
#include "platform/sys/Memory.h"

namespace {

// A deep copy of the node, null when memory ran out.
ZTXMLContentNode *Duplicate(const ZTXMLContentNode &node) {
    auto *copy = new (std::nothrow) ZTXMLContentNode;
    // A copy that failed halfway is deleted, so the caller gets either a whole subtree or null.
    // CopyFrom and this function call each other down the tree through NewItemFor.
    if (copy && copy->CopyFrom(node) != 0) {
        delete copy;
        copy = nullptr;
    }
    return copy;
}

ZTXMLContentItem *NewItemFor(const ZTXMLContentNode &node) {
    ZTXMLContentNode *copy = Duplicate(node);
    if (!copy)
        return nullptr;
    ZTXMLContentItem *item = psys::New<ZTXMLContentItem>(copy);
    // Until an item exists, nothing else owns the copy, so it has to be deleted here.
    if (!item)
        delete copy;
    return item;
}

bool Counts(const ZTXMLContentNode *node) {
    // A node without a name cannot form a tag, so WriteNode skips it together with its subtree.
    return !node->GetName().IsEmpty();
}

} // namespace

// --- items ---

_ZTXMLContentArr::~_ZTXMLContentArr() {
    DeleteItems();
}

void _ZTXMLContentArr::SetSize(int32_t n) {
    // The old items go first even when the array is to grow; the base class holds bare pointers
    // and knows nothing of their ownership.
    DeleteItems();
    ZTPtrArr::SetSize(n);
}

void _ZTXMLContentArr::DeleteItems() {
    for (int32_t i = 0; i < m_count; ++i) {
        psys::Delete(static_cast<ZTXMLContentItem *>(m_items[i]));
        m_items[i] = nullptr;
    }
    // With the count at 0, the base class no longer reaches the deleted items.
    m_count = 0;
}

int32_t _ZTXMLContentArr::AddOwned(ZTXMLContentItem *item) {
    const int32_t rc = Add(item);
    if (rc != 0)
        psys::Delete(item);
    return rc;
}

// --- node ---

void *ZTXMLContentNode::operator new(std::size_t size, const std::nothrow_t &) noexcept {
    // A null from Alloc is passed on: because this operator is noexcept, the new expression then
    // skips the constructor and yields null, which Duplicate checks.
    return psys::Alloc(size);
}

void ZTXMLContentNode::operator delete(void *block) noexcept {
    // Nodes come from psys::Alloc, so a plain delete has to end in psys::Free.
    psys::Free(block);
}

void ZTXMLContentNode::operator delete(void *block, const std::nothrow_t &) noexcept {
    psys::Free(block);
}

int32_t ZTXMLContentNode::Clear() {
    m_name.Empty();
    m_attributes.SetSize(0);
    m_children.SetSize(0);
    return 0;
}

void ZTXMLContentNode::SetName(const char *name, int32_t codePage) {
    Clear();
    // A null name counts as empty, which leaves the node out when it is written as a child.
    m_name = ZTStringToWide(name ? name : "", codePage);
}

int32_t ZTXMLContentNode::AddAttribute(const ZTWString &name, const ZTWString &value) {
    ZTWString text(name);
    text.Append(u"=\"");
    // Only the value is escaped; the name goes in as given and must already be a valid XML name.
    text.Append(ZTXmlEscapeAttrValue(value));
    text.AppendChar(u'"');
    return m_attributes.Add(text);
}

int32_t ZTXMLContentNode::AddAttribute(const char *name, const ZTWString &value) {
    return AddAttribute(ZTStringToWide(name ? name : "", 0), value);
}

int32_t ZTXMLContentNode::AddAttribute(const char *name, const ZTString &value, int32_t codePage) {
    return AddAttribute(ZTStringToWide(name ? name : "", codePage), ZTStringToWide(value, codePage));
}

int32_t ZTXMLContentNode::AddChild(const ZTXMLContentNode &child) {
    ZTXMLContentItem *item = NewItemFor(child);
    if (!item)
        return ZTErr::ALLOCERR;
    return m_children.AddOwned(item);
}

int32_t ZTXMLContentNode::CopyFrom(const ZTXMLContentNode &other) {
    if (&other == this)
        return 0;
    // The copies are made before anything is dropped: the other node may be one of this
    // node's own descendants.
    const ZTWString name(other.m_name);
    // This local array owns the copies until they are handed over, so an early return below frees
    // what is left in it.
    _ZTXMLContentArr children;
    int32_t rc = 0;
    for (int32_t i = 0; i < other.m_children.GetCount() && rc == 0; ++i) {
        ZTXMLContentItem *item = NewItemFor(*other.GetChild(i));
        rc = item ? children.AddOwned(item) : ZTErr::ALLOCERR;
    }
    ZTWStrArr attributes;
    for (int32_t i = 0; i < other.m_attributes.GetCount() && rc == 0; ++i)
        rc = attributes.Add(other.m_attributes.GetAt(i));
    // From here on only the local copies may be used: clearing the children can delete the other
    // node. This also runs after a failed copy, which leaves the node with the part gathered so
    // far.
    Clear();
    m_name = name;
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        const int32_t added = m_attributes.Add(attributes.GetAt(i));
        if (added != 0)
            return added;
    }
    while (children.GetCount() > 0) {
        // The item is added before it is removed from the local array. If Add fails, the local
        // array still owns it and deletes it; after a success RemoveAt must drop only the pointer,
        // as m_children is now the owner.
        const int32_t added = m_children.Add(children.GetAt(0));
        if (added != 0)
            return added;
        children.RemoveAt(0);
    }
    return rc;
}

int32_t ZTXMLContentNode::WriteNode(ZTWTextWriter &out, bool nested) const {
    int32_t rc = 0;
    // The line break comes before a nested tag, not after it, so the outermost node starts without
    // one. A node a with one child b gives three lines: the start tag of a, the empty tag of b and
    // the end tag of a.
    if (nested)
        rc = out.WriteString(ZTWString(u"\n"));
    if (rc == 0)
        rc = out.WriteString(ZTWString(u"<"));
    if (rc == 0)
        rc = out.WriteString(m_name);
    for (int32_t i = 0; i < m_attributes.GetCount() && rc == 0; ++i) {
        rc = out.WriteString(ZTWString(u" "));
        if (rc == 0)
            rc = out.WriteString(m_attributes.GetAt(i));
    }
    if (rc != 0)
        return rc;
    // Children without a name do not count, so a node that has only such children is written as an
    // empty element.
    bool hasChildren = false;
    for (int32_t i = 0; i < m_children.GetCount() && !hasChildren; ++i)
        hasChildren = Counts(GetChild(i));
    if (!hasChildren)
        return out.WriteString(ZTWString(u"/>"));
    rc = out.WriteString(ZTWString(u">"));
    for (int32_t i = 0; i < m_children.GetCount() && rc == 0; ++i)
        if (Counts(GetChild(i)))
            rc = GetChild(i)->WriteNode(out, true);
    if (rc == 0)
        rc = out.WriteString(ZTWString(u"\n</"));
    if (rc == 0)
        rc = out.WriteString(m_name);
    if (rc == 0)
        rc = out.WriteString(ZTWString(u">"));
    return rc;
}

int32_t ZTXMLContentNode::Write(ZTWTextWriter &out) const {
    int32_t rc = out.Open();
    if (rc == 0)
        rc = WriteNode(out, false);
    if (rc == 0)
        return out.Close();
    // This is reached when Open or the writing failed; an error from Close is returned above
    // without an Abort.
    out.Abort();
    return rc;
}

int32_t ZTXMLContentNode::WriteTo(ZTWString &text) const {
    ZTWStringWriter writer(text);
    return Write(writer);
}

ZTWString ZTXmlEscapeAttrValue(const ZTWString &value) {
    ZTWString out;
    for (int32_t i = 0; i < value.GetLength(); ++i) {
        const char16_t unit = value.GetAt(i);
        switch (unit) {
        case u'"':
            out.Append(u"&quot;");
            break;
        case u'&':
            out.Append(u"&amp;");
            break;
        case u'\'':
            out.Append(u"&apos;");
            break;
        case u'<':
            out.Append(u"&lt;");
            break;
        case u'>':
            out.Append(u"&gt;");
            break;
        case u'\t':
        case u'\n':
        case u'\r':
            out.AppendChar(unit);
            break;
        default:
            // Units from 32 up pass unchanged, so both halves of a surrogate pair stay together.
            if (unit >= 32)
                out.AppendChar(unit);
            break;
        }
    }
    return out;
}

ZTWString ZTXmlLongToText(int32_t value) {
    return ZTWStringFromLong(value);
}

ZTWString ZTXmlDoubleToText(double value) {
    return ZTWStringFromDouble(value, u"%e");
}
