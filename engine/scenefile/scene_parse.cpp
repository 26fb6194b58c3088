// The first step of reading a scene file: TOML syntax, the node list, paths and parents,
// flags, poses, rect transforms and component types.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/scene.hpp"
#include "engine/scenefile/internal/scene_reader.hpp"
#include "engine/scenefile/internal/scene_values.hpp"

namespace engine {

namespace {

// A user interface element is at most this many units across (the reference canvases are
// about 2000); a stretched one is at most this much smaller or larger than its parent.
constexpr FieldLimits kRectSize{0, 100000};
constexpr FieldLimits kRectMargin{-100000, 100000};

using toml_util::describe;
using toml_util::lineOf;

// Per planned component of a node: its tables.
using Tables = std::vector<std::vector<ComponentTable>>;

// What a node sets, beyond its path and components (an instance's node sets only these over
// the prefab's).
struct NodeKeys {
    // Optional because the plan's own flag cannot tell "active = true" from a node that does not
    // mention it; the latter must leave the prefab's flag alone.
    std::optional<bool> active;
    // A new name for a node of an instance (`name = "..."`), with the line that gives it.
    std::optional<std::string> name;
    // Kept because a name is judged after all keys of the node have been read.
    int nameLine = 0;
};

// The state of one parse, fed one node table at a time in file order. doc.plan.nodes and
// doc.componentTables grow in step, and within a node so do its components and their tables, so
// one index serves both. Nodes are added at the end and not removed: indexes stay valid, while
// references to nodes may not survive an addition.
struct Parser {
    const ReadContext& ctx;
    ParsedDocument& doc;
    // Full path to index in doc.plan.nodes. rename() moves the entries when paths change.
    std::map<std::string, int, std::less<>> byPath;
    // Sibling names taken: (parent node, live parent object) -> names.
    std::map<std::pair<int, const GameObject*>, std::set<std::string, std::less<>>> siblings;
    // Nodes made by instancing a prefab: a later node of the same path sets over them.
    std::set<int> instanced;

    [[noreturn]] void fail(int line, const std::string& message) const {
        throw SceneFileError(ctx.file, line, message);
    }

