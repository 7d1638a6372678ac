/*
 * Checks that the game's assets load from disk into the texture, music and sound tables, and that
 * the loading picture is drawn properly. Each test writes its own small pictures and silent audio
 * under a scratch folder, runs the loader, then inspects the global tables, the text printed on
 * standard output or the pixels on the screen. The files must be written before the loader runs,
 * and an open counter must be created between the two, or it would count the writing as well.
 * Textures are released by the fixture after each test, while a test that loaded audio releases
 * that itself.
 */
#include "support/ByteFiles.h"
#include "support/GameHarness.h"
#include "support/ScreenPixels.h"
#include "support/StdoutCapture.h"
#include "support/TempWorkDir.h"

#include "core/Application.h"
#include "core/Assets.h"
#include "core/GameFolders.h"
#include "render/OpaqueRuns.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

void writePicture(const std::string& path, SDL_Color colour) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, colour.r, colour.g, colour.b));
    SDL_SaveBMP(picture, path.c_str());
    SDL_FreeSurface(picture);
}

// The start value is neither the white nor the red the tests compare with, so a texture SDL
// refuses to query cannot pass for either.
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
        // An empty name matches no path, so passing "" writes the whole table. A path listed twice
        // is simply written again with the same picture.
        for (const std::string& path : texturePaths)
            if (path != except) writePicture(assetPath(path), {200, 200, 200, 255});
    }

    // As a member it exists before SetUp makes the texture folder and is destroyed only after
    // TearDown has freed the textures.
    TempWorkDir dir;
};

// Each texture file in a colour of its own, so a texture made from the wrong file's pixels shows.
std::map<std::string, SDL_Color> writeTexturesInColours(const std::set<std::string>& missing = {}) {
    std::map<std::string, SDL_Color> colours;
    for (const std::string& path : texturePaths) {
        // A red copy shares its path with the plain texture. Skipping the repeat keeps the colour
        // already written to the file and keeps the count equal to the number of distinct files.
        if (colours.contains(path)) continue;
        // Taken before the new entry goes in, so the first file gets 0.
        const auto n = static_cast<Uint8>(colours.size());
        // The casts wrap modulo 256: file 7 gets 54, 236 and 3, since 37 * 7 is 259. Red climbs by
        // 2 per file, so it alone tells the files apart, which matters for red copies, where green
        // and blue are multiplied away.
        colours[path] = SDL_Color{static_cast<Uint8>(40 + 2 * n), static_cast<Uint8>(250 - 2 * n),
                                  static_cast<Uint8>(37 * n), 255};
        // A missing file still has its colour in the returned map; only the picture is left out.
        if (!missing.contains(path)) writePicture(assetPath(path), colours[path]);
    }
    return colours;
}

// With every track and effect present, the loader has no audio errors to print, so captured output
// holds texture lines alone.
void writeSilentAudio() {
    fs::create_directories("assets/music");
    fs::create_directories("assets/sounds");
    for (const char* path : musicPaths) writeBytes(assetPath(path), silentWav());
    for (const char* path : soundPaths) writeBytes(assetPath(path), silentWav());
}

