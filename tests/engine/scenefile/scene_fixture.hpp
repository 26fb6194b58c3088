/*
 * The shared fixture joins three parts: a component whose table exposes its members by name, an
 * engine holding the services that scene files draw on, and a folder on disk. Names used in test
 * files, such as "Probe", "roar" and "Crate", resolve because the constructor registers them
 * before a test body runs. Files written by a test land in the same folder that the engine's
 * content service was given, so relative names mean the same on both sides.
 */
#pragma once
// An engine with the UI types, a probe component holding a field of every kind, a named clip
// and a code prefab, and a temporary content folder for files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/asset_library.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/event.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/scenefile/scene_file.hpp"
#include "engine/scenefile/scene_writer.hpp"
#include "engine/ui/ui_types.hpp"
#include "engine/ui/widgets.hpp"

namespace engine::test {

enum class Mood { Calm, Angry };
// The parameter is unnamed and serves only to pick this overload by type. The numbers must match
// the enum's values, and the order is the one in which a bad name's error lists the choices:
// "Calm, Angry".
inline const EnumNames& enumNames(Mood) {
    static const EnumNames names{{"Calm", 0}, {"Angry", 1}};
    return names;
}

// Stands in for a game script. Its fields take values from a file, its methods record that they
// were called and with what, and callTable joins both to the names used in the text.
class Probe : public Behaviour {
  public:
    int count = 0;
    float speed = 0;
    bool on = false;
    std::string label;
    Vec2 size{0.0f};
    Vec3 offset{0.0f};
    Color tint;
    Mood mood = Mood::Calm;
    Handle<GameObject> target;
    Handle<Image> picture;
    Prefab spawn;
    std::shared_ptr<const AudioClip> clip;
    std::vector<int> steps;
    std::vector<float> weights;
    std::vector<std::string> words;
    std::vector<Handle<GameObject>> targets;
    std::vector<Handle<Image>> pictures;
    std::vector<Mood> moods;
    Event onPoke;

    // These hold the results of calls. They are missing from the field list in callTable, so a
    // test that finds them changed knows that a method ran.
    int pokes = 0;
    int level = 0;
    float scale = 0;
    std::string said;
    bool fieldsSeenAtAwake = false;

    void Poke() { ++pokes; }
    void Levels(int n) { level = n; }
    void Scale(float s) { scale = s; }
    void Say(const std::string& s) { said = s; }
    // Records the state at the moment of waking. A test must give count a nonzero value and set
    // target, or the flag stays false even when the order is right.
    void awake() override { fieldsSeenAtAwake = count != 0 && target; }

    const CallTable& callTable() const override {
        // Built on the first call from member pointers and then shared by all probes, so it must
        // not depend on one instance. Behaviour's table goes in first and Probe's methods and
        // fields are added to it. A new member can be named in a file only once it has an entry
        // here.
        static const CallTable table = CallTable::of<Probe>(Behaviour::callTable(),
                                                            {{"Poke", &Probe::Poke},
                                                             {"Levels", &Probe::Levels},
                                                             {"Scale", &Probe::Scale},
                                                             {"Say", &Probe::Say}},
                                                            {{"count", &Probe::count},
                                                             {"speed", &Probe::speed},
                                                             {"on", &Probe::on},
                                                             {"label", &Probe::label},
                                                             {"size", &Probe::size},
                                                             {"offset", &Probe::offset},
                                                             {"tint", &Probe::tint},
                                                             {"mood", &Probe::mood},
                                                             {"target", &Probe::target},
                                                             {"picture", &Probe::picture},
                                                             {"spawn", &Probe::spawn},
                                                             {"clip", &Probe::clip},
                                                             {"steps", &Probe::steps},
                                                             {"weights", &Probe::weights},
                                                             {"words", &Probe::words},
                                                             {"targets", &Probe::targets},
                                                             {"pictures", &Probe::pictures},
                                                             {"moods", &Probe::moods},
                                                             {"onPoke", &Probe::onPoke}});
        return table;
    }
};

class SceneFileTest : public ::testing::Test {
  protected:
    // A new fixture is built for each test, so scenes, registrations and files do not carry over.
    // The folder is created before it is handed to the engine.
    SceneFileTest() : root(std::filesystem::temp_directory_path() / tempName()) {
        std::filesystem::create_directories(root);
        auto& types = engine.addService<TypeRegistry>();
        registerUiTypes(types);
        types.add<Probe>("Probe");
        auto& assets = engine.addService<AssetLibrary>();
        auto clip = std::make_shared<AudioClip>();
        // The library key and the clip's own name are the same text: a file looks the clip up by
        // key, and the test then compares the name.
        clip->name = "roar";
        assets.add<AudioClip>("roar", clip);
        assets.addPrefab(
            Prefab{"Crate", [](Scene& s) -> GameObject& { return s.createObject("Crate"); }});
        engine.addService<ContentFolder>(root);
        scene = &engine.createEmptyScene("Test");
    }
    ~SceneFileTest() override {
        // The error_code overload reports failure without throwing, which matters in a destructor,
        // where an exception would end the program.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // The process id keeps test processes running at the same time apart, and the counter does so
    // for tests within one process.
    static std::string tempName() {
        static int n = 0;
        return "stomptown-scenefile-" + std::to_string(::getpid()) + "-" + std::to_string(++n);
    }

    void writeFile(const std::string& name, const std::string& text) {
        // Creates subfolders such as "scenes" on demand. The stream is a temporary, so it is
        // closed at the end of the statement and the text can be read by the next load; writing
        // the same name again replaces the old content.
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    }

    std::filesystem::path root;
    Engine engine;
    Scene* scene = nullptr;
};

}  // namespace engine::test
