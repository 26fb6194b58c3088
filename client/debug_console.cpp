/*
 * Draws a Dear ImGui window over the finished frame and turns what its widgets report into text
 * commands for the console object. Events reach ImGui through takes(), which also tells the caller
 * whether to keep them from the game; draw() then builds the window and gathers requests in lists
 * while walking the live scene. Those lists are carried out once ImGui has rendered, active flags
 * first and commands after, so the objects being walked stay put during the walk. Text inputs
 * share one map of buffers, which follow the live values except for the input being typed into.
 */
#include "client/debug_console.hpp"

#include <algorithm>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <fmt/format.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/core/game_object.hpp"
#include "engine/core/type_name.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/scenefile/live_edit.hpp"
#include "engine/scenefile/scene_writer.hpp"

namespace client {

namespace {

// Answers kept under the command line.
constexpr std::size_t kAnswers = 6;

// Quotes text for use as a method argument in a command: quotes and backslashes get a backslash in
// front so that they do not end the string early. For example, a"b becomes "a\"b", and empty text
// becomes a pair of quotes.
std::string stringArgument(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Together with isKeyboard this picks which of ImGui's two capture flags decides about an event in
// takes().
bool isMouse(const SDL_Event& e) {
    return e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN ||
           e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEWHEEL;
}

// Text input and composition events count as keyboard too; otherwise letters typed into a field
// would also reach the game.
bool isKeyboard(const SDL_Event& e) {
    return e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT ||
           e.type == SDL_TEXTEDITING;
}

}  // namespace

// Makes no ImGui call, so it needs no window or GL context. A null `log` is replaced by a fresh
// history, so drawLog() can use log_ without a test.
DebugConsole::DebugConsole(engine::Engine& engine, engine::ConsoleSettings settings, bool glEs,
                           std::shared_ptr<LogHistory> log)
    : engine_(engine),
      console_(engine, std::move(settings)),
      log_(log ? std::move(log) : std::make_shared<LogHistory>()),
      glEs_(glEs) {}

// If the console was never opened there is no context to tear down. The backends go before the
// context because they still use it, and the OpenGL one deletes its GL objects here, so the GL
// context must still be current.
DebugConsole::~DebugConsole() {
    if (!started_) return;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

// Closing just flips the flag: the ImGui context, the selected object and the command line stay
// for the next opening.
void DebugConsole::toggle(SDL_Window* window) {
    open_ = !open_;
    if (!open_) return;
    // The scene list starts at the running scene.
    const auto& scenes = engine_.sceneList().entries();
    // Scenes are matched by name. With no match the earlier choice stays, and with several of one
    // name the last one wins.
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == engine_.activeScene().name()) sceneChoice_ = static_cast<int>(i);
    // The setup below happens on the first opening alone; a second context would leave the
    // backends tied to the first.
    if (started_) return;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // No imgui.ini in whatever folder the game was started from.
    io.IniFilename = nullptr;
    ImGui::StyleColorsDark();
    // Bright menus behind it must not show through the text.
    ImGui::GetStyle().Colors[ImGuiCol_WindowBg].w = 1.0f;
    // The backend takes the context current on this thread, so toggle() must be called while the
    // window's GL context is current.
    ImGui_ImplSDL2_InitForOpenGL(window, SDL_GL_GetCurrentContext());
    // The shader version line must suit the kind of context, as a desktop header does not compile
    // under OpenGL ES, nor the reverse in general.
    ImGui_ImplOpenGL3_Init(glEs_ ? "#version 300 es" : "#version 330 core");
    started_ = true;
}

// The capture flags read here were worked out when ImGui last began a frame, so the answer
// reflects the console as it was last drawn.
bool DebugConsole::takes(const SDL_Event& e) {
    if (!open_) return false;
    // Noted by scancode until the next draw(), so that a release arriving before it can be
    // recognised below.
    if (e.type == SDL_KEYDOWN) downThisFrame_.push_back(static_cast<int>(e.key.keysym.scancode));
    if (e.type == SDL_KEYUP &&
        std::find(downThisFrame_.begin(), downThisFrame_.end(),
                  static_cast<int>(e.key.keysym.scancode)) != downThisFrame_.end()) {
        // Suppose a key goes down and up between two draws: ImGui gets the press now, draw() shows
        // it as held, and the release kept here is passed on afterwards. Passed on at once, it
        // would cancel the press before a frame had seen it.
        lateKeyUps_.push_back(e);
        return ImGui::GetIO().WantCaptureKeyboard;
    }
    ImGui_ImplSDL2_ProcessEvent(&e);
    const ImGuiIO& io = ImGui::GetIO();
    if (isMouse(e)) return io.WantCaptureMouse;
    if (isKeyboard(e)) return io.WantCaptureKeyboard;
    // Window, touch and controller events are shown to ImGui but still go on to the game.
    return false;
}

// The first use of an id creates its buffer. The reference stays valid while other buffers are
// added, but not after buffers_.clear(), which drawObject() calls on a new selection; the tree is
// therefore drawn before the inspector takes its references.
std::string& DebugConsole::buffer(const std::string& id, const std::string& live) {
    std::string& b = buffers_[id];
    if (id != editing_) b = live;
    return b;
}

// The order matters: both backends prepare their input before ImGui::NewFrame(), and nothing
// queued runs until ImGui::Render() and the drawing are done.
void DebugConsole::draw() {
    if (!open_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const ImGuiViewport* view = ImGui::GetMainViewport();
    // Leaves 8 pixels on each side. The floor of 100 keeps the largest size from falling below the
    // smallest one in the constraints below.
    const ImVec2 room(std::max(view->WorkSize.x - 16.0f, 100.0f),
                      std::max(view->WorkSize.y - 16.0f, 100.0f));
    ImGui::SetNextWindowPos(ImVec2(view->WorkPos.x + 8, view->WorkPos.y + 8), ImGuiCond_Appearing);
    // The width stops at 720: a work area 1280 wide gives 720, one 600 wide gives 584.
    ImGui::SetNextWindowSize(ImVec2(std::min(room.x, 720.0f), room.y), ImGuiCond_Appearing);
    ImGui::SetNextWindowSizeConstraints(ImVec2(100, 100), room);
    // Filled again by whichever input is active in this frame; if none is, the last edited one
    // goes back to its live value in the next.
    editingNow_.clear();
    if (ImGui::Begin("Debug console (F1 closes)")) {
        // A small window keeps its room for the tree and the fields.
        const std::size_t shownAnswers = room.y < 480.0f ? 2 : kAnswers;
        // The height of the command line plus the answer rows. Passed as a negative child height,
        // it makes the pages fill everything above that strip.
        const float commandRows =
            ImGui::GetFrameHeightWithSpacing() +
            ImGui::GetTextLineHeightWithSpacing() * static_cast<float>(shownAnswers);
        if (ImGui::BeginChild("tabs", ImVec2(0, -commandRows))) {
            if (ImGui::BeginTabBar("pages")) {
                if (ImGui::BeginTabItem("Objects")) {
                    drawScenes();
                    ImGui::EndTabItem();
                }
                if (ImGui::BeginTabItem("Saved keys")) {
                    drawKeys();
                    ImGui::EndTabItem();
                }
                if (ImGui::BeginTabItem("Log")) {
                    drawLog();
                    ImGui::EndTabItem();
                }
                ImGui::EndTabBar();
            }
        }
        // ImGui wants EndChild() and End() even when their Begin calls return false, so both stand
        // outside the ifs, unlike the tab and tree calls.
        ImGui::EndChild();
        // Index of the oldest answer shown: with 10 answers and 6 rows it is 4, so answers 4 to 9
        // appear; with 3 answers it is 0.
        const std::size_t first =
            answers_.size() > shownAnswers ? answers_.size() - shownAnswers : 0;
        for (std::size_t i = 0; i < shownAnswers; ++i) {
            const std::string* line = first + i < answers_.size() ? &answers_[first + i] : nullptr;
            // Rows without an answer are still laid out, so the command line does not move as
            // answers arrive.
            if (!line) {
                ImGui::TextUnformatted("");
            } else if (line->rfind("error: ", 0) == 0) {
                // The text goes through "%s" because an answer may hold percent signs, which would
                // otherwise be read as a format.
                ImGui::TextColored(ImVec4(1.0f, 0.45f, 0.4f, 1.0f), "%s", line->c_str());
            } else {
                ImGui::TextUnformatted(line->c_str());
            }
        }
        ImGui::SetNextItemWidth(-1);
        if (ImGui::InputTextWithHint("##command", "tree, get, set, call, key, timescale, scene...",
                                     &commandLine_, ImGuiInputTextFlags_EnterReturnsTrue)) {
            queue(commandLine_);
            commandLine_.clear();
            // Enter takes the focus from the input; -1 gives it back to the item just drawn, so
            // several commands can be typed in a row.
            ImGui::SetKeyboardFocusHere(-1);
        }
    }
    ImGui::End();
    // From here buffer() spares this input, in the next frame. After Enter the input is no longer
    // active, so its text is read back from the live value and shows what the command really did.
    editing_ = editingNow_;
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // The next frame's presses start from an empty list, and the held releases now reach ImGui in
    // time for its next NewFrame().
    downThisFrame_.clear();
    for (const SDL_Event& up : lateKeyUps_) ImGui_ImplSDL2_ProcessEvent(&up);
    lateKeyUps_.clear();

    // Swapped into a local, so the member is empty for new requests before any object is touched.
    // Objects whose handle has gone empty are skipped.
    std::vector<std::pair<engine::Handle<engine::GameObject>, bool>> flags;
    flags.swap(activeChanges_);
    for (const auto& [object, on] : flags) {
        if (!object) continue;
        object->setActive(on);
        answers_.push_back(
            fmt::format("ok: {} {}", engine::livePath(*object.get()), on ? "active" : "inactive"));
    }
    std::vector<std::string> commands;
    // Commands run in the order the widgets gave them, and may replace scenes now that the tree is
    // no longer being walked.
    commands.swap(pending_);
    for (const std::string& c : commands) {
        const std::string answer = console_.run(c);
        // A command with an empty answer leaves nothing on screen, not even its echo.
        if (answer.empty()) continue;
        answers_.push_back("> " + c);
        answers_.push_back(answer);
    }
    // Trims in bulk rather than line by line: past 24 lines only the newest 6 stay, so 25 lines
    // lose the first 19.
    if (answers_.size() > 4 * kAnswers)
        answers_.erase(answers_.begin(),
                       answers_.begin() + static_cast<long>(answers_.size() - kAnswers));
}

void DebugConsole::drawScenes() {
    // Follows the engine, whose scale can change elsewhere, but not while a widget is held, or the
    // slider would jump back under the pointer during a drag.
    if (!ImGui::IsAnyItemActive()) timeScale_ = engine_.timeScale();
    ImGui::SetNextItemWidth(200);
    if (ImGui::SliderFloat("time scale", &timeScale_, 0.0f, 4.0f, "%.2f"))
        queue(fmt::format("timescale {}", timeScale_));
    ImGui::SameLine();
    if (ImGui::Button("Pause")) queue("timescale 0");
    ImGui::SameLine();
    if (ImGui::Button("1x")) queue("timescale 1");

    const auto& scenes = engine_.sceneList().entries();
    if (!scenes.empty()) {
        // The index is kept between frames while the list belongs to the engine, so it is brought
        // into range before use; an empty list has no valid index and skips the whole block.
        sceneChoice_ = std::clamp(sceneChoice_, 0, static_cast<int>(scenes.size()) - 1);
        // Bound before the combo box, so a scene picked in this frame shows in the next. The
        // command gets the scene's number, which need not equal its index.
        const auto& chosen = scenes[static_cast<std::size_t>(sceneChoice_)];
        ImGui::SetNextItemWidth(200);
        const std::string shown = fmt::format("{} {}", chosen.number, chosen.name);
        if (ImGui::BeginCombo("##scene", shown.c_str())) {
            for (std::size_t i = 0; i < scenes.size(); ++i) {
                const std::string item = fmt::format("{} {}", scenes[i].number, scenes[i].name);
                if (ImGui::Selectable(item.c_str(), static_cast<int>(i) == sceneChoice_))
                    sceneChoice_ = static_cast<int>(i);
            }
            ImGui::EndCombo();
        }
        ImGui::SameLine();
        if (ImGui::Button("Load scene")) queue(fmt::format("scene {}", chosen.number));
        ImGui::SameLine();
        ImGui::Text("now: %s", engine_.activeScene().name().c_str());
    }

    const float treeWidth = ImGui::GetContentRegionAvail().x * 0.42f;
    if (ImGui::BeginChild("tree", ImVec2(treeWidth, 0), true)) {
        for (engine::Scene* s : engine_.loadedScenes()) {
            // Loaded scenes without roots are left out, except the active one, which stays visible
            // even when empty.
            if (s->rootObjects().empty() && s != &engine_.activeScene()) continue;
            if (ImGui::TreeNodeEx(s, ImGuiTreeNodeFlags_DefaultOpen, "%s", s->name().c_str())) {
                drawRoots(s->rootObjects());
                ImGui::TreePop();
            }
        }
    }
    ImGui::EndChild();
    ImGui::SameLine();
    if (ImGui::BeginChild("inspector", ImVec2(0, 0), true)) drawInspector();
    ImGui::EndChild();
}

// Looks for an unfolded root first, then draws either all rows or just the visible ones.
void DebugConsole::drawRoots(const std::vector<engine::GameObject*>& roots) {
    // A city has thousands of roots: while all are folded (rows of one height) only those in
    // view are laid out.
    ImGuiStorage* open = ImGui::GetStateStorage();
    bool anyOpen = false;
    for (engine::GameObject* o : roots) {
        ImGui::PushID(o);
        // Reads the fold state ImGui stored for this row. The ids must be built just as in
        // drawObject(): the object's address, then "node". Changing one side alone would make
        // unfolded roots look folded.
        anyOpen = open->GetInt(ImGui::GetID("node"), 0) != 0;
        ImGui::PopID();
        if (anyOpen) break;
    }
    // An unfolded root is taller than one row, which the clipper's even row height cannot
    // describe, so everything is laid out.
    if (anyOpen) {
        for (engine::GameObject* o : roots) drawObject(*o);
        return;
    }
    ImGuiListClipper rows;
    rows.Begin(static_cast<int>(roots.size()));
    while (rows.Step())
        for (int i = rows.DisplayStart; i < rows.DisplayEnd; ++i)
            drawObject(*roots[static_cast<std::size_t>(i)]);
}

// Draws one row and, when unfolded, its children by recursion. The address serves as the id, so
// objects of the same name keep separate fold states.
void DebugConsole::drawObject(engine::GameObject& o) {
    ImGui::PushID(&o);
    bool active = o.activeSelf();
    if (ImGui::Checkbox("##active", &active)) {
        // Set once the frame is built, like every other change.
        activeChanges_.emplace_back(engine::Handle<engine::GameObject>(o), active);
    }
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("active");
    ImGui::SameLine();
    const auto& children = o.transform().children();
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (children.empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected_.get() == &o) flags |= ImGuiTreeNodeFlags_Selected;
    // An object whose own flag is on is still dimmed when a parent is off, so the checkbox and the
    // text colour can differ.
    const bool dim = !o.activeInHierarchy();
    if (dim) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    const bool expanded = ImGui::TreeNodeEx("node", flags, "%s", o.name().c_str());
    if (dim) ImGui::PopStyleColor();
    // A click on the arrow folds without selecting, and a click on the selected object leaves its
    // half-typed inputs alone.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen() && selected_.get() != &o) {
        selected_ = engine::Handle<engine::GameObject>(o);
        // The last object's inputs go; the keys' fill again from the store.
        buffers_.clear();
    }
    if (expanded) {
        for (engine::Transform* child : children) drawObject(child->gameObject());
        ImGui::TreePop();
    }
    ImGui::PopID();
}

void DebugConsole::drawInspector() {
    // Null when nothing was picked yet or the picked object no longer exists, so the handle is
    // asked anew in each frame.
    engine::GameObject* o = selected_.get();
    if (!o) {
        ImGui::TextDisabled("Pick an object in the tree.");
        return;
    }
    const std::string path = engine::livePath(*o);
    ImGui::TextWrapped("@%s%s", path.c_str(), o->activeInHierarchy() ? "" : "  (inactive)");
    int index = 0;
    // The index counts unregistered components too. It keeps the widget ids and buffers of two
    // components of one type apart.
    for (const auto& c : o->components()) drawComponent(*c, path, index++);
}

// Looks the component up by its dynamic type; the type's table then says which fields and methods
// to show. Without an entry there is just the name.
void DebugConsole::drawComponent(engine::Component& c, const std::string& path, int index) {
    const engine::TypeRegistry::Type* type = engine::TypeRegistry::of(engine_).find(typeid(c));
    if (!type) {
        ImGui::TextDisabled("%s (not registered)", engine::typeName(typeid(c)).c_str());
        return;
    }
    ImGui::PushID(index);
    if (ImGui::CollapsingHeader(type->name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
        // The address the commands take: for path Hero and type Mover it is "@Hero#Mover.", so the
        // field speed set to 3 gives "set @Hero#Mover.speed 3".
        const std::string at = "@" + path + "#" + type->name + ".";
        for (const engine::FieldBinding& f : type->table->fields()) {
            const std::string live = engine::writeFieldValue(c, f);
            // A single bool sends its command on the click. A list of bools falls through to the
            // text input, like the other kinds.
            if (f.kind == engine::FieldKind::Bool && !f.list) {
                bool on = live == "true";
                if (ImGui::Checkbox(f.name.c_str(), &on))
                    queue(fmt::format("set {}{} {}", at, f.name, on ? "true" : "false"));
                continue;
            }
            const std::string id = fmt::format("{}/{}/{}", path, index, f.name);
            std::string& text = buffer(id, live);
            ImGui::SetNextItemWidth(-140);
            // Nothing is sent before Enter; text left without it is replaced by the live value.
            if (ImGui::InputText(f.name.c_str(), &text, ImGuiInputTextFlags_EnterReturnsTrue))
                queue(fmt::format("set {}{} {}", at, f.name, text));
            // Asks about the item drawn last, so it must directly follow the input.
            if (ImGui::IsItemActive()) editingNow_ = id;
        }
        if (!type->table->methods().empty()) ImGui::TextDisabled("methods");
        for (const auto& [name, method] : type->table->methods()) {
            ImGui::PushID(name.c_str());
            std::string call = at + name + "(";
            if (method.arg != engine::ArgKind::None) {
                // Taken from the map directly, since an argument has no live value to follow; it
                // stays until another object is selected. The "()" keeps it apart from a field of
                // the same name.
                std::string& arg = buffers_[fmt::format("{}/{}/{}()", path, index, name)];
                ImGui::SetNextItemWidth(90);
                ImGui::InputTextWithHint(
                    "##arg", std::string(engine::argKindName(method.arg)).c_str(), &arg);
                ImGui::SameLine();
                // Strings are quoted here, so the player types them bare; other kinds go into the
                // call as typed.
                call += method.arg == engine::ArgKind::String ? stringArgument(arg) : arg;
            }
            if (ImGui::SmallButton(name.c_str())) queue(call + ")");
            ImGui::PopID();
        }
    }
    ImGui::PopID();
}

// Lists the keys named in the console's settings, not whatever else the store may hold.
void DebugConsole::drawKeys() {
    const engine::PrefsStore* store = engine_.service<engine::PrefsStore>();
    if (!store) {
        ImGui::TextDisabled("This run keeps no saved progress.");
        return;
    }
    if (!store->allSaved())
        ImGui::TextColored(ImVec4(1, 0.6f, 0.3f, 1), "%s", store->unsavedNotice().c_str());
    // Unlike a child window, a table that did not begin must not be ended, hence the early return.
    if (!ImGui::BeginTable("keys", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_ScrollY)) return;
    ImGui::TableSetupColumn("key");
    ImGui::TableSetupColumn("value");
    ImGui::TableSetupColumn("");
    ImGui::TableHeadersRow();
    for (const std::string& key : console_.settings().keys) {
        ImGui::PushID(key.c_str());
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(key.c_str());
        ImGui::TableNextColumn();
        const bool saved = store->hasKey(key);
        const std::string id = "key/" + key;
        // A missing key gives empty text, which lets the "absent" hint show and tells it apart
        // from a saved 0.
        std::string& text = buffer(id, saved ? std::to_string(store->getInt(key)) : "");
        ImGui::SetNextItemWidth(-1);
        if (ImGui::InputTextWithHint("##value", "absent", &text,
                                     ImGuiInputTextFlags_EnterReturnsTrue))
            queue(fmt::format("key set {} {}", key, text));
        if (ImGui::IsItemActive()) editingNow_ = id;
        ImGui::TableNextColumn();
        if (ImGui::SmallButton("Save")) queue(fmt::format("key set {} {}", key, text));
        ImGui::SameLine();
        if (ImGui::SmallButton("Reset")) queue(fmt::format("key reset {}", key));
        ImGui::PopID();
    }
    ImGui::EndTable();
}

void DebugConsole::drawLog() {
    if (!ImGui::BeginChild("lines")) {
        ImGui::EndChild();
        return;
    }
    // Measured before the lines are added: the view follows new lines if it was already at the
    // end, and stays put if the player scrolled up. The one pixel allows for rounding.
    const bool atBottom = ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1.0f;
    for (const std::string& line : log_->lines()) {
        // rfind with position 0 tests for a prefix, so a line that mentions "[error]" further on
        // is not coloured.
        const bool bad = line.rfind("[error]", 0) == 0 || line.rfind("[warning]", 0) == 0;
        if (bad)
            ImGui::TextColored(ImVec4(1.0f, 0.6f, 0.4f, 1.0f), "%s", line.c_str());
        else
            ImGui::TextUnformatted(line.c_str());
    }
    if (atBottom) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
}

}  // namespace client
