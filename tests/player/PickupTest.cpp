// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/StandInEffects.h"
#include "support/WorldFixture.h"

#include "core/Input.h"
#include "levels/LevelRun.h"
#include "player/BulletProyectile.h"
#include "player/FlameshotBullet.h"
#include "player/Pickup.h"
#include "player/Player.h"
#include "player/PlayerGrenade.h"
#include "player/PowSitting.h"
#include "player/WeaponBox.h"
#include "render/RenderObject.h"

#include <functional>
#include <typeinfo>
#include <vector>

namespace {

constexpr float groundTop = 20;

// Items on flat ground, with a stand-in for the player's body where a test wants one.
class PickupTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        resetRunGlobals(false);
        // Comes after the reset, so each test starts with the pistol whatever the reset leaves in
        // hand.
        currentWeapon = PISTOL;
        // Left, bottom, width and height: the ground runs from x 0 to 600, and an item put outside
        // that would have nothing to land on.
        addBox(0, 0, 600, groundTop, false);
    }

    static bool alive(int category, uint32_t id) { return gameWorld->objects[category].count(id) == 1; }
    // Frames until `done` holds, at most `limit`; -1 if it never does.
    static int framesUntil(const std::function<bool()>& done, int limit = 600) {
        // `done` is asked before each frame, so 0 means it held already, and it sees the world as
        // it stands between two frames.
        for (int n = 0; n < limit; ++n) {
            if (done()) return n;
            frame();
        }
        return -1;
    }
};

Transform itemAt(float x, float y) { return Transform(x, y, 20, 20, 0, 1); }

TEST_F(PickupTest, EveryKindOfItemChangesTheRunItsOwnWay) {
    using Make = std::function<Pickup*(const Transform&)>;
    // The fields from `weapon` on are what must hold after the pick-up; grenades start at 10 and
    // the score at 0 in every case, so the table leaves those starts out.
    struct Case {
        const char* what;
        Make make;
        Weapon weaponBefore;
        int ammoBefore;
        Weapon weapon;
        int ammo, grenades, score;
        SoundId sound;
    };
    const Make hmg = [](const Transform& t) { return new HmgPickup(t); };
    const Make flame = [](const Transform& t) { return new FlameshotPickup(t); };
    const Make rocket = [](const Transform& t) { return new RocketLauncherPickup(t); };
    // Machine gun ammunition adds up only on a machine gun: 37 becomes 187, a gain of 150, while
    // the pistol or the flame shot gives way to a fresh 200. The flame shot and the rockets end at
    // 30 whether 12, 5 or 0 were left.
    const Case cases[] = {
        {"machine gun with the pistol", hmg, PISTOL, 0, HMG, 200, 10, 0, SFX_HMG_PICKUP},
        {"machine gun with the machine gun", hmg, HMG, 37, HMG, 187, 10, 0, SFX_HMG_PICKUP},
        {"machine gun with the flame shot", hmg, FLAMESHOT, 12, HMG, 200, 10, 0, SFX_HMG_PICKUP},
        {"flame shot with the pistol", flame, PISTOL, 0, FLAMESHOT, 30, 10, 0, SFX_FLAMESHOT_PICKUP},
        {"flame shot with the flame shot", flame, FLAMESHOT, 12, FLAMESHOT, 30, 10, 0, SFX_FLAMESHOT_PICKUP},
        {"flame shot with the machine gun", flame, HMG, 150, FLAMESHOT, 30, 10, 0, SFX_FLAMESHOT_PICKUP},
        {"rockets with the rocket launcher", rocket, ROCKET_LAUNCHER, 5, ROCKET_LAUNCHER, 30, 10, 0,
         SFX_ROCKET_LAUNCHER_PICKUP},
        {"rockets with the pistol", rocket, PISTOL, 0, ROCKET_LAUNCHER, 30, 10, 0, SFX_ROCKET_LAUNCHER_PICKUP},
        {"grenades", [](const Transform& t) { return new GrenadePickup(t); }, HMG, 40, HMG, 40, 20, 0,
         SFX_LOAD_SOUND},
        {"fish", [](const Transform& t) { return new FishPickup(t); }, PISTOL, 0, PISTOL, 0, 10, 500, SFX_COIN},
        {"badge", [](const Transform& t) { return new BadgePickup(t); }, PISTOL, 0, PISTOL, 0, 10, 500, SFX_COIN},
        {"letter", [](const Transform& t) { return new LetterPickup(t); }, PISTOL, 0, PISTOL, 0, 10, 500, SFX_COIN},
        {"gas can", [](const Transform& t) { return new GasCanPickup(t); }, PISTOL, 0, PISTOL, 0, 10, 1000, SFX_COIN},
        {"pig", [](const Transform& t) { return new PigPickup(t); }, PISTOL, 0, PISTOL, 0, 10, 1000, SFX_COIN},
        {"can", [](const Transform& t) { return new CanPickup(t); }, PISTOL, 0, PISTOL, 0, 10, 1000, SFX_COIN},
    };
    StandInEffects effects(
        {SFX_HMG_PICKUP, SFX_FLAMESHOT_PICKUP, SFX_ROCKET_LAUNCHER_PICKUP, SFX_LOAD_SOUND, SFX_COIN});
    placePlayer(Vec2(100, groundTop));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the last case's sound, so that heard() returns just the one this case makes.
        effects.silence();
        currentWeapon = c.weaponBefore;
        ammo = c.ammoBefore;
        grenades = 10;
        score = 0;
        Pickup* item = c.make(itemAt(95, groundTop));
        EXPECT_TRUE(alive(PICKUP, item->id));
        // Half a second is past the third of a second before an item can be taken. The item is
        // gone after this, so `item` must not be read again.
        frames(30);
        EXPECT_TRUE(gameWorld->objects[PICKUP].empty()) << "taken";
        EXPECT_EQ(currentWeapon, c.weapon);
        EXPECT_EQ(ammo, c.ammo);
        EXPECT_EQ(grenades, c.grenades);
        EXPECT_EQ(score, c.score);
        EXPECT_EQ(effects.heard(), std::vector<SoundId>{c.sound});
    }
}

