/*
 * Draws a text into a cell through the host's graphics port, either as one line or wrapped at word
 * breaks. Draw hands the cell to Render, which selects the font and then takes one of the two ways
 * by m_wrap. One line is measured, cut if needed, aligned and shown at once. When wrapping, a loop
 * gathers words while they fit and gives each finished line to layOut, which cuts, aligns and
 * places it. The font selected in the port and the metrics used for measuring have to change
 * together.
 */
#include "host/ui/listbox/IxWStringRenderImpl.h"

#include <string>
#include <vector>

#include "host/core/InTextUtils.h"
#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/custom/InInterfaceFonts.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfaceFontInfo.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/StringUtils.h"

namespace ix_wstring_render_impl {

// Absorbs rounding in measured widths. In a cell 100 wide a single line of exactly 100 is not cut,
// whereas joined words must measure less than 100 to stay on one wrapped line.
constexpr double kTolerance = 1e-8;

// Cell text is content, so it is marked as not to be translated.
PMString Text(const std::u16string &text) {
    return PMString(std::u16string_view(text), PMString::kNoTranslate);
}

} // namespace ix_wstring_render_impl

IxWStringRenderImpl::IxWStringRenderImpl(const ZTWString &text, int16_t horizontal, int16_t style, int16_t vertical,
                                         int16_t wrap)
    : m_text(text), m_horizontal(horizontal), m_style(style), m_vertical(vertical), m_wrap(wrap) {}

void IxWStringRenderImpl::Render(int32_t cellLeft, int32_t cellTop, int32_t cellWidth, int32_t cellHeight,
                                 InCustomGraphicsPort *context) {
    using namespace ix_wstring_render_impl;
    if (!context || !context->m_port || m_text.GetLength() == 0)
        return;
    IGraphicsPort *port = context->m_port;
    const double left = cellLeft, top = cellTop, width = cellWidth;
    const double right = left + width, bottom = top + cellHeight;
    const InInterfaceFonts fonts(m_fontSize);
    const bool bold = (m_style & 1) != 0;
    if (bold && fonts.bold)
        port->selectfont(fonts.bold.get(), fonts.boldInfo.GetFontSize());
    else if (fonts.regular)
        port->selectfont(fonts.regular.get(), fonts.regularInfo.GetFontSize());
    const auto selectRegular = [&] {
        if (fonts.regular)
            port->selectfont(fonts.regular.get(), fonts.regularInfo.GetFontSize());
    };

    if (!m_wrap) {
        const InterfaceFontInfo &info = bold ? fonts.boldInfo : fonts.regularInfo;
        PMString shown = InTextUtils::ToPMString(m_text);
        shown.SetTranslatable(0);
        const PMPoint size = StringUtils::PMMeasureString(context->m_context, shown, info, 1);
        const double w = size.X(), h = size.Y();
        bool16 truncated = 0;
        // Without a context or a parent the text stays whole even when it is too wide. Once cut,
        // it starts at the left edge whatever the alignment, because truncated switches the
        // alignment below off.
        if (context->m_context && context->m_parent && width + kTolerance < w)
            shown = StringUtils::PMEllipsizeString(context->m_context, width, shown, info, truncated, 1);
        if (!shown.IsEmpty()) {
            // With left 10, width 100 and a text 40 wide, right alignment gives x = 110 - 40 = 70
            // and centring gives 110 - 50 - 20 = 40.
            double x = left;
            if (!truncated && m_horizontal == 2)
                x = right - w;
            else if (!truncated && (m_horizontal == 3 || m_horizontal == 0))
                x = right - width / 2 - w / 2;
            // For a cell from 0 to 20 and a text 12 high, vertical 1 gives 14, 3 and 0 give 12,
            // and the others give 20.
            double y = bottom;
            if (m_vertical == 1)
                y = bottom - h / 2;
            else if (m_vertical == 3 || m_vertical == 0)
                y = top + h;
            InInterfaceFonts::Show(port, x, y, shown);
        }
        if (bold)
            selectRegular();
        return;
    }

    const std::vector<std::u16string> fields = InInterfaceFonts::SplitWords(InTextUtils::ToPMString(m_text).GetUTF16());
    const size_t n = fields.size();
    int32_t line = 0;
    bool first = true;
    double tallest = 0;
    std::u16string current = fields[0];
    // Looks at first on each call, so the metrics turn from bold to regular by themselves after
    // the first line.
    const auto info = [&]() -> const InterfaceFontInfo & { return bold && first ? fonts.boldInfo : fonts.regularInfo; };
    const auto layOut = [&](const std::u16string &text) {
        PMString shown = Text(text);
        PMPoint size = StringUtils::PMMeasureString(nullptr, shown, info(), 1);
        // Lines break only between words, so a single long word can still be too wide. It is cut
        // here and measured again, since the alignment needs the new width.
        if (width + kTolerance < size.X()) {
            bool16 truncated = 0;
            shown = StringUtils::PMEllipsizeString(context->m_context, width, shown, info(), truncated, 1);
            size = StringUtils::PMMeasureString(nullptr, shown, info(), 1);
        }
        const double w = size.X(), h = size.Y();
        double x = left;
        if (m_horizontal == 3)
            x = left + width / 2 - w / 2;
        else if (m_horizontal == 2)
            x = right - w;
        // The baseline is y plus tallest. With top 0 and both heights 12, vertical 3 puts the
        // lines at 12 and 24, while vertical 0 starts one line lower, at 24 and 36.
        const double y = m_vertical == 1 || m_vertical == 3 ? top + line * h : top + (line + 1) * h;
        // A line that does not fit above the bottom is dropped.
        if (bottom - kTolerance > y + tallest)
            InInterfaceFonts::Show(port, x, y + tallest, shown);
        ++line;
    };
    // Each round tries to add the next word to current. For A, B and C where only two fit, round
    // one keeps "A B", round two fails with C and draws "A B", and round three, having no next
    // word, draws C.
    for (size_t i = 0; i < n; ++i) {
        const bool last = i + 1 == n;
        std::u16string next = last ? std::u16string() : fields[i + 1];
        std::u16string candidate = current + u' ' + next;
        const PMPoint size = StringUtils::PMMeasureString(nullptr, Text(candidate), info(), 1);
        bool complete = true;
        if (width - kTolerance > size.X()) {
            current = std::move(candidate);
            next.clear();
            complete = last;
        }
        // The candidate's height counts even when its last word moves to the next line.
        if (size.Y() - kTolerance > tallest)
            tallest = size.Y();
        if (!complete)
            continue;
        layOut(current);
        current = next;
        if (last && !current.empty())
            layOut(current);
        // Must come after layOut, which still needs the bold font for the first line. A text of
        // one line also leaves the port with the regular font this way.
        if (bold && first)
            selectRegular();
        first = false;
        tallest = 0;
    }
}
