/*
 * Drives the banner manager against the headless engine's recording banner service, then reads
 * back what is shown, which calls arrived and what was logged. The manager comes from Instance()
 * and not from the fixture, so TearDown destroys its banner while the engine still exists.
 */
#include "ads/AdMobManager.h"

#include "engine/headless/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class AdMobManagerTest : public ::testing::Test {
  protected:
    engine::Content content;
    engine::Registry registry;
    // Declared after content and registry because members are built in order and this one takes
    // both.
    engine::HeadlessEngine headless{content, registry};
    AdMobManager& ads = *AdMobManager::Instance();

    void SetUp() override { headless->events().setRecording(true); }
    void TearDown() override { ads.DestroyBanner(headless.engine()); }
    const engine::RecordingBanner& banner() { return headless.banner(); }
};

TEST_F(AdMobManagerTest, ASecondRequestLeavesOneBannerAtTheSecondPosition) {
    ads.Initialize(headless.engine());
    ads.RequestBanner(headless.engine(), AdMobManager::Position::Top);
    ads.RequestBanner(headless.engine(), AdMobManager::Position::Bottom);
    ASSERT_EQ(banner().shown().size(), 1u);
    EXPECT_EQ(banner().anchorOf(*banner().shown().begin()), engine::BannerService::Anchor::Bottom);
    EXPECT_EQ(banner().lastUnitId(), AdMobManager::AdUnitId());
    EXPECT_EQ(banner().calls().back().what, "load");
    EXPECT_EQ(headless->events().recorded().back()["position"], "Bottom");
}

TEST_F(AdMobManagerTest, DestroyingWithoutABannerOrTwiceDoesNothing) {
    ads.DestroyBanner(headless.engine());
    EXPECT_TRUE(banner().calls().empty());
    ads.RequestBanner(headless.engine(), AdMobManager::Position::Top);
    ads.DestroyBanner(headless.engine());
    ads.DestroyBanner(headless.engine());
    EXPECT_TRUE(banner().shown().empty());
    EXPECT_EQ(banner().calls().back().what, "destroy");
    // One request and one destroy account for all three calls; the destroy before the request and
    // the repeated one add none.
    EXPECT_EQ(banner().calls().size(), 3u);
    ads.RequestBanner(headless.engine(), AdMobManager::Position::Bottom);
    EXPECT_EQ(banner().shown().size(), 1u);
}

TEST(AdUnitIdTest, IsOfThePublisherSlashUnitForm) {
    const std::string id = AdMobManager::AdUnitId();
    const auto slash = id.find('/');
    ASSERT_NE(slash, std::string::npos);
    // Counts the characters after the slash: "ab/cd" would give 5 - 2 - 1 = 2.
    EXPECT_EQ(id.size() - slash - 1, 10u);
    EXPECT_NE(id.find("pub-"), std::string::npos);
}

} // namespace
} // namespace game
