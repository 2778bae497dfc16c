// Good descriptions: concrete facts of the scene read back from the output, every
// number against the model's own double, and the members in their documented order.

#include "SceneTestSupport.h"

#include "Description.h"
#include "Lattice.h"
#include "SceneInput.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using scene_test::Desc;

namespace {

using Check = std::function<void(const QJsonObject& scene, const std::string& text)>;

// A row pairs a description with its own check. The three parameterized tests below run on each
// row, so a new row also gets the model comparison and the member order test.
struct GoodCase {
    const char* name;
    std::string input;
    // Gets the parsed scene for values and the raw text for what parsing loses, such as how a
    // number is spelled.
    Check check;
};

void PrintTo(const GoodCase& c, std::ostream* os) {
    *os << c.name;
}

void ExpectPos(const QJsonValue& pos, double x, double y, double z) {
    // toArray() gives an empty array when the value is missing or of another type, so the size
    // check catches those too. A failed ASSERT leaves only this helper; the calling check goes on.
    const QJsonArray p = pos.toArray();
    ASSERT_EQ(p.size(), 3);
    // Compared without tolerance, so expected values must be the exact doubles, as -0.25 is.
    EXPECT_EQ(p.at(0).toDouble(), x);
    EXPECT_EQ(p.at(1).toDouble(), y);
    EXPECT_EQ(p.at(2).toDouble(), z);
}

// Lattice atoms carrying exactly this mark.
int CountMarked(const QJsonObject& scene, int plane, int layer) {
    int count = 0;
    // toInt() gives 0 for a missing member, so an atom without marks counts as plane 0, layer 0.
    for (const QJsonValue atom : scene.value("latticeAtoms").toArray())
        if (atom.toObject().value("plane").toInt() == plane &&
            atom.toObject().value("planeLayer").toInt() == layer)
            ++count;
    return count;
}

// The lattice radius is √2/4 as a double, and the two radii add up to 0.5. This string must stay
// above kGoodCases: globals in one file are initialized in order, and the table builds its rows
// from it.
const std::string kCloseCubic = Desc({{"centering", "4"},
                                      {"siteType", "3"},
                                      {"siteFill", "1"},
                                      {"latticeRadius", "0.3535533905932738"},
                                      {"siteRadius", "0.1464466094067262"}});

// 5.6278 has no exact binary form, so this row takes rounded lengths through the comparison with
// the model. Like the string above, it must be defined before the table.
const std::string kSodiumChloride = Desc({{"centering", "4"},
                                          {"siteType", "2"},
                                          {"siteFill", "4"},
                                          {"latticeRadius", "1.81"},
                                          {"siteRadius", "1.02"},
                                          {"a", "5.6278"},
                                          {"b", "5.6278"},
                                          {"c", "5.6278"},
                                          {"multiple", "true"}});

// The checks are plain lambdas that capture nothing, and an ASSERT that fails inside one ends only
// that lambda. A row that needs more members than a shared description has cuts off its closing
// brace and appends them as text.
const GoodCase kGoodCases[] = {
    {"PrimitiveCubicCell", Desc(),
     [](const QJsonObject& scene, const std::string&) {
         EXPECT_EQ(scene.value("system").toInt(), 1);
         EXPECT_EQ(scene.value("centering").toInt(), 1);
         EXPECT_EQ(scene.value("scale").toDouble(), 0.5);
         EXPECT_EQ(scene.value("latticeText").toString(), "Primitive cubic");
         const QJsonArray atoms = scene.value("latticeAtoms").toArray();
         // Eight corners. The check stops here on another count, since the next one reads the
         // first atom.
         ASSERT_EQ(atoms.size(), 8);
         // The first corner lies at minus half the scale of 0.5 on each axis.
         ExpectPos(atoms.at(0).toObject().value("pos"), -0.25, -0.25, -0.25);
         // Planes are off unless asked for.
         EXPECT_EQ(CountMarked(scene, 0, 0), 8);
     }},
    {"WholeNumbersWrittenWithAFraction", Desc({{"system", "1.0"}, {"centering", "1e0"}}),
     [](const QJsonObject& scene, const std::string&) {
         // 1.0 and 1e0 are whole numbers however they are written; a code is refused only when a
         // fraction remains, as in 1.5.
         EXPECT_EQ(scene.value("system").toInt(), 1);
         EXPECT_EQ(scene.value("centering").toInt(), 1);
         EXPECT_EQ(scene.value("latticeText").toString(), "Primitive cubic");
     }},
    {"FaceCentredCubicBlock", Desc({{"centering", "4"}, {"multiple", "true"}}),
     [](const QJsonObject& scene, const std::string& text) {
         // 112 is 8 times the 14 atoms of one face-centred cell (8 corners and 6 face centres), so
         // positions shared by neighbouring cells count more than once.
         EXPECT_EQ(scene.value("latticeAtoms").toArray().size(), 112);
         // The comma in the searched text pins the end of the number: a longer spelling such as
         // 0.33333333333333331 would not match, though it reads back to the same double.
         EXPECT_NE(text.find("\"scale\": 0.3333333333333333,"), std::string::npos);
         EXPECT_EQ(scene.value("scale").toDouble(), 1.0 / 3.0);
     }},
    {"CloseCubicPlaneLayer2",
     kCloseCubic.substr(0, kCloseCubic.size() - 1) +
         ", \"planeShown\": [1, 0, 0, 0], \"planeLayer\": [2, 1, 1, 1]}",
     [](const QJsonObject& scene, const std::string&) {
         const int atoms = int(scene.value("latticeAtoms").toArray().size());
         EXPECT_EQ(CountMarked(scene, 1, 2), 6);
         // With 6 atoms marked and the other atoms - 6 unmarked, no atom can carry a third kind of
         // mark, such as plane 1 with layer 1.
         EXPECT_EQ(CountMarked(scene, 0, 0), atoms - 6);
     }},
    {"SodiumChlorideBlock", kSodiumChloride,
     [](const QJsonObject& scene, const std::string&) {
         // 104 is 8 times 13, the 12 edge midpoints and the centre of one cell.
         EXPECT_EQ(scene.value("siteAtoms").toArray().size(), 104);
         EXPECT_EQ(scene.value("siteText").toString(), "All octahedral");
         EXPECT_EQ(scene.value("siteType").toInt(), 2);
         EXPECT_EQ(scene.value("siteFill").toInt(), 4);
     }},
    {"LargestLayerMarksNothing",
     Desc({{"centering", "4"},
           {"planeShown", "[1, 1, 1, 1]"},
           {"planeLayer", "[2147483647, 2147483647, 2147483647, 2147483647]"}}),
     [](const QJsonObject& scene, const std::string&) {
         // 2147483647 is the largest layer that is accepted. All four planes are on, yet no atom
         // lies that far out; layer arithmetic that overflowed could show up here as marked atoms.
         EXPECT_EQ(CountMarked(scene, 0, 0), int(scene.value("latticeAtoms").toArray().size()));
     }},
    {"TriclinicBlockWithZeroRadii",
     Desc({{"system", "7"},
           {"latticeRadius", "0"},
           {"siteRadius", "0"},
           {"a", "1.1"},
           {"b", "2.3"},
           {"c", "3.7"},
           {"alpha", "81.5"},
           {"beta", "97.25"},
           {"gamma", "104.125"},
           {"multiple", "true"}}),
     [](const QJsonObject& scene, const std::string&) {
         EXPECT_EQ(scene.value("system").toInt(), 7);
         // A radius of 0 is valid, unlike an axis of 0, and must not empty the atom list.
         EXPECT_FALSE(scene.value("latticeAtoms").toArray().isEmpty());
     }},
};

class GoodInput : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodInput, SceneShowsTheFacts) {
    const GoodCase& c = GetParam();
    const scene_test::RunResult result = scene_test::Run(c.input);
    // A failed run leaves no scene to parse, so the test stops here and shows the program's
    // message.
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    c.check(scene_test::ParseObject(result.out), result.out);
}

