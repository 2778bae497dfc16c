/*
 * Builds pieces of JSON text by appending to a caller's std::string. Numbers go through a stack
 * buffer and std::to_chars, which ignores the locale, so a decimal point is written as '.'
 * whatever the user's settings. Strings are converted to UTF-8 once and escaped byte by byte; the
 * quoting functions that return a string rest on that same appender, so error messages and written
 * scenes are escaped alike.
 */
#include "JsonText.h"

#include <QByteArray>

#include <charconv>
#include <system_error>

namespace json_text {

void AppendNumber(std::string& out, double value) {
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // 64 characters hold any double in its shortest form; the check only guards the append.
    if (result.ec == std::errc())
        out.append(buffer, result.ptr);
}

void AppendInteger(std::string& out, long long value) {
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec == std::errc())
        out.append(buffer, result.ptr);
}

void AppendString(std::string& out, const QString& text) {
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out += '"';
    for (const char ch : utf8) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the test for
        // control characters below.
        const auto byte = static_cast<unsigned char>(ch);
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += hex[byte >> 4];
                out += hex[byte & 0xf];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

std::string Quoted(const QString& text) {
    std::string out;
    AppendString(out, text);
    return out;
}

std::string QuotedExcerpt(const QString& text, int length) {
    // Characters are counted as code points, so a pair of surrogates stays whole.
    qsizetype end = 0;
    // With length 2, "abc" stops at end = 2 and is marked as cut, while "ab" reaches text.size()
    // and is quoted whole.
    for (int kept = 0; kept < length && end < text.size(); ++kept) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                          text.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    if (end == text.size())
        return Quoted(text);
    return Quoted(text.left(end)) + "...";
}

} // namespace json_text
