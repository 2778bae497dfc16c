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
    const QByteArray text = QByteArray("[") + token.c_str() + "]";
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << token;
    return document.array().at(0);
}

TEST(JsonNumber, EveryDoubleReadsBackBitForBit) {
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
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
        // Valid JSON that Qt reads to the same value (Qt keeps no sign on zero).
        EXPECT_EQ(ParseSingle(text).toDouble(), value) << text;
    }
}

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
        for (const char ch : quoted)
            EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << quoted;
        EXPECT_EQ(ParseSingle(quoted).toString(), original) << quoted;
    }
}

} // namespace
