#include "SceneInput.h"

#include "JsonText.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QMetaType>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <climits>
#include <cmath>
#include <cstddef>

namespace {

const char* const kFieldNames[] = {
    "system", "centering", "siteType", "siteFill", "latticeRadius", "siteRadius", "a",          "b",
    "c",      "alpha",     "beta",     "gamma",    "multiple",      "planeShown", "planeLayer",
};

bool IsKnownField(const QString& key) {
    for (const char* name : kFieldNames)
        if (key == QLatin1String(name))
            return true;
    return false;
}

std::string FieldMessage(const QString& field, const std::string& problem) {
    return "field " + json_text::QuotedExcerpt(field) + ": " + problem;
}

std::string ToText(double value) { // for messages; the values are finite here
    std::string text;
    json_text::AppendNumber(text, value);
    return text;
}

// --- Keys of the top-level object in the order written -------------------------
//
// QJsonObject keeps one value per key and sorts its keys, so duplicates are found
// on the text itself. Qt has accepted the text by then; the scan still checks
// every bound and gives up (returns nothing) on anything it does not expect.

bool IsSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

void SkipSpace(const std::string& text, std::size_t& pos) {
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
}

// pos is at the opening quote; leaves pos past the closing quote.
bool SkipString(const std::string& text, std::size_t& pos) {
    ++pos;
    while (pos < text.size() && text[pos] != '"')
        pos += text[pos] == '\\' ? 2 : 1;
    if (pos >= text.size())
        return false;
    ++pos;
    return true;
}

// Skips one value; leaves pos at the ',' or '}' that ends it.
bool SkipValue(const std::string& text, std::size_t& pos) {
    int depth = 0;
    while (pos < text.size()) {
        const char ch = text[pos];
        if (ch == '"') {
            if (!SkipString(text, pos))
                return false;
            continue;
        }
        if (ch == '{' || ch == '[') {
            ++depth;
        } else if (ch == '}' || ch == ']') {
            if (depth == 0)
                return true;
            --depth;
        } else if (ch == ',' && depth == 0) {
            return true;
        }
        ++pos;
    }
    return false;
}

std::optional<QString> DecodeKey(const std::string& token) {
    const QByteArray wrapped =
        QByteArray("[") + QByteArray(token.data(), qsizetype(token.size())) + "]";
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const QJsonValue key = document.array().at(0);
    if (!key.isString())
        return std::nullopt;
    // Qt drops a byte order mark written at the start of a string when it hands the
    // string back, so "\xEF\xBB\xBFmultiple" would pass for "multiple"; the name keeps it.
    const bool bom = token.compare(1, 3, "\xEF\xBB\xBF") == 0;
    return bom ? QChar(0xFEFF) + key.toString() : key.toString();
}

std::optional<QStringList> TopLevelKeys(const std::string& text) {
    std::size_t pos = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) // a UTF-8 byte order mark, which Qt accepts
        pos = 3;
    SkipSpace(text, pos);
    if (pos >= text.size() || text[pos] != '{')
        return std::nullopt;
    ++pos;
    QStringList keys;
    for (;;) {
        SkipSpace(text, pos);
        if (pos >= text.size())
            return std::nullopt;
        if (text[pos] == '}')
            return keys;
        if (text[pos] != '"')
            return std::nullopt;
        const std::size_t start = pos;
        if (!SkipString(text, pos))
            return std::nullopt;
        const std::optional<QString> key = DecodeKey(text.substr(start, pos - start));
        if (!key)
            return std::nullopt;
        keys.append(*key);
        SkipSpace(text, pos);
        if (pos >= text.size() || text[pos] != ':')
            return std::nullopt;
        ++pos;
        if (!SkipValue(text, pos))
            return std::nullopt;
        if (text[pos] == ',')
            ++pos;
    }
}

// --- Field readers ------------------------------------------------------------
// Each returns an empty string on success, else the problem.

// Any JSON number with a whole value counts as an integer: JSON has one number type,
// and Qt itself stores 1.0 and 1e0 as the integer 1. Whole values beyond 64 bits
// (1e30) arrive as doubles; they are clamped, which leaves them out of every range.
std::string ReadInteger(const QJsonValue& value, long long& out) {
    if (!value.isDouble())
        return "must be an integer";
    if (value.toVariant().typeId() == QMetaType::LongLong) {
        out = value.toInteger();
        return {};
    }
    const double number = value.toDouble();
    if (!std::isfinite(number))
        return "must be a finite number";
    if (std::trunc(number) != number)
        return "must be an integer, not " + ToText(number);
    const double limit = 9223372036854775808.0; // 2^63
    if (number >= limit)
        out = LLONG_MAX;
    else if (number < -limit)
        out = LLONG_MIN;
    else
        out = static_cast<long long>(number);
    return {};
}

std::string ReadCode(const QJsonValue& value, int high, int& out) {
    long long number = 0;
    std::string problem = ReadInteger(value, number);
    if (!problem.empty())
        return problem;
    if (number < 0 || number > high)
        return "must be an integer from 0 to " + std::to_string(high);
    out = static_cast<int>(number);
    return {};
}

std::string ReadNumber(const QJsonValue& value, double& out) {
    if (!value.isDouble())
        return "must be a number";
    out = value.toDouble();
    if (!std::isfinite(out))
        return "must be a finite number";
    return {};
}

std::string ReadRadius(const QJsonValue& value, double& out) {
    std::string problem = ReadNumber(value, out);
    if (problem.empty() && !(out >= 0.0))
        problem = "must not be negative";
    return problem;
}

