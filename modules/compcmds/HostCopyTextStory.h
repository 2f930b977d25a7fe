// The copy texts of a host story: the component marks walked through the mark utilities, a cut
// range kept as a story value with its marks and put back without letting a neighbouring mark
// swallow it.
#pragma once

#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/compcmds/CopyTextStory.h"

class HostCopyTextStory : public CopyTextStory {
public:
    explicit HostCopyTextStory(const IxUIDRef &story) : m_story(story) {}

    [[nodiscard]] int32_t NextMark(int32_t position, CopyTextMark &mark, int32_t &found) override;
    [[nodiscard]] int32_t RemoveCopyText(const CopyTextMark &mark) override;
    [[nodiscard]] int32_t CutCopyText(const CopyTextMark &mark) override;
    [[nodiscard]] int32_t PasteCopyText(int32_t position) override;

private:
    [[nodiscard]] int32_t DeleteKeepingNeighbour(const CopyTextMark &mark);

    IxUIDRef m_story;
    // What a cut keeps: a story value of the host's own kind, so that its marks come along.
    IxStory m_kept{IxHostKind::Host};
};
