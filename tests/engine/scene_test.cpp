// Scene and template files: fields, object references, templates and bad input.
#include <filesystem>
#include <fstream>

#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/DataError.h"
#include "engine/FieldReader.h"
#include "engine/SceneLoader.h"
#include "engine/Templates.h"
#include "harness/Harness.h"

using namespace engine;

namespace {
class Fields : public Component {
public:
    int count = 0;
    float speed = 0.f;
    bool flag = false;
    std::string text;
    Vector3 offset;
    std::vector<int> list;
    Ref<Transform> target;
    // Keys missing from the data leave the defaults above in place, so a test needs to write only
    // the fields it is about.
    void ReadFields(const FieldReader& f) override {
        f.Read("count", count);
        f.Read("speed", speed);
        f.Read("flag", flag);
        f.Read("text", text);
        f.Read("offset", offset);
        f.Read("list", list);
        // The value is a path looked up from the component's own object. A path that leads nowhere
        // is an error, not a null handle.
        f.ReadRef("target", target);
    }
    // A cloned handle would still point into the original hierarchy. The map swaps it for the
    // matching transform in the copy.
    void RemapReferences(const CloneMap& map) override { map.Remap(target); }
};
VEXMOOR_REGISTER_COMPONENT(Fields, "TestFields");

class SceneTest : public vexmoor::test::Harness {
protected:
    // Returns the message of a DataError, or an empty string if the scene loaded. Other exceptions
    // pass through and fail the test.
    std::string ErrorOf(const std::string& json) {
        try {
            LoadScene(json, "bad.json");
        } catch (const DataError& e) {
            return e.what();
        }
        return "";
    }
};
}  // namespace

TEST_F(SceneTest, FieldsAndObjectReferencesAreRead) {
    // Short forms are used on purpose: a single number for scale, and two numbers for a three-part
    // offset. The target lies under an inactive object, which must not keep the reference from
    // being resolved.
    LoadScene(R"({"objects": [{"name": "Root", "tag": "Respawn", "position": [1, 2, 3], "scale": 2,
        "components": [{"type": "TestFields", "count": 4, "speed": 1.5, "flag": true, "text": "hi",
                        "offset": [1, 2], "list": [3, 4], "target": "Space/Cell"}],
        "children": [{"name": "Space", "active": false, "children": [{"name": "Cell"}]}]}]})");
    GameObject* root = world().Find("Root");
    ASSERT_NE(root, nullptr);
    auto* f = root->GetComponent<Fields>();
    EXPECT_EQ(f->count, 4);
    EXPECT_FLOAT_EQ(f->speed, 1.5f);
    EXPECT_TRUE(f->flag);
    EXPECT_EQ(f->text, "hi");
    EXPECT_FLOAT_EQ(f->offset.y, 2.f);
    EXPECT_EQ(f->list, (std::vector<int>{3, 4}));
    ASSERT_TRUE(f->target);
    EXPECT_EQ(f->target->gameObject().name(), "Cell");
    EXPECT_TRUE(root->CompareTag("Respawn"));
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 2.f);
    EXPECT_FALSE(root->transform().Find("Space")->gameObject().activeSelf());
}