// How many times each file of the folder was opened since the watch began.
class OpenCounter {
public:
    // Non-blocking, so that take() ends when the queue is empty instead of waiting for another
    // event.
    explicit OpenCounter(const char* folder) : queue(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(queue, folder, IN_OPEN);
    }
    ~OpenCounter() { close(queue); }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    std::map<std::string, int> take() const {
        std::map<std::string, int> opened;
        // The events are read in place through a cast pointer, so the buffer needs their
        // alignment.
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t n; (n = read(queue, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // An event about the watched folder itself carries no name and is not counted.
                if (event->len > 0) ++opened[event->name];
                // Events vary in length: a fixed header, then a name padded with zero bytes that
                // len includes. Stepping by the header alone would land inside the name.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        return opened;
    }

private:
    int queue;
};

// Each file that is missing or damaged is named (a texture twice, a track or an effect once) and stays
// null; everything else loads.
TEST_F(AssetsTest, MissingOrDamagedFilesAreNamedAndTheRestStillLoad) {
    writeTextureTree("textures/rock.bmp");
    const std::string missingTrack = "music/stage2.wav", damagedEffect = "sounds/coin.wav";
    fs::create_directories("assets/music");
    fs::create_directories("assets/sounds");
    for (const char* path : musicPaths)
        if (path != missingTrack) writeBytes(assetPath(path), silentWav());
    // The damaged effect exists and can be opened, but its 300 equal bytes have no WAV header.
    for (const char* path : soundPaths) writeBytes(assetPath(path), path == damagedEffect ? Bytes(300, 0x5A) : silentWav());
    StdoutCapture out;
    loadAssets();
    EXPECT_EQ(out.take(), "ERROR LOADING TEXTURE assets/textures/rock.bmp\n"
                          "ERROR LOADING TEXTURE assets/textures/rock.bmp\n"
                          "ERROR LOADING MUSIC assets/music/stage2.wav\n"
                          "ERROR LOADING SOUND assets/sounds/coin.wav\n");
    // Comparing the two conditions checks both directions: the named texture is null and no other
    // is.
    for (int id = 0; id < textureCount; ++id)
        EXPECT_EQ(textures[id] == nullptr, id == TEX_ROCK) << texturePaths[id];
    for (int id = 0; id < musicCount; ++id) EXPECT_EQ(musicTracks[id] == nullptr, id == MUS_STAGE2) << musicPaths[id];
    for (int id = 0; id < soundCount; ++id) EXPECT_EQ(soundChunks[id] == nullptr, id == SFX_COIN) << soundPaths[id];

    // TearDown frees the textures again, so freeing must also cope with a table already emptied.
    freeTextures();
    for (SDL_Texture* texture : textures) EXPECT_EQ(texture, nullptr);
    freeAudio();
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
        // Stops here if both entries are one texture, or both null, as the colour checks below
        // would then mean nothing.
        ASSERT_NE(textures[c.plain], textures[c.tinted]);
        EXPECT_TRUE(colourModOf(textures[c.plain]) == white) << texturePaths[c.plain];
        EXPECT_TRUE(colourModOf(textures[c.tinted]) == red) << texturePaths[c.tinted];
        // Colour modulation belongs to the texture, so changing the plain one must leave the red
        // one alone.
        SDL_SetTextureColorMod(textures[c.plain], 10, 20, 30);
        EXPECT_TRUE(colourModOf(textures[c.tinted]) == red) << texturePaths[c.tinted];
    }
}

// The workers read each file once, the red copies included, and every texture holds its own file's pixels
// (through its colour change), whichever worker read them.
TEST_F(AssetsTest, EachFileIsReadOnceAndEveryTextureShowsItsOwnFilesPixels) {
    const std::map<std::string, SDL_Color> colours = writeTexturesInColours();
    writeSilentAudio();
    std::map<std::string, int> opened;
    {
        OpenCounter counter("assets/textures");
        loadAssets();
        opened = counter.take();
    }
    for (const auto& [path, colour] : colours) EXPECT_EQ(opened[fs::path(path).filename().string()], 1) << path;
    // The lookups above add an entry of 0 for a file never opened, but that already fails there; a
    // larger size here means some other file was opened.
    EXPECT_EQ(opened.size(), colours.size()) << "a file outside the table was opened";

    for (int id = 0; id < textureCount; ++id) {
        ASSERT_NE(textures[id], nullptr) << texturePaths[id];
        const SDL_Color file = colours.at(texturePaths[id]), mod = colourModOf(textures[id]);
        // The renderer multiplies each channel by the modulation over 255. A file of 54, 236, 3
        // stays so under white and becomes 54, 0, 0 under red.
        const SDL_Color expected{static_cast<Uint8>(file.r * mod.r / 255), static_cast<Uint8>(file.g * mod.g / 255),
                                 static_cast<Uint8>(file.b * mod.b / 255), 255};
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, textureToDraw(textures[id]), nullptr, nullptr);
        // The middle of the 912 by 660 window; the picture is one flat colour stretched over all
        // of it, so one pixel is enough.
        EXPECT_TRUE(readScreen().at(456, 330) == expected) << texturePaths[id];
    }
    freeAudio();
}

