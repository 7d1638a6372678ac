// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AssetChecks.h"

#include "core/Assets.h"
#include "player/FlameshotBullet.h"
#include "player/PickupAnimationTables.h"
#include "player/PlayerAnimation.h"
#include "player/PowSitting.h"
#include "player/PrisonerAnimationTables.h"
#include "player/WeaponAnimationTables.h"
#include "render/RenderObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every record the player's controllers play, cut the way the controllers cut it, against the generated
// sheet it is cut from.
namespace {

// A path without a slash comes back whole: rfind then gives npos, and npos + 1 wraps to 0.
std::string fileOf(int texture) {
    const std::string& path = texturePaths[texture];
    return path.substr(path.rfind('/') + 1);
}

// Plays record `index` of `table` through the controller and collects the source rectangle of each frame
// of what it then plays.
std::vector<SDL_Rect> framesCut(AnimationController& controller, const AnimationRecord* table, int index) {
    // The frame count is read from the controller after play(), not from table[index], because a
    // controller may put a record of its own in place of the one named, as the legs do.
    controller.play(table, index, false);
    std::vector<SDL_Rect> cut;
    for (int frame = 0; frame < controller.animation.frameCount; ++frame) {
        // Setting the frame directly visits every frame without letting time pass, so frame
        // durations and looping play no part.
        controller.frame = frame;
        controller.updateSourceRect(controller.render->sourceRect);
        // Stored by value, since the next pass updates the picture's rectangle again.
        cut.push_back(*controller.render->sourceRect);
    }
    return cut;
}

// Ties a sheet's file name to its pixels, loaded once and then used for any number of records. The
// name also labels the failures.
struct SheetCheck {
    // Must stay declared before sheet: members are initialised in declaration order, and the
    // constructor loads the sheet from this name.
    std::string file;
    SurfacePtr sheet;

    explicit SheetCheck(int texture) : file(fileOf(texture)), sheet(loadTexturePixels(file)) {}