TEST_F(SceneTest, BadInputNamesFileObjectPathAndField) {
    struct Case {
        const char* json;
        // Each of these has to occur somewhere in the message; the rest of the wording is free to
        // change.
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {R"({"objects": [ {"name": "A", } ]})", {"bad.json", "syntax error"}},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "NoSuchThing"}]}]}]})",
         {"bad.json", "A/B", "NoSuchThing"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestFields", "count": "four"}]}]})",
         {"bad.json", "A", "count", "whole number"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestFields", "count": 1.5}]}]})", {"count"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestFields", "offset": [1, "x", 3]}]}]})", {"offset"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestFields", "target": "Nope"}]}]})",
         {"target", "Nope"}},
        {R"({"objects": [{"name": "A", "position": "here"}]})", {"A", "position"}},
        // Beyond a float: it would load as an infinite position or speed.
        {R"({"objects": [{"name": "A", "position": [1e39, 0, 0]}]})", {"A", "position", "range of a float"}},
        {R"({"objects": [{"name": "A", "scale": -1e39}]})", {"A", "scale"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestFields", "speed": 1e39}]}]})", {"speed"}},
        {R"({"things": []})", {"objects"}},
        {R"([1, 2])", {"objects"}},
    };
    for (const Case& c : cases) {
        std::string msg = ErrorOf(c.json);
        // An empty message means that bad input was accepted. The test stops there, since the
        // searches below would only repeat that failure.
        ASSERT_FALSE(msg.empty()) << c.json;
        for (const auto& m : c.mentions) EXPECT_NE(msg.find(m), std::string::npos) << msg << " lacks " << m;
    }
}

// Loading, cloning and destroying walk a hierarchy recursively: a file nested thousands of levels
// deep is refused, as text before parsing and as a tree by the loader, and leaves no object behind.
TEST_F(SceneTest, DeepNestingIsRefusedWithoutOverflowingTheStack) {
    constexpr int kLevels = 20000;
    std::string text = R"({"objects": [)";
    // Every level opens one object and one array, so the text nests about 40000 brackets deep, far
    // above the limit of 256.
    for (int i = 0; i < kLevels; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i < kLevels; ++i) text += "]}";
    text += "]}";
    const std::size_t before = world().objectCount();
    EXPECT_NE(ErrorOf(text).find("nested more than 256 levels"), std::string::npos);
    // Brackets inside strings don't count, and an escaped quote doesn't end a string. Only the
    // outer object and the array of "b" remain, hence 2.
    EXPECT_EQ(Assets::JsonDepth(R"({"a": "[[[[{{{{", "b": ["\"[["]})"), 2);

    // The same depth handed to the loader as a tree (the parse limit does not guard that road).
    const auto chain = [](int levels) {
        nlohmann::json top = {{"name", "n"}};
        nlohmann::json* leaf = &top;
        for (int i = 1; i < levels; ++i) {
            (*leaf)["children"] = nlohmann::json::array();
            (*leaf)["children"].push_back(nlohmann::json{{"name", "n"}});
            leaf = &(*leaf)["children"][0];
        }
        return top;
    };
    const nlohmann::json root = chain(kLevels);
    try {
        SceneLoader::Build(world(), root, "deep.json", nullptr);
        // Records the failure but goes on, so the object count below is still compared.
        ADD_FAILURE() << "a tree 20000 levels deep was built";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("deep.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("nested more than 64 levels"), std::string::npos) << e.what();
    }
    // Destroying is deferred, so a frame has to pass before the objects of a refused tree are gone
    // from the count.
    Step();
    EXPECT_EQ(world().objectCount(), before);

    // The limit stands well above the shipped templates' 6 levels.
    GameObject* built = SceneLoader::Build(world(), chain(SceneLoader::kMaxObjectDepth), "ok.json", nullptr);
    // A tree of exactly the maximum depth is still built: the limit itself is allowed.
    ASSERT_NE(built, nullptr);
    world().Destroy(built);
}

TEST_F(SceneTest, TemplatesAreCachedPrototypesAndInstancesRemapInternalReferences) {
    std::string dir = ::testing::TempDir() + "vexmoor_templates";
    std::filesystem::create_directories(dir + "/Resources");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before a template reads it.
    std::ofstream(dir + "/Resources/Thing.json") << R"({"name": "Thing", "components": [
        {"type": "TestFields", "target": "Body"}], "children": [{"name": "Body"}]})";
    std::ofstream(dir + "/Resources/Broken.json") << R"({"name": "Broken", "components": [{"type": 3}]})";
    Assets::SetRoot(dir);
    auto& templates = Templates::Of(world());
    GameObject* a = templates.Instantiate("Resources/Thing.json");
    // Same template written with a backslash: both spellings must lead to the same file.
    GameObject* b = templates.Instantiate("Resources\\Thing.json");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Each copy has to point at its own Body. Without the remapping both would share the one in
    // the prototype.
    EXPECT_EQ(a->GetComponent<Fields>()->target.get(), a->transform().Find("Body"));
    EXPECT_EQ(b->GetComponent<Fields>()->target.get(), b->transform().Find("Body"));
    // The prototype itself is not part of the scene.
    EXPECT_EQ(world().FindObjectsOfType<Fields>().size(), 2u);
    // A bad or missing template file gives null and a log entry instead of an exception, so
    // callers have to check the result.
    EXPECT_EQ(templates.Instantiate("Resources/Broken.json"), nullptr);
    EXPECT_TRUE(Logged("Broken.json"));
    EXPECT_EQ(templates.Instantiate("Resources/Missing.json"), nullptr);
    EXPECT_TRUE(Logged("Missing.json"));
}

namespace {
class FindsLater : public Component {
public:
    std::string found;
    // Runs while the scene is being loaded. Finding "Later" requires that all objects exist before
    // the first Awake, and "Hidden" is out of reach because its parent is inactive.
    void Awake() override {
        if (GameObject* o = GameObject::Find("Later")) found = o->name();
        if (GameObject::Find("Hidden")) found += "+hidden";
    }
};
VEXMOOR_REGISTER_COMPONENT(FindsLater, "TestFindsLater");
}  // namespace

TEST_F(SceneTest, AwakeFindsObjectsLaterInTheSceneButNotInactiveOnes) {
    LoadScene(R"({"objects": [{"name": "First", "components": [{"type": "TestFindsLater"}]},
                               {"name": "Later"}, {"name": "Off", "active": false, "children": [{"name": "Hidden"}]}]})");
    EXPECT_EQ(world().Find("First")->GetComponent<FindsLater>()->found, "Later");
}