// --- Every number against the model ----------------------------------------------

void ExpectTriple(const QJsonValue& value, double x, double y, double z, const std::string& where) {
    // Works like ExpectPos, but adds the element's label, such as edgeRodsA[3], to each failure.
    const QJsonArray p = value.toArray();
    ASSERT_EQ(p.size(), 3) << where;
    EXPECT_EQ(p.at(0).toDouble(), x) << where;
    EXPECT_EQ(p.at(1).toDouble(), y) << where;
    EXPECT_EQ(p.at(2).toDouble(), z) << where;
}

// Takes a list that has GetCount() and yields pointers when iterated. compare receives the JSON
// object, the model object and a label for messages.
template <class List, class Compare>
void ExpectList(const QJsonObject& scene, const char* key, const List& list, Compare compare) {
    const QJsonArray array = scene.value(key).toArray();
    // Equal counts come first: they keep the index below within the array and let no extra JSON
    // element go unnoticed. On failure only this list is skipped.
    ASSERT_EQ(std::size_t(array.size()), list.GetCount()) << key;
    qsizetype i = 0;
    for (const auto* object : list) {
        // Elements are paired by position, so the output must keep the model list's own order.
        compare(array.at(i).toObject(), *object, std::string(key) + "[" + std::to_string(i) + "]");
        ++i;
    }
}