TEST_F(PickupTest, AnItemCanBeTakenOnlyAThirdOfASecondAfterItAppears) {
    placePlayer(Vec2(100, groundTop));
    FishPickup* fish = new FishPickup(itemAt(95, groundTop));
    // Nineteen frames are 0.317 seconds, just under a third, and the player touches the fish all
    // that time.
    frames(19);
    EXPECT_TRUE(alive(PICKUP, fish->id)) << "0.32 s under the player's feet";
    EXPECT_EQ(score, 0);
    const int more = framesUntil([&] { return gameWorld->objects[PICKUP].empty(); });
    // framesUntil asks before it steps, so a fish still there gives at least 1, which puts the
    // pick-up in frames 20 to 22.
    EXPECT_GE(more, 1);
    EXPECT_LE(more, 3) << "taken at the first contact once it may be";
    EXPECT_EQ(score, 500);
}

TEST_F(PickupTest, AnItemNobodyTouchesStaysWhereItLanded) {
    // No player is placed here, so ten seconds must only bring the can down the 60 units to the
    // ground.
    CanPickup* can = new CanPickup(itemAt(300, 80));
    frames(600);
    ASSERT_TRUE(alive(PICKUP, can->id));
    EXPECT_TRUE(can->grounded);
    EXPECT_FLOAT_EQ(can->transform.position.y, groundTop);
    EXPECT_FLOAT_EQ(can->velocity.y, 0);
}