    // Each frame lies inside the sheet; with `inked`, each shows something.
    void expectFrames(const std::vector<SDL_Rect>& cut, bool inked, const std::string& what) const {
        // A failed ASSERT leaves only this function, so the calling test still goes on to its
        // other records.
        ASSERT_NE(sheet, nullptr) << file;
        for (size_t i = 0; i < cut.size(); ++i) {
            SCOPED_TRACE(file + " " + what + " frame " + std::to_string(i));
            // Bounds come first because the ink count reads the pixels of this cell. A cell
            // outside the sheet ends the check of this record.
            ASSERT_TRUE(rectInside(sheet.get(), cut[i]));
            if (inked)
                EXPECT_GT(inkInCell(sheet.get(), cut[i]), 0);
            else
                EXPECT_EQ(inkInCell(sheet.get(), cut[i]), 0);
        }
    }
};

// Shared by the player tests. The pictures are given its address, so it has to outlive them, which
// a namespace-scope object does.
Transform where{0, 0, 120, 85, 0.5f, 1};

TEST(PlayerSheetsTest, EveryUpperBodyRecordOfEveryWeaponSheetShowsAFigure) {
    // Every weapon sheet is checked with a fresh picture and controller but the same record
    // numbers, so all four sheets must share one layout of body and aim records.
    for (const int texture : {TEX_TAVEN, TEX_TAVEN_HMG, TEX_TAVEN_OTHER, TEX_TAVEN_FLAME}) {
        const SheetCheck check(texture);
        RenderObject picture(&where, nullptr, new SDL_Rect{0, 0, 54, 38});
        AnimationControllerPlayer upper(&picture);
        for (int i = 0; i < upperRecord::count; ++i)
            check.expectFrames(framesCut(upper, upper.upperAnimations.data(), i), true, "upper " + std::to_string(i));
        for (int i = 0; i < aimRecord::count; ++i)
            check.expectFrames(framesCut(upper, upper.aimAnimations.data(), i), true, "aim " + std::to_string(i));
    }
}

// While turning, crouching or dying the upper sheets draw the whole figure, so the legs show nothing then.
TEST(PlayerSheetsTest, TheLegsShowLegsExceptWhereTheUpperBodyDrawsTheWholeFigure) {
    const SheetCheck check(TEX_TAVEN_LEGS);
    RenderObject picture(&where, nullptr, new SDL_Rect{0, 0, 54, 38});
    AnimationControllerPlayerLegs legs(&picture);
    // The legs' table is indexed by the upper body's record numbers, so record i of one belongs to
    // record i of the other.
    for (int i = 0; i < upperRecord::count; ++i) {
        // The blank records are recognised by the strip offset they share, so no separate list of
        // them has to be kept. A record moved to or from that strip changes what is expected here.
        const bool whole = legs.legsAnimations[i].stripOffset == legsSharedStripOffset;
        // Whatever table is named, the legs cut their own records.
        check.expectFrames(framesCut(legs, legs.upperAnimations.data(), i), !whole, "legs " + std::to_string(i));
    }
}

TEST(PlayerSheetsTest, FlamesShowEveryRecordButTheLastInBothDirections) {
    // The flag picks both the sheet and the controller's way of cutting. The two must agree, or
    // the cells of one layout would be measured on the other's sheet.
    for (const bool vertical : {false, true}) {
        const SheetCheck check(vertical ? TEX_FLAMESHOT_FLAME_VERTICAL : TEX_FLAMESHOT_FLAME);
        Transform flame{0, 0, 50, 44, 0.5f, 0.5f};
        RenderObject picture(&flame, nullptr, new SDL_Rect{0, 0, 50, 44});
        AnimationControllerFlameshot controller(&picture, vertical);
        // Walks the records as consecutive numbers, FLAME_GONE included as the last. That one must
        // be fully blank, so that a burnt-out flame leaves no pixels behind.
        for (int i = FLAME_BURST_OUT; i <= FLAME_GONE; ++i)
            check.expectFrames(framesCut(controller, flameAnimations, i), i != FLAME_GONE, "flame " + std::to_string(i));
    }
}

TEST(PlayerSheetsTest, TheGrenadeAndItsBurstShowEveryFrame) {
    struct Case {
        int texture, frameWidth, frameHeight;
        AnimationRecord record;
    };
    // Each row joins a sheet to the cell size and record it is cut with; a new single-strip effect
    // can be covered by adding a row.
    const Case cases[] = {
        {TEX_GRENADE, grenadeFrameWidth, grenadeFrameHeight, grenadeSpin},
        {TEX_GRENADE_EXPLOSION, grenadeExplosionFrameWidth, grenadeExplosionFrameHeight, grenadeExplosionBurst},
    };
    for (const Case& c : cases) {
        const SheetCheck check(c.texture);
        Transform at{0, 0, 1, 1, 0.5f, 0.5f};
        // No source rectangle is handed over here, so framesCut relies on the controller having
        // given the picture one.
        RenderObject picture(&at, nullptr, nullptr);
        AnimationController controller(&picture, c.frameWidth, c.frameHeight, c.record.stripOffset,
                                       c.record.frameTime, c.record.frameCount, c.record.loop, false);
        check.expectFrames(framesCut(controller, &c.record, 0), true, "strip");
    }
}

// A weapon box shows its crate until it breaks, then splinters through twelve frames of the same strip.
TEST(PlayerSheetsTest, TheWeaponBoxShowsTheCrateAndEveryFrameOfItsBreak) {
    const SheetCheck check(TEX_WEAPON_BOX);
    // The two records are copied into a list that lives as long as the loop, so the address of
    // record stays valid for framesCut, which sees it as a table of one entry.
    for (const AnimationRecord& record : {weaponBoxIntact, weaponBoxBreaking}) {
        Transform at{0, 0, weaponBoxFrameWidth, weaponBoxFrameHeight, 0, 1};
        RenderObject picture(&at, nullptr, nullptr);
        AnimationController controller(&picture, weaponBoxFrameWidth, weaponBoxFrameHeight, record.stripOffset,
                                       record.frameTime, record.frameCount, record.loop, false);
        check.expectFrames(framesCut(controller, &record, 0), true, std::to_string(record.frameCount) + " frames");
    }
}

TEST(PlayerSheetsTest, EveryPrisonerRecordShowsTheFigure) {
    const SheetCheck check(TEX_POW);
    Transform at{0, 0, powFrameWidth, powFrameHeight, 0.4f, 1};
    RenderObject picture(&at, nullptr, new SDL_Rect{0, 0, powFrameWidth, powFrameHeight});
    AnimationControllerPOW prisoner(&picture);
    // The count bounds the walk through the table, so powAnimations needs an entry for every
    // number below it.
    for (int i = 0; i < powRecord::count; ++i)
        check.expectFrames(framesCut(prisoner, powAnimations.data(), i), true, "prisoner " + std::to_string(i));
}

}  // namespace
