// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Output.h"
#include "kit/Threads.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string_view>
#include <thread>

std::vector<Group>& groups() {
    static std::vector<Group> all;
    return all;
}

// Usage: korvaxe-assetgen ASSET_ROOT [GROUP...]. Writes every group (or only the named ones) under
// ASSET_ROOT, then the stamp file ASSET_ROOT/.generated that tells the build the tree is complete.
// korvaxe-assetgen --list prints the groups' names, one a line, for whoever shares them out.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ASSET_ROOT [GROUP...] | --list\n", argv[0]);
        return 2;
    }
    if (std::string_view(argv[1]) == "--list") {
        for (const Group& g : groups()) std::printf("%s\n", g.name.c_str());
        return 0;
    }
    const std::filesystem::path root = argv[1];
    const std::vector<std::string> only(argv + 2, argv + argc);
    std::vector<Group*> todo;
    for (Group& g : groups())
        if (only.empty() || std::find(only.begin(), only.end(), g.name) != only.end()) todo.push_back(&g);
    std::sort(todo.begin(), todo.end(), [](const Group* a, const Group* b) { return a->name < b->name; });

    const Output out(root);
    std::atomic<size_t> nextGroup = 0;
    std::atomic<bool> failed = false;
    std::mutex printing;
    auto worker = [&] {
        for (size_t i; (i = nextGroup++) < todo.size();) {
            try {
                todo[i]->generate(out);
            } catch (const std::exception& e) {
                std::lock_guard lock(printing);
                std::fprintf(stderr, "assetgen: group %s failed: %s\n", todo[i]->name.c_str(), e.what());
                failed = true;
            }
        }
    };
    const unsigned threads = std::max(1u, std::min<unsigned>(generatorThreads(), todo.size()));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
    if (failed) return 1;

    if (only.empty()) std::ofstream(root / ".generated") << "complete\n";
    return 0;
}
