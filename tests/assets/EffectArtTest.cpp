#include "enemies/ExplosionAnimationTables.h"
#include "player/PickupAnimationTables.h"
#include "player/RespawnEffectTables.h"
#include "player/WeaponAnimationTables.h"
#include "support/AssetChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The effects group's pictures, checked against the tables the game cuts them with.
namespace {

struct Picture {
    std::string file;
    int width, height;  // what the game draws or cuts at least
};

// One strip as the game plays it; a vertical strip stacks its frames downward from x = stripOffset.
struct Strip {
    std::string file;
    int frameWidth, frameHeight;
    AnimationRecord record;
    bool vertical = false;

    SDL_Rect frame(int i) const {
        return vertical ? SDL_Rect{record.stripOffset, frameHeight * i, frameWidth, frameHeight}
                        : SDL_Rect{frameWidth * i, record.stripOffset, frameWidth, frameHeight};
    }
};

Strip horizontal(const std::string& file, const StripAnimation& a) {
    return {file, a.frameWidth, a.frameHeight, a.record};
}

std::vector<Strip> strips() {
    std::vector<Strip> all{
        {"grenade.bmp", grenadeFrameWidth, grenadeFrameHeight, grenadeSpin},
        {"grenadeExplosion.bmp", grenadeExplosionFrameWidth, grenadeExplosionFrameHeight, grenadeExplosionBurst},
        horizontal("grenadeEnemy.bmp", enemyGrenadeAnimation),
        horizontal("explosions.bmp", explosionBigAnimation),
        horizontal("explosions.bmp", rocketExplosionAnimation),
        horizontal("explosions.bmp", enemyGrenadeExplAnimation),
        // Whichever way the respawn effect's strip is cut, its frames are there.
        {"spawn.bmp", respawnEffectWidth, respawnEffectHeight, respawnEffectBeam},
        {"spawn.bmp", respawnEffectWidth, respawnEffectHeight, respawnEffectBeam, true},
        {"weaponBox.bmp", weaponBoxFrameWidth, weaponBoxFrameHeight, weaponBoxIntact},
        {"weaponBox.bmp", weaponBoxFrameWidth, weaponBoxFrameHeight, weaponBoxBreaking},
    };
    for (int i = FLAME_BURST_OUT; i < FLAME_GONE; ++i) {
        all.push_back({"flameshotFlame.bmp", flameFrameWidth, flameFrameHeight, flameAnimations[i]});
        all.push_back({"flameshotFlameVertical.bmp", flameFrameHeight, flameFrameWidth, flameAnimations[i], true});
    }
    return all;
}

// Pickups are drawn whole at their size, standing on their bottom-left corner.
std::vector<Picture> pickups() {
    return {
        {"hmgPickup.bmp", hmgPickupSize.width, hmgPickupSize.height},
        {"rocketLauncherPickup.bmp", rocketLauncherPickupSize.width, rocketLauncherPickupSize.height},
        {"flameshotPickup.bmp", flameshotPickupSize.width, flameshotPickupSize.height},
        {"grenadeBox.bmp", grenadeBoxSize.width, grenadeBoxSize.height},
        {"badge.bmp", badgeSize.width, badgeSize.height},
        {"can.bmp", canSize.width, canSize.height},
        {"fish.bmp", fishSize.width, fishSize.height},
        {"pigPickup.bmp", pigSize.width, pigSize.height},
        {"gasCan.bmp", gasCanSize.width, gasCanSize.height},
        {"letter.bmp", letterSize.width, letterSize.height},
    };
}

std::vector<Picture> pictures() {
    std::vector<Picture> all = pickups();
    all.insert(all.end(), {
        // Drawn whole at any size: the file only has to hold a picture.
        {"puddle.bmp", 1, 1},
        {"teddyBear.bmp", 1, 1},
        {"bullet.bmp", pistolBulletSprite.length, pistolBulletSprite.thickness},
        {"bulletRot.bmp", pistolBulletSprite.thickness, pistolBulletSprite.length},
        {"hmgBullet.bmp", hmgBulletSprite.length, hmgBulletSprite.thickness},
        {"hmgBulletRot.bmp", hmgBulletSprite.thickness, hmgBulletSprite.length},
        {"rocketLauncherBullet.bmp", rocketLauncherBulletSprite.length, rocketLauncherBulletSprite.thickness},
        {"rocketLauncherBulletRot.bmp", rocketLauncherBulletSprite.thickness, rocketLauncherBulletSprite.length},
    });
    // A sheet must hold every frame its strips cut.
    for (const Strip& s : strips()) {
        const SDL_Rect last = s.frame(s.record.frameCount - 1);
        all.push_back({s.file, last.x + last.w, last.y + last.h});
    }
    return all;
}

TEST(EffectArtTest, EveryPictureLoadsWithAlphaAtFullSizeAndShowsSomething) {
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.file);
        EXPECT_TRUE(bmpHasAlphaMask(p.file));
        const SurfacePtr s = loadTexturePixels(p.file);
        ASSERT_NE(s, nullptr);
        EXPECT_GE(s->w, p.width);
        EXPECT_GE(s->h, p.height);
        EXPECT_GT(inkInCell(s.get(), {0, 0, s->w, s->h}), 0);
        EXPECT_FALSE(fullyOpaque(s.get()));
    }
}