// The same text goes two ways, through the program and through the model built right here. Both do
// the same arithmetic, so the doubles must be equal without tolerance as long as the output spells
// them with enough digits.
TEST_P(GoodInput, EveryNumberReadsBackToTheModelsDouble) {
    const GoodCase& c = GetParam();
    const scene_test::RunResult result = scene_test::Run(c.input);
    ASSERT_EQ(result.status, 0) << result.err;
    const QJsonObject scene = scene_test::ParseObject(result.out);
    scene_test::ExpectAllFinite(scene, "scene");

    std::string error;
    const std::optional<SceneInput> input = ParseSceneInput(c.input, error);
    ASSERT_TRUE(input) << error;
    CLattice lattice;
    BuildLattice(lattice, input->description, input->multiple);
    // Marking comes after building, because the marks are kept on the atoms that building creates.
    lattice.MarkPlanes(input->multiple, input->planeShown, input->planeLayer);

    EXPECT_EQ(scene.value("system").toInt(), lattice.m_system);
    EXPECT_EQ(scene.value("centering").toInt(), lattice.m_centering);
    EXPECT_EQ(scene.value("siteType").toInt(), lattice.m_siteType);
    EXPECT_EQ(scene.value("siteFill").toInt(), lattice.m_siteFill);
    EXPECT_EQ(scene.value("scale").toDouble(), lattice.m_scale);
    EXPECT_EQ(scene.value("latticeText").toString(),
              QString::fromStdWString(lattice.GetLatticeText()));
    EXPECT_EQ(scene.value("siteText").toString(), QString::fromStdWString(lattice.GetSiteText()));

    const auto atom = [](const QJsonObject& o, const CAtom& a, const std::string& where) {
        ExpectTriple(o.value("pos"), a.m_pos.x, a.m_pos.y, a.m_pos.z, where);
        // The default of -1 tells a missing member from a real 0; with toInt() alone, an unmarked
        // atom could lack the member and still pass.
        EXPECT_EQ(o.value("plane").toInt(-1), a.m_plane) << where;
        EXPECT_EQ(o.value("planeLayer").toInt(-1), a.m_planeLayer) << where;
    };
    const auto rod = [](const QJsonObject& o, const CRod& r, const std::string& where) {
        ExpectTriple(o.value("pos"), r.m_pos.x, r.m_pos.y, r.m_pos.z, where);
        EXPECT_EQ(o.value("length").toDouble(), r.m_length) << where;
        ExpectTriple(o.value("baseRot"), r.m_baseRot[0], r.m_baseRot[1], r.m_baseRot[2], where);
        ExpectTriple(o.value("cellRot"), r.m_cellRot[0], r.m_cellRot[1], r.m_cellRot[2], where);
    };
    const auto siteAtom = [](const QJsonObject& o, const CAtom& a, const std::string& where) {
        ExpectTriple(o.value("pos"), a.m_pos.x, a.m_pos.y, a.m_pos.z, where);
        // Site atoms use the same model type as lattice atoms but are written with their position
        // only, so a plane member here is an error.
        EXPECT_EQ(o.size(), 1) << where;
    };
    const auto line = [](const QJsonObject& o, const CLine& l, const std::string& where) {
        ExpectTriple(o.value("from"), l.m_from.x, l.m_from.y, l.m_from.z, where);
        ExpectTriple(o.value("to"), l.m_to.x, l.m_to.y, l.m_to.z, where);
    };
    ExpectList(scene, "latticeAtoms", lattice.m_latticeAtoms, atom);
    ExpectList(scene, "edgeRodsA", lattice.m_edgeRodsA, rod);
    ExpectList(scene, "edgeRodsB", lattice.m_edgeRodsB, rod);
    ExpectList(scene, "edgeRodsC", lattice.m_edgeRodsC, rod);
    ExpectList(scene, "siteAtoms", lattice.m_siteAtoms, siteAtom);
    ExpectList(scene, "siteAxes", lattice.m_siteAxes, line);
    ExpectList(scene, "siteEdges", lattice.m_siteEdges, line);
}

