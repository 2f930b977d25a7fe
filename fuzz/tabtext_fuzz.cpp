// Feeds arbitrary stories to the tab-text table reader: text (with tabs and line ends),
// placeholder marks, paragraph styles with tab rulers, a range, the text-only switch, a line-end
// string and a placeholder handler, all taken from the input. A crash, a leak, a time-out or a
// result outside the system's codes is a finding; so is a row list left filled after an error.
#include "base/core/string/ZTWString.h"
#include "host/values/records/PlhMark.h"
#include "host/values/text/InStory.h"
#include "host/values/text/InStoryThread.h"
#include "ix/objects/IxTextTabulator.h"
#include "ix/objects/IxUIDRef.h"
#include "tables/creator/TabTxt.h"
#include "tables/document/_TDTxtRowArr3.h"
#include "tables/tabtext/ITabTxtSource.h"
#include "tables/tabtext/IVeskIxTabPlhHandler.h"
#include "tables/tabtext/VeskIxTabStringEndDetect.h"

#include "fuzz_support.h"
#include "interchange_fuzz_support.h"

#include <cstdlib>

namespace {

// A story held in memory, read the way the host reads a placed one.
class StorySource : public ITabTxtSource {
public:
    int32_t GetStoryText(const IxUIDRef &, int32_t index, ZTWString &text) override {
        text.Empty();
        if (index >= 0 && index < thread.length)
            text.AppendChar(thread.GetCharAt(index));
        return 0;
    }
    int32_t GetPlaceholderRangeAt(const IxUIDRef &, int32_t index, int32_t &start, int32_t &end) override {
        PlhMark mark;
        int32_t length = 0;
        if (!thread.GetMarkAt(index, start, length, mark))
            return 0;
        end = start + length;
        return 1;
    }
    int32_t ReadStoryRange(const IxUIDRef &, int32_t start, int32_t length, InStory &line) override {
        InStoryThread &out = line.GetThread();
        out = thread;
        int32_t rc = 0;
        if (start + length < out.length)
            rc = out.DeleteText(start + length, -1);
        if (rc == 0 && start > 0)
            rc = out.DeleteText(0, start);
        return rc;
    }
    int32_t GetParagraphStyles(const IxUIDRef &, TabTxtParaStyleList &list) override {
        list = styles;
        return 0;
    }

    InStoryThread thread;
    TabTxtParaStyleList styles;
};

class FieldHandler : public IVeskIxTabPlhHandler {
public:
    explicit FieldHandler(char field) : m_field(field) {}
    int32_t TakePlaceholder(const PlhMark &mark) override { return mark.plhfield == m_field ? 1 : 0; }

private:
    char m_field;
};

// Bytes 0 to 3 stand for a tab, a carriage return, a line feed and a space, so that lines and
// fields are easy to come by.
char16_t UnitOf(uint8_t byte) {
    static const char16_t kSpecial[] = {u'\t', u'\r', u'\n', u' '};
    return byte < 4 ? kSpecial[byte] : static_cast<char16_t>(byte);
}

const char16_t *const kStyleNames[] = {u"Table", u"Body", u"T"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size > 1u << 14)
        return 0;
    fuzzsupport::Input in(data, size);
    const uint8_t flags = in.Byte();
    const uint8_t textLength = in.Byte();
    StorySource source;
    ZTWString text;
    for (uint8_t i = 0; i < textLength; ++i)
        text.AppendChar(UnitOf(in.Byte()));
    if (source.thread.AppendText(text) != 0)
        return 0;
    const int32_t length = source.thread.length;
    // Marks and paragraph styles, as long as the input has them; refused ones are left out.
    const uint8_t marks = in.Byte() % 16;
    for (uint8_t i = 0; i < marks; ++i) {
        const int32_t start = length ? in.Byte() % (length + 1) : 0;
        const int32_t span = in.Byte() % 8;
        PlhMark mark(static_cast<char>('A' + in.Byte() % 3), static_cast<char>('a' + in.Byte() % 3));
        (void)source.thread.SetMark(start, span, mark);
    }
    const uint8_t ranges = in.Byte() % 8;
    for (uint8_t i = 0; i < ranges; ++i) {
        const int32_t start = length ? in.Byte() % (length + 1) : 0;
        const int32_t span = in.Byte() % 16;
        (void)source.thread.ApplyParaStyle(start, span, ZTWString(kStyleNames[in.Byte() % 3]));
    }
    const uint8_t styles = in.Byte() % 4;
    for (uint8_t i = 0; i < styles; ++i) {
        TabTxtParaStyle style;
        style.name = ZTWString(kStyleNames[in.Byte() % 3]);
        const uint8_t stops = in.Byte() % 12;
        for (uint8_t s = 0; s < stops; ++s) {
            IxTextTabulator stop;
            stop.position = static_cast<int8_t>(in.Byte()) * 2.5;
            if (style.ruler.Add(stop) != 0)
                return 0;
        }
        source.styles.push_back(style);
    }
    // The range may reach past either end of the story.
    const int32_t start = static_cast<int8_t>(in.Byte());
    const int32_t end = flags & 8 ? length : start + in.Byte();
    VeskIxTabStringEndDetect detect;
    if (flags & 2) {
        ZTWString separator;
        const uint8_t n = in.Byte() % 4;
        for (uint8_t i = 0; i < n; ++i)
            separator.AppendChar(UnitOf(in.Byte()));
        detect.SetEndString(separator);
    }
    FieldHandler handler(static_cast<char>('a' + in.Byte() % 3));
    _TDTxtRowArr3 rows;
    const int32_t r =
        TabTxt::ReadTabTextTable(source, IxUIDRef(), IxUIDRef(), start, end, flags & 1, rows,
                                 flags & 2 ? &detect : nullptr, flags & 4 ? 1 : 0, flags & 16 ? &handler : nullptr);
    fuzzsupport::Require(interchangefuzz::Acceptable(r));
    // The rows are emptied again on any error.
    fuzzsupport::Require(r == 0 || rows.GetCount() == 0);
    return 0;
}
