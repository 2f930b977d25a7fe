// Making components global (one row for every project variant) or local (one row per variant).
// The database change is the component manager's; around it the placed component's layout is
// saved first, the document's variant files stop listing the replaced rows and the placement is
// replaced by one of the new row. Each command keeps the rows it replaced, with their layouts, so
// that its Undo brings back exactly those rows, not copies of the row that replaced them.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/komData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>
#include <vector>

class Document;

// One component made global (toGlobal 1) or local to the document's project variant (0).
class CompScopeChange : public CompCommand {
public:
    CompScopeChange(IModuleApp *app, int32_t toGlobal);

    void SetDocument(Document *document) { m_document = document; }
    // Globalizing: the local row's key; localizing: the global row's key (variant 0).
    void SetComponent(const komKeyObj &key) { m_component = key; }
    void SetProgress(int32_t progress) { m_progress = progress; }
    // The key of the row that replaced the component (valid after a successful Do).
    const komKeyObj &GetNewKey() const { return m_newKey; }

    [[nodiscard]] int32_t Do() override;
    // Turns the scope back and restores the replaced rows with their own layouts; a row the
    // change back made for a variant that had none before is erased again.
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override;

private:
    struct KeptRow {
        komData row;
        ZTBinary layout;
        bool hasLayout = false;
    };
    // Every row of the component as it is now, with its stored layout.
    [[nodiscard]] int32_t KeepRows();
    [[nodiscard]] int32_t ChangeScope(const komKeyObj &key, int32_t toGlobal);
    [[nodiscard]] int32_t SavePlacedLayout(const IxUIDRef &target, const komKeyObj &placedKey);
    [[nodiscard]] int32_t TakeOutOfVariantFiles();
    [[nodiscard]] int32_t ReplacePlacement(const IxUIDRef &target, const komKeyObj &placedKey);
    // The same for a component placed as marked text: saved from its range, removed and put in
    // again at the same position of its frame under the new key.
    [[nodiscard]] int32_t SavePlacedText(const IxUIDRef &target, const komKeyObj &placedKey);
    [[nodiscard]] int32_t ReplaceTextPlacement(const IxUIDRef &target, const komKeyObj &placedKey);

    int32_t m_toGlobal;
    Document *m_document = nullptr; // not owned
    komKeyObj m_component;
    komKeyObj m_newKey;
    int32_t m_progress = 0;
    std::vector<KeptRow> m_kept;
};

class CmdGlobalizeComp : public CompScopeChange {
public:
    explicit CmdGlobalizeComp(IModuleApp *app) : CompScopeChange(app, 1) {}
};

class CmdLocalizeComp : public CompScopeChange {
public:
    explicit CmdLocalizeComp(IModuleApp *app) : CompScopeChange(app, 0) {}
};

// A list of components, one nested command each, until the first error.
class CompScopeChanges : public CompCommand {
public:
    CompScopeChanges(IModuleApp *app, int32_t toGlobal);

    void SetDocument(Document *document) { m_document = document; }
    [[nodiscard]] int32_t AddComponent(const komKeyObj &key) { return m_components.Add(key); }
    void SetProgress(int32_t progress) { m_progress = progress; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return PostComponentsChanged(); }
    [[nodiscard]] int32_t Redo() override { return PostComponentsChanged(); }

private:
    int32_t m_toGlobal;
    Document *m_document = nullptr; // not owned
    ZTObjArr m_components;
    int32_t m_progress = 0;
};

class CmdGlobalizeComps : public CompScopeChanges {
public:
    explicit CmdGlobalizeComps(IModuleApp *app) : CompScopeChanges(app, 1) {}
};

class CmdLocalizeComps : public CompScopeChanges {
public:
    explicit CmdLocalizeComps(IModuleApp *app) : CompScopeChanges(app, 0) {}
};
