// Every kind of bad description: exit status 2, one line on stderr naming the field
// (or the JSON error and its offset), nothing at all on stdout.

#include "SceneTestSupport.h"

#include <algorithm>

using scene_test::Desc;

namespace {

// Adds a member as it is written, even one whose name is already there.
std::string WithMember(const std::string& object, const std::string& member) {
    // The last character is dropped on the assumption that it is the closing brace, then put back
    // after the new member: {"a": 1} with "a": 2 becomes {"a": 1, "a": 2}. The object needs at
    // least one member already, or the comma would come first. Working on text keeps both copies,
    // which a JSON object type would merge into one.
    return object.substr(0, object.size() - 1) + ", " + member + "}";
}

// One row of the table below. Rows are filled by position, so the order of the fields matters, and
// a row may leave out the last one.
struct BadCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // Passed on as it stands, so it need not be JSON at all.
    std::string input;
    // Looked up as a substring, so it can stop where the rest is not fixed: "invalid JSON at
    // offset " leaves the offset open, while EmptyInput pins it to 0.
    std::string expected; // part of the message
    // A second part for messages whose middle varies, such as the parser's reason after an offset.
    // When left out it is an empty string, which find() finds at position 0, so its check passes.
    std::string alsoExpected = {};
};

// GoogleTest finds this through the type's namespace when it prints a parameter; without it a
// failure would show the raw bytes of the row.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds no state of its own: a row reaches the test only through GetParam().
class BadInput : public testing::TestWithParam<BadCase> {};

TEST_P(BadInput, ExitsTwoWithOneLineAndNoScene) {
    const BadCase& c = GetParam();
    const scene_test::RunResult result = scene_test::Run(c.input);
    // These are EXPECT checks, so one run of a failing row reports the status, the output and the
    // message together.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // rfind with start 0 can match only at position 0, so this asks whether the message begins
    // with the prefix.
    EXPECT_EQ(result.err.rfind("orbilite-scene: ", 0), 0u) << result.err;
    // One newline in total, together with the check that it comes last, means one whole line:
    // "a\nb" passes this count but fails the next check, and "a\nb\n" fails here.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_EQ(result.err.back(), '\n');
    EXPECT_NE(result.err.find(c.expected), std::string::npos) << result.err;
    // Searched from the start again, so the order of the two parts is not checked.
    EXPECT_NE(result.err.find(c.alsoExpected), std::string::npos) << result.err;
}

// The shared start of the range messages; a row appends the largest code its field takes, so
// "system" ends in 7 and "centering" in 4.
const std::string kCodeRange = "must be an integer from 0 to ";