TEST(EffectArtTest, EveryFrameOfEveryStripLiesInsideItsSheetAndShowsSomething) {
    for (const Strip& s : strips()) {
        const SurfacePtr sheet = loadTexturePixels(s.file);
        ASSERT_NE(sheet, nullptr) << s.file;
        for (int i = 0; i < s.record.frameCount; ++i) {
            const SDL_Rect cell = s.frame(i);
            SCOPED_TRACE(s.file + " strip " + std::to_string(s.record.stripOffset) + " frame " + std::to_string(i));
            ASSERT_TRUE(rectInside(sheet.get(), cell));
            // A few stray pixels would read as an empty frame: a flicker in the animation.
            EXPECT_GE(inkInCell(sheet.get(), cell), 12);
        }
    }
}

// The flame shows its "gone" frame once before it is removed, so that frame must be blank, the row (or
// column) it shares with the dying-out strip included.
TEST(EffectArtTest, TheFlamesGoneFrameIsBlankOnBothSheets) {
    const AnimationRecord& gone = flameAnimations[FLAME_GONE];
    const Strip cases[] = {
        {"flameshotFlame.bmp", flameFrameWidth, flameFrameHeight, gone},
        {"flameshotFlameVertical.bmp", flameFrameHeight, flameFrameWidth, gone, true},
    };
    for (const Strip& s : cases) {
        const SurfacePtr sheet = loadTexturePixels(s.file);
        ASSERT_NE(sheet, nullptr) << s.file;
        ASSERT_TRUE(rectInside(sheet.get(), s.frame(0))) << s.file;
        EXPECT_EQ(inkInCell(sheet.get(), s.frame(0)), 0) << s.file;
    }
}

// The game flips the horizontal shots for a leftward flight and the vertical ones for a downward flight, so
// each vertical texture must be its horizontal twin turned to point up.
TEST(EffectArtTest, VerticalShotsAreTheHorizontalOnesTurnedToPointUp) {
    const std::pair<std::string, std::string> cases[] = {
        {"bullet.bmp", "bulletRot.bmp"},
        {"hmgBullet.bmp", "hmgBulletRot.bmp"},
        {"rocketLauncherBullet.bmp", "rocketLauncherBulletRot.bmp"},
        {"flameshotFlame.bmp", "flameshotFlameVertical.bmp"},
    };
    for (const auto& [flat, upright] : cases) {
        SCOPED_TRACE(upright);
        const SurfacePtr h = loadTexturePixels(flat), v = loadTexturePixels(upright);
        ASSERT_NE(h, nullptr);
        ASSERT_NE(v, nullptr);
        ASSERT_GE(v->w, h->h);
        ASSERT_GE(v->h, h->w);
        if (flat == "flameshotFlame.bmp") continue;  // frames turn cell by cell; checked below
        int mismatches = 0;
        for (int y = 0; y < v->h; ++y)
            for (int x = 0; x < v->w; ++x) mismatches += pixelAt(v.get(), x, y) != pixelAt(h.get(), h->w - 1 - y, x);
        EXPECT_EQ(mismatches, 0);
    }
    const SurfacePtr h = loadTexturePixels("flameshotFlame.bmp"), v = loadTexturePixels("flameshotFlameVertical.bmp");
    ASSERT_NE(h, nullptr);
    ASSERT_NE(v, nullptr);
    for (int i = FLAME_BURST_OUT; i < FLAME_GONE; ++i) {
        const Strip flat{"", flameFrameWidth, flameFrameHeight, flameAnimations[i]};
        const Strip upright{"", flameFrameHeight, flameFrameWidth, flameAnimations[i], true};
        for (int f = 0; f < flameAnimations[i].frameCount; ++f) {
            const SDL_Rect a = flat.frame(f), b = upright.frame(f);
            int mismatches = 0;
            for (int y = 0; y < b.h; ++y)
                for (int x = 0; x < b.w; ++x)
                    mismatches += pixelAt(v.get(), b.x + x, b.y + y) != pixelAt(h.get(), a.x + a.w - 1 - y, a.y + x);
            EXPECT_EQ(mismatches, 0) << "record " << i << " frame " << f;
        }
    }
}

