#include "modules/components/FrameFitSearch.h"

#include "modules/components/OverflowRule.h"

#include <cmath>

int32_t FrameFitSearch::Run(Frame &frame, Rect rect, int32_t overflows) {
    const bool height = OverflowRule::ChangesHeight(m_method);
    auto size = [&](const Rect &r) { return height ? r.height : r.width; };
    double step = 10.0;
    if (!overflows)
        step = size(rect);
    else if (m_largest > 0.0)
        step = m_largest - size(rect);
    m_steps = 0;
    m_result = rect;
    bool turned = false;
    bool turnedToOverflow = false;
    Rect remembered = rect;
    for (;;) {
        remembered = rect;
        if (turned && std::fabs(step) > kFinestStep)
            step /= overflows ? 1.6 : 1.5;
        step = overflows ? std::fabs(step) : -std::fabs(step);
        const double current = size(rect);
        if (current + step < m_smallest)
            step = m_smallest - current;
        else if (m_largest > 0.0 && current + step > m_largest)
            step = m_largest - current;
        Rect next = rect;
        switch (m_method) {
        case 2:
            next.height += step;
            break;
        case 3:
            next.top -= step;
            next.height += step;
            break;
        case 5:
            next.width += step;
            break;
        case 6:
            next.left -= step;
            next.width += step;
            break;
        default:
            return 0;
        }
        if (next.left < m_limitLeft || next.left + next.width > m_limitRight || next.top < m_limitTop ||
            next.top + next.height > m_limitBottom)
            break;
        const int32_t before = overflows;
        if (const int32_t rc = frame.Apply(next, overflows))
            return rc;
        rect = next;
        m_result = rect;
        ++m_steps;
        turned = before != overflows;
        turnedToOverflow = !before && overflows;
        if (m_steps >= kMaxSteps || (!overflows && std::fabs(step) <= kFinestStep))
            break;
        if (overflows && step == 0.0)
            break;
    }
    if (turnedToOverflow) {
        int32_t state = 0;
        if (const int32_t rc = frame.Apply(remembered, state))
            return rc;
        m_result = remembered;
    }
    return 0;
}

bool FrameFitSearch::OwnSize(double boxWidth, double boxHeight, double sine, double cosine, double &height,
                             double &width) {
    const double denominator = sine * sine - cosine * cosine;
    if (denominator == 0.0)
        return false;
    height = (boxWidth * sine - boxHeight * cosine) / denominator;
    width = (boxHeight * sine - boxWidth * cosine) / denominator;
    return true;
}

void FrameFitSearch::KeptCorner(int32_t method, double angle, const Rect &before, double width, double height,
                                double &left, double &top) {
    double turned = std::fmod(angle, 360.0);
    if (turned < 0.0)
        turned += 360.0;
    const bool firstHalf = turned < 180.0;
    const double keepLeft = before.left, keepRight = before.left + before.width - width;
    const double keepTop = before.top, keepBottom = before.top + before.height - height;
    switch (method) {
    case 2:
        top = keepTop;
        left = firstHalf ? keepRight : keepLeft;
        break;
    case 3:
        top = keepBottom;
        left = firstHalf ? keepLeft : keepRight;
        break;
    case 5:
        left = keepLeft;
        top = firstHalf ? keepTop : keepBottom;
        break;
    default:
        left = keepRight;
        top = firstHalf ? keepBottom : keepTop;
        break;
    }
}