// Missing files spread over the table, one of them shared by a red copy: the messages still come in table
// order, each texture's twice, however the reading is shared out.
TEST_F(AssetsTest, MissingFilesAreNamedInTableOrderWhateverReadsThem) {
    writeTexturesInColours({"textures/taven.bmp", "textures/mordako.bmp", "textures/medals.bmp",
                            "textures/soldierRed.bmp"});
    writeSilentAudio();
    StdoutCapture out;
    loadAssets();
    // Ten lines for four files: mordako.bmp serves two table entries, and the red copy's pair
    // comes at its own place, after medals.
    EXPECT_EQ(out.take(), "ERROR LOADING TEXTURE assets/textures/taven.bmp\n"
                          "ERROR LOADING TEXTURE assets/textures/taven.bmp\n"
                          "ERROR LOADING TEXTURE assets/textures/mordako.bmp\n"
                          "ERROR LOADING TEXTURE assets/textures/mordako.bmp\n"
                          "ERROR LOADING TEXTURE assets/textures/medals.bmp\n"
                          "ERROR LOADING TEXTURE assets/textures/medals.bmp\n"
                          "ERROR LOADING TEXTURE assets/textures/mordako.bmp\n"
                          "ERROR LOADING TEXTURE assets/textures/mordako.bmp\n"
                          "ERROR LOADING TEXTURE assets/textures/soldierRed.bmp\n"
                          "ERROR LOADING TEXTURE assets/textures/soldierRed.bmp\n");
    for (int id = 0; id < textureCount; ++id)
        EXPECT_EQ(textures[id] == nullptr,
                  id == TEX_TAVEN || id == TEX_MORDAKO || id == TEX_MEDALS || id == TEX_MORDAKO_RED ||
                      id == TEX_SOLDIER_RED)
            << texturePaths[id];
    freeAudio();
}

TEST_F(AssetsTest, LoadingPictureIsShownWhenPresentAndSilentlySkippedWhenNot) {
    // A black screen first, so that anything drawn without the picture would show.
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
    // Opposite corners and the middle: 911, 659 is the last pixel of the window.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{911, 659}, std::pair{456, 330}})
        EXPECT_TRUE(screen.at(x, y) == (SDL_Color{0, 0, 255, 255})) << "stretched over the window at " << x << "," << y;
}

// Scaled by the game into the window's pixels, the loading picture looks as the renderer's stretched copy of it
// did, at any window size: a picture of the art's size with every pixel its own colour, so a pixel taken from
// the wrong place shows.
TEST_F(AssetsTest, TheLoadingPictureLooksAsTheRenderersStretchedCopy) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 304, 220, 32, SDL_PIXELFORMAT_ARGB8888);
    // The column fills the low 12 bits and the row those above, so no two pixels match: row 1,
    // column 2 is 0xff001002. The pitch is in bytes, hence the division by 4.
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x)
            static_cast<uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x] = 0xff000000u | uint32_t(y) << 12 | uint32_t(x);
    SDL_SaveBMP(picture, "assets/textures/loadingScreen.bmp");
    // Three times the picture's size, two sizes that are no whole multiple of it, and the
    // picture's own size.
    const SDL_Point sizes[] = {{912, 660}, {1001, 703}, {640, 480}, {304, 220}};
    for (const SDL_Point size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y);
        SDL_SetWindowSize(window, size.x, size.y);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_DestroyTexture(texture);
        const ScreenPixels expected = readScreen();
        // Wipes the renderer's copy, which would otherwise still be there to match if the loading
        // screen drew nothing.
        SDL_RenderClear(renderer);
        showLoadingScreen();
        const ScreenPixels seen = readScreen();
        ASSERT_EQ(seen.width, size.x);
        // The loop below indexes both pixel lists by the length of one, so a difference in size
        // must stop the test.
        ASSERT_EQ(seen.pixels.size(), expected.pixels.size());
        int differing = 0;
        // Counting gives one failure with a total instead of one for each wrong pixel.
        for (size_t i = 0; i < seen.pixels.size(); ++i) differing += seen.pixels[i] != expected.pixels[i];
        EXPECT_EQ(differing, 0);
    }
    // Back to the size that the fixed coordinates in the other tests, such as 456, 330, depend on.
    SDL_SetWindowSize(window, 912, 660);
    SDL_FreeSurface(picture);
}

}  // namespace
