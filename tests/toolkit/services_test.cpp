/*
 * Exercises the toolkit's long-lived services: singletons, the resource manager with its factory
 * and pool, and the scene loader. The singleton tests count initialisations across scene loads to
 * show which copy stays. The resource tests register assets between lookups to tell a remembered
 * answer from a fresh one. The scene loader test records its callbacks and steps frames, since
 * loads finish later than the call that asks for them.
 */
#include "support/fixtures.h"
#include "toolkit/pool/engine_object_pooling.h"
#include "toolkit/pool/object_factory.h"
#include "toolkit/resources/resource_manager.h"
#include "toolkit/scenes/scene_loader.h"
#include "toolkit/singleton/singleton_script_object.h"

namespace {

using engine::Object;

void BuildNothing(engine::Ref<Object>) {}

template <template <class> class Base>
struct Service : Base<Service<Base>> {
    // Each instantiation has its own counters, so Quiet and Persistent are tallied apart.
    static inline int setUps = 0, starts = 0;

    void SetUp() override { ++setUps; }
    void Start() override { ++starts; }
};

using Quiet = Service<EngineSingleton>;
using Persistent = Service<SingletonPersistentAutoCreate>;

struct EarlyCaller : engine::Component {
    void Awake() override {
        Quiet::Instance();
        Persistent::Instance();
    }
};

struct Lazy : SingletonMono<Lazy> {
    void Init() override { ++inits; }
    int inits = 0;
};

struct Table : SingletonScriptObject<Table> {
    static constexpr std::string_view TYPE_NAME = "Table";

