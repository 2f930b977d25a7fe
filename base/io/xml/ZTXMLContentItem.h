#pragma once

class ZTXMLContentNode;

// One child of a node: the deep copy made when the child was added, owned.
class ZTXMLContentItem {
public:
    explicit ZTXMLContentItem(ZTXMLContentNode *node) : m_node(node) {}
    ~ZTXMLContentItem();

    ZTXMLContentItem(const ZTXMLContentItem &) = delete;
    ZTXMLContentItem &operator=(const ZTXMLContentItem &) = delete;

    const ZTXMLContentNode *GetNode() const { return m_node; }

private:
    ZTXMLContentNode *m_node;
};
