/*
 * Builds the text of a conversion request and passes it with the paths to PhotoshopConvertTo.
 * Callers collect items through AddAction and the free Append functions, and BuildText joins them
 * with the numeric fields anew for each Process or CreateFPO, leaving the request unchanged for
 * reuse.
 */
#include "base/geometry/bitmap/ConversionRequest.h"

#include "base/geometry/bitmap/PhotoshopConvert.h"
#include "base/io/file/ZTWPath.h"

#include <cinttypes>
#include <cstdio>

namespace {

// countAndBlank carries the argument count between blanks; it must agree with the number of
// arguments the caller appends next.
void AppendItem(ZTString &text, const char *keyword, const char *countAndBlank) {
    if (!text.IsEmpty())
        text.AppendChar(' ');
    text.Append(keyword);
    text.Append(countAndBlank);
}

void AppendNumber(ZTString &text, int32_t value) {
    // The longest value, -2147483648, takes 12 bytes with its terminator.
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%" PRId32, value);
    text.Append(buf);
}

} // namespace

ConversionRequest::ConversionRequest() {
    // These values replace the initialisers of the fields, so a changed default takes effect only
    // if Reset has it too.
    Reset();
}

void ConversionRequest::Reset() {
    options.Empty();
    actions.Empty();
    res = 72;
    format = 1;
    quality = 100;
    maxsize = 0;
    timeoutMinutes = 4;
}

void ConversionRequest::AddAction(const ZTString &p, const ZTString &q) {
    AppendAction(actions, p, q);
}

void ConversionRequest::BuildText(ZTString &out) const {
    // Every item has its blank, even the first after empty options.
    auto item = [&out](const char *keyword, int32_t value) {
        out.AppendChar(' ');
        out.Append(keyword);
        out.Append(" 1 ");
        AppendNumber(out, value);
    };
    // With nothing but defaults the result is " res 1 72 format 1 1 quality 1 100", leading blank
    // included. The 1 after each keyword is its argument count.
    out = options;
    item("res", res);
    item("format", format);
    item("quality", quality);
    if (maxsize > 0)
        item("maxsize", maxsize);
    if (!actions.IsEmpty()) {
        out.AppendChar(' ');
        out.Append(actions);
    }
}

int32_t ConversionRequest::Process(const ZTWPath &source, const ZTWPath &target, ZTWPath &result) const {
    ZTString text;
    BuildText(text);
    return PhotoshopConvertTo(source, target, result, text, PHOTOSHOP_KIND_PROCESS, timeoutMinutes);
}

int32_t ConversionRequest::CreateFPO(const ZTWPath &source, const ZTWPath &target, ZTWPath &result,
                                     int32_t timeout) const {
    ZTString text;
    BuildText(text);
    // Uses the caller's time limit; timeoutMinutes applies to Process alone.
    return PhotoshopConvertTo(source, target, result, text, PHOTOSHOP_KIND_CREATEFPO, timeout);
}

void AppendScale(ZTString &text, int32_t a, int32_t b, int32_t c) {
    AppendItem(text, "scale", " 3 ");
    AppendNumber(text, a);
    text.AppendChar(' ');
    AppendNumber(text, b);
    text.AppendChar(' ');
    AppendNumber(text, c);
}

void AppendAction(ZTString &text, const ZTString &p, const ZTString &q) {
    AppendItem(text, "action", " 2 ");
    text.Append(p);
    text.AppendChar(' ');
    text.Append(q);
}