    void Init() { ++inits; }
    int inits = 0;
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, ACopyLookedUpBeforeItWokeStaysAndLaterCopiesNeverSetUp) {
    scenes::Register("Start", [](engine::Ref<Object> scene) {
        // The caller is added first, so that its Awake asks for both instances before the copies
        // in the scene have woken.
        scene->AddChild("Caller")->AddComponent<EarlyCaller>();
        scene->AddChild("Quiet")->AddComponent<Quiet>();
        scene->AddChild("Persistent")->AddComponent<Persistent>();
    });
    // Each load builds fresh copies, of which those from the second and third must give way
    // without being set up.
    for (int load = 0; load < 3; ++load) {
        scenes::Load("Start");
        Step(3);
    }

    EXPECT_EQ(engine::FindComponents<Quiet>().size(), 1u);
    EXPECT_EQ(engine::FindComponents<Persistent>().size(), 1u);
    // The name proves that the lookup settled on the scene's own copy rather than on a newly made
    // one.
    EXPECT_EQ(Quiet::Instance()->Name(), "Quiet");
    for (const int count : {Quiet::setUps, Quiet::starts, Persistent::setUps, Persistent::starts}) EXPECT_EQ(count, 1);
}

TEST_F(SingletonTest, AMadeOneIsInitialisedOnceAndNeverComesBack) {
    scenes::Register("Empty", BuildNothing);
    const auto first = Lazy::Ins();
    scenes::Load("Empty");
    Step();

    // The instance made on demand survives the change of scene.
    EXPECT_EQ(Lazy::Ins(), first);
    EXPECT_EQ(first->Name(), "(singleton) Lazy");
    EXPECT_EQ(first->inits, 1);
    first->DestroyInstance();
    Step();
    // After DestroyInstance a lookup answers empty instead of making another.
    EXPECT_FALSE(Lazy::Ins());
}

TEST_F(SingletonTest, AMissingDataAssetIsLookedForAgain) {
    // This miss must not be remembered, or the registration below would come too late.
    EXPECT_EQ(Table::Ins(), nullptr);
    assets::Register<Table>("GameAssets/Table", [] { return Table(); });
    Table::Ins();
    EXPECT_EQ(Table::Ins()->inits, 1);
}

using ResourceTest = EngineTest;

TEST_F(ResourceTest, RemembersAnswersAndMissesAcrossAChangeOfSource) {
    const auto resources = ResourceManager::Instance();
    assets::RegisterTemplate("hd/worlds/World", [](engine::Ref<Object> root) { root->SetLocalPosition({1, 2}); });
    const auto parent = Object::Create("Parent");
    parent->SetPosition({10, 0});

    // Found under "hd/" though asked for without it; the local (1, 2) is added to the parent's
    // (10, 0).
    EXPECT_EQ(resources->LoadTemplate("worlds/World", parent)->Position(), Vec2(11, 2));
    EXPECT_THROW(resources->LoadTemplate("late"), engine::Error);
    assets::RegisterTemplate("hd/late", BuildNothing);
    // Still empty although the template now exists, because the failed load of "late" was
    // remembered.
    EXPECT_FALSE(resources->LoadResourceObject("hd/late"));
    EXPECT_TRUE(resources->LoadResourceAsType<render::Sprite>("kit/lantern"));
    // The remembered answer for this path is a sprite, which cannot serve as a template.
    EXPECT_THROW(resources->LoadResourceObject("kit/lantern"), engine::Error);

    resources->Bundle =
        std::make_shared<ResourceBundle>(ResourceBundle{{"late", engine::Template{"late", BuildNothing}}});
    resources->IsUseAssetBundle = true;
    // The bundle knows it as "late", the last part of the path, and the earlier miss does not
    // stand in its way.
    EXPECT_TRUE(resources->LoadResourceObject("hd/late"));
    // The bundle holds no lantern, so this is the answer remembered from before the switch.
    EXPECT_TRUE(resources->LoadResourceAsType<render::Sprite>("kit/lantern"));
    EXPECT_FALSE(resources->LoadResourceAsType<render::Sprite>("kit/star"));
}

TEST_F(ResourceTest, TheFactoryHoldsAnIdToOnePath) {
    assets::RegisterTemplate("hd/coin", BuildNothing);
    const auto factory = ObjectFactory::Instance();
    // Repeating a pair is allowed, and a path without a template is accepted here and fails only
    // when loaded. The first pair is spelled out because it gives the bare braces their type.
    for (const auto& [id, path] : {std::pair(1, "coin"), {1, "coin"}, {2, "nothing"}}) factory->Register(id, path);

    EXPECT_THROW(factory->Register(1, "other"), engine::Error);
    EXPECT_NE(factory->LoadAsset(1), factory->LoadAsset(1));
    EXPECT_THROW(factory->LoadAsset(2), engine::Error);
    EXPECT_THROW(factory->LoadAsset(3), engine::Error);
}

TEST_F(ResourceTest, APooledObjectComesBackInactiveUnderItsContainer) {
    const auto container = Object::Create("Container");
    const auto pool =
        container->AddComponent<EngineObjectPooling>(engine::Template{"Spark", BuildNothing}, container)->Pool();
    const auto spark = pool->GetFreeObject()->Obj;
    // Moved out from under the container, so that the pool has to put it back there.
    spark->SetParent({});
    pool->GetBackAll();

    EXPECT_EQ(pool->GetFreeObject()->Obj, spark);
    EXPECT_EQ(spark->Parent(), container);
    // The pool hands its objects out inactive; switching them on is left to the caller.
    EXPECT_FALSE(spark->IsActive());
}

using SceneLoaderTest = EngineTest;

TEST_F(SceneLoaderTest, OnlyTheNewestCallbackFiresAndMayAskForTheNextLoad) {
    for (const char* scene : {"_Scenes/1.Splash", "_Scenes/2.Main"}) scenes::Register(scene, BuildNothing);
    const auto loader = SceneLoader::Instance();
    std::vector<std::string> loaded;
    const auto note = [&](const std::string& scene, scenes::Mode) { loaded.push_back(scene); };

    loader->Load(AppScene::Splash, [](auto...) { FAIL(); });
    // Replaces the failing callback before the first load has finished. When it fires, it starts
    // another load from inside the callback, and note must then be kept for that one.
    loader->Load(AppScene::Splash, [&](auto...) { loader->Load(AppScene::Main, note); });
    Step(3);
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_EQ(scenes::ActiveName(), "2.Main");

    const auto operation = loader->LoadAsync(AppScene::Splash, note);
    Wait(0.2);
    // The callback fires once the scene is ready, while the scene itself waits for Activate;
    // activating does not call it again.
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_FALSE(scenes::IsLoaded("1.Splash"));
    operation->Activate();
    Step();
    EXPECT_EQ(operation->Progress(), 1);
    EXPECT_EQ(loaded.size(), 2u);
}

}  // namespace
