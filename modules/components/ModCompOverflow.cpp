// Text overflow of components: the rule of a component (or of its template) applied to the last
// frame of a text component's or copy text box's thread, by resizing the frame or by lowering
// the text's size, scale or tracking.
#include "app/contracts/DocComponent.h"
#include "app/contracts/IModuleApp.h"
#include "app/core/CompCommandSeam.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/kypData.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "base/core/container/ZTPtrArr.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxStyle.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxStyleUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/components/ComponentTypes.h"
#include "modules/components/ModComp.h"
#include "modules/components/FrameFitSearch.h"
#include "modules/components/OverflowRule.h"
#include "platform/sys/Memory.h"

#include <cmath>

namespace mod_comp_overflow {

// The style handles the host's style reader made, deleted with the list.
struct OwnedStyles {
    ZTPtrArr list;
    OwnedStyles() = default;
    // Copying is barred because two holders of the same pointers would delete each style twice.
    OwnedStyles(const OwnedStyles &) = delete;
    OwnedStyles &operator=(const OwnedStyles &) = delete;
    ~OwnedStyles() {
        for (int32_t i = 0; i < list.GetCount(); ++i)
            psys::Delete(static_cast<IxStyle *>(list.GetAt(i)));
        list.SetSize(0);
    }
};

// What the host answers for a text attribute that is mixed within a range.
constexpr double kMixed = 2147483648.0;

// Every nonzero host state becomes 1, so the result can be handed on as a flag. The position the
// host also reports is dropped.
int32_t Overflows(const IxUIDRef &frame) {
    int32_t first = -1;
    return IxTextUtils::GetOverflowState(frame, &first) ? 1 : 0;
}

// The frame read alone into the layout object (page 0: none given).
int32_t ReadFrame(const IxUIDRef &frame, IxLayObj &layout, int32_t page) {
    const IxUIDRefList items(frame);
    return IxLayObjUtils::GetLayObj(items, layout, page, 0, nullptr, nullptr);
}

void SizeOf(const IxLayObj &layout, double &width, double &height) {
    ZTRealRect bounds;
    layout.GetBounds(bounds);
    width = bounds.Width();
    height = bounds.Height();
}

// The frame of the search: every rectangle tried is given to the host frame at once.
class HostFrame : public FrameFitSearch::Frame {
public:
    explicit HostFrame(const IxUIDRef &frame) : m_frame(frame) {}
    // The search only proposes rectangles; this puts one on the real frame and lets the host say
    // whether the text still overflows. The move comes after the resize so that the corner ends
    // where the rectangle has it. A failed host call returns before overflows is written, so the
    // caller may read overflows only when the result is 0.
    int32_t Apply(const FrameFitSearch::Rect &rect, int32_t &overflows) override {
        if (const int32_t rc = IxLayObjUtils::SetSize(m_frame, rect.width, rect.height))
            return rc;
        if (const int32_t rc = IxLayObjUtils::MoveTo(m_frame, rect.left, rect.top))
            return rc;
        overflows = Overflows(m_frame);
        return 0;
    }

private:
    IxUIDRef m_frame;
};

// The rule text of the component, else of its template.
ZTString RuleOf(DataModelFactory *factory, const LComponent &component, Document &document) {
    ZTString rule = ZTWideToString(component.GetData().komovrc, 1000);
    if (rule.GetLength() > 0)
        return rule;
    // The component's own rule wins whenever it has any text. Otherwise the template is looked up
    // with variant type 0 first, and with the document's variant type only when that gives
    // nothing. No template at all gives an empty text, which ResolveTextOverflow takes as nothing
    // to do.
    ClientCompTemplateMgr templates(factory);
    CompTemplate *found = templates.GetCompTemplate(kypKeyObj(component.GetData().komkypkeyi, 0), 0, 0);
    if (!found)
        found =
            templates.GetCompTemplate(kypKeyObj(component.GetData().komkypkeyi, document.GetKvtKey().kvtkeyi), 0, 0);
    return found ? ZTWideToString(found->GetData().kypovrc, 1000) : ZTString();
}

// The key columns as name=value pairs joined by ", ".
ZTString KeyText(const ZTDataSet2 &key) {
    ZTString text;
    for (int32_t i = 0; i < key.ColumnCount(); ++i) {
        // The separator goes before each column but the first, so two columns read "a=12, b=3" and
        // an empty key gives an empty text.
        if (i > 0)
            text += ", ";
        text += key.ColumnName(i);
        text += "=";
        text += key.GetText(i);
    }
    return text;
}

} // namespace mod_comp_overflow