// Explosions placed by their bottom centre start on the ground at the middle of their frame, so the first
// flash appears where the blast is, not floating beside it.
TEST(EffectArtTest, GroundExplosionsStartAtTheBottomCentreOfTheirFrame) {
    const Strip cases[] = {
        {"grenadeExplosion.bmp", grenadeExplosionFrameWidth, grenadeExplosionFrameHeight, grenadeExplosionBurst},
        horizontal("explosions.bmp", explosionBigAnimation),
        horizontal("explosions.bmp", enemyGrenadeExplAnimation),
    };
    for (const Strip& s : cases) {
        SCOPED_TRACE(s.file + " strip " + std::to_string(s.record.stripOffset));
        const SurfacePtr sheet = loadTexturePixels(s.file);
        ASSERT_NE(sheet, nullptr);
        const SDL_Rect cell = s.frame(0);
        ASSERT_TRUE(rectInside(sheet.get(), cell));
        long sumX = 0, ink = 0;
        int lowest = -1;
        for (int y = 0; y < cell.h; ++y)
            for (int x = 0; x < cell.w; ++x)
                if (alphaAt(sheet.get(), cell.x + x, cell.y + y) > 0) {
                    sumX += x;
                    ++ink;
                    lowest = y;
                }
        ASSERT_GT(ink, 0);
        EXPECT_NEAR(static_cast<double>(sumX) / ink, cell.w / 2.0, cell.w / 10.0);
        EXPECT_GE(lowest, cell.h - cell.h / 6);
    }
}

// Pickups land on their bottom edge and are taken by touching their whole picture, so the art must stand on
// the picture's bottom row and fill most of it.
TEST(EffectArtTest, PickupsStandOnTheirBottomEdgeAndFillTheirPicture) {
    for (const Picture& p : pickups()) {
        SCOPED_TRACE(p.file);
        const SurfacePtr s = loadTexturePixels(p.file);
        ASSERT_NE(s, nullptr);
        EXPECT_GT(inkInCell(s.get(), {0, s->h - 1, s->w, 1}), 0);
        EXPECT_GE(inkInCell(s.get(), {0, 0, s->w, s->h}), s->w * s->h * 2 / 5);
    }
}

// The intact weapon box is the crate in the body box at the frame's bottom-left, nothing floating above it.
TEST(EffectArtTest, TheIntactWeaponBoxFillsItsBodyBoxAndNothingElse) {
    const SurfacePtr s = loadTexturePixels("weaponBox.bmp");
    ASSERT_NE(s, nullptr);
    const SDL_Rect body{0, weaponBoxFrameHeight - weaponBoxBodyHeight, weaponBoxBodyWidth, weaponBoxBodyHeight};
    const int frameInk = inkInCell(s.get(), {0, 0, weaponBoxFrameWidth, weaponBoxFrameHeight});
    EXPECT_EQ(inkInCell(s.get(), body), frameInk);
    EXPECT_GE(frameInk, body.w * body.h * 9 / 10);
}

}  // namespace