INSTANTIATE_TEST_SUITE_P(
    Table, BadInput,
    testing::Values(
        // The JSON itself.
        BadCase{"EmptyInput", "", "invalid JSON at offset 0: "},
        BadCase{"Truncated", "{\"system\": 1,", "invalid JSON at offset "},
        BadCase{"TrailingGarbage", Desc() + " {", "invalid JSON at offset ", "garbage at the end"},
        BadCase{"OverflowingNumber", Desc({{"a", "1e400"}}), "invalid JSON at offset ",
                "illegal number"},
        BadCase{"NegativeOverflow", Desc({{"latticeRadius", "-1e400"}}), "invalid JSON at offset ",
                "illegal number"},
        BadCase{"NaNLiteral", Desc({{"b", "NaN"}}), "invalid JSON at offset "},
        BadCase{"InfinityLiteral", Desc({{"c", "Infinity"}}), "invalid JSON at offset "},
        BadCase{"TopLevelArray", "[" + Desc() + "]", "the input must be one JSON object"},
        // Fields present or not.
        BadCase{"MissingGamma", Desc({{"gamma", ""}}), "field \"gamma\": missing"},
        BadCase{"MissingSystem", Desc({{"system", ""}}), "field \"system\": missing"},
        BadCase{"EmptyObject", "{}", "field \"system\": missing"},
        BadCase{"UnknownField", Desc({{"colour", "1"}}), "field \"colour\": unknown field"},
        BadCase{"NamesAreCaseSensitive", Desc({{"Alpha", "90"}}), "field \"Alpha\": unknown field"},
        BadCase{"UnknownNameStaysOnOneLine", Desc({{"x\\ny", "1"}}),
                "field \"x\\ny\": unknown field"},
        BadCase{"DuplicateField", WithMember(Desc(), "\"a\": 2"),
                "field \"a\": given more than once"},
        BadCase{"DuplicateThroughEscape", WithMember(Desc(), "\"\\u0061\": 1"),
                "field \"a\": given more than once"},
        BadCase{"DuplicateOptional",
                WithMember(Desc({{"multiple", "true"}}), "\"multiple\": false"),
                "field \"multiple\": given more than once"},
        // Types.
        BadCase{"CodeAsString", Desc({{"system", "\"1\""}}),
                "field \"system\": must be an integer"},
        BadCase{"CodeAsNull", Desc({{"siteType", "null"}}),
                "field \"siteType\": must be an integer"},
        BadCase{"CodeAsBoolean", Desc({{"centering", "true"}}),
                "field \"centering\": must be an integer"},
        BadCase{"CodeFraction", Desc({{"siteFill", "1.5"}}),
                "field \"siteFill\": must be an integer, not 1.5"},
        BadCase{"AxisAsString", Desc({{"a", "\"1\""}}), "field \"a\": must be a number"},
        BadCase{"AngleAsArray", Desc({{"beta", "[90]"}}), "field \"beta\": must be a number"},
        BadCase{"RadiusAsObject", Desc({{"siteRadius", "{}"}}),
                "field \"siteRadius\": must be a number"},
        BadCase{"MultipleAsNumber", Desc({{"multiple", "1"}}),
                "field \"multiple\": must be true or false"},
        BadCase{"MultipleAsString", Desc({{"multiple", "\"true\""}}),
                "field \"multiple\": must be true or false"},
        BadCase{"PlaneShownNotArray", Desc({{"planeShown", "\"1000\""}}),
                "field \"planeShown\": must be an array of 4 integers"},
        BadCase{"PlaneLayerEntryString", Desc({{"planeLayer", "[1, \"2\", 1, 1]"}}),
                "field \"planeLayer\": entry 2 must be an integer"},
        // Codes.
        BadCase{"SystemAbove", Desc({{"system", "8"}}), "field \"system\": " + kCodeRange + "7"},
        BadCase{"SystemBelow", Desc({{"system", "-1"}}), "field \"system\": " + kCodeRange + "7"},
        BadCase{"SystemHuge", Desc({{"system", "1e30"}}), "field \"system\": " + kCodeRange + "7"},
        BadCase{"SystemHugeNegative", Desc({{"system", "-1e30"}}),
                "field \"system\": " + kCodeRange + "7"},
        BadCase{"SystemBeyond64Bits", Desc({{"system", "99999999999999999999"}}),
                "field \"system\": " + kCodeRange + "7"},
        BadCase{"SystemWrapsAsInt", Desc({{"system", "4294967297"}}),
                "field \"system\": " + kCodeRange + "7"},
        BadCase{"CenteringAbove", Desc({{"centering", "5"}}),
                "field \"centering\": " + kCodeRange + "4"},
        BadCase{"SiteTypeAbove", Desc({{"siteType", "4"}}),
                "field \"siteType\": " + kCodeRange + "3"},
        BadCase{"SiteFillAbove", Desc({{"siteFill", "5"}}),
                "field \"siteFill\": " + kCodeRange + "4"},
        BadCase{"SiteFillBelow", Desc({{"siteFill", "-1"}}),
                "field \"siteFill\": " + kCodeRange + "4"},
        // Lengths.
        BadCase{"ZeroAxis", Desc({{"a", "0"}}), "field \"a\": must be greater than 0"},
        BadCase{"NegativeAxis", Desc({{"b", "-1"}}), "field \"b\": must be greater than 0"},
        BadCase{"NegativeZeroAxis", Desc({{"c", "-0.0"}}), "field \"c\": must be greater than 0"},
        BadCase{"NegativeRadius", Desc({{"latticeRadius", "-0.1"}}),
                "field \"latticeRadius\": must not be negative"},
        BadCase{"TinyNegativeRadius", Desc({{"siteRadius", "-1e-300"}}),
                "field \"siteRadius\": must not be negative"},
        // Angles.
        BadCase{"ZeroAngle", Desc({{"alpha", "0"}}),
                "field \"alpha\": must be strictly between 0 and 180"},
        BadCase{"StraightAngle", Desc({{"beta", "180"}}),
                "field \"beta\": must be strictly between 0 and 180"},
        BadCase{"JustAboveStraight", Desc({{"gamma", "180.00000000000003"}}),
                "field \"gamma\": must be strictly between 0 and 180"},
        BadCase{"NegativeAngle", Desc({{"gamma", "-30"}}),
                "field \"gamma\": must be strictly between 0 and 180"},
        BadCase{"FlatCell", Desc({{"alpha", "120"}, {"beta", "120"}, {"gamma", "120"}}),
                "fields \"alpha\", \"beta\", \"gamma\": the three angles form no cell"},
        BadCase{"AngleSumTooSmall", Desc({{"alpha", "60"}, {"beta", "60"}, {"gamma", "130"}}),
                "fields \"alpha\", \"beta\", \"gamma\": the three angles form no cell"},
        BadCase{"FlatCellAsSum", Desc({{"alpha", "60"}, {"beta", "60"}, {"gamma", "120"}}),
                "fields \"alpha\", \"beta\", \"gamma\": the three angles form no cell"},
        // Plane arrays.
        BadCase{"PlaneShownShort", Desc({{"planeShown", "[1, 0, 0]"}}),
                "field \"planeShown\": must have 4 entries, not 3"},
        BadCase{"PlaneShownLong", Desc({{"planeShown", "[0, 0, 0, 0, 0]"}}),
                "field \"planeShown\": must have 4 entries, not 5"},
        BadCase{"PlaneLayerEmpty", Desc({{"planeLayer", "[]"}}),
                "field \"planeLayer\": must have 4 entries, not 0"},
        BadCase{"PlaneShownTwo", Desc({{"planeShown", "[0, 2, 0, 0]"}}),
                "field \"planeShown\": entry 2 must be 0 or 1"},
        BadCase{"PlaneShownNegative", Desc({{"planeShown", "[0, 0, -1, 0]"}}),
                "field \"planeShown\": entry 3 must be 0 or 1"},
        BadCase{"PlaneShownFraction", Desc({{"planeShown", "[0.5, 0, 0, 0]"}}),
                "field \"planeShown\": entry 1 must be an integer, not 0.5"},
        BadCase{"PlaneLayerZero", Desc({{"planeLayer", "[0, 1, 1, 1]"}}),
                "field \"planeLayer\": entry 1 must be at least 1"},
        BadCase{"PlaneLayerNegative", Desc({{"planeLayer", "[1, 1, 1, -3]"}}),
                "field \"planeLayer\": entry 4 must be at least 1"},
        BadCase{"PlaneLayerPastInt", Desc({{"planeLayer", "[1, 1, 2147483648, 1]"}}),
                "field \"planeLayer\": entry 3 does not fit an int (at most 2147483647)"},
        BadCase{"PlaneLayer2To40", Desc({{"planeLayer", "[1099511627776, 1, 1, 1]"}}),
                "field \"planeLayer\": entry 1 does not fit an int"},
        BadCase{"PlaneLayerHuge", Desc({{"planeLayer", "[1, 1e30, 1, 1]"}}),
                "field \"planeLayer\": entry 2 does not fit an int"}),
    [](const testing::TestParamInfo<BadCase>& row) { return std::string(row.param.name); });

} // namespace