TEST_F(PickupTest, DroppedItemsOfEachKindHaveTheirSizeAndOtherKindsDropNothing) {
    struct Case {
        int kind;
        const std::type_info& type;
        float width, height;
    };
    const Case cases[] = {
        {DROP_HMG, typeid(HmgPickup), 22, 20},
        {DROP_FLAMESHOT, typeid(FlameshotPickup), 22, 20},
        {DROP_ROCKET_LAUNCHER, typeid(RocketLauncherPickup), 22, 20},
        {DROP_BADGE, typeid(BadgePickup), 21, 20},
        {DROP_CAN, typeid(CanPickup), 15, 19},
        {DROP_GRENADES, typeid(GrenadePickup), 32, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        dropPickup(c.kind, Vec2(200, 60));
        ASSERT_EQ(gameWorld->objects[PICKUP].size(), 1u);
        Pickup* item = static_cast<Pickup*>(gameWorld->objects[PICKUP].begin()->second);
        // typeid on a polymorphic object gives its exact class; a dynamic_cast would also accept a
        // class derived from the expected one.
        EXPECT_EQ(typeid(*item), c.type);
        EXPECT_FLOAT_EQ(item->transform.size.x, c.width);
        EXPECT_FLOAT_EQ(item->transform.size.y, c.height);
        // The point is the item's bottom-left corner, and its body is the whole item.
        EXPECT_FLOAT_EQ(item->transform.topLeft().x, 200);
        EXPECT_FLOAT_EQ(item->transform.bottomRight().y, 60);
        ASSERT_EQ(item->bodyBoxes.size(), 1u);
        EXPECT_FLOAT_EQ(item->bodyBoxes[0].transform.size.x, c.width);
        gameWorld->removeObject(PICKUP, item->id);
        // Removals are carried out at once, so the next size check counts only its own item,
        // without a frame in which this one would fall.
        gameWorld->processRemovals();
    }
    // An elite soldier without a drop, or with a roll past the table.
    for (const int kind : {-1, 6, 7}) dropPickup(kind, Vec2(200, 60));
    EXPECT_TRUE(gameWorld->objects[PICKUP].empty());
}

TEST_F(PickupTest, AFallingItemLandsOnAPlatformButPassesThroughASolidBoxItStartsInside) {
    addBox(100, 50, 60, 12, true);    // a ledge with its top at 62
    addBox(300, 40, 60, 30, false);   // a solid block with its top at 70
    dropPickup(DROP_CAN, Vec2(110, 100));
    // Starts at height 60 inside the block, which spans 40 to 70. Its top is already above the
    // item's feet, so the item falls on to the ground at 20.
    dropPickup(DROP_BADGE, Vec2(310, 60));
    frames(180);
    const std::vector<Pickup*> items = allOf<Pickup>(PICKUP);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(items[0]->transform.position.y, 62) << "on the ledge";
    EXPECT_FLOAT_EQ(items[1]->transform.position.y, groundTop) << "walls and ceilings do not hold an item";
    EXPECT_TRUE(items[0]->grounded);
    EXPECT_TRUE(items[1]->grounded);
}

// A plain breakable goes at the end of the frame it is hit in; the world skips it once it is going, so a
// second bullet of the same frame flies on and nothing is dropped twice.
class Jar : public Breakable {
public:
    // registerInWorld takes no arguments, so the category has to be set before the call for the
    // jar to be found under ENEMY.
    Jar(const Transform& transform, int content) : Breakable(transform, content) {
        textureId = TEX_CAN;
        category = ENEMY;
        registerInWorld();
    }
};

TEST_F(PickupTest, APlainBreakableHitTwiceInOneFrameDropsOnceAndIsGone) {
    Jar* jar = new Jar(itemAt(200, groundTop), DROP_BADGE);
    const uint32_t jarId = jar->id;
    // Both bullets start 10 left of the jar, at heights 30 and 36, within its 20 to 40, so they
    // reach it in the same frame.
    new PistolBullet(Vec2(190, 30), 'R');
    new PistolBullet(Vec2(190, 36), 'R');
    frame();
    frame();
    EXPECT_FALSE(alive(ENEMY, jarId));
    EXPECT_EQ(allOf<BadgePickup>(PICKUP).size(), 1u);
    EXPECT_EQ(gameWorld->objects[PLAYER_SHOT].size(), 1u);
}

// A box shot from the left, as the player meets them.
class WeaponBoxTest : public PickupTest {
protected:
    void SetUp() override {
        PickupTest::SetUp();
        // The 10 by 10 given here does not count: the box comes out 32 by 48, as the first test
        // checks.
        box = new WeaponBox(Transform(200, groundTop, 10, 10, 0, 1), DROP_FLAMESHOT);
    }

    WeaponBox* box = nullptr;
};

TEST_F(WeaponBoxTest, ItIsACrateOfFixedSizeAmongTheEnemies) {
    EXPECT_TRUE(alive(ENEMY, box->id));
    EXPECT_FALSE(alive(PICKUP, box->id));
    EXPECT_FLOAT_EQ(box->transform.size.x, 32);
    EXPECT_FLOAT_EQ(box->transform.size.y, 48);
    ASSERT_EQ(box->bodyBoxes.size(), 1u);
    // The body is smaller than the picture: from x 200 to 227 and from 20 up to 45, so a shot
    // higher than that passes over the crate.
    const Transform& crate = box->bodyBoxes[0].transform;
    EXPECT_FLOAT_EQ(crate.topLeft().x, 200);
    EXPECT_FLOAT_EQ(crate.bottomRight().y, groundTop);
    EXPECT_FLOAT_EQ(crate.size.x, 27);
    EXPECT_FLOAT_EQ(crate.size.y, 25);
}

TEST_F(WeaponBoxTest, AShotBreaksItOpenItDropsItsItemAtOnceAndIsGoneFourTenthsOfASecondLater) {
    new PistolBullet(Vec2(150, 30), 'R');
    const int hitAfter = framesUntil([&] { return box->broken; }, 60);
    ASSERT_GE(hitAfter, 0);
    EXPECT_TRUE(gameWorld->objects[PLAYER_SHOT].empty()) << "the bullet stopped at the crate";
    // The body goes off at once though the box stays for its break, so no later bullet is stopped
    // by it.
    EXPECT_FALSE(box->bodyBoxes[0].active);
    const std::vector<FlameshotPickup*> items = allOf<FlameshotPickup>(PICKUP);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0]->transform.position.x, 200);
    EXPECT_FLOAT_EQ(items[0]->transform.position.y, groundTop + 5);

    // The splintering plays once, through twelve frames.
    const uint32_t boxId = box->id;
    // Points into the box's render object, so it may be read only while the box lives; the
    // condition below asks alive() first.
    const SDL_Rect* picture = box->renderObject->sourceRect;
    int lastFrameX = picture->x;
    // The condition also notes the picture before each frame, so the last one shown is still known
    // when the box is gone.
    const int gone = framesUntil([&] {
        if (!alive(ENEMY, boxId)) return true;
        lastFrameX = picture->x;
        return false;
    });
    // Four tenths of a second are 24 frames; one either side is allowed.
    EXPECT_GE(gone, 23);
    EXPECT_LE(gone, 25);
    // The pictures are 32 wide and counted from 0, so the twelfth begins at 352.
    EXPECT_EQ(lastFrameX, 11 * 32) << "it reached the last frame of the break";
    EXPECT_EQ(allOf<FlameshotPickup>(PICKUP).size(), 1u) << "the item outlives the box";
}

