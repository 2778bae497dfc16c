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

} // namespace json_text
