// The program as a whole: defaults, every code combination, numbers the build
// cannot represent, and output that cannot be written.

#include "SceneTestSupport.h"

#include "Lattice.h"
#include "SceneOutput.h"

#include <cmath>
#include <limits>

using scene_test::Desc;

namespace {

// The fields left out and the same fields written with their default values must give the same
// text, byte for byte. Centering 4 replaces the base value 1 in both inputs.
TEST(SceneRun, OptionalFieldsDefaultToOneCellAndNoPlanes) {
    const scene_test::RunResult absent = scene_test::Run(Desc({{"centering", "4"}}));
    const scene_test::RunResult given = scene_test::Run(Desc({{"centering", "4"},
                                                              {"multiple", "false"},
                                                              {"planeShown", "[0, 0, 0, 0]"},
                                                              {"planeLayer", "[1, 1, 1, 1]"}}));
    // Two failed runs could both leave the output empty and compare equal, so the status is
    // checked before the texts.
    ASSERT_EQ(absent.status, 0) << absent.err;
    EXPECT_EQ(absent.out, given.out);
    // The fields are not ignored.
    EXPECT_NE(scene_test::Run(Desc({{"centering", "4"}, {"multiple", "true"}})).out, absent.out);
    // Showing one plane while planeLayer stays absent also exercises the default layers together
    // with a visible plane.
    EXPECT_NE(scene_test::Run(Desc({{"centering", "4"}, {"planeShown", "[1, 0, 0, 0]"}})).out,
              absent.out);
}

// Whatever the codes, the build gives a complete scene of finite numbers.
TEST(SceneRun, EveryCodeCombinationGivesAScene) {
    // The ranges multiply to 8 * 5 * 4 * 5 * 2 = 1600 runs, each a full pass from JSON text to
    // JSON text.
    for (int system = 0; system <= 7; ++system)
        for (int centering = 0; centering <= 4; ++centering)
            for (int siteType = 0; siteType <= 3; ++siteType)
                for (int siteFill = 0; siteFill <= 4; ++siteFill)
                    for (const char* multiple : {"false", "true"}) {
                        // Three unequal axes and three oblique angles keep the symmetry of the
                        // cubic base from hiding a bad term, and all four planes are shown so that
                        // their numbers are checked too.
                        const std::string input = Desc({
                            {"system", std::to_string(system)},
                            {"centering", std::to_string(centering)},
                            {"siteType", std::to_string(siteType)},
                            {"siteFill", std::to_string(siteFill)},
                            {"a", "1.3"},
                            {"b", "1.7"},
                            {"c", "2.1"},
                            {"alpha", "84"},
                            {"beta", "97"},
                            {"gamma", "112"},
                            {"multiple", multiple},
                            {"planeShown", "[1, 1, 1, 1]"},
                            {"planeLayer", "[1, 2, 3, 2]"},
                        });
                        // The input is the only record of which combination was running, so a
                        // failure inside the helpers prints it.
                        SCOPED_TRACE(input);
                        const scene_test::RunResult result = scene_test::Run(input);
                        // A failing status ends the whole test at the first bad combination,
                        // before its output is parsed.
                        ASSERT_EQ(result.status, 0) << result.err;
                        scene_test::ExpectAllFinite(scene_test::ParseObject(result.out), "scene");
                    }
}

// Axes at the ends of the double range may overflow in the build; then nothing
// but one line on stderr, never "inf" or "nan" in the output.
TEST(SceneRun, ExtremeAxesNeverGiveNonFiniteOutput) {
    // 5e-324 is the smallest positive double and 1.7976931348623157e308 the largest. Two lengths
    // of 1e308 already add up to more than that, and 1e300 / 1e-300 would be 1e600. Axes that a
    // case does not name keep the length 1 from Desc.
    const std::vector<std::pair<std::string, std::string>> cases[] = {
        {{"a", "5e-324"}, {"b", "5e-324"}, {"c", "5e-324"}},
        {{"a", "1e308"}, {"b", "1e308"}, {"c", "1e308"}, {"multiple", "true"}},
        {{"a", "1.7976931348623157e308"}, {"centering", "4"}},
        {{"a", "1e-300"}, {"c", "1e300"}, {"centering", "4"}, {"siteType", "2"}, {"siteFill", "4"}},
    };
    for (const auto& fields : cases) {
        const std::string input = Desc(fields);
        SCOPED_TRACE(input);
        const scene_test::RunResult result = scene_test::Run(input);
        // Both outcomes are accepted, because the test fixes what each must look like and not
        // which axes overflow.
        if (result.status == 0) {
            scene_test::ExpectAllFinite(scene_test::ParseObject(result.out), "scene");
        } else {
            // A refusal has its own status, 2, and must leave the output empty, so half a scene
            // followed by an error would fail here.
            EXPECT_EQ(result.status, 2);
            EXPECT_EQ(result.out, "");
            EXPECT_NE(result.err.find("cannot be computed"), std::string::npos) << result.err;
        }
    }
}

// Each case writes a sound lattice, spoils one number in it and writes again. The error must give
// the path to that number, with its index in the list.
TEST(SceneOutput, NonFiniteNumberStopsTheWriting) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double noTurn[3] = {0, 0, 0};
    struct Case {
        const char* name;
        // A plain function pointer accepts only lambdas that capture nothing, so the lattice and
        // the bad value come in as arguments.
        void (*spoil)(CLattice&, double);
        double value;
        const char* where;
    } cases[] = {
        {"scale", [](CLattice& l, double v) { l.m_scale = v; }, inf, "scale"},
        {"atom", [](CLattice& l, double v) { l.m_latticeAtoms.Append(new CAtom(CPos(0, v, 0))); },
         nan, "latticeAtoms[1].pos"},
        {"rod",
         [](CLattice& l, double v) {
             // The lambda cannot use noTurn from the enclosing function without capturing it, so
             // it has its own zero angles.
             const double turn[3] = {0, 0, 0};
             l.m_edgeRodsC.Append(new CRod(CPos(), v, turn, turn));
         },
         -inf, "edgeRodsC[1].length"},
        {"line",
         [](CLattice& l, double v) { l.m_siteEdges.Append(new CLine(CPos(), CPos(v, 0, 0))); }, nan,
         "siteEdges[1].to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLattice lattice;
        // One good item goes into each list first. The spoiled one then lands at index 1, which
        // shows that the writer reports the real index and not just the first.
        lattice.m_latticeAtoms.Append(new CAtom(CPos(0.25, 0.5, 0.75)));
        lattice.m_edgeRodsC.Append(new CRod(CPos(), 1.0, noTurn, noTurn));
        lattice.m_siteEdges.Append(new CLine(CPos(), CPos(1, 1, 1)));
        std::string json, error;
        // This success proves that the lattice can be written as it stands, so the failure below
        // comes from the spoiled value alone.
        ASSERT_TRUE(WriteSceneJson(lattice, json, error)) << error;
        c.spoil(lattice, c.value);
        // Old text is put in on purpose: a failing call has to clear json, not merely leave it
        // untouched.
        json = "stale";
        EXPECT_FALSE(WriteSceneJson(lattice, json, error));
        EXPECT_EQ(json, "");
        EXPECT_EQ(error, std::string(c.where) + " is not a finite number");
    }
}

TEST(SceneRun, OutputThatCannotBeWrittenIsAFailure) {
    // A stream without a buffer starts with its bad bit set, so no real file or closed pipe is
    // needed to make output fail.
    std::ostream broken(nullptr); // every write fails
    std::ostringstream err;
    // Status 1 keeps a failed write apart from status 2, which a scene that cannot be computed
    // gives.
    EXPECT_EQ(RunScene(Desc(), broken, err), 1);
    EXPECT_EQ(err.str(), "orbilite-scene: cannot write the scene to standard output\n");
}

} // namespace
