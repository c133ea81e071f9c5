#include "data/config/firebase_init_module.h"
#include "services/ads/floating_message.h"
#include "services/consent/att_controller.h"
#include "services/consent/ump_manager.h"
#include "services/services_test.h"
#include "services/startup/init_modules.h"
#include "services/startup/initialiser.h"
#include "services/startup/pool_manager.h"
#include "services/templates/service_templates.h"
#include "support/console_capture.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using ConsentTest = ServicesTest;
using ModulesTest = ServicesTest;
using StartUpTest = EngineTest;

// Two refusals bring the form back twice, so the third showing gets consent and formsShown ends at
// 3. The first checks come after 0.1 s, while the answer is still open.
TEST_F(ConsentTest, TheConsentFormReturnsUntilConsentIsGiven) {
    Boot();
    auto& consent = platform::Consent::Install<FakeConsent>();
    consent.refusals = 2;
    Start(0.1);
    EXPECT_TRUE(UmpManager::I->WaitForConsent());
    EXPECT_FALSE(UmpManager::I->IsShowedConsent());
    Wait(1);
    EXPECT_EQ(consent.formsShown, 3);
    EXPECT_FALSE(UmpManager::I->WaitForConsent());
    EXPECT_TRUE(UmpManager::I->IsShowedConsent());
}

// Versions compare part by part: 14.4.9 stays below 14.5 in spite of its third part, and 15 needs
// no minor number. A trailing word does no harm, but text without a leading number counts as too
// old.
TEST_F(ConsentTest, TrackingIsAskedAboutFromVersionFourteenAndAHalf) {
    Boot();
    auto& device = platform::Device::Install<FakeDevice>();
    const std::pair<const char*, bool> versions[] = {{"14.5", true},    {"15", true},   {"16.1.2 beta", true},
                                                     {"14.4.9", false}, {"new", false}, {"", false}};
    for (const auto& [version, asks] : versions) {
        device.systemVersion = version;
        EXPECT_EQ(ATTController::ConditionToShowAskingATT(), asks) << version;
    }
}

TEST_F(ConsentTest, TheTrackingPromptRemembersAnAllowAndThenLeadsToTheGame) {
    Launch("tracking-prompt");
    Drive("tap Allow\n wait 0.4\n absent Your privacy\n wait 0.4\n tap 540 960\n wait 0.1");
    EXPECT_TRUE(ATTController::UsedToShowATTNative());
    EXPECT_TRUE(scenes::IsLoaded(app::BLOCK_SCENE));
    EXPECT_FALSE(ATTController::I->IsActive());
}

TEST_F(ModulesTest, TheOptionalOnesStartTheirServicesOnceAndLogNoToken) {
    Boot();
    const auto templates = std::make_shared<TemplateInitModule>();
    // The empty template comes first, so finding Extra later also proves that an empty entry does
    // not stop the ones after it.
    templates->templates = {{}, {"Extra", [](auto) {}}};
    const auto sound = std::make_shared<AudioControllerInitModule>();
    sound->audioSettings.emplace();
    const ProjectInitSettings settings{
        {templates, sound, std::make_shared<FirebaseInitModule>(), std::make_shared<FirebaseMessagesInitModule>(),
         std::make_shared<FloatingMessageInitModule>(services::FloatingMessageTemplate())}};

    const ConsoleCapture console;
    // Both copies get the same settings, but one Initialiser may remain. Modules run twice would
    // show up below as extra audio sources or a second token line.
    for (int copy = 0; copy < 2; ++copy) engine::Object::Create("Start")->AddComponent<Initialiser>(settings, nullptr);
    Wait(1.2);
    EXPECT_EQ(engine::FindComponents<Initialiser>().size(), 1u);
    EXPECT_TRUE(engine::FindObject("Extra"));
    EXPECT_EQ(engine::FindComponents<audio::Source>().size(), 4u);

    platform::Push::Get().tokenReceived("t0ken");
    EXPECT_EQ(console.Count("Received a registration token"), 1);
    EXPECT_THAT(console.lines, Not(Contains(HasSubstr("t0ken"))));

    FloatingMessage::ShowMessage(terms::Phrase::AsIs("Hello"));
    Drive("until Hello\n wait 1.2\n absent Hello");
}

TEST_F(StartUpTest, TheFrameRateIsTheNearestSupportedAndTheLowerOfTwo) {
    // 75 lies midway between 60 and 90, and 105 midway between 90 and 120, so both take the lower
    // rate. 30 and 144 fall outside the range and take its ends.
    for (const auto& [display, rate] : {std::pair{30, 60}, {75, 60}, {90, 90}, {105, 90}, {144, 120}}) {
        EXPECT_EQ(FrameRateInitModule::GetClosestSupportedFrameRate(display), rate);
    }
}

TEST_F(StartUpTest, APoolReusesInactiveObjectsAndGrowsOnlyIfAllowed) {
    const auto manager = engine::Object::Create("pools")->AddComponent<Quorv::PoolManager>();
    const engine::Template coin{"Coin", [](auto) {}};
    const auto fixed =
        manager->AddPool({.name = "fixed", .templates = {{coin}}, .size = 1, .autoSizeIncrement = false});
    const auto first = fixed->GetPooledObject();
    EXPECT_FALSE(fixed->GetPooledObject());
    // Being inactive is what marks an object as free, so switching it off is enough to hand the
    // same one out again.
    first->SetActive(false);
    EXPECT_EQ(fixed->GetPooledObject(), first);

    // A name already in use gives back the existing pool, though this request lists no templates.
    EXPECT_EQ(manager->AddPool({.name = "fixed"}), fixed);
    EXPECT_TRUE(manager->AddPool({.name = "growing", .templates = {{coin}}})->GetPooledObject());
}

TEST_F(StartUpTest, APoolOfSeveralTemplatesDrawsThemByTheirWeights) {
    Quorv::Pool pool({.templates = {{{"Rare", [](auto) {}}, 1}, {{"Common", [](auto) {}}, 9}}});
    pool.RecalculateWeights();

    int rare = 0;
    for (int draw = 0; draw < 500; ++draw)
        rare += pool.GetPooledObject({.activate = false})->Name().starts_with("Rare");
    // Weights 1 and 9 give Rare a tenth of 500 draws, so 50. The spread is about 6.7, which makes
    // the margin of 20 roughly three deviations.
    EXPECT_NEAR(rare, 50, 20);
}

}  // namespace