// --- Member order ------------------------------------------------------------------

// The names appear in this order in text, starting at from.
void ExpectInOrder(const std::string& text, std::size_t from,
                   const std::vector<std::string>& names) {
    std::size_t at = from;
    for (const std::string& name : names) {
        // The quotes and the colon make this match a whole member name: "plane": is not found
        // inside "planeLayer":, nor in a text value.
        const std::size_t found = text.find("\"" + name + "\":", at);
        ASSERT_NE(found, std::string::npos) << name << " after offset " << at;
        // Moves past the start of this match, so the next name must come later in the text.
        at = found + 1;
    }
}

TEST_P(GoodInput, MembersComeInTheirOrder) {
    const scene_test::RunResult result = scene_test::Run(GetParam().input);
    ASSERT_EQ(result.status, 0) << result.err;
    // Order is tested on the raw text because QJsonObject sorts its keys and forgets how they were
    // written.
    const std::string& text = result.out;
    const std::vector<std::string> top = {
        "system",      "centering", "siteType",     "siteFill",  "scale",
        "latticeText", "siteText",  "latticeAtoms", "edgeRodsA", "edgeRodsB",
        "edgeRodsC",   "siteAtoms", "siteAxes",     "siteEdges",
    };
    // No name inside the list elements equals a top-level name, so searching the whole text cannot
    // stop at a nested member.
    ExpectInOrder(text, 0, top);
    // The search above overlooks extra members; the equal count rules them out.
    EXPECT_EQ(scene_test::ParseObject(text).size(), qsizetype(top.size()));

    // The first element of each list, where there is one.
    const auto firstElement = [&](const std::string& list, const std::vector<std::string>& keys) {
        const std::size_t start = text.find("\"" + list + "\": [");
        ASSERT_NE(start, std::string::npos) << list;
        // The 5 covers two quotes, the colon, the space and the bracket. For siteAxes, 8 + 5 = 13
        // is the length of "siteAxes": [, so the search starts just behind the bracket.
        const std::size_t open = text.find_first_not_of(" \n", start + list.size() + 5);
        // An empty list has no element to look at, which is fine for a row without sites.
        if (text[open] == ']')
            return;
        ASSERT_EQ(text[open], '{') << list;
        // The first closing brace ends the element, because elements hold arrays but no nested
        // objects. Without this cut, a missing key could be found in the next element.
        const std::string element = text.substr(open, text.find('}', open) - open);
        ExpectInOrder(element, 0, keys);
    };
    firstElement("latticeAtoms", {"pos", "plane", "planeLayer"});
    for (const char* rods : {"edgeRodsA", "edgeRodsB", "edgeRodsC"})
        firstElement(rods, {"pos", "length", "baseRot", "cellRot"});
    firstElement("siteAtoms", {"pos"});
    firstElement("siteAxes", {"from", "to"});
    firstElement("siteEdges", {"from", "to"});
}

INSTANTIATE_TEST_SUITE_P(Table, GoodInput, testing::ValuesIn(kGoodCases),
                         [](const testing::TestParamInfo<GoodCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