using namespace mod_comp_overflow;

// Walks the document's items and hands the last frame of each text thread to ResolveTextOverflow.
// The first error ends the walk, and count then holds the components saved up to that point.
int32_t ModComp::ResolveTextOverflowInDocument(const IxUIDRef &document, int32_t *count) {
    if (count)
        *count = 0;
    IxUIDRefList items;
    ZTDiscard(IxLayObjUtils::GetDocumentItems(document, items, 1), "it only says whether there are items");
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        if (!IxLayObjUtils::IsTextFrame(item))
            continue;
        IxUIDRef last;
        IxTextUtils::GetLastFrame(last, item);
        // A thread of three frames turns up three times among the items. Only the frame that is
        // its own last one goes on, so the thread's rule is not applied three times.
        if (last != item)
            continue;
        int32_t saved = 0;
        if (const int32_t rc = ResolveTextOverflow(document, item, count ? &saved : nullptr))
            return rc;
        if (count)
            *count += saved;
    }
    return 0;
}

// Applies the rule's first method and, if the text still overflows, its second. A frame that is no
// text frame, has no slug, does not overflow, belongs to another component type or has no rule
// gives 0 and stays untouched, so callers need not test for these cases. Text that still overflows
// at the end is logged and is not an error.
int32_t ModComp::ResolveTextOverflow(const IxUIDRef &document, const IxUIDRef &frame, int32_t *count) {
    if (count)
        *count = 0;
    KomSlug slug;
    if (!IxLayObjUtils::IsTextFrame(frame) || !IxSlugUtils::GetSlug(frame, slug) || !Overflows(frame) ||
        (slug.komtype != CompType::TEXT && slug.komtype != CompType::COPY_TEXT_BOX))
        return 0;
    Document *known = DocumentOf(document);
    DataModelFactory *factory = Factory();
    if (!known || !factory)
        return 0;
    const komKeyObj key(slug.komkey, slug.kavkey);
    LComponent *component = ClientComponentMgr(factory).FindComponent(key, 0);
    if (!component)
        return 0;
    const ZTString ruleText = RuleOf(factory, *component, *known);
    const OverflowRule rule(ruleText);
    if (rule.IsEmpty())
        return 0;
    IxLayObj layout;
    int32_t rc = ReadFrame(frame, layout, IxPageUtils::GetFirstPageNumber(frame, 0));
    bool geometry = false;
    // Sends a method to the frame side or the text side. A method of neither sort does nothing and
    // counts as success. The layout is captured by reference, so the second method works with what
    // is read into it just before that call.
    auto apply = [&](int32_t method, double v1, double v2) {
        if (OverflowRule::IsGeometry(method)) {
            geometry = true;
            return FitFrameToText(document, frame, method, v1, v2);
        }
        if (OverflowRule::IsText(method))
            return FitTextToFrame(document, frame, layout, method, v1);
        return 0;
    };
    if (rc == 0)
        rc = apply(rule.methodA, rule.a1, rule.a2);
    // The second method is a fallback: it runs only when the first succeeded and left text over.
    // The frame is read again first, because the first method may have changed it and the text
    // side takes its story from this layout.
    if (rc == 0 && rule.methodB != 0 && Overflows(frame)) {
        rc = ReadFrame(frame, layout, 0);
        if (rc == 0)
            rc = apply(rule.methodB, rule.b1, rule.b2);
    }
    // Saving is tied to count: a caller that passes null gets the frame resized but no save
    // command from here. Text methods alone never lead to a save either, since geometry is set
    // only by a frame method.
    if (rc == 0 && geometry && count) {
        double width = 0, height = 0, nowWidth = 0, nowHeight = 0;
        SizeOf(layout, width, height);
        IxLayObj now;
        rc = ReadFrame(frame, now, 0);
        SizeOf(now, nowWidth, nowHeight);
        DocComponent placed;
        // A geometry method may end with the size it began with, so the sizes are compared before
        // anything is written. The save also needs the component's placement in the document,
        // because its page items are what the command is given.
        if (rc == 0 && (width != nowWidth || height != nowHeight) && FindDocComponent(document, key, placed, 0)) {
            *count = 1;
            const CompCommandMakers &makers = CompCommandMakersSlot.Get();
            // The command comes from a slot of makers that may be unfilled. A missing maker and a
            // maker that returns null both end as ALLOCERR.
            IxCommand *save = makers.saveComp ? makers.saveComp(GetApp(), document, key, placed.PageItems, 0) : nullptr;
            rc = save ? IxCmdUtils::ProcessCommand(document, save, 1) : ZTErr::ALLOCERR;
        }
    }
    if (rc == 0 && Overflows(frame))
        if (SubErrHand *errors = SubErrHand::GetInstance()) {
            ZTString line("Could not resolve text overflow: ");
            line += KeyText(key);
            line += ", ovr=";
            line += ruleText;
            ZTDiscard(errors->WriteLogA(line), "a log line that cannot be written changes nothing");
        }
    return rc;
}

