/*
 * Runs one input through RunScene with string streams for its output, then picks the checks by
 * exit status. An accepted scene is parsed back as JSON, searched for numbers that are not finite
 * and measured by its edge rods; a rejected one must leave one line of error text. An empty string
 * means no problem, and the first problem found ends the checks, so the later ones can rely on the
 * earlier.
 */
#include "SceneCheck.h"

#include "JsonText.h"
#include "SceneRun.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// The path of the first number in value that is not finite, or nothing.
std::string FirstNonFinite(const QJsonValue& value, const std::string& where) {
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? std::string() : where;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            // The path grows on the way down, so a bad length in the first A rod is named
            // scene.edgeRodsA[0].length.
            std::string found = FirstNonFinite(array.at(i), where + '[' + std::to_string(i) + ']');
            if (!found.empty())
                return found;
        }
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            std::string found = FirstNonFinite(it.value(), where + '.' + it.key().toStdString());
            if (!found.empty())
                return found;
        }
    }
    return {};
}

// The model scales a cell so that its longest axis is 1/2, and the block so that its
// longest edge (two rods) is 2/3; the edge rods show it whatever else the scene holds.
std::string ScalingProblem(const QJsonObject& scene) {
    const bool block = scene.value("edgeRodsA").toArray().size() == 32;
    // This is the length of one rod. A block's edge of 2/3 is two rods, hence 1/3; a single cell's
    // axis of 1/2 is one rod.
    const double expected = block ? 1.0 / 3 : 1.0 / 2;
    // A missing list reads as an empty array and a missing length as 0, so a scene without edge
    // rods keeps 0 here and fails the comparison.
    double longest = 0;
    for (const char* list : {"edgeRodsA", "edgeRodsB", "edgeRodsC"})
        for (const QJsonValue rod : scene.value(QLatin1String(list)).toArray())
            longest = std::max(longest, rod.toObject().value("length").toDouble());
    if (std::fabs(longest - expected) <= 1e-9 * expected)
        return {};
    std::string problem = "the longest edge rod is ";
    json_text::AppendNumber(problem, longest);
    return problem + ", not " + (block ? "1/3" : "1/2");
}

std::string AcceptedProblem(const std::string& out, const std::string& err) {
    if (!err.empty())
        return "accepted, yet wrote to standard error: " + err;
    QJsonParseError parseError;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(out.data(), qsizetype(out.size())), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return "the scene is not JSON at offset " + std::to_string(parseError.offset) + ": " +
               parseError.errorString().toStdString();
    // A top-level array is valid JSON too, but object() would then return an empty object and the
    // report would blame the rods.
    if (!document.isObject())
        return "the scene is not one JSON object";
    const std::string bad = FirstNonFinite(document.object(), "scene");
    if (!bad.empty())
        return "the scene holds a number that is not finite at " + bad;
    return ScalingProblem(document.object());
}

std::string RejectedProblem(const std::string& out, const std::string& err) {
    if (!out.empty())
        return "rejected, yet wrote to standard output: " + out.substr(0, 200);
    // With position 0, rfind can match only at the start, so this is a prefix test. An empty
    // message fails here, which is what allows back() below.
    if (err.rfind("orbilite-scene: ", 0) != 0)
        return "the message does not start with the program's name: " + err;
    // The loop below leaves out this last byte, so a newline it meets earlier means a second line.
    if (err.back() != '\n')
        return "the message does not end its line: " + err;
    // The reader escapes control characters in names it quotes, so none may be left.
    for (std::size_t i = 0; i + 1 < err.size(); ++i)
        if (static_cast<unsigned char>(err[i]) < 0x20)
            return "the message is not one line (byte " + std::to_string(i) + "): " + err;
    return {};
}

} // namespace

SceneCheck CheckScene(const std::string& input) {
    std::ostringstream out, err;
    SceneCheck check;
    check.status = RunScene(input, out, err);
    switch (check.status) {
    case SceneOk:
        check.problem = AcceptedProblem(out.str(), err.str());
        break;
    case SceneBadInput:
        check.problem = RejectedProblem(out.str(), err.str());
        break;
    default: // a string stream cannot fail to take the scene
        check.problem = "unexpected exit status " + std::to_string(check.status) + ": " + err.str();
    }
    return check;
}
