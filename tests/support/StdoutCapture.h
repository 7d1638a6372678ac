// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Collects what the game writes to one of its standard streams (C stdio included) between construction and
// take().
class StreamCapture {
public:
    explicit StreamCapture(int stream);
    ~StreamCapture();
    StreamCapture(const StreamCapture&) = delete;
    StreamCapture& operator=(const StreamCapture&) = delete;

    // Stops capturing and returns everything written since construction.
    std::string take();

private:
    int stream;
    int savedStream = -1;
    int captureFile = -1;
};

// The game's diagnostic lines.
class StdoutCapture : public StreamCapture {
public:
    StdoutCapture();
};

// Where failures of the player's files are reported.
class StderrCapture : public StreamCapture {
public:
    StderrCapture();
};
