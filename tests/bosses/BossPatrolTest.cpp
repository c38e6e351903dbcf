/*
 * Drives bosses built from the game's content frame by frame and compares what they do with three
 * tables: bursts started at a given height, movement, and the full timing and aim of each burst.
 * Every test first lets the boss end its descent, because the bands count only from then on, and
 * then sets its height by hand so that a chosen band, or the gap between two, decides the next
 * frame. Results are read from the boss's position and direction, from its cannons' burst state
 * and from the recorded fire events. The mount paths tie these together: they find the cannons,
 * name the expected ones and sort the projectiles by origin.
 */
#include "BossFixture.h"

#include <algorithm>
#include <cmath>
#include <ostream>

// Every boss class's tabled numbers as a player meets them: the heights of its bands, how fast
// it climbs, sinks and steers, and each band's bursts, gun mount by gun mount.

namespace {

using engine::Vec3;
using Paths = std::vector<std::string>;

// Paths are looked up from the boss's own object. A list may name mounts that a boss lacks, since
// the fixture's helpers skip a path that finds nothing.
const Paths SkyMounts{"BackCannon", "MiddleCannon", "FrontCannon", "MissileCannon"};
// Each cannon here is a child of its turret's body, so destroying the body takes the cannon along
// and its path no longer finds anything.
const Paths TurretMounts{"BackCannonBodyLeft/Cannon",   "BackCannonBodyRight/Cannon",
                         "MiddleCannonBodyLeft/Cannon", "MiddleCannonBodyRight/Cannon",
                         "FrontCannonBodyLeft/Cannon",  "FrontCannonBodyRight/Cannon"};
// The six turret cannons and, after them, the two guns that sit directly on the hull and outlast
// the turrets.
const Paths GroundMounts{"BackCannonBodyLeft/Cannon",
                         "BackCannonBodyRight/Cannon",
                         "MiddleCannonBodyLeft/Cannon",
                         "MiddleCannonBodyRight/Cannon",
                         "FrontCannonBodyLeft/Cannon",
                         "FrontCannonBodyRight/Cannon",
                         "FrontCannon",
                         "MissileCannon"};

bool isGround(const std::string& boss) {
    return boss.starts_with("Ground");
}

// Returns a reference to one of the constants above, so the result stays valid for the whole run.
const Paths& mountsOf(const std::string& boss) {
    return isGround(boss) ? GroundMounts : SkyMounts;
}

// One frame of a patrolling boss at a height: the gun mounts that start a burst and the vertical
// direction it leaves. A boss first primed at 0.5 heads up, so that a top band that turns it is
// seen.
struct BandCase {
    const char* boss;
    // The height held before the measured frame: 1.2 lies between the bottom and middle bands and
    // means no priming, while 0.5 lies in the bottom band and turns the boss upward.
    float primeY;
    float y;
    // The complete set: a mount that fires without being listed fails the case just as a silent
    // one does.
    std::set<std::string> firing;
    // 1 for up and -1 for down, as it stands after the measured frame.
    float directionY;
};

// GoogleTest finds this by the argument's type and uses it to describe a failing row, in place of
// a dump of the struct's bytes.
void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.boss << " at " << c.y;
}

class BossBandTest : public bosses::BossFixture, public testing::WithParamInterface<BandCase> {};

TEST_P(BossBandTest, FiresTheBandsActionsAndTurnsAtTheEnds) {
    const BandCase& c = GetParam();
    auto& boss = patrollingAt(c.boss, c.primeY);
    // Comparing floats exactly is sound here because the table writes the very same literal. The
    // rows primed at 0.5 belong to bosses whose bottom band starts no burst; a burst begun while
    // priming could otherwise still be running in the measured frame and be counted.
    if (c.primeY != 1.2f) {
        headless().frames(1);
        ASSERT_EQ(boss.DirectionY(), 1);
    }
    // The height is set just before the frame, so the boss decides from the exact bound in the
    // table, before its own movement shifts it.
    moveTo(boss, c.y);
    headless().frames(1);
    EXPECT_EQ(firing(boss, mountsOf(c.boss)), c.firing);
    EXPECT_EQ(boss.DirectionY(), c.directionY);
}

const std::set<std::string> BackTurrets{"BackCannonBodyLeft/Cannon", "BackCannonBodyRight/Cannon"};
const std::set<std::string> FrontTurrets{"FrontCannonBodyLeft/Cannon",
                                         "FrontCannonBodyRight/Cannon"};
