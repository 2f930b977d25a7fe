// The document commands of the feature points: one frame rebuilt from the placeholder palette,
// every feature-point frame of a document rebuilt by the document update.
#pragma once

#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class IModFeaturePoint;
class IModuleApp;

class CmdInsertFeaturePoints : public IxCommand {
public:
    static constexpr int32_t kCommandId = 97;

    // points: the feature-point module (null: the registered one).
    explicit CmdInsertFeaturePoints(IModFeaturePoint *points = nullptr);
    ~CmdInsertFeaturePoints() override = default;

    // The frame of the text selection, set before the run.
    void SetFrame(const IxUIDRef &frame) { m_frame = frame; }

    // Nothing without the module; else the frame's rebuild and its result.
    [[nodiscard]] int32_t Do() override;
    // The host's undo records take the story edits back.
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    IModFeaturePoint *m_points; // not owned
    IxUIDRef m_frame;
};

class CmdUpdateFeaturePoints : public IxCommand {
public:
    static constexpr int32_t kCommandId = 96;

    // app: the application, for the session's rights; points as above.
    explicit CmdUpdateFeaturePoints(IModuleApp *app, IModFeaturePoint *points = nullptr);
    ~CmdUpdateFeaturePoints() override = default;

    // Nothing without the module, on a document without document slug or one whose text the
    // user may not change; else every feature-point frame of the document.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    IModuleApp *m_app;          // not owned
    IModFeaturePoint *m_points; // not owned
};
