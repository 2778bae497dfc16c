#pragma once

#include <QString>

#include <string>

// Small pieces of JSON text shared by the reader's messages and the scene writer.
namespace json_text {

// Shortest form that reads back to the same double (std::to_chars). The value
// must be finite: JSON has no spelling for infinity or NaN.
void AppendNumber(std::string& out, double value);
void AppendInteger(std::string& out, long long value);

// A JSON string literal, quotes included, in UTF-8. Quotes, backslashes and
// control characters are escaped, so the result never spans lines.
void AppendString(std::string& out, const QString& text);
std::string Quoted(const QString& text);

// Quoted, for messages that echo input: a text longer than length characters
// is cut there, with "..." after the closing quote, so a huge name gives a
// readable line and the quoted part is still the name's true beginning. File
// names are cut only past the longest path the system takes (PATH_MAX), so
// every real path is shown whole.
constexpr int kExcerptLength = 64;
constexpr int kPathExcerptLength = 4096;
std::string QuotedExcerpt(const QString& text, int length = kExcerptLength);

} // namespace json_text
