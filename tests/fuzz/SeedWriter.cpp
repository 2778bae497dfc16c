// scene_seed_writer DIR: writes the description of every catalogue row into DIR
// as an orbilite-scene input, one file a row, so that the fuzzer's seeds follow
// the table. Files of rows no longer in the table are removed first.
#include "Catalogue.h"
#include "CatalogueDescription.h"
#include "JsonText.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// out must already hold the opening brace: a size of 1 means no member has been written, so the
// first one gets no comma. The value is pasted in unquoted and unescaped, so it must be finished
// JSON text.
void Member(std::string& out, const char* key, const std::string& value) {
    out += out.size() > 1 ? ",\n  \"" : "\n  \"";
    out += key;
    out += "\": ";
    out += value;
}

std::string Number(double value) {
    std::string text;
    json_text::AppendNumber(text, value);
    return text;
}

// The close packings come with their plane switches on, as their entries offer them.
struct Planes {
    // All three fields are JSON text, ready for Member to paste in.
    const char* multiple;
    const char* shown;
    const char* layer;
};

Planes PlanesOf(EntryKind kind) {
    // Without a default label, a compiler can warn when a new kind is not handled here. Ordinary
    // leaves the switch for the return below.
    switch (kind) {
    case EntryKind::ClosePackedCubic:
        return {"true", "[1, 1, 1, 1]", "[3, 3, 3, 3]"};
    case EntryKind::ClosePackedHexagonal:
        // Only the first of the four planes is switched on here, while the cubic packing shows all
        // four.
        return {"true", "[1, 0, 0, 0]", "[2, 1, 1, 1]"};
    case EntryKind::Ordinary:
        break;
    }
    return {"false", "[0, 0, 0, 0]", "[1, 1, 1, 1]"};
}

std::string SeedOf(const CatalogueRow& row) {
    const LatticeDescription d = DescriptionOf(row);
    const Planes planes = PlanesOf(row.kind);
    std::string out = "{";
    Member(out, "system", std::to_string(d.system));
    Member(out, "centering", std::to_string(d.centering));
    Member(out, "siteType", std::to_string(d.siteType));
    Member(out, "siteFill", std::to_string(d.siteFill));
    Member(out, "latticeRadius", Number(d.latticeRadius));
    Member(out, "siteRadius", Number(d.siteRadius));
    Member(out, "a", Number(d.a));
    Member(out, "b", Number(d.b));
    Member(out, "c", Number(d.c));
    Member(out, "alpha", Number(d.alpha));
    Member(out, "beta", Number(d.beta));
    Member(out, "gamma", Number(d.gamma));
    Member(out, "multiple", planes.multiple);
    Member(out, "planeShown", planes.shown);
    Member(out, "planeLayer", planes.layer);
    return out + "\n}\n";
}

// "LoadSodiumChloride" gives "catalogue-SodiumChloride.json".
std::string FileNameOf(const CatalogueRow& row) {
    std::string entry = row.entry;
    // An entry without the prefix keeps its whole name.
    if (entry.rfind("Load", 0) == 0)
        entry.erase(0, 4);
    // The name comes from the entry alone, so two rows with the same entry would share a file and
    // the later would overwrite the earlier.
    return "catalogue-" + entry + ".json";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: scene_seed_writer DIR\n");
        return 2;
    }
    const fs::path dir = argv[1];
    std::error_code error;
    // A folder that already exists is not an error.
    fs::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "scene_seed_writer: %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    // This removes the .json files directly in DIR whoever wrote them, so hand-written seeds must
    // not be kept there. Subfolders are not searched.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".json")
            fs::remove(entry.path());

    for (const CatalogueRow& row : kCatalogue) {
        const fs::path file = dir / FileNameOf(row);
        std::ofstream out(file, std::ios::binary);
        out << SeedOf(row);
        // Closing flushes the buffer, so a write that fails only at that point still shows in the
        // stream's state. A failed open is caught by the same test.
        out.close();
        if (!out) {
            std::fprintf(stderr, "scene_seed_writer: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
