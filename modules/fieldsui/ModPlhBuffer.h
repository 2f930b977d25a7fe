// The placeholder buffer: a run of text whose placeholders all belong to one article or to one
// member of an element group, kept while the user stays logged in and put in again, pointed at
// another article or member, by CmdPutStoryIntoDoc.
#pragma once

#include "app/contracts/IModPlhBuffer.h"
#include "app/core/ModVeskLayoutBase.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>
#include <memory>

class IModContext;
class IxStory;
class IModField;

class ModPlhBuffer : public ModVeskLayoutBase, public IModPlhBuffer {
public:
    static constexpr int32_t kModuleId = 1036;

    // fields and context: the modules to use (null: the registered ones).
    explicit ModPlhBuffer(IModField *fields = nullptr, IModContext *context = nullptr);
    ~ModPlhBuffer() override;

    void Logout() override { Clear(); }

    [[nodiscard]] bool CanReadTablePart() override;
    [[nodiscard]] int32_t ReadTablePart() override;
    [[nodiscard]] bool CanInsertTablePart() override;
    [[nodiscard]] int32_t InsertTablePart(const IxUIDRef &document) override;
    [[nodiscard]] int32_t GetCurrentPartIndex() override;
    void Clear() override;

    bool IsFilled() const { return m_bufferedArticle > 0 || m_bufferedPart >= 0; }
    int32_t GetBufferedArticle() const { return m_bufferedArticle; }
    int32_t GetBufferedPart() const { return m_bufferedPart; }
    const IxStory *GetBufferedStory() const { return m_story.get(); }

    // The selection's edge at position is clean: no placeholder there, or one that starts exactly
    // there or ends exactly at the selection's end.
    [[nodiscard]] static bool IsCleanEdge(const IxUIDRef &story, int32_t position, int32_t selectionEnd);

private:
    IModField *Fields() const;
    IModContext *Context() const;
    // The text tool's selection in the front database document: false without one.
    bool GetSelection(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end) const;
    [[nodiscard]] int32_t ReadInto(const IxUIDRef &story, int32_t start, int32_t end);

    IModField *m_fields;      // not owned
    IModContext *m_context;  // not owned
    int32_t m_currentArticle = 0;
    int32_t m_currentPart = -1;
    IxUIDRef m_hostObject;
    int32_t m_bufferedArticle = -1;
    int32_t m_bufferedPart = -1;
    std::unique_ptr<IxStory> m_story;
};

// The module factory table's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModPlhBuffer();
