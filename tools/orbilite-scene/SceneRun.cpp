/*
 * Takes one description through parsing, building, plane marking and writing, and turns the first
 * failure into an exit status. The JSON is complete in memory before any of it goes to out, so a
 * scene that cannot be computed leaves no partial output.
 */
#include "SceneRun.h"

#include "Description.h"
#include "Lattice.h"
#include "SceneInput.h"
#include "SceneOutput.h"

#include <ostream>

int RunScene(const std::string& inputText, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::optional<SceneInput> input = ParseSceneInput(inputText, error);
    if (!input) {
        err << "orbilite-scene: " << error << '\n';
        return SceneBadInput;
    }

    const int multiple = input->multiple ? 1 : 0;
    CLattice lattice;
    BuildLattice(lattice, input->description, multiple);
    lattice.MarkPlanes(multiple, input->planeShown, input->planeLayer);

    std::string json;
    if (!WriteSceneJson(lattice, json, error)) {
        // Axes near the ends of the double range overflow in the build.
        err << "orbilite-scene: the scene cannot be computed from this description: " << error
            << '\n';
        return SceneBadInput;
    }
    out << json;
    // Flushing before the test brings buffered write errors, such as a full disk, into the stream
    // state.
    out.flush();
    if (!out) {
        err << "orbilite-scene: cannot write the scene to standard output\n";
        return SceneFailed;
    }
    return SceneOk;
}