    void node(const toml::table& t, int fallbackLine);
    // Hands a prefab key back through `prefab` instead of acting on it, since instancing has to
    // wait until the node's other keys are known.
    void keys(const toml::table& t, PlanNode& n, Tables& tables, NodeKeys& set,
              const toml::node** prefab);
    void instance(PlanNode& n, Tables& tables, const NodeKeys& set, const toml::node& prefab);
    void overlay(int target, PlanNode& n, Tables& tables, const NodeKeys& set);
    void rename(int target, const std::string& name, int line);
    void path(PlanNode& n, const toml::node& value);
    void rect(PlanNode& n, Tables& tables, const toml::node& value);
    void components(PlanNode& n, Tables& tables, const toml::node& value);
};

// Reads the path, finds the parent and claims the name among its siblings. The node is not in
// byPath yet: node() or instance() enters it when it joins the plan.
void Parser::path(PlanNode& n, const toml::node& value) {
    const int line = lineOf(value);
    const std::string* text = value.as_string() ? &value.as_string()->get() : nullptr;
    if (!text) fail(line, "path must be a string, not " + describe(value));
    std::vector<std::string> names;
    std::string error;
    if (!splitPath(*text, names, error)) fail(line, error);
    n.path = *text;
    n.name = names.back();
    if (names.size() > 1) {
        // Cuts the last name and its slash: "Canvas/Panel" has 12 characters, less 5 for "Panel"
        // and 1 for '/', leaves "Canvas".
        const std::string_view parentPath =
            std::string_view(*text).substr(0, text->size() - n.name.size() - 1);
        // Nodes of the file win over live objects of the same path. Finding only earlier nodes
        // keeps parents before children, which applying the plan relies on.
        if (auto it = byPath.find(parentPath); it != byPath.end()) {
            n.parent = it->second;
        } else if (GameObject* live = ctx.scene ? findLive(*ctx.scene, parentPath) : nullptr) {
            n.liveParent = Handle<GameObject>(*live);
        } else {
            fail(line, "node '" + *text + "' has no parent: no node '" + std::string(parentPath) +
                           "' comes before it" +
                           (ctx.scene ? " and the scene has no such object" : ""));
        }
    } else if (ctx.prefab && !doc.plan.nodes.empty()) {
        // A path of one name is a root. The first node of a prefab may be one, a later node may
        // not.
        fail(line, "a prefab has one root: '" + *text + "' must lie below '" +
                       doc.plan.nodes.front().path + "'");
    }
    const GameObject* liveParent = n.liveParent.get();
    // The key tells three kinds of place apart: {index, null} below a node of the plan, {-1,
    // object} below a live object, and {-1, null} at the top.
    auto& taken = siblings[{n.parent, liveParent}];
    // Live names matter only below a live parent or at the top of a given scene. A parent that is
    // still in the plan has no live children to clash with.
    bool inScene = false;
    if (liveParent) {
        inScene = liveParent->transform().find(n.name) != nullptr;
    } else if (n.parent < 0 && ctx.scene) {
        for (GameObject* r : ctx.scene->rootObjects())
            if (r->name() == n.name) inScene = true;
    }
    // The insertion both tests and claims the name. The set knows the plan's names only, hence the
    // separate look at the scene.
    if (!taken.insert(n.name).second || inScene)
        fail(line, "duplicate name '" + n.name + "' among siblings (node '" + *text + "')" +
                       (inScene ? ": the scene already has one" : ""));
}

// Translates the short rect keys into the fields of a planned RectTransform. Its values are final
// here, so its list of tables stays empty.
void Parser::rect(PlanNode& n, Tables& tables, const toml::node& value) {
    const int line = lineOf(value);
    const toml::table* t = value.as_table();
    if (!t) fail(line, "rect must be a table, not " + describe(value));
    const TypeRegistry::Type* type = ctx.types->find("RectTransform");
    if (!type) fail(line, "rect needs the RectTransform type, which is not registered");
    PlanComponent c;
    c.type = type;
    auto set = [&](const char* field, FieldScalar v) {
        const FieldBinding* f = type->table->field(field);
        if (!f) fail(line, std::string("RectTransform has no field ") + field);
        // Several keys can write one field, as anchor and pivot both do. Replacing the old value
        // keeps one entry per field, and the key visited later wins.
        for (PlanField& old : c.fields)
            if (old.field == f) {
                old.items = {std::move(v)};
                return;
            }
        c.fields.push_back({f, {std::move(v)}, false});
    };
    bool stretched = false;
    // The element's own size along an axis whose anchors meet is its width (or height), which
    // cannot be negative; along a stretched axis it is the difference to the parent's.
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    // Held back with its line until the loop ends: whether a negative size is allowed depends on
    // anchors that may not have been read yet.
    std::optional<Vec2> size;
    int sizeLine = line;
    for (auto&& [key, value] : *t) {
        // Named again: lambdas may not capture structured bindings (clang 14).
        const toml::node& v = value;
        const std::string_view k = key.str();
        const int at = lineOf(v);
        // The size is checked once the anchors are known.
        auto vec2 = [&](bool check = true) {
            Vec2 out;
            std::string error;
            if (!readVec2(v, out, error)) fail(at, "rect." + std::string(k) + ": " + error);
            if (check && !checkLimits("rect." + std::string(k), kDefaultLimits, out, error))
                fail(at, error);
            return out;
        };
        if (k == "anchor") {
            // One point for both anchors and the pivot: anchor = [0, 1] puts all three at (0, 1),
            // so neither axis is stretched.
            const Vec2 a = vec2();
            set("anchorMin", a);
            set("anchorMax", a);
            set("pivot", a);
            anchorMin = anchorMax = a;
        } else if (k == "anchorMin" || k == "anchorMax" || k == "pivot") {
            const Vec2 a = vec2();
            set(std::string(k).c_str(), a);
            if (k == "anchorMin") anchorMin = a;
            if (k == "anchorMax") anchorMax = a;
        } else if (k == "size") {
            size = vec2(false);
            sizeLine = at;
            set("sizeDelta", *size);
        } else if (k == "stretch") {
            // stretch = 10 spans the parent with anchors 0 to 1 and a sizeDelta of -20, which
            // leaves 10 units free on each side. A negative margin reaches beyond the parent.
            float margin = 0;
            std::string error;
            if (!readFloat(v, margin, error)) fail(at, "rect.stretch: " + error);
            if (!checkLimits("rect.stretch", kRectMargin, margin, error)) fail(at, error);
            set("anchorMin", Vec2(0.0f));
            set("anchorMax", Vec2(1.0f));
            set("sizeDelta", Vec2(-2.0f * margin));
            // Remembered for the position set after the loop. The node's own position wins in
            // either key order, since one read later overwrites that zero. When the node sets over
            // a prefab's node, the zero replaces the prefab's position.
            stretched = true;
            anchorMin = Vec2(0.0f);
            anchorMax = Vec2(1.0f);
        } else {
            fail(at, "rect has no key '" + std::string(k) +
                         "' (anchor, anchorMin, anchorMax, pivot, size, stretch)");
        }
    }
    if (size) {
        std::string error;
        for (int axis = 0; axis < 2; ++axis) {
            // Decided per axis: anchors (0, 0.5) and (1, 0.5) stretch x, so a width of -40 is fine
            // there, while the height must lie between 0 and 100000.
            const bool fixed = anchorMin[axis] == anchorMax[axis];
            if (!checkLimits("rect.size", fixed ? kRectSize : kRectMargin, (*size)[axis], error))
                fail(sizeLine, error + (fixed ? "" : " along a stretched side"));
        }
    }
    // Stretched elements sit centred in their parent unless the node moves them.
    if (stretched && !n.position) n.position = Vec3(0.0f);
    // Goes to the front of both lists, so that they stay in step when components were read before
    // the rect.
    n.components.insert(n.components.begin(), std::move(c));
    tables.insert(tables.begin(), std::vector<ComponentTable>{});
}

// Plans a component for each table with its type alone. The fields stay in the table for a later
// step to read.
void Parser::components(PlanNode& n, Tables& tables, const toml::node& value) {
    const toml::array* list = value.as_array();
    if (!list) fail(lineOf(value), "component must be a list of tables ([[node.component]])");
    for (const toml::node& item : *list) {
        const toml::table* t = item.as_table();
        if (!t) fail(lineOf(item), "a component must be a table, not " + describe(item));
        const toml::node* typeNode = t->get("type");
        if (!typeNode) fail(lineOf(item), "a component needs a type (type = \"Button\")");
        const std::string* name = typeNode->as_string() ? &typeNode->as_string()->get() : nullptr;
        if (!name) fail(lineOf(*typeNode), "type must be a string, not " + describe(*typeNode));
        const TypeRegistry::Type* type = ctx.types->find(*name);
        if (!type) fail(lineOf(*typeNode), "unknown component type '" + *name + "'");
        for (const PlanComponent& c : n.components)
            if (c.type == type && *name == "RectTransform")
                fail(lineOf(*typeNode), "node '" + n.path + "' has a RectTransform already");
        n.components.push_back({type, {}, {}});
        // Source -1 stands for this file's own text; instance() gives copied tables an index into
        // doc.sources instead. The pointer leads into the TOML that doc.root keeps alive.
        tables.push_back({{t, -1}});
    }
}

// Reads the node's keys in whatever order the table yields them, so no branch may count on another
// having run. An unknown key is an error, which makes a misspelt one show.
void Parser::keys(const toml::table& t, PlanNode& n, Tables& tables, NodeKeys& set,
                  const toml::node** prefab) {
    for (auto&& [key, v] : t) {
        const std::string_view k = key.str();
        const int line = lineOf(v);
        std::string error;
        // Handled by node() before this call, as the path decides what the other keys apply to.
        if (k == "path") continue;
        if (k == "active") {
            if (!v.is_boolean()) fail(line, "active must be true or false, not " + describe(v));
            n.active = v.as_boolean()->get();
            // Recorded a second time for overlay(), which has to know that the key was written.
            set.active = n.active;
        } else if (k == "tag") {
            if (!v.is_string()) fail(line, "tag must be a string, not " + describe(v));
            n.tag = v.as_string()->get();
        } else if (k == "layer") {
            int layer = 0;
            if (!readInt(v, layer, error)) fail(line, "layer: " + error);
            if (layer < 0 || layer > 31) fail(line, "layer must be 0 to 31");
            n.layer = layer;
        } else if (k == "position" || k == "scale") {
            Vec3 p;
            // A missing z must change nothing: position [3, 4] becomes (3, 4, 0) and scale [2, 2]
            // becomes (2, 2, 1).
            if (!readVec2or3(v, p, k == "scale" ? 1.0f : 0.0f, error))
                fail(line, std::string(k) + ": " + error);
            if (!checkLimits(k, kDefaultLimits, p, error)) fail(line, error);
            (k == "position" ? n.position : n.scale) = p;
        } else if (k == "rotation") {
            Vec3 r;
            if (!readVec3(v, r, error)) fail(line, "rotation: " + error);
            if (!checkLimits(k, kDefaultLimits, r, error)) fail(line, error);
            n.rotation = r;
        } else if (k == "rect") {
            rect(n, tables, v);
        } else if (k == "component") {
            components(n, tables, v);
        } else if (k == "prefab") {
            if (!v.is_string()) fail(line, "prefab must be a file name, not " + describe(v));
            *prefab = &v;
        } else if (k == "name") {
            if (!v.is_string()) fail(line, "name must be a string, not " + describe(v));
            // Only noted here. overlay() carries the rename out, and node() refuses it where no
            // instance is involved.
            set.name = v.as_string()->get();
            set.nameLine = line;
        } else {
            fail(line, "a node has no key '" + std::string(k) +
                           "' (path, active, tag, layer, position, rotation, scale, rect, "
                           "component, prefab, name)");
        }
    }
}

// Sets what `n` gives over the planned node `target`: its flags and pose, its rect's fields,
// and its components' fields over those of the target's component of the same type (a type
// the target lacks is added).
void Parser::overlay(int target, PlanNode& n, Tables& tables, const NodeKeys& set) {
    // Works by index and adds no nodes, so `target` still means the same node afterwards.
    if (set.name) rename(target, *set.name, set.nameLine);
    // These references hold because nothing below adds to the node lists.
    PlanNode& to = doc.plan.nodes[target];
    Tables& toTables = doc.componentTables[target];
    if (set.active) to.active = *set.active;
    if (n.tag) to.tag = n.tag;
    if (n.layer) to.layer = n.layer;
    if (n.position) to.position = n.position;
    if (n.rotation) to.rotation = n.rotation;
    if (n.scale) to.scale = n.scale;
    for (std::size_t i = 0; i < n.components.size(); ++i) {
        PlanComponent& c = n.components[i];
        // Matched by type; where the target has two components of one type, the first takes the
        // values.
        auto same = std::find_if(to.components.begin(), to.components.end(),
                                 [&](const PlanComponent& o) { return o.type == c.type; });
        if (same == to.components.end()) {
            // Component and tables are appended together to keep the two lists parallel.
            to.components.push_back(std::move(c));
            toTables.push_back(std::move(tables[i]));
            continue;
        }
        // A rect's fields are set here; the others are read from their tables in order.
        for (PlanField& f : c.fields) {
            // Replaces field by field: a rect that gives only a size leaves the prefab's anchors
            // and pivot as they are.
            auto old = std::find_if(same->fields.begin(), same->fields.end(),
                                    [&](const PlanField& o) { return o.field == f.field; });
            if (old != same->fields.end())
                *old = std::move(f);
            else
                same->fields.push_back(std::move(f));
        }
        auto& into = toTables[static_cast<std::size_t>(same - to.components.begin())];
        // Appended behind the prefab's tables, so that reading them in order lets this node's
        // values come last.
        into.insert(into.end(), tables[i].begin(), tables[i].end());
    }
}

// Adds the nodes of the prefab file below `n`'s place: its root becomes `n`, with what `n`
// sets over it.
void Parser::instance(PlanNode& n, Tables& tables, const NodeKeys& set, const toml::node& prefab) {
    const std::string& file = prefab.as_string()->get();
    const int line = lineOf(prefab);
    if (!ctx.prefabNodes) fail(line, "prefab nodes cannot be read here");
    const std::shared_ptr<const ParsedDocument> p = ctx.prefabNodes(file, line);
    // The copied tables point into the prefab's TOML, so the document has to keep the prefab
    // alive.
    doc.prefabs.push_back(p);
    const std::string& rootPath = p->plan.nodes.front().path;
    // Swaps the prefab's root path for this node's: with root "Button" placed at "Canvas/Play",
    // "Button/Label" becomes "Canvas/Play" plus "/Label".
    const auto moved = [&](const std::string& path) {
        return n.path + path.substr(rootPath.size());
    };
    // The prefab's own sources (prefabs it instances itself), then its text.
    const int firstSource = static_cast<int>(doc.sources.size());
    for (const TableSource& s : p->sources) doc.sources.push_back({s.file, s.from, moved(s.to)});
    const int ownSource = static_cast<int>(doc.sources.size());
    doc.sources.push_back({file, rootPath, n.path});
    // Added to the prefab's node indexes: with 4 nodes planned so far, a child of its node 0 gets
    // parent 4.
    const int base = static_cast<int>(doc.plan.nodes.size());
    for (std::size_t j = 0; j < p->plan.nodes.size(); ++j) {
        PlanNode copy = p->plan.nodes[j];
        Tables copied = p->componentTables[j];
        for (auto& list : copied)
            for (ComponentTable& t : list)
                t.source = t.source < 0 ? ownSource : firstSource + t.source;
        if (j == 0) {
            // The root takes the placing node's path, name and parent, which path() has checked
            // and claimed already.
            copy.path = n.path;
            copy.name = n.name;
            copy.parent = n.parent;
            copy.liveParent = n.liveParent;
        } else {
            copy.path = moved(copy.path);
            copy.parent += base;
            // Claimed without a test, as the prefab was checked for duplicates on its own.
            // rename() and later nodes below this parent need the names.
            siblings[{copy.parent, nullptr}].insert(copy.name);
        }
        const int index = static_cast<int>(doc.plan.nodes.size());
        // Entered by path so that later nodes can be placed below the copy or, with the mark on
        // the next line, set over it.
        byPath[copy.path] = index;
        instanced.insert(index);
        doc.plan.nodes.push_back(std::move(copy));
        doc.componentTables.push_back(std::move(copied));
    }
    // Renames made inside the prefab are carried along, with their old paths moved to this place
    // and their indexes shifted.
    for (const auto& [old, index] : p->renamed) doc.renamed[moved(old)] = base + index;
    // Runs once the whole prefab is copied. `set` holds no name here, since node() refuses one on
    // the placing node.
    overlay(base, n, tables, set);
}

// Names a node of an instance anew (a cap's label after its control, say): it and the nodes
// below it take paths with the new name; references in the prefab still find it.
void Parser::rename(int target, const std::string& name, int line) {
    std::vector<std::string> names;
    std::string error;
    // Reuses the path rules, so an empty name or one with '#' or '@' is refused as it is in a
    // path.
    if (!splitPath(name, names, error)) fail(line, "name: " + error);
    if (names.size() != 1) fail(line, "name '" + name + "' is one name, without '/'");
    PlanNode& node = doc.plan.nodes[target];
    // Without this the node's own entry in `taken` would count as a duplicate.
    if (name == node.name) return;
    auto& taken = siblings[{node.parent, node.liveParent.get()}];
    // The same look at live names as in path(), needed when the instance hangs below a live object
    // or at the top of the scene.
    bool inScene = false;
    if (const GameObject* live = node.liveParent.get()) {
        inScene = live->transform().find(name) != nullptr;
    } else if (node.parent < 0 && ctx.scene) {
        for (GameObject* r : ctx.scene->rootObjects()) inScene |= r->name() == name;
    }
    if (taken.contains(name) || inScene)
        fail(line,
             "duplicate name '" + name + "' among siblings (renaming node '" + node.path + "')");
    // Frees the old name for another sibling.
    taken.erase(node.name);
    taken.insert(name);
    // A copy, because the loop below overwrites the node's path while still comparing with the old
    // one.
    const std::string old = node.path;
    // "Canvas/Cap/Label" renamed to "Title" keeps its first 11 characters, "Canvas/Cap/", and
    // takes the new name behind them.
    const std::string now = old.substr(0, old.size() - node.name.size()) + name;
    node.name = name;
    for (std::size_t i = 0; i < doc.plan.nodes.size(); ++i) {
        std::string& path = doc.plan.nodes[i].path;
        // The slash test separates children from names that merely begin alike: renaming "UI/Cap"
        // changes "UI/Cap/Label" but not "UI/Caption". The index is in range because a path that
        // starts with `old` and differs from it is longer.
        if (path != old && !(path.starts_with(old) && path[old.size()] == '/')) continue;
        byPath.erase(path);
        // The former path keeps leading to the node, for references written with it.
        doc.renamed[path] = static_cast<int>(i);
        path = now + path.substr(old.size());
        byPath[path] = static_cast<int>(i);
    }
}

// Takes one of three ways: a node listed again over an instance's node, the placing of a prefab,
// or a plain node added to the plan. `fallbackLine` serves the one error that has no path to point
// at.
void Parser::node(const toml::table& t, int fallbackLine) {
    PlanNode n;
    Tables tables;
    NodeKeys set;
    const toml::node* prefab = nullptr;
    const toml::node* pathNode = t.get("path");
    if (!pathNode) fail(fallbackLine, "a node needs a path (path = \"Canvas/Panel\")");
    // A node of an instanced prefab again: what this one sets goes over it.
    if (const std::string* text = pathNode->as_string() ? &pathNode->as_string()->get() : nullptr) {
        // Repeating a path is allowed for instanced nodes only. A plain node's path given twice
        // goes on to path(), which refuses the duplicate name.
        if (auto it = byPath.find(*text); it != byPath.end() && instanced.contains(it->second)) {
            // Set by hand because path() is skipped on this way and the error messages use it.
            n.path = *text;
            keys(t, n, tables, set, &prefab);
            if (prefab) fail(lineOf(*prefab), "node '" + n.path + "' is part of a prefab already");
            overlay(it->second, n, tables, set);
            return;
        }
    }
    path(n, *pathNode);
    keys(t, n, tables, set, &prefab);
    if (set.name)
        fail(set.nameLine,
             "name renames a node of a placed prefab; node '" + n.path + "' is named by its path");
    // instance() adds the node itself as the prefab's root, so the plain addition below must not
    // run.
    if (prefab) return instance(n, tables, set, *prefab);
    // The index is taken before the push, when the size is still the new node's position.
    byPath[n.path] = static_cast<int>(doc.plan.nodes.size());
    doc.plan.nodes.push_back(std::move(n));
    doc.componentTables.push_back(std::move(tables));
}

}  // namespace

ParsedDocument parseSceneText(const ReadContext& ctx, std::string_view text) {
    // Text handed in directly has not passed the size test made when a file is read.
    if (text.size() > kMaxSceneFileBytes)
        throw SceneFileError(ctx.file, 0, "file too large for a scene file");
    ParsedDocument doc;
    doc.plan.file = ctx.file;
    try {
        // Held by shared pointer so that the tables keep their addresses when the document is
        // moved or copied; the planned components point into them.
        doc.root = std::make_shared<toml::table>(toml::parse(text, ctx.file));
    } catch (const toml::parse_error& e) {
        // Syntax errors become the same error type as the rest, with the line the TOML parser
        // gives.
        throw SceneFileError(ctx.file, static_cast<int>(e.source().begin.line),
                             std::string(e.description()));
    }
    Parser p{ctx, doc, {}, {}, {}};
    for (auto&& [key, v] : *doc.root) {
        if (key.str() != "node")
            p.fail(lineOf(v), "unknown key '" + std::string(key.str()) +
                                  "' at the top of the file (only [[node]] lists)");
        const toml::array* nodes = v.as_array();
        if (!nodes) p.fail(lineOf(v), "node must be a list of tables ([[node]])");
        for (const toml::node& item : *nodes) {
            const toml::table* t = item.as_table();
            if (!t) p.fail(lineOf(item), "a node must be a table, not " + describe(item));
            p.node(*t, lineOf(item));
        }
    }
    // Instancing takes the first node as the root, so a prefab must have one. A scene file may be
    // empty.
    if (ctx.prefab && doc.plan.nodes.empty())
        throw SceneFileError(ctx.file, 0, "a prefab file needs at least one node");
    return doc;
}

}  // namespace engine