TEST_F(WeaponBoxTest, TwoBulletsStrikingItInOneFrameDropOneItem) {
    new PistolBullet(Vec2(190, 30), 'R');
    new PistolBullet(Vec2(190, 36), 'R');
    // Ten frames are fewer than the 24 or so the break lasts, so `box` can still be read.
    frames(10);
    EXPECT_TRUE(box->broken);
    EXPECT_EQ(gameWorld->objects[PICKUP].size(), 1u);
}

// Weapon boxes and prisoners answer the same hits: a grenade reaches them only through its burst.
TEST_F(WeaponBoxTest, ShotsFlamesAndBlastsOpenBoxesAndFreePrisonersButAGrenadeItselfDoesNot) {
    struct Case {
        int kind;
        bool opens;
    };
    const Case cases[] = {
        {SHOT_HIT, true},     {FLAME_HIT, true},    {EXPLOSION_HIT, true},
        {GRENADE_HIT, false}, {SCREEN_EDGE, false}, {ENEMY_CONTACT, false},
    };
    StandInEffects effects({SFX_AMMO_BOX_BREAK, SFX_POW});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        effects.silence();
        WeaponBox* crate = new WeaponBox(Transform(400, groundTop, 32, 48, 0, 1), DROP_CAN);
        PowSitting* prisoner = new PowSitting(Vec2(500, groundTop), DROP_BADGE);
        for (GameObject* target : {static_cast<GameObject*>(crate), static_cast<GameObject*>(prisoner)}) {
            Transform scratch = target->bodyBoxes[0].transform;
            // Calling onCollision directly, with no frame run, tests each kind of hit alone,
            // without shots or contacts from elsewhere.
            target->onCollision(c.kind, scratch, scratch, target->bodyBoxes[0]);
            EXPECT_EQ(target->bodyBoxes[0].active, !c.opens) << "no further hit reaches it";
        }
        EXPECT_EQ(crate->broken, c.opens);
        EXPECT_EQ(allOf<CanPickup>(PICKUP).size(), c.opens ? 1u : 0u) << "the box's item comes at once";
        EXPECT_EQ(prisoner->freeState != PowSitting::TIED_UP, c.opens);
        const std::vector<SoundId> sounds = {SFX_AMMO_BOX_BREAK, SFX_POW};
        EXPECT_EQ(effects.heard(), c.opens ? sounds : std::vector<SoundId>{});
        // This destroys the fixture's box too, so `box` must not be read from here on. The
        // screen-edge boxes are put back for the next case.
        gameWorld->clear();
        gameWorld->addScreenEdgeBoxes();
    }
}

