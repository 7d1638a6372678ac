#include "support/ByteFiles.h"
#include "support/GameHarness.h"
#include "support/ScreenPixels.h"
#include "support/StdoutCapture.h"
#include "support/TempWorkDir.h"

#include "core/Application.h"
#include "core/Assets.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

void writePicture(const std::string& path, SDL_Color colour) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, colour.r, colour.g, colour.b));
    SDL_SaveBMP(picture, path.c_str());
    SDL_FreeSurface(picture);
}

SDL_Color colourModOf(SDL_Texture* texture) {
    SDL_Color c{0, 0, 0, 255};
    SDL_GetTextureColorMod(texture, &c.r, &c.g, &c.b);
    return c;
}

class AssetsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        fs::create_directories("assets/textures");
    }
    void TearDown() override { freeTextures(); }

    // Every texture of the table present, except the ones named.
    static void writeTextureTree(const std::string& except) {
        for (const std::string& path : texturePaths)
            if (path != except) writePicture(path, {200, 200, 200, 255});
    }

    TempWorkDir dir;
};

// Each file that is missing or damaged is named (a texture twice, a track or an effect once) and stays
// null; everything else loads.
TEST_F(AssetsTest, MissingOrDamagedFilesAreNamedAndTheRestStillLoad) {
    writeTextureTree("assets/textures/rock.bmp");
    const std::string missingTrack = "assets/music/stage2.wav", damagedEffect = "assets/sounds/coin.wav";
    fs::create_directories("assets/music");
    fs::create_directories("assets/sounds");
    for (const char* path : musicPaths)
        if (path != missingTrack) writeBytes(path, silentWav());
    for (const char* path : soundPaths) writeBytes(path, path == damagedEffect ? Bytes(300, 0x5A) : silentWav());
    StdoutCapture out;
    loadAssets();
    EXPECT_EQ(out.take(), "ERROR LOADING TEXTURE assets/textures/rock.bmp\n"
                          "ERROR LOADING TEXTURE assets/textures/rock.bmp\n"
                          "ERROR LOADING MUSIC assets/music/stage2.wav\n"
                          "ERROR LOADING SOUND assets/sounds/coin.wav\n");
    for (int id = 0; id < textureCount; ++id)
        EXPECT_EQ(textures[id] == nullptr, id == TEX_ROCK) << texturePaths[id];
    for (int id = 0; id < musicCount; ++id) EXPECT_EQ(musicTracks[id] == nullptr, id == MUS_STAGE2) << musicPaths[id];
    for (int id = 0; id < soundCount; ++id) EXPECT_EQ(soundChunks[id] == nullptr, id == SFX_COIN) << soundPaths[id];

    freeTextures();
    for (SDL_Texture* texture : textures) EXPECT_EQ(texture, nullptr);
    for (Mix_Music*& track : musicTracks) {
        Mix_FreeMusic(track);
        track = nullptr;
    }
    for (Mix_Chunk*& chunk : soundChunks) {
        Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
}

TEST_F(AssetsTest, RedCopiesAreSeparateTexturesOfTheSameFile) {
    writeTextureTree("");
    loadAssets();
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Color red{255, 0, 0, 255};
    struct Case {
        int plain, tinted;
    };
    for (const Case& c : {Case{TEX_MORDAKO, TEX_MORDAKO_RED}, Case{TEX_VANTOR, TEX_VANTOR_RED}}) {
        EXPECT_EQ(texturePaths[c.plain], texturePaths[c.tinted]);
        ASSERT_NE(textures[c.plain], textures[c.tinted]);
        EXPECT_TRUE(colourModOf(textures[c.plain]) == white) << texturePaths[c.plain];
        EXPECT_TRUE(colourModOf(textures[c.tinted]) == red) << texturePaths[c.tinted];
        SDL_SetTextureColorMod(textures[c.plain], 10, 20, 30);
        EXPECT_TRUE(colourModOf(textures[c.tinted]) == red) << texturePaths[c.tinted];
    }
}

TEST_F(AssetsTest, LoadingPictureIsShownWhenPresentAndSilentlySkippedWhenNot) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    {
        StdoutCapture out;
        showLoadingScreen();
        EXPECT_EQ(out.take(), "");
    }
    EXPECT_TRUE(readScreen().at(456, 330) == (SDL_Color{0, 0, 0, 255})) << "nothing is drawn without the picture";

    writePicture("assets/textures/loadingScreen.bmp", {0, 0, 255, 255});
    StdoutCapture out;
    showLoadingScreen();
    EXPECT_EQ(out.take(), "");
    const ScreenPixels screen = readScreen();
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{911, 659}, std::pair{456, 330}})
        EXPECT_TRUE(screen.at(x, y) == (SDL_Color{0, 0, 255, 255})) << "stretched over the window at " << x << "," << y;
}

}  // namespace
