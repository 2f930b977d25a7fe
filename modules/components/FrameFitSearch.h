#pragma once

#include <cstdint>

// The search for the frame size at which the text just fits, on one edge of the frame: grows
// while the text overflows, shrinks while it fits, and narrows its step when the state turns.
class FrameFitSearch {
public:
    struct Rect {
        double top = 0.0;
        double left = 0.0;
        double height = 0.0;
        double width = 0.0;
    };
    // Applies the rectangle to the frame and answers whether its text overflows now; 0 or the
    // host's error.
    class Frame {
    public:
        virtual ~Frame() = default;
        [[nodiscard]] virtual int32_t Apply(const Rect &rect, int32_t &overflows) = 0;
    };

    static constexpr int32_t kMaxSteps = 100;
    static constexpr double kFinestStep = 0.1;

    // Sizes in points (largest 0: none); limit: the spread's bounds the frame must stay in.
    FrameFitSearch(int32_t method, double smallest, double largest, double limitTop, double limitLeft,
                   double limitBottom, double limitRight)
        : m_method(method), m_smallest(smallest), m_largest(largest), m_limitTop(limitTop), m_limitLeft(limitLeft),
          m_limitBottom(limitBottom), m_limitRight(limitRight) {}

    // A frame turned by an angle with the given |sin| and |cos| has this own height and width
    // within its bounding box; false when they cannot be told (|sin| = |cos|).
    static bool OwnSize(double boxWidth, double boxHeight, double sine, double cosine, double &height, double &width);
    // Where a turned frame's new bounding box (its width and height) goes so that the edges
    // opposite the method's growth stay where they were in the old one: the new top-left corner.
    static void KeptCorner(int32_t method, double angle, const Rect &before, double width, double height, double &left,
                           double &top);

    // From the frame's rectangle and overflow state; the frame ends at the last size applied,
    // moved back when that step made a fitting text overflow. 0 or the first error.
    [[nodiscard]] int32_t Run(Frame &frame, Rect rect, int32_t overflows);
    int32_t GetSteps() const { return m_steps; }
    const Rect &GetResult() const { return m_result; }

private:
    int32_t m_method;
    double m_smallest;
    double m_largest;
    double m_limitTop;
    double m_limitLeft;
    double m_limitBottom;
    double m_limitRight;
    int32_t m_steps = 0;
    Rect m_result;
};