// Resizes the last frame of the thread, whichever frame was passed in. The search works on an
// unturned rectangle in pasteboard coordinates, so a turned frame is converted to its own width
// and height before the search and is moved back into place after it.
int32_t ModComp::FitFrameToText(const IxUIDRef &, const IxUIDRef &frame, int32_t method, double smallest,
                                double largest) {
    if (!OverflowRule::IsGeometry(method))
        return 0;
    IxUIDRef last;
    IxTextUtils::GetLastFrame(last, frame);
    if (last.IsNull())
        last = frame;
    IxBox box;
    const int32_t read = IxLayObjUtils::GetBox(last, box, 0);
    // The test uses the absolute cosine, so it looks at the tilt from the horizontal and not at
    // the angle itself: 30 degrees gives 0.87 and passes the bound of 0.71, 60 degrees gives 0.5
    // and is left alone, and 170 degrees gives 0.98 and passes too.
    const double angle = IxLayObjUtils::GetRotation(last);
    // Frames turned by 45 degrees or more, and frames of another shape, keep their size.
    if (read != 0 || !box.IsRectangle() || std::fabs(std::cos(angle * M_PI / 180.0)) <= std::cos(M_PI / 4.0))
        return read;
    // The bounds of the frame's spread are the outer limit handed to the search, taken in the same
    // pasteboard coordinates as the frame's own bounds.
    IxUIDRef spread;
    IxUIDRefUtils::GetSpreadOf(spread, last);
    ZTRealRect limit, bounds;
    if (const int32_t rc = IxLayObjUtils::GetPasteboardBounds(spread, limit))
        return rc;
    if (const int32_t rc = IxLayObjUtils::GetPasteboardBounds(last, bounds))
        return rc;
    FrameFitSearch::Rect rect;
    rect.top = bounds.top;
    rect.left = bounds.left;
    rect.height = bounds.bottom - bounds.top;
    rect.width = bounds.right - bounds.left;
    const FrameFitSearch::Rect boundingBox = rect;
    // A turned frame is sized by its own edges, not by its bounding box.
    const double sine = std::fabs(std::sin(angle * M_PI / 180.0)), cosine = std::fabs(std::cos(angle * M_PI / 180.0));
    const bool turned = angle != 0.0;
    // A frame of 100 by 50 turned by 30 degrees has a bounding box of about 111.6 by 93.3 (100 *
    // 0.87 + 50 * 0.5 and 100 * 0.5 + 50 * 0.87). The host is given the frame's own size, so
    // passing it the box would enlarge the frame. If no own size can be worked out, the rectangle
    // keeps the box's size.
    if (turned) {
        double height = 0.0, width = 0.0;
        if (FrameFitSearch::OwnSize(boundingBox.width, boundingBox.height, sine, cosine, height, width)) {
            rect.height = height;
            rect.width = width;
        }
    }
    // A largest value of 0 or less is not converted but passed on as plain 0.
    const double largestPoints = largest > 0.0 ? OverflowRule::LargestPoints(largest) : 0.0;
    FrameFitSearch search(method, OverflowRule::SmallestPoints(smallest), largestPoints, limit.top, limit.left,
                          limit.bottom, limit.right);
    HostFrame host(last);
    const int32_t rc = search.Run(host, rect, Overflows(last));
    if (rc != 0 || !turned)
        return rc;
    // The turned frame's bounding box keeps the edges opposite its growth.
    ZTRealRect after;
    if (const int32_t read = IxLayObjUtils::GetPasteboardBounds(last, after))
        return read;
    double left = 0.0, top = 0.0;
    // Resizing a turned frame shifts its bounding box, so the corner is worked out from the box
    // before the search and the size of the box after it. An upright frame has returned by now, as
    // the search already placed it.
    FrameFitSearch::KeptCorner(method, angle, boundingBox, after.right - after.left, after.bottom - after.top, left,
                               top);
    return IxLayObjUtils::MoveTo(last, left, top);
}