std::string ReadAxis(const QJsonValue& value, double& out) {
    std::string problem = ReadNumber(value, out);
    if (problem.empty() && !(out > 0.0))
        problem = "must be greater than 0";
    return problem;
}

std::string ReadAngle(const QJsonValue& value, double& out) {
    std::string problem = ReadNumber(value, out);
    if (problem.empty() && !(out > 0.0 && out < 180.0))
        problem = "must be strictly between 0 and 180";
    return problem;
}

std::string ReadPlaneArray(const QJsonValue& value, bool layers, int out[4]) {
    if (!value.isArray())
        return "must be an array of 4 integers";
    const QJsonArray array = value.toArray();
    if (array.size() != 4)
        return "must have 4 entries, not " + std::to_string(array.size());
    for (int i = 0; i < 4; ++i) {
        const std::string entry = "entry " + std::to_string(i + 1) + " ";
        long long number = 0;
        const std::string problem = ReadInteger(array.at(i), number);
        if (!problem.empty())
            return entry + problem;
        if (!layers && number != 0 && number != 1)
            return entry + "must be 0 or 1";
        if (layers && number < 1)
            return entry + "must be at least 1";
        if (layers && number > INT_MAX)
            return entry + "does not fit an int (at most " + std::to_string(INT_MAX) + ")";
        out[i] = static_cast<int>(number);
    }
    return {};
}

// 1 - cos²α - cos²β - cos²γ + 2 cosα cosβ cosγ is the squared volume of the cell
// with unit axes; at or below the threshold the three angles give no real cell.
double UnitCellVolumeSquared(double alpha, double beta, double gamma) {
    const double ca = std::cos(alpha * 3.141592653589793 / 180);
    const double cb = std::cos(beta * 3.141592653589793 / 180);
    const double cg = std::cos(gamma * 3.141592653589793 / 180);
    return 1 - ca * ca - cb * cb - cg * cg + 2 * ca * cb * cg;
}

} // namespace

std::optional<SceneInput> ParseSceneInput(const std::string& text, std::string& error) {
    QJsonParseError parseError;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(text.data(), qsizetype(text.size())), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = "invalid JSON at offset " + std::to_string(parseError.offset) + ": " +
                parseError.errorString().toStdString();
        return std::nullopt;
    }
    if (!document.isObject()) {
        error = "the input must be one JSON object";
        return std::nullopt;
    }
    const QJsonObject object = document.object();

    // Reject, in the order written, a key given twice and a key not in the table.
    QStringList keys = object.keys();
    if (const std::optional<QStringList> written = TopLevelKeys(text))
        keys = *written;
    QSet<QString> seen;
    for (const QString& key : keys) {
        if (seen.contains(key)) {
            error = FieldMessage(key, "given more than once");
            return std::nullopt;
        }
        seen.insert(key);
        // A name that Qt altered in reading (see DecodeKey) is not found under it.
        if (!IsKnownField(key) || !object.contains(key)) {
            error = FieldMessage(key, "unknown field");
            return std::nullopt;
        }
    }

    error.clear();
    SceneInput input;
    LatticeDescription& d = input.description;
    // The reader for each field, in table order; the first problem found is reported.
    const auto check = [&](const char* name, bool required, auto read) {
        if (!error.empty())
            return;
        const QString key = QLatin1String(name);
        if (!object.contains(key)) {
            if (required)
                error = FieldMessage(key, "missing");
            return;
        }
        const std::string problem = read(object.value(key));
        if (!problem.empty())
            error = FieldMessage(key, problem);
    };
    check("system", true, [&](const QJsonValue& v) { return ReadCode(v, 7, d.system); });
    check("centering", true, [&](const QJsonValue& v) { return ReadCode(v, 4, d.centering); });
    check("siteType", true, [&](const QJsonValue& v) { return ReadCode(v, 3, d.siteType); });
    check("siteFill", true, [&](const QJsonValue& v) { return ReadCode(v, 4, d.siteFill); });
    check("latticeRadius", true,
          [&](const QJsonValue& v) { return ReadRadius(v, d.latticeRadius); });
    check("siteRadius", true, [&](const QJsonValue& v) { return ReadRadius(v, d.siteRadius); });
    check("a", true, [&](const QJsonValue& v) { return ReadAxis(v, d.a); });
    check("b", true, [&](const QJsonValue& v) { return ReadAxis(v, d.b); });
    check("c", true, [&](const QJsonValue& v) { return ReadAxis(v, d.c); });
    check("alpha", true, [&](const QJsonValue& v) { return ReadAngle(v, d.alpha); });
    check("beta", true, [&](const QJsonValue& v) { return ReadAngle(v, d.beta); });
    check("gamma", true, [&](const QJsonValue& v) { return ReadAngle(v, d.gamma); });
    check("multiple", false, [&](const QJsonValue& v) -> std::string {
        if (!v.isBool())
            return "must be true or false";
        input.multiple = v.toBool();
        return {};
    });
    check("planeShown", false,
          [&](const QJsonValue& v) { return ReadPlaneArray(v, false, input.planeShown); });
    check("planeLayer", false,
          [&](const QJsonValue& v) { return ReadPlaneArray(v, true, input.planeLayer); });
    if (!error.empty())
        return std::nullopt;

    const double volume = UnitCellVolumeSquared(d.alpha, d.beta, d.gamma);
    if (!(volume > 1e-9)) {
        error = "fields \"alpha\", \"beta\", \"gamma\": the three angles form no cell "
                "(1 - cos^2 alpha - cos^2 beta - cos^2 gamma + 2 cos alpha cos beta cos gamma = " +
                ToText(volume) + ", must be above 1e-9)";
        return std::nullopt;
    }
    return input;
}
