// Fills the nodes of the component-template tree from the template document's groups and
// templates: the groups first, then the templates the context shows, each part in name order.
// Every new node is registered in the controller's node table.
#pragma once

#include "app/contracts/CompTemplateContext.h"
#include "modules/templates/TemplateTreeLoader.h"

#include <cstdint>

class kypData;

class CompTemplateTreeLoader : public TemplateTreeLoader {
public:
    // Neither is owned.
    CompTemplateTreeLoader(DataModelFactory *factory, ZTObjHashTable *nodes);

    // The root: the template document's top groups and its templates in no group; a group: its
    // subgroups and templates. 0 without template document; the first error, the children made
    // so far adopted.
    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    // The root always; a group with templates or subgroups; a template never.
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

    void SetContext(const CompTemplateContext &context) { m_context.Assign(context); }
    void SetFactory(DataModelFactory *factory) { m_factory = factory; }
    const CompTemplateContext &GetContext() const { return m_context; }

    // The node kind of the template when the context shows it (with its type filter), else 0.
    int32_t VisibleKind(const kypData &row) const;

protected:
    // Whether a shown template gets a node; every one here, a narrower tree says otherwise.
    virtual bool Admits(const kypData &row) const {
        (void)row;
        return true;
    }

private:
    // The shown templates of the list, as nodes, into the children.
    [[nodiscard]] int32_t AddTemplates(const LBObjArr &templates, LBObjArr &children);

    CompTemplateContext m_context;
};