// Changes the runs' size, scale or tracking in equal steps, asking the host after each round
// whether the text fits. An overflowing frame shrinks towards the smallest value and a fitting one
// grows towards its reference. Reaching the bound is not an error: it returns 0 with the text
// still overflowing, and the caller has to ask Overflows itself.
int32_t ModComp::FitTextToFrame(const IxUIDRef &document, const IxUIDRef &frame, IxLayObj &layout, int32_t method,
                                double smallest) {
    if (!OverflowRule::IsText(method))
        return 0;
    const bool startedOverset = Overflows(frame) != 0;
    const int32_t runs = IxTextUtils::GetFrameTextCount(frame);
    if (runs <= 0)
        return 0;
    double step = method == 8 ? m_fontSizeDecrement : method == 9 ? m_textScaleDecrement : m_trackDecrement;
    // Scale values count as factors.
    const double floor = method == 9 ? smallest / 100.0 : smallest;
    OwnedStyles styles;
    if (const int32_t rc = IxStyleUtils::ReadTextStyles(document, 1, styles.list))
        return rc;
    IxStory text(layout.GetLibType());
    const bool hasText = layout.GetStoryCount() > 0 && layout.GetStory(0, text) == 0;
    // The value a fitting run grows back to: that of the style applied at its start, else a
    // value no text reaches by itself.
    const auto referenceAt = [&](int32_t position) {
        // Without a story or a style name the loop is skipped, and the fallback at the end of the
        // lambda is returned.
        const ZTWString name = hasText ? text.GetParaStyleName(position) : ZTWString();
        for (int32_t i = 0; !name.IsEmpty() && i < styles.list.GetCount(); ++i) {
            const auto *style = static_cast<const IxStyle *>(styles.list.GetAt(i));
            if (!style || style->GetName().Compare(name) != 0)
                continue;
            if (method == 8)
                return style->GetFontSize();
            // A style scale of 0 is read as 100 percent, giving a factor of 1. As a plain 0 it
            // would make every fitting run look fully grown.
            if (method == 9)
                return (style->GetHScale() == 0.0 ? 100.0 : style->GetHScale()) / 100.0;
            return style->GetTracking();
        }
        return method == 8 ? 120.0 : method == 9 ? (100.0 + smallest) / 100.0 : -smallest;
    };
    auto read = [&](const IxUIDRef &story, int32_t start, int32_t end, double &value) {
        if (method == 8)
            return IxTextUtils::GetCharAttribute(story, start, value);
        if (method == 9)
            return IxTextUtils::GetCharAttributeB(story, start, value, 1);
        return IxTextUtils::GetCharAttributeC(story, start, end - start, value);
    };
    auto write = [&](const IxUIDRef &story, int32_t start, int32_t end, double value) {
        if (method == 8)
            return IxTextUtils::SetCharAttribute(story, start, end - start, value);
        if (method == 9)
            return IxTextUtils::SetCharAttributeB(story, start, end - start, value, 1);
        return IxTextUtils::SetCharAttributeC(story, start, end - start, value);
    };
    // The number of rounds is capped, so a text that never comes to fit cannot keep the loop
    // running. The step lives outside the loop: once a bound has cut it down, it stays that small
    // in later rounds.
    for (int32_t round = 0; round < FrameFitSearch::kMaxSteps; ++round) {
        const bool overflows = Overflows(frame) != 0;
        IxUIDRef story;
        int32_t frameStart = 0, frameEnd = 0, length = 0;
        ZTDiscard(IxTextUtils::GetStoryOfFrame(frame, story, frameStart, frameEnd, length),
                  "no story leaves the handle null");
        // First pass: the step may not carry any run past its bound.
        for (int32_t run = 0; run < runs; ++run) {
            int32_t start = 0, end = 0;
            if (IxTextUtils::GetFrameAttribute(frame, run, start, end) < 0 || end <= start)
                continue;
            double value = 0.0;
            // One run at its bound, with a mixed value or unreadable ends the work before this
            // round writes anything, so the runs keep their differences. With sizes 12 and 10, a
            // floor of 9 and a step of 2, the second run cuts the step to 1. The round writes 11
            // and 9, and the next one returns because 9 is at the floor.
            const double reference = referenceAt(start);
            if (read(story, start, end, value) != 0 || value == kMixed || step == 0.0 ||
                (overflows && value <= floor) || (!overflows && value >= reference))
                return 0;
            // The step's size is compared: its sign is set for the last round's direction.
            if (!overflows && value >= reference - std::fabs(step))
                step = value - reference;
            else if (overflows && value < floor + std::fabs(step))
                step = value - floor;
        }
        // The step is subtracted below, so a positive one shrinks the text and a negative one lets
        // it grow.
        step = overflows ? std::fabs(step) : -std::fabs(step);
        for (int32_t run = 0; run < runs; ++run) {
            int32_t start = 0, end = 0;
            if (IxTextUtils::GetFrameAttribute(frame, run, start, end) < 0 || end <= start)
                continue;
            double value = 0.0;
            if (const int32_t rc = read(story, start, end, value))
                return rc;
            const double reference = referenceAt(start);
            double next = value - step;
            bool stop = false;
            // A growing run stops at its reference rather than passing it by a step.
            if (!overflows && reference - std::fabs(step) <= value) {
                next = reference;
                stop = true;
            } else if (next < floor) {
                next = floor;
                stop = true;
            }
            if (const int32_t rc = write(story, start, end, next))
                return rc;
            if (stop)
                break;
        }
        // The document is refreshed before the overflow is asked again, so that the answer
        // reflects the values just written.
        const IxUIDRefList items(frame);
        if (const int32_t rc = IxDocUtils::RefreshDocumentOfItems(items))
            return rc;
        if (startedOverset && !Overflows(frame))
            break;
    }
    return 0;
}
