// "Enlarge overset text boxes": text frames grown downwards until their text fits, at most to the
// bottom of their page. Of a threaded story only the last frame grows, once however many of its
// frames are listed.
#pragma once

#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

// One frame's height search apart from the host: a frame that takes a height and says whether
// its text is overset at the height it has.
class OversetFrameSizer {
public:
    virtual ~OversetFrameSizer() = default;
    [[nodiscard]] virtual int32_t SetHeight(double height) = 0;
    virtual int32_t IsOverset() = 0;
};

class CmdEnlargeOversetBoxes : public IxCommand {
public:
    static constexpr int32_t kName = 0x160065;
    static constexpr int32_t kKind = 105;

    CmdEnlargeOversetBoxes();

    // The page items to enlarge; items that are not text frames are passed by.
    IxUIDRefList &Items() { return m_items; }
    // Points above the smallest fitting height the result may stay; 0 enlarges nothing.
    void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    double GetTolerance() const { return m_tolerance; }

    // The stopping error of reading a frame's story, or 0. A frame's enlargement that fails is
    // shown (unless the frame lies on no page) and the next story goes on; the document is
    // refreshed when any frame changed.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    // The frame grown until its text fits, within the tolerance, or cut to end at its page's
    // bottom; a rotated frame, a tolerance of 0 and a frame whose text fits stay as they are.
    [[nodiscard]] static int32_t EnlargeFrame(const IxUIDRef &frame, double tolerance, int32_t &changed);

    // The search of EnlargeFrame over a frame of the given height with room down to its page's
    // bottom: doubling while overset, then halving the interval between the last overset height
    // and the first fitting one until it is no wider than the tolerance.
    [[nodiscard]] static int32_t GrowToFit(OversetFrameSizer &frame, double height, double room, double tolerance,
                                           int32_t &changed);

private:
    IxUIDRefList m_items;
    double m_tolerance = 0.0;
};
