// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/Files.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Where a generator puts what it makes: assets/textures, assets/music and assets/sounds under one root, which
// the game reads, and the desktop's icons in their theme's layout under assets/icons, which it installs.
class Output {
public:
    explicit Output(std::filesystem::path root) : root(std::move(root)) {}

    void texture(std::string_view file, const Image& image) const { writeBmp(root / "textures" / file, image); }
    void music(std::string_view file, const Audio& audio) const { writeWav(root / "music" / file, audio); }
    void sound(std::string_view file, const Audio& audio) const { writeWav(root / "sounds" / file, audio); }
    void icon(const Image& image) const {
        const std::string size = std::to_string(image.width()) + "x" + std::to_string(image.height());
        writePng(root / "icons" / "hicolor" / size / "apps" / "korvaxe.png", image);
    }

private:
    std::filesystem::path root;
};

// A group of assets made by one function. Each group registers itself from its own source file with a
// static `GroupRegistration`, so adding a group never touches the generator's main.
struct Group {
    std::string name;
    std::function<void(const Output&)> generate;
};

std::vector<Group>& groups();

struct GroupRegistration {
    GroupRegistration(std::string name, std::function<void(const Output&)> generate) {
        groups().push_back({std::move(name), std::move(generate)});
    }
};
