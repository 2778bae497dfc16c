/*
 * Runs the scene program inside the test process on string streams, builds its JSON input and
 * checks its JSON output. A test usually takes text from Desc, passes it to Run, and hands the
 * captured output to ParseObject and then ExpectAllFinite. The checks in these helpers are
 * EXPECTs, so they record a failure and carry on, and the caller decides whether to stop.
 */
#pragma once

#include "SceneRun.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace scene_test {

struct RunResult {
    // Holds until Run stores the real status, and differs from the 0, 1 and 2 that the tests
    // expect.
    int status = -1;
    std::string out;
    std::string err;
};

inline RunResult Run(const std::string& input) {
    std::ostringstream out, err;
    RunResult result;
    result.status = RunScene(input, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

// A description as JSON text: primitive cubic, a = b = c = 1, right angles, with
// the given fields replaced (raw JSON text), removed (empty text) or appended
// (names not in the base), in the order given.
inline std::string Desc(const std::vector<std::pair<std::string, std::string>>& changes = {}) {
    // A vector and not a map, so the fields keep this order in the text.
    std::vector<std::pair<std::string, std::string>> fields = {
        {"system", "1"},
        {"centering", "1"},
        {"siteType", "0"},
        {"siteFill", "0"},
        {"latticeRadius", "0.5"},
        {"siteRadius", "0"},
        {"a", "1"},
        {"b", "1"},
        {"c", "1"},
        {"alpha", "90"},
        {"beta", "90"},
        {"gamma", "90"},
    };
    for (const auto& change : changes) {
        bool found = false;
        for (auto& field : fields)
            if (field.first == change.first) {
                // The search also covers fields appended earlier, so when a name comes twice in
                // changes the later text wins.
                field.second = change.second;
                found = true;
            }
        if (!found)
            fields.push_back(change);
    }
    std::string text = "{";
    for (const auto& field : fields) {
        // Removal happens here: an emptied field stays in the list but is not written.
        if (field.second.empty())
            continue;
        // More than the opening brace means that a field was already written, so no comma leads
        // even when the first fields are removed.
        if (text.size() > 1)
            text += ", ";
        // The value goes in unquoted, so a JSON string must bring its own quotes.
        text += "\"" + field.first + "\": " + field.second;
    }
    return text + "}";
}

inline QJsonObject ParseObject(const std::string& json) {
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(json.data(), qsizetype(json.size())), &error);
    // After a parse error the returned object is empty and ExpectAllFinite would find nothing to
    // fault, so the failure has to be recorded here.
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << " at offset " << error.offset;
    EXPECT_TRUE(document.isObject());
    return document.object();
}

// Every number anywhere in value is finite.
inline void ExpectAllFinite(const QJsonValue& value, const std::string& where) {
    // Strings, booleans and null pass. A bare inf or nan is not JSON and already fails in
    // ParseObject.
    if (value.isDouble()) {
        EXPECT_TRUE(std::isfinite(value.toDouble())) << where;
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            ExpectAllFinite(array.at(i), where + "[" + std::to_string(i) + "]");
    } else if (value.isObject()) {
        // Both iterators must come from one object, and each toObject call returns a new one. The
        // path grows on the way down: key p under "scene", then its third element, gives
        // "scene.p[2]".
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            ExpectAllFinite(it.value(), where + "." + it.key().toStdString());
    }
}

} // namespace scene_test
