/*
 * Turns a built lattice into JSON by appending text directly, with no document tree in between. A
 * small writer keeps the punctuation state: members pass through one key routine that chooses
 * separator and layout, and doubles through one append routine that notes the first non-finite
 * value. Writing carries on after such a value and the outcome is tested once at the end. The text
 * therefore grows in a local string and is handed to the caller only on success.
 */
#include "SceneOutput.h"

#include "JsonText.h"
#include "Lattice.h"

#include <QString>

#include <cmath>
#include <string_view>
#include <utility>

namespace {

// Keeps a reference to the output string, which must outlive the writer. The outermost braces are
// the caller's job. Between calls, m_first tells whether the next member goes without a comma, and
// a non-empty m_element tells that it belongs to a list element.
class SceneWriter {
public:
    explicit SceneWriter(std::string& out) : m_out(out) {}

    bool Failed() const { return !m_badNumber.empty(); }
    const std::string& BadNumber() const { return m_badNumber; }

    void Integer(std::string_view key, long long value) {
        Key(key);
        json_text::AppendInteger(m_out, value);
    }
    void Number(std::string_view key, double value) {
        Key(key);
        Append(value, key);
    }
    void Text(std::string_view key, const std::wstring& text) {
        Key(key);
        json_text::AppendString(m_out, QString::fromStdWString(text));
    }
    void Triple(std::string_view key, double x, double y, double z) {
        Key(key);
        m_out += '[';
        Append(x, key);
        m_out += ", ";
        Append(y, key);
        m_out += ", ";
        Append(z, key);
        m_out += ']';
    }
    void Triple(std::string_view key, const CPos& p) { Triple(key, p.x, p.y, p.z); }
    void Triple(std::string_view key, const double v[3]) { Triple(key, v[0], v[1], v[2]); }

    // A top-level list, one element a line; item writes the element's members.
    template <class List, class Item>
    void Array(std::string_view key, const List& list, Item item) {
        Key(key);
        m_out += '[';
        std::size_t index = 0;
        // The lists hold pointers that are dereferenced below, so no entry may be null.
        for (const auto* object : list) {
            m_out += index == 0 ? "\n    {" : ",\n    {";
            // Set before item runs, because Key reads it to choose the one-line layout and Append
            // uses it as a prefix: a bad length in the second rod of edgeRodsA is reported as
            // edgeRodsA[1].length.
            m_element = std::string(key) + '[' + std::to_string(index) + ']';
            m_first = true;
            item(*object);
            m_out += '}';
            ++index;
        }
        m_element.clear();
        if (index > 0)
            m_out += "\n  ";
        m_out += ']';
        // The elements reset m_first for their own members; the array is itself a top-level
        // member, so the next key needs a comma.
        m_first = false;
    }

private:
    // Top-level members start on a new line; members of a list element follow one another.
    void Key(std::string_view key) {
        if (m_element.empty())
            m_out += m_first ? "\n  \"" : ",\n  \"";
        else
            m_out += m_first ? "\"" : ", \"";
        m_first = false;
        m_out += key;
        m_out += "\": ";
    }

    void Append(double value, std::string_view key) {
        // A bad value leaves a gap in the text, for instance "[, 0, 0]", so the output is no
        // longer valid JSON and must be dropped once Failed() is true.
        if (!std::isfinite(value)) {
            if (m_badNumber.empty())
                m_badNumber =
                    m_element.empty() ? std::string(key) : m_element + '.' + std::string(key);
            return;
        }
        json_text::AppendNumber(m_out, value);
    }

    std::string& m_out;
    std::string m_element; // the list element being written, e.g. "siteAtoms[2]"
    std::string m_badNumber;
    bool m_first = true;
};

} // namespace

bool WriteSceneJson(const CLattice& lattice, std::string& json, std::string& error) {
    std::string out;
    SceneWriter w(out);
    const auto atomWithMarks = [&](const CAtom& atom) {
        w.Triple("pos", atom.m_pos);
        w.Integer("plane", atom.m_plane);
        w.Integer("planeLayer", atom.m_planeLayer);
    };
    const auto rod = [&](const CRod& r) {
        w.Triple("pos", r.m_pos);
        w.Number("length", r.m_length);
        w.Triple("baseRot", r.m_baseRot);
        w.Triple("cellRot", r.m_cellRot);
    };
    const auto siteAtom = [&](const CAtom& atom) { w.Triple("pos", atom.m_pos); };
    const auto line = [&](const CLine& l) {
        w.Triple("from", l.m_from);
        w.Triple("to", l.m_to);
    };

    out += '{';
    w.Integer("system", lattice.m_system);
    w.Integer("centering", lattice.m_centering);
    w.Integer("siteType", lattice.m_siteType);
    w.Integer("siteFill", lattice.m_siteFill);
    w.Number("scale", lattice.m_scale);
    w.Text("latticeText", lattice.GetLatticeText());
    w.Text("siteText", lattice.GetSiteText());
    w.Array("latticeAtoms", lattice.m_latticeAtoms, atomWithMarks);
    w.Array("edgeRodsA", lattice.m_edgeRodsA, rod);
    w.Array("edgeRodsB", lattice.m_edgeRodsB, rod);
    w.Array("edgeRodsC", lattice.m_edgeRodsC, rod);
    w.Array("siteAtoms", lattice.m_siteAtoms, siteAtom);
    w.Array("siteAxes", lattice.m_siteAxes, line);
    w.Array("siteEdges", lattice.m_siteEdges, line);
    out += "\n}\n";

    if (w.Failed()) {
        json.clear();
        error = w.BadNumber() + " is not a finite number";
        return false;
    }
    json = std::move(out);
    return true;
}