// Built from the list above, which must stay defined first: constants of one source file are
// initialised in the order they are written.
const std::set<std::string> SixTurrets(TurretMounts.begin(), TurretMounts.end());
// The back and front turrets together with the hull's front gun; the middle turrets stay silent in
// this band.
const std::set<std::string> GroundBoss4Middle{
    "BackCannonBodyLeft/Cannon", "BackCannonBodyRight/Cannon", "FrontCannonBodyLeft/Cannon",
    "FrontCannonBodyRight/Cannon", "FrontCannon"};

// Takes the left set by value and adds to that copy, so the shared constants are left as they are.
// A path present in both appears once.
std::set<std::string> operator+(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The top band from 4.5 up, the middle from 1.5 to 3.5 (Boss4 3.0, GroundBoss3 and 4 4.0), the
// bottom up to 1; nothing between.
INSTANTIATE_TEST_SUITE_P(
    AtTheBounds, BossBandTest,
    testing::Values(
        BandCase{"Boss1", 1.2f, 4.5f, {"BackCannon", "MissileCannon"}, -1},
        BandCase{"Boss1", 1.2f, 4.45f, {}, -1},
        BandCase{"Boss1", 1.2f, 3.5f, {"MiddleCannon", "FrontCannon"}, -1},
        BandCase{"Boss1", 1.2f, 3.55f, {}, -1},
        BandCase{"Boss1", 1.2f, 1.5f, {"MiddleCannon", "FrontCannon"}, -1},
        BandCase{"Boss1", 1.2f, 1.45f, {}, -1}, BandCase{"Boss1", 1.2f, 1.0f, {"BackCannon"}, 1},
        BandCase{"Boss2", 0.5f, 4.5f, {"MissileCannon"}, -1},
        BandCase{"Boss2", 0.5f, 3.5f, {"FrontCannon"}, 1}, BandCase{"Boss2", 0.5f, 3.55f, {}, 1},
        BandCase{"Boss2", 1.2f, 1.0f, {}, 1}, BandCase{"Boss3", 1.2f, 4.5f, {"BackCannon"}, -1},
        BandCase{"Boss3", 1.2f, 3.5f, {"FrontCannon"}, -1}, BandCase{"Boss3", 1.2f, 3.55f, {}, -1},
        BandCase{"Boss3", 1.2f, 1.0f, {"BackCannon"}, 1}, BandCase{"Boss4", 0.5f, 4.5f, {}, -1},
        BandCase{"Boss4", 0.5f, 3.05f, {}, 1}, BandCase{"Boss4", 0.5f, 3.0f, {"FrontCannon"}, 1},
        BandCase{"Boss4", 0.5f, 1.5f, {"FrontCannon"}, 1}, BandCase{"Boss4", 0.5f, 1.0f, {}, 1},
        BandCase{"GroundBoss1", 0.5f, 4.5f, BackTurrets, -1},
        BandCase{"GroundBoss1", 0.5f, 3.5f, FrontTurrets, 1},
        BandCase{"GroundBoss1", 0.5f, 3.55f, {}, 1},
        BandCase{"GroundBoss1", 1.2f, 1.5f, FrontTurrets, -1},
        BandCase{"GroundBoss1", 1.2f, 1.0f, {}, 1},
        BandCase{"GroundBoss2", 0.5f, 4.5f, BackTurrets, -1},
        BandCase{"GroundBoss2", 0.5f, 3.5f,
                 FrontTurrets + std::set<std::string>{"MiddleCannonBodyLeft/Cannon",
                                                      "MiddleCannonBodyRight/Cannon"},
                 1},
        BandCase{"GroundBoss2", 0.5f, 3.55f, {}, 1}, BandCase{"GroundBoss2", 1.2f, 1.0f, {}, 1},
        BandCase{"GroundBoss3", 0.5f, 4.5f, {}, -1},
        BandCase{"GroundBoss3", 0.5f, 4.0f, SixTurrets, 1},
        BandCase{"GroundBoss3", 0.5f, 4.05f, {}, 1},
        BandCase{"GroundBoss3", 1.2f, 1.5f, SixTurrets, -1},
        BandCase{"GroundBoss3", 1.2f, 1.45f, {}, -1}, BandCase{"GroundBoss3", 1.2f, 1.0f, {}, 1},
        BandCase{"GroundBoss4", 0.5f, 4.5f, {}, -1},
        BandCase{"GroundBoss4", 0.5f, 4.0f, GroundBoss4Middle, 1},
        BandCase{"GroundBoss4", 0.5f, 4.05f, {}, 1},
        BandCase{"GroundBoss4", 1.2f, 1.5f, GroundBoss4Middle, -1},
        BandCase{"GroundBoss4", 1.2f, 1.0f, {}, 1}));

// How a boss moves on its patrol: its vertical speed, and its horizontal steering, following
// (at SpeedX once the helicopter is more than the dead zone away) or dashing (at the minimum
// speed toward the helicopter, slowing down until nearly still, then again).
enum class Steering { None, Follow, Dash };

// A boss without steering has a speedX of 0, so the check of the first sideways step holds for it
// unchanged.
struct MotionCase {
    const char* boss;
    float speedY;
    Steering steering;
    // Follow: SpeedX. Dash: the minimum speed.
    float speedX;
    // Dash: the deceleration a second.
    float deceleration;
};

void PrintTo(const MotionCase& c, std::ostream* os) {
    *os << c.boss;
}

class BossMotionTest : public bosses::BossFixture,
                       public testing::WithParamInterface<MotionCase> {};

// Follows one boss from its descent into its patrol, through one whole dash where it has them, and
// back up from the bottom band. Each speed is measured as the change in position over a single
// frame.
TEST_P(BossMotionTest, ClimbsSinksAndSteersAtItsSpeeds) {
    const MotionCase& c = GetParam();
    // Far to the right of the boss, which starts at x = 0, so steering toward the helicopter shows
    // as a positive step.
    player().setPosition({4, -6, 0});
    auto& boss = bossAt(c.boss, {0, 2.2f, 0});
    engine::GameObject& self = boss.gameObject();
    // The descent: two units a second while at 2 or above, without steering.
    headless().frames(1);
    // Taken once and used for every later step, so the test relies on all frames having the same
    // length.
    const float dt = engine().clock().delta();
    ASSERT_TRUE(boss.IsAppearing());
    EXPECT_NEAR(self.localPosition().y, 2.2f - 2 * dt, 1e-5f);
    EXPECT_FLOAT_EQ(self.localPosition().x, 0);
    // The first frame below 2 already patrols: down at its own speed, steering.
    Vec3 before;
    // Afterwards before holds the position just ahead of the frame that ended the descent. The
    // assertion above ensures at least one pass, so it is always set. From 2.2 down to 2 takes
    // about six frames at two units a second; the limit of 60 turns a boss that never arrives into
    // a failure instead of an endless loop.
    for (int frames = 0; boss.IsAppearing() && frames < 60; ++frames) {
        before = self.localPosition();
        headless().frames(1);
    }
    ASSERT_FALSE(boss.IsAppearing());
    EXPECT_NEAR(self.localPosition().y - before.y, -c.speedY * dt, 1e-5f);
    const float firstStep = self.localPosition().x - before.x;
    EXPECT_NEAR(firstStep, c.speedX * dt, 1e-5f) << "toward the helicopter, or not at all";
    // Just under 2 the boss is inside the middle band, in which every boss of the table has
    // something to fire.
    EXPECT_FALSE(firing(boss, mountsOf(c.boss)).empty()) << "and fires its band's bursts";
    if (c.steering == Steering::Dash) {
        // A dash slows down linearly until nearly still; the next sets off at the minimum
        // speed again, toward wherever the helicopter is by then.
        int frames = 1;
        float step = std::abs(firstStep);
        // The limit ends the loop if no new dash comes; the count of 1000 then misses the expected
        // length by far.
        for (; frames < 1000; ++frames) {
            before = self.localPosition();
            // Held between the bands, so that the slow sinking does not carry the boss into the
            // bottom band during a long dash. Setting the height keeps x, the only coordinate
            // compared here.
            moveTo(boss, 1.2f);
            headless().frames(1);
            // Taken as a size because the next dash may go left: from 3 units a second, slowing by
            // 1 a second, Boss2 covers about 4.5 units and ends beyond a helicopter at 4.
            const float now = std::abs(self.localPosition().x - before.x);
            // Within a dash the steps only shrink, so a step that grows marks the start of the
            // next one. The small margin keeps rounding from looking like growth.
            if (now > step + 1e-6f) {
                EXPECT_NEAR(now, c.speedX * dt, 1e-5f);
                break;
            }
            step = now;
        }
        // A dash counts as over at a speed of about 0.1. For Boss2 that gives (3 - 0.1) / 1
        // seconds, or 174 frames at 60 a second, and for GroundBoss4, slowing by 2 a second, 87.
        EXPECT_NEAR(static_cast<float>(frames), (c.speedX - 0.1f) / c.deceleration / dt, 2)
            << "frames of one dash";
    }
    // Turned back up by the bottom band, and up at the same speed between the bands.
    moveTo(boss, 0.9f);
    headless().frames(1);
    moveTo(boss, 1.2f);
    // Read after the height is set, unlike in the dash loop, because here the vertical step is
    // what counts.
    before = self.localPosition();
    headless().frames(1);
    EXPECT_NEAR(self.localPosition().y - before.y, c.speedY * dt, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossMotionTest,
                         testing::Values(MotionCase{"Boss1", 0.5f, Steering::Follow, 1, 0},
                                         MotionCase{"Boss2", 0.5f, Steering::Dash, 3, 1},
                                         MotionCase{"Boss3", 0.5f, Steering::Follow, 1, 0},
                                         MotionCase{"Boss4", 1, Steering::Dash, 3, 1.5f},
                                         MotionCase{"GroundBoss1", 0.5f, Steering::None, 0, 0},
                                         MotionCase{"GroundBoss2", 0.5f, Steering::None, 0, 0},
                                         MotionCase{"GroundBoss3", 0.25f, Steering::None, 0, 0},
                                         MotionCase{"GroundBoss4", 0.5f, Steering::Dash, 3, 2}),
                         [](const testing::TestParamInfo<MotionCase>& row) {
                             return std::string(row.param.boss);
                         });

// A band's bursts, mount by mount: volleys a burst, seconds between them and after the last,
// how each volley is aimed, and its fan (offsets after the main shot, per muzzle).
enum class Aim { Aimed, Parallel, Down };

// What one mount does in a band. A mount may have several muzzles, and each of them fires the main
// shot and the whole fan in every volley.
struct Burst {
    std::string mount;
    Aim aim;
    // Counts volleys, not projectiles: 3 volleys from one muzzle with a fan of 7 make 24
    // projectiles.
    int shots;
    float interval;
    float cooldown;
    // Degrees added to the main shot's heading, in the order the shots are fired. Empty means the
    // main shot alone.
    std::vector<float> fan;
};

// The bursts must name every mount that fires at this height; an empty list states that the band
// is silent.
struct BurstCase {
    const char* name;
    const char* boss;
    float y;
    Paths shotDown;
    std::vector<Burst> bursts;
};

void PrintTo(const BurstCase& c, std::ostream* os) {
    *os << c.name;
}

class BossBurstTest : public bosses::BossFixture, public testing::WithParamInterface<BurstCase> {};

// Rounds to the nearest frame at 60 a second, so 0.25 becomes 15 and a product just under a whole
// number is not cut down by one.
int framesOf(float seconds) {
    return static_cast<int>(std::lround(seconds * 60));
}

// Records every projectile over a window of frames, cuts each mount's list into volleys, checks
// the headings inside a volley and then the gaps between volleys.
TEST_P(BossBurstTest, EachMountFiresItsBurstsForAsLongAsTheBossStaysInTheBand) {
    const BurstCase& c = GetParam();
    // Off to one side, so that a shot aimed at the helicopter cannot be mistaken for one fired
    // straight down.
    player().setPosition({3, -6, 0});
    auto& boss = patrollingAt(c.boss, 1.2f);
    if (!c.shotDown.empty()) {
        shootDown(boss, c.shotDown);
    }
    // Long enough for every mount's second burst to end.
    int window = 60;
    // The slowest mount decides. Each interval gets one spare frame: 6 volleys at 0.25 seconds
    // take 5 * 16 = 80 frames, so two such bursts without a cooldown need 160 and the window is
    // 170. A silent band is watched for 60 frames.
    for (const Burst& b : c.bursts) {
        const int burst = (b.shots - 1) * (framesOf(b.interval) + 1);
        window = std::max(window, 2 * burst + framesOf(b.cooldown) + 10);
    }
    const auto fired = heldAt(boss, c.y, window, mountsOf(c.boss));
    std::set<std::string> expectedMounts;
    for (const Burst& b : c.bursts) {
        SCOPED_TRACE(b.mount);
        expectedMounts.insert(b.mount);
        const auto it = fired.find(b.mount);
        ASSERT_NE(it, fired.end()) << "silent";
        const std::vector<bosses::Fired>& shots = it->second;
        const engine::GameObject* mount = boss.gameObject().find(b.mount);
        ASSERT_NE(mount, nullptr);
        const auto muzzles = static_cast<int>(mount->childCount());
        // For example, one muzzle with a fan of 7 gives 8 projectiles a volley, and two muzzles
        // would give 16.
        const int perVolley = muzzles * (1 + static_cast<int>(b.fan.size()));
        std::vector<int> volleys;
        for (std::size_t i = 0; i < shots.size(); i += static_cast<std::size_t>(perVolley)) {
            const int frame = shots[i].frame;
            volleys.push_back(frame);
            // Refuses an incomplete volley before the indexing below could run past the end of the
            // list.
            ASSERT_LE(i + static_cast<std::size_t>(perVolley), shots.size()) << "frame " << frame;
            std::set<float> mains;
            for (int m = 0; m < muzzles; ++m) {
                // Muzzles fire one after the other, each with its main shot followed by its fan.
                // With a fan of 7, the second muzzle's main shot is therefore 8 places after the
                // first one's.
                const auto first = i + static_cast<std::size_t>(m * (1 + b.fan.size()));
                const bosses::Fired& main = shots[first];
                ASSERT_EQ(main.frame, frame) << "a volley spread over frames";
                mains.insert(main.degree);
                if (b.aim == Aim::Down) {
                    EXPECT_FLOAT_EQ(main.degree, 270);
                } else if (b.aim == Aim::Aimed) {
                    EXPECT_NEAR(main.degree,
                                game::Cannon::ComputeTargetDegree(player().position(), main.muzzle),
                                1e-3f)
                        << "from its own muzzle, frame " << frame;
                } else {
                    // From the mount, which may have moved a little since, within the frame.
                    EXPECT_NEAR(main.degree,
                                game::Cannon::ComputeTargetDegree(player().position(), main.mount),
                                0.5f)
                        << "from the mount, frame " << frame;
                }
                for (std::size_t o = 0; o < b.fan.size(); ++o) {
                    // Headings are compared as plain sums and are not brought back below 360: a
                    // shot straight down with an offset of 315 must be recorded as 585.
                    EXPECT_NEAR(shots[first + 1 + o].degree, main.degree + b.fan[o], 1e-3f);
                }
            }
            if (muzzles > 1) {
                // Aimed volleys converge on the helicopter; the others fly side by side.
                EXPECT_EQ(mains.size(),
                          b.aim == Aim::Aimed ? static_cast<std::size_t>(muzzles) : 1u)
                    << "frame " << frame;
            }
        }
        // From the band's first frame: the shots a burst apart by the interval, then the
        // cooldown, then the next burst at the first frame that asks after it.
        ASSERT_GT(volleys.size(), static_cast<std::size_t>(b.shots)) << "not into a second burst";
        // Frames are counted from the start of the recording, so 1 is the first frame the boss
        // spends in the band.
        EXPECT_EQ(volleys[0], 1);
        for (std::size_t v = 1; v < volleys.size(); ++v) {
            // With 3 volleys a burst, numbers 3 and 6 open new bursts. With a single volley the
            // remainder is always 0, so every gap is a cooldown.
            const bool inBurst = v % static_cast<std::size_t>(b.shots) != 0;
            // An interval of 0.25 seconds allows gaps of 15 or 16 frames, and a cooldown of 3
            // seconds 181 or 182. The extra frame absorbs a timer that falls just short on the
            // exact one.
            const int low = inBurst ? std::max(1, framesOf(b.interval)) : framesOf(b.cooldown) + 1;
            const int gap = volleys[v] - volleys[v - 1];
            EXPECT_GE(gap, low) << "volley " << v;
            EXPECT_LE(gap, low + 1) << "volley " << v;
        }
    }
    // The reverse check: it catches mounts that fire without being in the table, and it is the
    // only one that tests a silent band.
    for (const auto& [mount, shots] : fired) {
        EXPECT_TRUE(expectedMounts.contains(mount)) << mount << " fired " << shots.size();
    }
}

// Seven offsets that complete the main shot to a full circle in steps of 45 degrees.
const std::vector<float> EightWay{45, 90, 135, 180, 225, 270, 315};
// The same eight directions as above, but written with other offsets and in another order. The two
// lists are not interchangeable, since offsets are compared one by one in firing order.
const std::vector<float> Ring{-135, -90, -45, 45, 90, 135, 180};
// Fifteen offsets, 22.5 degrees apart, that make sixteen directions with the main shot.
const std::vector<float> SixteenWay{-157.5f, -135,  -112.5f, -90,    -67.5f, -45,    -22.5f, 22.5f,
                                    45,      67.5f, 90,      112.5f, 135,    157.5f, 180};
// These lists name the turret bodies rather than their cannons, because the body is what gets
// destroyed.
const Paths FrontDown{"FrontCannonBodyLeft", "FrontCannonBodyRight"};
const Paths AllFourDown{"FrontCannonBodyLeft", "FrontCannonBodyRight", "BackCannonBodyLeft",
                        "BackCannonBodyRight"};
const Paths AllSixDown{"FrontCannonBodyLeft", "FrontCannonBodyRight", "BackCannonBodyLeft",
                       "BackCannonBodyRight", "MiddleCannonBodyLeft", "MiddleCannonBodyRight"};
const std::string BackLeft = "BackCannonBodyLeft/Cannon";
const std::string BackRight = "BackCannonBodyRight/Cannon";
const std::string MiddleLeft = "MiddleCannonBodyLeft/Cannon";
const std::string MiddleRight = "MiddleCannonBodyRight/Cannon";
const std::string FrontLeft = "FrontCannonBodyLeft/Cannon";
const std::string FrontRight = "FrontCannonBodyRight/Cannon";

// Rows with turrets shot down show a boss changing its pattern: GroundBoss1's hull gun takes over
// with a cooldown of 5 seconds once the front turrets are gone, and of 3 once all four are.
// GroundBoss3 without its six turrets fires even at 4.3, a height in the gap above its middle
// band.
INSTANTIATE_TEST_SUITE_P(
    EveryBand, BossBurstTest,
    testing::Values(
        BurstCase{"Boss1Top",
                  "Boss1",
                  5,
                  {},
                  {{"BackCannon", Aim::Aimed, 6, 0.25f, 0, EightWay},
                   {"MissileCannon", Aim::Aimed, 3, 0.25f, 1, {}}}},
        BurstCase{"Boss1Middle",
                  "Boss1",
                  2.5f,
                  {},
                  {{"MiddleCannon", Aim::Aimed, 3, 0.25f, 3, {}},
                   {"FrontCannon", Aim::Aimed, 3, 0.25f, 3, {}}}},
        BurstCase{
            "Boss1Bottom", "Boss1", 0.5f, {}, {{"BackCannon", Aim::Down, 3, 0.25f, 1, EightWay}}},
        BurstCase{"Boss2Top", "Boss2", 5, {}, {{"MissileCannon", Aim::Aimed, 6, 0.25f, 1, {}}}},
        BurstCase{
            "Boss2Middle",
            "Boss2",
            2.5f,
            {},
            {{"FrontCannon", Aim::Aimed, 3, 0.5f, 3, {-67.5f, -45, -22.5f, 22.5f, 45, 67.5f}}}},
        BurstCase{"Boss2Bottom", "Boss2", 0.5f, {}, {}},
        BurstCase{"Boss3Top",
                  "Boss3",
                  5,
                  {},
                  {{"BackCannon", Aim::Down, 3, 0.25f, 1, {-67.5f, -45, 45, 67.5f}}}},
        BurstCase{"Boss3Middle", "Boss3", 2.5f, {}, {{"FrontCannon", Aim::Aimed, 3, 0.25f, 3, {}}}},
        BurstCase{"Boss3Bottom", "Boss3", 0.5f, {}, {{"BackCannon", Aim::Aimed, 5, 0.25f, 1, {}}}},
        BurstCase{"Boss4Top", "Boss4", 5, {}, {}},
        BurstCase{
            "Boss4Middle", "Boss4", 2.5f, {}, {{"FrontCannon", Aim::Aimed, 3, 1, 2, SixteenWay}}},
        BurstCase{"GroundBoss1Top",
                  "GroundBoss1",
                  5,
                  {},
                  {{BackLeft, Aim::Parallel, 6, 0.25f, 1, {}},
                   {BackRight, Aim::Parallel, 6, 0.25f, 1, {}}}},
        BurstCase{
            "GroundBoss1Middle",
            "GroundBoss1",
            2.5f,
            {},
            {{FrontLeft, Aim::Aimed, 6, 0.25f, 2, {}}, {FrontRight, Aim::Aimed, 6, 0.25f, 2, {}}}},
        BurstCase{"GroundBoss1MiddleFrontsDown",
                  "GroundBoss1",
                  2.5f,
                  FrontDown,
                  {{"FrontCannon", Aim::Aimed, 3, 0.25f, 5, Ring}}},
        BurstCase{"GroundBoss1MiddleAllDown",
                  "GroundBoss1",
                  2.5f,
                  AllFourDown,
                  {{"FrontCannon", Aim::Aimed, 3, 0.25f, 3, Ring}}},
        BurstCase{"GroundBoss1Bottom", "GroundBoss1", 0.5f, {}, {}},
        BurstCase{"GroundBoss2Top",
                  "GroundBoss2",
                  5,
                  {},
                  {{BackLeft, Aim::Parallel, 6, 0.25f, 1, {}},
                   {BackRight, Aim::Parallel, 6, 0.25f, 1, {}}}},
        BurstCase{"GroundBoss2TopBacksDown",
                  "GroundBoss2",
                  5,
                  {"BackCannonBodyLeft", "BackCannonBodyRight"},
                  {{"MissileCannon", Aim::Aimed, 6, 0.25f, 1, {}}}},
        BurstCase{"GroundBoss2Middle",
                  "GroundBoss2",
                  2.5f,
                  {},
                  {{MiddleLeft, Aim::Aimed, 3, 0.25f, 2, {}},
                   {MiddleRight, Aim::Aimed, 3, 0.25f, 2, {}},
                   {FrontLeft, Aim::Aimed, 6, 0.25f, 2, {}},
                   {FrontRight, Aim::Aimed, 6, 0.25f, 2, {}}}},
        BurstCase{"GroundBoss2MiddleFrontRowsDown",
                  "GroundBoss2",
                  2.5f,
                  {"FrontCannonBodyLeft", "FrontCannonBodyRight", "MiddleCannonBodyLeft",
                   "MiddleCannonBodyRight"},
                  {{"FrontCannon", Aim::Aimed, 6, 0.25f, 3, Ring}}},
        BurstCase{"GroundBoss3Middle",
                  "GroundBoss3",
                  2.5f,
                  {},
                  {{BackLeft, Aim::Parallel, 3, 0.25f, 1, {}},
                   {BackRight, Aim::Parallel, 3, 0.25f, 1, {}},
                   {MiddleLeft, Aim::Parallel, 2, 0.25f, 1, {}},
                   {MiddleRight, Aim::Parallel, 2, 0.25f, 1, {}},
                   {FrontLeft, Aim::Aimed, 1, 0, 1, {}},
                   {FrontRight, Aim::Aimed, 1, 0, 1, {}}}},
        BurstCase{"GroundBoss3AnyHeightAllDown",
                  "GroundBoss3",
                  4.3f,
                  AllSixDown,
                  {{"FrontCannon", Aim::Aimed, 6, 0.25f, 2, Ring}}},
        BurstCase{"GroundBoss4Middle",
                  "GroundBoss4",
                  2.5f,
                  {},
                  {{"FrontCannon", Aim::Aimed, 6, 0.25f, 3.5f, Ring},
                   {BackLeft, Aim::Parallel, 1, 0.25f, 4, {}},
                   {BackRight, Aim::Parallel, 1, 0.25f, 4.5f, {}},
                   {FrontLeft, Aim::Aimed, 1, 0.25f, 2.5f, {}},
                   {FrontRight, Aim::Aimed, 1, 0.25f, 2, {}}}},
        BurstCase{"GroundBoss4Top", "GroundBoss4", 5, {}, {}}),
    [](const testing::TestParamInfo<BurstCase>& row) { return std::string(row.param.name); });

} // namespace
