// Numbers and strings as the scene writes them.

#include "JsonText.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

QJsonValue ParseSingle(const std::string& token) {
    // QJsonDocument wants an array or object at the top, so a lone number or string is wrapped in
    // an array of one.
    const QByteArray text = QByteArray("[") + token.c_str() + "]";
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << token;
    return document.array().at(0);
}

TEST(JsonNumber, EveryDoubleReadsBackBitForBit) {
    // Among these, 9007199254740993 is 2^53 + 1, which no double holds, so it is stored as 2^53;
    // DBL_TRUE_MIN is the smallest subnormal, and nextafter gives 1.0000000000000002, which needs
    // 17 digits.
    const double values[] = {
        0.0,
        -0.0,
        0.5,
        -0.25,
        0.1,
        0.30000000000000004,
        1.0 / 3.0,
        2.0 / 3.0,
        5.6278,
        1e-7,
        1e21,
        123456.789,
        9007199254740993.0,
        DBL_MIN,
        DBL_TRUE_MIN,
        DBL_MAX,
        -DBL_MAX,
        std::nextafter(1.0, 2.0),
    };
    for (const double value : values) {
        std::string text;
        json_text::AppendNumber(text, value);
        const double back = std::strtod(text.c_str(), nullptr);
        // Compares bytes because == calls 0.0 and -0.0 equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
        // Valid JSON that Qt reads to the same value (Qt keeps no sign on zero).
        EXPECT_EQ(ParseSingle(text).toDouble(), value) << text;
    }
}

// Reading back is not enough here: 0.33333333333333331 gives the same double as the expected text
// but is one digit longer. The exponent keeps two digits, as in 1e-07.
TEST(JsonNumber, ShortestForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.5, "0.5"},     {2.0, "2"},      {1.0 / 3.0, "0.3333333333333333"},
        {-0.25, "-0.25"}, {1e-7, "1e-07"},
    };
    for (const auto& c : cases) {
        std::string text;
        json_text::AppendNumber(text, c.value);
        EXPECT_EQ(text, c.text);
    }
}

TEST(JsonString, EscapesAndReadsBack) {
    // The text with a NUL needs an explicit length, or it would end at "nul ". The 12 also takes
    // in the literal's closing NUL.
    const std::wstring texts[] = {
        L"Face-centered cubic",
        L"quote \" backslash \\ slash /",
        L"line\nbreak\ttab\rreturn\b\f",
        std::wstring(L"nul \0 and \x1f", 12),
        L"\u00c5ngstr\u00f6m \u03b1 \U0001F600",
    };
    for (const std::wstring& text : texts) {
        const QString original = QString::fromStdWString(text);
        const std::string quoted = json_text::Quoted(original);
        // Control characters must be escaped in JSON. The cast matters where char is signed: UTF-8
        // bytes from 0x80 up would be negative and fail.
        for (const char ch : quoted)
            EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << quoted;
        EXPECT_EQ(ParseSingle(quoted).toString(), original) << quoted;
    }
}

std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Messages quote at most 64 characters of a name; a pair of surrogates is one.
TEST(JsonString, ExcerptCutsLongTextAfter64Characters) {
    const QString a64(64, QLatin1Char('a'));
    // One character, but two UTF-16 units in a QString.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    // 63 letters and the emoji are 65 units but 64 characters, so the emoji stays whole and only b
    // is cut. Escapes are not counted: 65 newlines are cut to 64, written as 128 characters.
    const struct {
        QString text;
        std::string expected;
    } cases[] = {
        {QStringLiteral("colour"), "\"colour\""},
        {a64, "\"" + a64.toStdString() + "\""},
        {a64 + "b", "\"" + a64.toStdString() + "\"..."},
        {QString(63, QLatin1Char('a')) + emoji + "b",
         "\"" + QString(63, QLatin1Char('a')).toStdString() + "\xF0\x9F\x98\x80\"..."},
        {emoji.repeated(64), json_text::Quoted(emoji.repeated(64))},
        {QString(65, QLatin1Char('\n')), "\"" + Repeated("\\n", 64) + "\"..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(json_text::QuotedExcerpt(c.text), c.expected) << c.text.toStdString();
}

} // namespace