TEST_F(WeaponBoxTest, AGrenadeThrownAtItBreaksItThroughItsBurst) {
    PlayerGrenade* grenade = new PlayerGrenade(Vec2(210, 70), 'R');
    // With no throw the grenade falls straight down from 70 onto the crate, whose top is at 45.
    grenade->velocity = Vec2(0, 0);
    const int broken = framesUntil([&] { return box->broken; }, 120);
    ASSERT_GE(broken, 0);
    EXPECT_EQ(gameWorld->objects[EXPLOSION].size(), 1u);
    EXPECT_EQ(allOf<FlameshotPickup>(PICKUP).size(), 1u);
}

// Items, boxes and prisoners placed in the air fall at 350 units/s² until they land.
TEST_F(WeaponBoxTest, APlacedItemBoxOrPrisonerFallsOntoTheGround) {
    struct Case {
        const char* what;
        std::function<GameObject*()> make;
        std::function<bool(const GameObject*)> grounded;
    };
    // A WeaponBox is a Pickup by type, so one cast serves for both; PowSitting has a `grounded` of
    // its own.
    const auto itemLanded = [](const GameObject* o) { return static_cast<const Pickup*>(o)->grounded; };
    const Case cases[] = {
        {"item", [] { return new FishPickup(itemAt(300, 90)); }, itemLanded},
        {"box", [] { return new WeaponBox(Transform(400, 90, 32, 48, 0, 1), DROP_CAN); }, itemLanded},
        {"prisoner", [] { return new PowSitting(Vec2(500, 90), DROP_HMG); },
         [](const GameObject* o) { return static_cast<const PowSitting*>(o)->grounded; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameObject* high = c.make();
        frames(30);
        // Thirty updates of 350 units/s² each, applied before each move.
        const float fallen = 350 * (1.0f / 60) * (1.0f / 60) * (30 * 31 / 2);
        // The sum 1 + 2 + ... + 30 is 465, so the fall is 350 / 3600 * 465 = 45.2 and the height
        // 44.8, still above the ground at 20.
        EXPECT_NEAR(high->transform.position.y, 90 - fallen, 0.01f);
        EXPECT_FALSE(c.grounded(high));
        frames(90);
        EXPECT_TRUE(c.grounded(high));
        EXPECT_FLOAT_EQ(high->transform.position.y, groundTop);
        EXPECT_FLOAT_EQ(high->bodyBoxes[0].transform.position.y, groundTop);
    }
}

// With the real player: standing against a crate or a tied-up prisoner, the shoot press becomes a knife
// slash, which breaks the crate or frees the prisoner.
TEST_F(WeaponBoxTest, ThePlayerKnifesACrateOrAPrisonerItStandsAgainst) {
    struct Case {
        const char* what;
        // Five units left of each target's own x, close enough to count as standing against it.
        float standAt;
        std::function<bool()> opened;
    };
    PowSitting* prisoner = new PowSitting(Vec2(80, groundTop), DROP_BADGE);
    const Case cases[] = {
        {"crate", 195, [&] { return box->broken; }},
        {"prisoner", 75, [&] { return prisoner->freeState != PowSitting::TIED_UP; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player* player = new Player(Vec2(c.standAt, groundTop));
        gameWorld->player = player;
        frames(2);
        // Held for a single frame, after two in which the player comes to stand against its
        // target, so it is one press.
        keyShoot = true;
        frame();
        keyShoot = false;
        frames(2);
        // Only three frames after the press the crate is still playing its break, so `box` can be
        // read.
        EXPECT_TRUE(c.opened());
        EXPECT_GT(player->knifeTimer, 0) << "a knife slash, not a pistol shot";
        // The world must let go of the pointer before the player is deleted, or it would be left
        // pointing at freed memory.
        gameWorld->player = nullptr;
        delete player;
    }
    EXPECT_EQ(allOf<FlameshotPickup>(PICKUP).size(), 1u) << "the crate's item";
}

}  // namespace
